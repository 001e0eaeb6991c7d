#include "engine/text/Wrapping.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
/// 们 only ever ends a word, as the plural of the one before it: 咱们 or 它们 broken before it
/// reads as two words.
constexpr std::u32string_view kNeverStartsLine = U"，。！？、：；）”…们,.!?:;)";
/// The Chinese marks that close a clause, after which a row ends best.
constexpr std::u32string_view kClosesClause = U"，。！？、：；）";
/// 的 ties the words on either side of it into one phrase, as in 发光的格子: a row that ends within
/// two characters of it splits the phrase, and worst of all when 的 starts the next row. Right
/// after 的 the phrase splits at its hinge, which reads well enough when the rows need it.
constexpr char32_t kJoins = U'的';
constexpr std::size_t kJoinReach = 2;
constexpr std::u32string_view kPronouns = U"你我他她它咱";
/// How much of its width a row keeps at least when it ends at a better place.
constexpr float kShortestRow = 1.0f / 3;
/// Rows that differ by no more characters than this are even enough as they fill: evening them
/// further would only move breaks into words.
constexpr float kRaggedness = 2;

enum class Break { Poor, Hinge, Fair, Good };

/// What a break costs an evenly wrapped paragraph, in squared characters of room left over: a
/// poor break is worth a row two and a half characters shorter than the rest.
constexpr double costOf(Break quality) {
    switch (quality) {
        case Break::Poor: return 6;
        case Break::Hinge: return 1;
        case Break::Fair: return 0.5;
        case Break::Good: return 0;
    }
    return 0;
}

Break breakAt(std::u32string_view text, std::size_t at) {
    if (kClosesClause.find(text[at - 1]) != kClosesClause.npos) return Break::Good;
    if (text[at - 1] == kJoins) return Break::Hinge;
    // A pronoun and its 的 are one word, which a row may start with: 拔出 / 你的手枪.
    if (at + 1 < text.size() && text[at + 1] == kJoins &&
        kPronouns.find(text[at]) != kPronouns.npos)
        return Break::Fair;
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

/// Each row fills as much as it can, ending a little short at a better place.
std::vector<std::u32string> wrapGreedily(std::u32string_view text, float width,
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

/// In no more than `most` rows, the breaks whose rows come out most alike in width, the room left
/// at the end of every row weighed with the worth of every break. Empty when the rows cannot be
/// had without breaking inside a word.
std::vector<std::u32string> wrapEvenly(std::u32string_view text, float width, std::size_t most,
                                       const std::function<float(std::u32string_view)>& widthOf) {
    const std::size_t size = text.size();
    const double character = widthOf(text) / size;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Way {
        double cost = kNever;
        std::size_t from = 0;
    };
    // ways[rows][start]: the cheapest way to lay the rows before the one that starts there.
    std::vector<std::vector<Way>> ways(most + 1, std::vector<Way>(size + 1));
    ways[0][0].cost = 0;
    for (std::size_t rows = 0; rows < most; ++rows) {
        for (std::size_t start = 0; start < size; ++start) {
            if (ways[rows][start].cost == kNever) continue;
            for (std::size_t end = start + 1; end <= size; ++end) {
                if (end < size && !mayBreakBetween(text[end - 1], text[end])) continue;
                const std::u32string_view row = text.substr(start, end - start);
                const double room =
                    (width - widthOf(row.substr(0, row.find_last_not_of(' ') + 1))) / character;
                if (room < 0) break;
                const std::size_t next =
                    end < size ? std::min(text.find_first_not_of(' ', end), size) : size;
                const double cost = ways[rows][start].cost + room * room +
                                    (end < size ? costOf(breakAt(text, end)) : 0);
                // Of two equal ways, the one with the fuller rows first.
                if (cost <= ways[rows + 1][next].cost) ways[rows + 1][next] = {cost, start};
            }
        }
    }
    std::size_t rows = 0;
    for (std::size_t count = 1; count <= most; ++count) {
        if (ways[count][size].cost < ways[rows][size].cost) rows = count;
    }
    if (rows == 0) return {};
    std::vector<std::u32string> lines(rows);
    for (std::size_t end = size; rows > 0; --rows) {
        const std::size_t start = ways[rows][end].from;
        const std::u32string_view row = text.substr(start, end - start);
        lines[rows - 1] = row.substr(0, row.find_last_not_of(' ') + 1);
        end = start;
    }
    return lines;
}

}  // namespace

bool isChineseProse(std::u32string_view text) {
    return text.find(' ') == text.npos &&
           std::ranges::any_of(text, [](char32_t c) { return c >= kFirstIdeograph; });
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ' || after == ' ') return true;
    if (before == '/') return after < '0' || after > '9';
    return std::max(before, after) >= kFirstIdeograph &&
           kNeverStartsLine.find(after) == kNeverStartsLine.npos;
}

std::vector<std::u32string> wrapText(std::u32string_view text, float width,
                                     const std::function<float(std::u32string_view)>& widthOf) {
    std::vector<std::u32string> lines = wrapGreedily(text, width, widthOf);
    // Chinese breaks between nearly any two characters, so its rows can be as long as each other:
    // in as many rows, a reader expects them even rather than one short and the next full.
    if (lines.size() < 2 || !isChineseProse(text)) return lines;
    const auto [narrowest, widest] = std::ranges::minmax(
        lines | std::views::transform([&](const std::u32string& line) { return widthOf(line); }));
    if (widest - narrowest <= kRaggedness * widthOf(text) / text.size()) return lines;
    std::vector<std::u32string> even = wrapEvenly(text, width, lines.size(), widthOf);
    return even.empty() ? lines : even;
}

}  // namespace engine
