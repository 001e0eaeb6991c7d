/*
 * Turns a list of stage durations into one bar whose fill and marker move together. Stages run as
 * a chain: when a tween ends, the stage is counted, the listener hears how many are over, and the
 * next one starts, until the list is used up. One action is kept at a time, so hurrying a stage
 * replaces its tween.
 */
#include "battle/hud/StageBar.h"

#include <numeric>

#include "battle/BattleMap.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

StageBar::StageBar(std::vector<int> durations, CallBackDef<int> onStageFinished)
    : BasNodeDelegateWidget(Sprite::fromFrame("barbg.png")),
      m_durations(std::move(durations)),
      m_onStageFinished(std::move(onStageFinished)) {
    const Point middle = nodeSize().center();
    put(*node(), Sprite::fromFrame("bargrass.png"), middle, -1);
    m_bar = put(*node(),
                make<ProgressBar>(Sprite::fromFrame("barface.png"), ProgressBar::Grows::Leftwards),
                middle);
    for (int stage = 0; stage + 1 < std::ssize(m_durations); ++stage) {
        put(*node(), Sprite::fromFrame("redsep.png"), pointAt(shareAfter(stage), 0.5f));
    }
    m_marker = node()->addChild(Sprite::fromFrame("barprophead.png"));
    showShare(0);
}

// With durations 30, 60 and 10, stage 1 gives 90 / 100 = 0.9. A whole of zero counts as full,
// which avoids dividing by it.
float StageBar::shareAfter(int stage) const {
    const float passed = std::accumulate(m_durations.begin(), m_durations.begin() + stage + 1, 0);
    const float whole = std::accumulate(m_durations.begin(), m_durations.end(), 0);
    return whole > 0 ? passed / whole : 1;
}

Point StageBar::pointAt(float share, float height) const {
    // The bar fills leftwards, so a share of 0.3 lies at 0.7 of the width.
    return nodeSize().at(1 - share, height);
}

void StageBar::showShare(float share) {
    m_bar->setPercentage(100 * share);
    m_marker->setPosition(pointAt(share, 1));
}

void StageBar::runStage() {
    if (m_stage < std::ssize(m_durations)) runStageIn(m_durations[m_stage]);
}

void StageBar::quickFinish() {
    if (m_stage < std::ssize(m_durations)) runStageIn(randomBetween(4, 5));
}

void StageBar::runStageIn(float seconds) {
    // From the present fill, so that a hurried stage speeds up without a jump.
    const float from = m_bar->percentage() / 100;
    const float to = shareAfter(m_stage);
    stopAction(m_stageAction);
    m_stageAction = run(sequence(
        tween(seconds, [=, this](float progress) { showShare(std::lerp(from, to, progress)); }),
        call([this] {
            m_onStageFinished(++m_stage);
            runStage();
        })));
}
