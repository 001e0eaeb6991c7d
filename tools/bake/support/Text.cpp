/*
 * Cuts, escapes and converts strings for the parsers and writers of the baker. `split` keeps empty
 * pieces, so cells hold their positions, while `tokens` drops them, which suits lists with loose
 * spacing. Malformed numbers and invalid UTF-8 throw a `BakeError` without a place, which callers
 * can add with `blame`.
 */
#include "support/Text.h"

#include <glib.h>

#include <charconv>
#include <cmath>

#include "support/BakeError.h"

namespace bake {

std::string trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// "a||b" split at "|" gives "a", "" and "b", and an empty text gives one empty piece. The
// separator must not be empty, or the loop would never advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        pieces.push_back(trim(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // At the last piece `end` is `npos`; the count is then larger than the rest, and `substr`
        // stops at the end of the text.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from`, as "&amp;" contains
    // "&".
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string escapeXml(std::string text) {
    if (text.find_first_of("&<>\"") == text.npos) return text;
    // The ampersand goes first; later it would also escape those of the entities made below.
    text = replaceAll(std::move(text), "&", "&amp;");
    text = replaceAll(std::move(text), "<", "&lt;");
    text = replaceAll(std::move(text), ">", "&gt;");
    return replaceAll(std::move(text), "\"", "&quot;");
}

std::u32string codePoints(const std::string& utf8) {
    // GLib's stepping functions expect valid text. Given a length, the check also refuses zero
    // bytes, so the loop below cannot stop early.
    if (!g_utf8_validate(utf8.data(), utf8.size(), nullptr)) throw BakeError("text is not UTF-8");
    std::u32string characters;
    for (const char* at = utf8.c_str(); *at; at = g_utf8_next_char(at))
        characters += g_utf8_get_char(at);
    return characters;
}

std::string toUtf8(char32_t character) {
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(character, bytes));
}

double toNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    double number = 0;
    // `from_chars` takes no leading plus, so it is skipped. It also reads "inf" and "nan", which
    // the check for finiteness turns away, and it stops at the "p" of "12px", short of `end`.
    const auto read = std::from_chars(text.data() + text.starts_with('+'), end, number);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number))
        throw BakeError("\"" + std::string(text) + "\" is not a number");
    return number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& token : tokens(text)) numbers.push_back(toNumber(token));
    return numbers;
}

// 1.23456 becomes 1.2346, and 1.50001 becomes 1.5.
std::string toText(double number) {
    char digits[64];
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0;
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

}  // namespace bake
