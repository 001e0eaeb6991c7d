#include "rewards/ranking/RankWidget.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/TrueTypeLabel.h"
#include "rewards/Titles.h"
#include "rewards/ranking/Names.h"
#include "rewards/ranking/WorldRanking.h"

using namespace engine;
using namespace uilib;

struct RankWidget::Colors {
    Color rank;
    Color name;
    Color score;
};

namespace {

constexpr float kRowWidth = 600;
constexpr int kMedalRanks = 3;
constexpr float kNameLeft = 120;
constexpr float kScoreLeft = 390;
constexpr float kColumnGap = 10;
constexpr float kTextSize = 36;
constexpr float kCaptionSize = 24;
constexpr float kScoreSize = 32;
constexpr float kDiscNumberSize = 26;
/// The ink rim of the lettering, as a share of its size: about the outline of the drawn art.
constexpr float kRimShare = 0.07f;
constexpr float kDiscRoom = 32;
constexpr int kFirstBareRank = 100;
/// Below this a figure is hard to read, so a longer one loses its end instead.
constexpr float kLeastScale = 0.6f;
/// A name shrinks less before it loses its end: a name much smaller than those above and below it
/// looks like a fault rather than a long name.
constexpr float kLeastNameScale = 0.85f;
/// Names are rimmed as the scores beside them are, in cream: an ink stroke runs into the maroon and
/// turns the name into a dark blot. The rim still firms up the thin Chinese strokes.
constexpr float kNameRimShare = 0.06f;
constexpr char kEllipsis[] = "\u2026";
constexpr Color kInk{43, 29, 58};
/// The rows' own colours: names in maroon, scores in brown, the caption in green, the player in
/// red. The bright caption is rimmed in ink; the dark figures are rimmed in cream instead, where
/// ink would run into them, so that they stand off the row behind them.
constexpr Color kNameColor{128, 0, 0};
constexpr Color kScoreColor{64, 53, 38};
constexpr Color kCaptionColor{0, 200, 0};
constexpr Color kPlayerColor{200, 0, 0};
constexpr Color kCream{255, 246, 222};

/// Keeps the longest start of the text that, with an ellipsis, is no wider than `width`.
void cutToWidth(TrueTypeLabel& label, float width) {
    if (label.contentSize().width <= width) return;
    const std::u32string characters = decodeUtf8(label.text());
    size_t fits = 0;
    size_t tooMany = characters.size();
    while (tooMany - fits > 1) {
        const size_t middle = (fits + tooMany) / 2;
        label.setText(encodeUtf8(characters.substr(0, middle)) + kEllipsis);
        (label.contentSize().width <= width ? fits : tooMany) = middle;
    }
    std::u32string kept = characters.substr(0, fits);
    while (!kept.empty() && kept.back() == U' ') kept.pop_back();
    label.setText(encodeUtf8(kept) + kEllipsis);
}

/// Shrunk where it would be wider than its column, and cut short where even that is not enough.
BasNodeDelegateWidget* fitted(TrueTypeLabel* label, float width, float leastScale) {
    cutToWidth(*label, width / leastScale);
    return wrap(label, width / std::max(width, label->contentSize().width));
}

BasNodeDelegateWidget* cell(const std::string& text, float size, Color color, float width) {
    auto* label = make<TrueTypeLabel>(text, font::kDefault, size);
    label->setColor(color);
    // Figures in ink, on a disc, need no rim: it would fill their counters.
    if (color != kInk) label->setOutline(color == kCaptionColor ? kInk : kCream, size * kRimShare);
    return fitted(label, width, kLeastScale);
}

BasNodeDelegateWidget* nameCell(const std::string& name, Color color, float width) {
    // Names mix hanzi and Latin letters, so they are drawn in one weight throughout.
    auto* label = make<TrueTypeLabel>(name, TrueTypeFont::kEvenWeight, kTextSize);
    label->setColor(color);
    label->setOutline(kCream, kTextSize * kNameRimShare);
    return fitted(label, width, kLeastNameScale);
}

/// A medal for the best three, a disc under a rank of two figures, and the bare figures beyond.
BasWidget* rankMark(int rank, Color color) {
    if (rank <= kMedalRanks) return picture(concat("level", rank, ".png"));
    if (rank >= kFirstBareRank)
        return cell(concat(rank), kTextSize, color, kNameLeft - 2 * kColumnGap);
    BasWidget* disc = picture("rankdisc.png");
    disc->addChild(cell(concat(rank), kDiscNumberSize, color, kDiscRoom), Place().centered());
    return disc;
}

std::string nameOf(const ranking::Entry& entry) {
    const auto names = ranking::playerNames();
    return entry.name >= 0 && entry.name < std::ssize(names) ? std::string(names[entry.name]) : "";
}

}  // namespace

RankWidget::RankWidget(BasWidget* parent) : ListPage(parent, title::kRanking, Arrow::Left) {
    const int playerRank = standing().getUserRank();
    int rank = 0;
    for (const ranking::Entry& entry : ranking::topTen()) {
        if (++rank == playerRank) {
            addPlayerRow();
        } else {
            addRankRow(rank, nameOf(entry), entry.score, {kInk, kNameColor, kScoreColor});
        }
    }
    if (playerRank > rank) addPlayerRow();
}

void RankWidget::addPlayerRow() {
    addRankRow(standing().getUserRank(), ranking::printableName(standing().getUserNick()),
               standing().getUserPoint(), {kPlayerColor, kPlayerColor, kPlayerColor})
        ->run(repeatForever(sequence(scaleTo(0.3f, 1.02f), scaleTo(0.3f, 0.95f))));
}

BasWidget* RankWidget::addRankRow(int rank, const std::string& name, int score,
                                  const Colors& colors) {
    BasWidget* row = addRow(kRowWidth);
    row->addChild(rankMark(rank, colors.rank), Place().at(0.1f, 0.5f));
    row->addChild(nameCell(name, colors.name, kScoreLeft - kNameLeft - kColumnGap),
                  Place().left(kNameLeft).vertical(0.5f));

    auto* caption = cell(isChinese() ? "得分:" : "Score:", kCaptionSize, kCaptionColor, kRowWidth);
    row->addChild(caption, Place().left(kScoreLeft).vertical(0.5f));
    const float room = kRowWidth - kScoreLeft - caption->nodeSize().width - 2 * kColumnGap;
    row->addChild(cell(concat(score), kScoreSize, colors.score, room),
                  Place().rightOf(caption, kColumnGap).vertical(0.5f));
    return row;
}
