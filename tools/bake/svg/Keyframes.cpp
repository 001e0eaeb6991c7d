/*
 * Works out the value that a keyframe element has at one moment and writes it onto the animated
 * element. applyKeyframes calls sample, which pairs `values` with times and finds the two keys
 * round the moment. blend mixes those two as colours or as text with numbers in it; when they do
 * not match, sample switches between them instead. The result lands in the target as a transform
 * function, a style declaration or a plain attribute.
 */
#include "svg/Keyframes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

// A frame that falls on a key must not miss it by a rounding error.
constexpr double kSlack = 1e-6;

// A value taken apart: "M1 2L3 4" has the numbers 1 2 3 4, with "M", " ", "L", " ", "" round them.
struct Pattern {
    std::vector<std::string> numbers;
    // One piece more than `numbers`: piece i stands before number i, and the last one after them
    // all.
    std::vector<std::string> between{""};

    explicit Pattern(const std::string& value) {
        const char* end = value.data() + value.size();
        for (const char* at = value.data(); at < end;) {
            double number = 0;
            // from_chars would read "inf" and "nan" as numbers, so letters are passed over. Where
            // it reads nothing, it returns `at`.
            const char* after = std::isalpha(*at) ? at : std::from_chars(at, end, number).ptr;
            if (after == at) {
                between.back() += *at++;
                continue;
            }
            numbers.emplace_back(at, after);
            between.emplace_back();
            at = after;
        }
    }

    bool matches(const Pattern& other) const {
        return std::ranges::equal(between, other.between, [](const auto& a, const auto& b) {
            return tokens(a) == tokens(b);
        });
    }
};

std::optional<std::array<int, 3>> colourOf(const std::string& value) {
    if (!value.starts_with('#') || (value.size() != 4 && value.size() != 7)) return std::nullopt;
    // One digit per channel in "#f80", two in "#ff8800". A single digit is multiplied by 0x11: 8
    // becomes 0x88, or 136.
    const size_t digits = value.size() / 3;
    std::array<int, 3> colour;
    for (size_t i = 0; i < colour.size(); ++i)
        colour[i] =
            std::stoi(value.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    return colour;
}

std::string blendColours(const std::array<int, 3>& from, const std::array<int, 3>& to,
                         double share) {
    std::string value;
    for (size_t i = 0; i < from.size(); ++i)
        value += (i ? "," : "rgb(") + toText(std::round(std::lerp(from[i], to[i], share)));
    return value + ")";
}

// Nothing when the two differ in more than their numbers.
std::optional<std::string> blend(const std::string& from, const std::string& to, double share) {
    if (const auto a = colourOf(from), b = colourOf(to); a && b) return blendColours(*a, *b, share);
    const Pattern a(from), b(to);
    // Digits in a reference are part of a name: "url(#a1)" and "url(#a3)" must switch, not meet at
    // 2.
    if (from.find('#') != from.npos || !a.matches(b)) return std::nullopt;
    std::string value;
    for (size_t i = 0; i < a.numbers.size(); ++i) {
        // The space keeps neighbours apart: "1-2" has nothing between its numbers, and with a
        // positive second one they would join as "12".
        value += a.between[i] + " ";
        // Equal numbers keep their spelling: "01" in an arc is two flags.
        value += a.numbers[i] == b.numbers[i]
                     ? a.numbers[i]
                     : toText(std::lerp(toNumber(a.numbers[i]), toNumber(b.numbers[i]), share));
    }
    return trim(value + a.between.back());
}

// Spells out what a transform may leave unsaid, so that "1" blends with "1.2 0.8".
std::string inFull(const std::string& type, const std::string& value) {
    if (Pattern(value).numbers.size() != 1) return value;
    if (type == "scale") return value + " " + value;
    if (type == "translate") return value + " 0";
    return type == "rotate" ? value + " 0 0" : value;
}

// A closing semicolon adds no item: "0;1;" gives two.
std::vector<std::string> listOf(const std::string& text) {
    std::vector<std::string> items = split(text, ";");
    if (items.back().empty()) items.pop_back();
    return items;
}

std::vector<double> timesOf(const Element& keyframes, size_t keys, bool discrete) {
    std::vector<double> times;
    for (const std::string& time : listOf(keyframes.get("keyTimes")))
        times.push_back(toNumber(time));
    if (times.empty()) {
        // Three keys lie at 0, 0.5 and 1 when values blend, but at 0, 1/3 and 2/3 when they
        // switch, so that the last is held too. A lone key would otherwise divide 0 by 0.
        const double steps = discrete || keys == 1 ? keys : keys - 1;
        for (size_t i = 0; i < keys; ++i) times.push_back(i / steps);
    }
    if (times.size() != keys) throw BakeError("keyTimes and values differ in length");
    if (!std::ranges::is_sorted(times)) throw BakeError("keyTimes must not decrease");
    return times;
}

std::string sample(const Element& keyframes, double moment) {
    auto values = listOf(keyframes.get("values"));
    if (values.empty()) throw BakeError("keyframes need values");
    for (std::string& value : values) value = inFull(keyframes.get("type"), value);

    const std::string mode = keyframes.get("calcMode");
    // Class names and references cannot be mixed, so they switch whatever calcMode says.
    const bool discrete = mode == "discrete" || keyframes.get("attributeName") == "class" ||
                          keyframes.get("attributeName").ends_with("href");
    const auto times = timesOf(keyframes, values.size(), discrete);
    // Counts the keys at or before the moment. With times 0, 0.5 and 1, moment 0.25 gives 1, so
    // the first two values are mixed half and half. The next key is strictly later, so the
    // division below is never by zero.
    const size_t next = std::ranges::upper_bound(times, moment + kSlack) - times.begin();
    if (next == 0) return values.front();
    if (next == values.size() || discrete) return values[next - 1];

    // The slack can pick a key just ahead of the moment, which would make the share negative.
    double share = std::max(0.0, (moment - times[next - 1]) / (times[next] - times[next - 1]));
    // One fixed ease-in-out curve, whatever the keySplines: 0.25 becomes 0.15625, and 0.5 stays.
    if (mode == "spline") share = share * share * (3 - 2 * share);
    if (const auto blended = blend(values[next - 1], values[next], share)) return *blended;
    // Values that switch get equal shares of the time, the last one too.
    const auto switches = timesOf(keyframes, values.size(), true);
    return values[std::ranges::upper_bound(switches, moment + kSlack) - switches.begin() - 1];
}

// A class outranks an attribute, but keyframes outrank both.
bool isStyle(const std::string& name) {
    return name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("stop-") ||
           name == "opacity" || name == "color";
}

// Appends, because the last declaration of a property in a style attribute wins, so later
// keyframes override earlier ones.
void addStyle(const std::string& property, const std::string& value, Element& target) {
    std::string& style = target.attributes["style"];
    style += (style.empty() || style.ends_with(';') ? "" : ";") + property + ":" + value;
}

// The renderer refuses a transform that it cannot invert.
bool isFlat(const std::string& scale) {
    return std::ranges::any_of(Pattern(scale).numbers, [](const auto& factor) {
        return std::abs(toNumber(factor)) < 1e-3;
    });
}

}  // namespace

bool isKeyframes(const Element& element) {
    return element.tag.starts_with("animate") || element.tag == "set";
}

void applyKeyframes(const Element& keyframes, double moment, Element& target) {
    blame("<" + keyframes.tag + "> in line " + std::to_string(keyframes.line), [&] {
        const std::string name = replaceAll(keyframes.get("attributeName"), "xlink:", "");
        if (name.empty()) throw BakeError("keyframes need an attributeName");
        const std::string value = sample(keyframes, moment);
        if (keyframes.tag == "animateTransform") {
            // With "sum" the function follows the transform already there, so the order in which a
            // target's keyframes are applied matters.
            const std::string base = keyframes.get("additive") == "sum" ? target.get(name) : "";
            target.attributes[name] =
                trim(base + " " + keyframes.get("type", "translate") + "(" + value + ")");
            if (keyframes.get("type") == "scale" && isFlat(value))
                addStyle("display", "none", target);
        } else if (isStyle(name)) {
            addStyle(name, value, target);
        } else {
            target.attributes[name] = value;
        }
    });
}

}  // namespace bake
