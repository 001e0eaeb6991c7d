/*
 * Shows a round's results on a panel, with four figures counting up and the good percent fixed.
 * Each counter keeps its label, target and progress, and one shared timer advances them all every
 * 0.02 seconds. The timer stops itself on the first tick when no counter takes a big step.
 */
#include "rewards/ResultPanel.h"

#include "core/NodeShake.h"
#include "core/Resources.h"
#include "dialogs/Digits.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr char kCountTimer[] = "updateInfo";
constexpr float kTickSeconds = 0.02f;
constexpr float kPanelScale = 1.2f;
constexpr float kLarge = 0.4f;
constexpr float kSmall = 0.35f;
constexpr Color kValueColor{240, 240, 240};
/// Where the figures must end: inside the panel's blue, short of its golden rim.
constexpr float kValuesRight = 252;

}  // namespace

ResultPanel::ResultPanel(const GameResultRecord& round)
    : BasNodeDelegateWidget(localizedSprite("vorgle/bg/woncenter"), kPanelScale) {
    addCounter(round.getRoundGetGold(), 100, {180, 140}, kLarge);
    addCounter(round.getRoundHeadKilled(), 80, {190, 108}, kSmall);
    addCounter(round.getRoundKilled(), 80, {190, 80}, kSmall);
    addCounter(round.getRoundPoint(), 100, {190, 55}, kSmall);
    addValue(concat(round.getRoundGoodPercent(), "%"), {180, 25}, kLarge);
    schedule(kCountTimer, {.interval = kTickSeconds}, [this] { updateInfo(); });
}

Label* ResultPanel::addValue(const std::string& text, Point position, float scale) {
    auto* label = node()->addChild(make<BitmapLabel>(text, font::kBig));
    label->setAnchorPoint(anchor::kLeft);
    label->setPosition(position);
    label->setColor(kValueColor);
    // The room runs from the label's left end to the common right limit: 72 for a figure at 180,
    // 62 at 190.
    fitNumber(*label, scale, kValuesRight - position.x);
    return label;
}

void ResultPanel::addCounter(int target, int steps, Point position, float scale) {
    Label* label = addValue("0", position, scale);
    label->run(repeatForever(NodeShake::create(0.5f, 1)));
    m_counters.push_back({label, position, target, steps, scale});
}

void ResultPanel::updateInfo() {
    bool busy = false;
    // Uses |= rather than ||, which would skip the remaining counters once one was busy.
    for (Counter& counter : m_counters) busy |= counter.advance();
    if (!busy) unschedule(kCountTimer);
}

bool ResultPanel::Counter::advance() {
    // The remainder is left for a last jump: 1234 in 100 steps climbs by 12 to 1200, then shows
    // 1234. A target below the step count, 0 included, appears on the first tick. The step count
    // must not be 0.
    const bool bigStep = shown < target - target % steps;
    shown = bigStep ? shown + target / steps : target;
    label->setText(concat(shown));
    fitNumber(*label, scale, kValuesRight - home.x);
    if (!bigStep) {
        // The tremble repeats forever, so it is stopped here, and the label is put back in case
        // the shake left it off its place.
        label->stopAllActions();
        label->setPosition(home);
    }
    return bigStep;
}
