#include "engine/text/Wrapping.h"

#include <algorithm>

namespace engine {

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeograph = 0x2E80;
    // 们 only ever ends a word, as the plural of the one before it: 咱们 or 它们 broken before it
    // reads as two words.
    constexpr std::u32string_view kNeverStartsLine = U"，。！？、：；）”…们,.!?:;)";
    if (before == ' ' || after == ' ') return true;
    if (before == '/') return after < '0' || after > '9';
    return std::max(before, after) >= kFirstIdeograph &&
           kNeverStartsLine.find(after) == kNeverStartsLine.npos;
}

std::vector<std::u32string> wrapText(std::u32string_view text, float width,
                                     const std::function<float(std::u32string_view)>& widthOf) {
    std::vector<std::u32string> lines;
    while (text.size() > 1 && widthOf(text) > width) {
        std::size_t fitting = 1;
        while (widthOf(text.substr(0, fitting + 1)) <= width) ++fitting;
        std::size_t length = fitting;
        while (length > 0 && !mayBreakBetween(text[length - 1], text[length])) --length;
        if (length == 0) length = fitting;

        const std::u32string_view line = text.substr(0, length);
        lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    }
    if (!text.empty() || lines.empty()) lines.emplace_back(text);
    return lines;
}

}  // namespace engine
