#pragma once

// Small string helpers. Numbers are read and written the same in every locale.

#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr char kXmlHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string trim(std::string_view text);

// The trimmed pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// The pieces between runs of any of the separating characters.
std::vector<std::string> tokens(std::string_view text, std::string_view separators = " \t\r\n,");

std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string escapeXml(std::string text);
std::u32string codePoints(const std::string& utf8);
std::string toUtf8(char32_t character);

// Both throw unless the whole text is numbers.
double toNumber(std::string_view text);
std::vector<double> toNumbers(std::string_view text);

// At most four decimals, and no trailing zeros.
std::string toText(double number);

}  // namespace bake
