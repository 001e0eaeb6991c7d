#include "engine/text/Wrapping.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
/// 们 only ever ends a word, as the plural of the one before it: 咱们 or 它们 broken before it
/// reads as two words.
constexpr std::u32string_view kNeverStartsLine = U"，。！？、：；）”…们,.!?:;)";
/// The Chinese marks that close a clause, after which a row ends best.
constexpr std::u32string_view kClosesClause = U"，。！？、：；）";
/// 的 ties the words on either side of it into one phrase, as in 发光的格子: a row that ends within
/// two characters of it splits the phrase.
constexpr char32_t kJoins = U'的';
constexpr std::size_t kJoinReach = 2;
/// How much of its width a row keeps at least when it ends at a better place.
constexpr float kShortestRow = 1.0f / 3;

enum class Break { Poor, Fair, Good };

Break breakAt(std::u32string_view text, std::size_t at) {
    if (kClosesClause.find(text[at - 1]) != kClosesClause.npos) return Break::Good;
    const std::size_t from = at > kJoinReach ? at - kJoinReach : 0;
    const std::u32string_view near = text.substr(from, at + kJoinReach - from);
    return near.find(kJoins) == near.npos ? Break::Fair : Break::Poor;
}

/// The row's end: the last place it may break, or a better one not far before it.
std::size_t rowLength(std::u32string_view text, std::size_t fitting, float shortest,
                      const std::function<float(std::u32string_view)>& widthOf) {
    std::size_t length = fitting;
    while (length > 0 && !mayBreakBetween(text[length - 1], text[length])) --length;
    if (length == 0) return fitting;
    std::size_t best = length;
    for (std::size_t at = length; at > 0 && widthOf(text.substr(0, at)) >= shortest; --at) {
        if (mayBreakBetween(text[at - 1], text[at]) && breakAt(text, at) > breakAt(text, best))
            best = at;
    }
    return best;
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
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
        const std::size_t length = rowLength(text, fitting, kShortestRow * width, widthOf);

        const std::u32string_view line = text.substr(0, length);
        lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    }
    if (!text.empty() || lines.empty()) lines.emplace_back(text);
    return lines;
}

}  // namespace engine
