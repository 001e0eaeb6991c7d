/*
 * Converts between text and numbers and between UTF-8 and code points. The leading readers take
 * what the front of the text offers, while the parse functions want the whole text or give none.
 * Both rest on std::from_chars, which ignores the locale.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string_view skipToNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    // from_chars takes no plus sign, so it is dropped here; in "+-5" it stays, so that the text
    // reads as no number rather than -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end rejects "12px"; the finite test rejects "inf" and "nan", which
    // from_chars accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so that the next call can read it as a lead of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool valid =
        character >= kSmallestOfLength[length] && character <= 0x10FFFF && !surrogate;
    return valid ? character : kReplacement;
}

}  // namespace

std::string formatFloat(float value) {
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

int leadingInt(std::string_view text) {
    text = skipToNumber(text);
    int value = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // On overflow from_chars leaves the value untouched, so the sign picks the limit.
    if (error != std::errc::result_out_of_range) return value;
    return text.starts_with('-') ? std::numeric_limits<int>::min()
                                 : std::numeric_limits<int>::max();
}

float leadingFloat(std::string_view text) {
    text = skipToNumber(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseWhole<float>(text);
}

// The pieces are views into the caller's text and last no longer than it. Empty text gives one
// empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        // The number of bytes after the lead: 0x20AC gives 2, hence E2 82 AC.
        const int tail = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += static_cast<char>(kLeadMark[tail] | c >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace engine
