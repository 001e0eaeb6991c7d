#include "battle/hero/TalkScene.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/Gun.h"
#include "battle/hero/Weather.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/render/Canvas.h"

using namespace engine;

namespace {

constexpr float kLeadSeconds = 3;
constexpr float kBarHeight = 100;
constexpr int kTapsToSkip = 3;
constexpr float kTalkerLeaveSeconds = 0.5f;
constexpr float kTalkerFadeSeconds = 1;
/// The controls come back where the bosun stood only when he has gone from the window.
constexpr float kPanelReturnDelay = kTalkerLeaveSeconds;
constexpr float kPanelReturnSeconds = 0.3f;
/// A boss that the talk brings in stands at the window's left, about this wide; the lines keep
/// clear of it, so that the player sees whom the bosun speaks of.
constexpr float kBossRoom = 220;

/// A black bar that fades out over its last few units toward the open band, as the edge of a
/// film's frame does, rather than cutting what stands there with a ruled line.
class TalkBar : public ColorLayer {
public:
    TalkBar(Size size, bool edgeOnTop)
        : ColorLayer(color::kBlack, kOpaque, size), m_edgeOnTop(edgeOnTop) {}

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override {
        const Size size = contentSize();
        const float solid = size.height - kSoftEdge;
        const float solidBottom = m_edgeOnTop ? 0 : kSoftEdge;
        canvas.fill(Rect{{0, solidBottom}, {size.width, solid}}.corners(), toWorld,
                    {color(), opacity()});
        constexpr float kStep = kSoftEdge / kEdgeSteps;
        // From the solid black outward, each step lighter.
        for (int step = 0; step < kEdgeSteps; ++step) {
            const float bottom =
                m_edgeOnTop ? solid + step * kStep : kSoftEdge - (step + 1) * kStep;
            const int shade = opacity() * (kEdgeSteps - step) / (kEdgeSteps + 1);
            canvas.fill(Rect{{0, bottom}, {size.width, kStep}}.corners(), toWorld,
                        {color(), shade});
        }
    }

private:
    static constexpr float kSoftEdge = 12;
    static constexpr int kEdgeSteps = 6;

    bool m_edgeOnTop;
};

}  // namespace

void TalkScene::reset() {
    m_talkTips.clear();
    if (m_talker) m_talker->shutUp();
}

void TalkScene::setTalkTips(const std::vector<int>& stringIds) {
    if (!std::exchange(m_talkEnabled, true) || isInTalking() || stringIds.empty()) return;
    m_talkTips.assign(stringIds.begin(), stringIds.end());
    enemies().triggerBossNpc(false);
    schedule("open", {.interval = kStepSeconds, .delay = kLeadSeconds}, [this] {
        if (isBoardPaused()) return;
        unschedule("open");
        doRealTalkTips();
    });
}

void TalkScene::doRealTalkTips() {
    m_gun.clearFireFlags();
    // The gun has no part in a talk: it goes down out of the picture, below the hint that comes up
    // where it would stand, and comes back as the talk ends.
    m_gun.standAside(true);
    m_board.pauseGame();
    m_board.panel().setVisible(false);
    m_lowerBar = slideInBar(-kBarHeight, kBarHeight, true);
    m_upperBar = slideInBar(kMapSize.height, -kBarHeight, false);
    m_weather.keepRainWithin(
        Rect{{view().left(), kBarHeight}, {view().size.width, kMapSize.height - 2 * kBarHeight}});
    putInAir(themeSprite("clickcon"), {kMapSize.width / 2, 160}, heroZ::kCrosshair)
        ->run(sequence(delay(1), together(fadeOut(2), moveBy(1, {0, -200})), removeSelf()));

    const Point place{view().right(), -20};
    m_talker = putInAir(make<FatGuy>(), place, heroZ::kTalk);
    m_talker->setMirrored(true);
    m_talker->setScale(1.3f);
    m_talker->keepLinesRightOf(view().left() + kBossRoom);
    changeTalkWord();
    m_talker->setPositionX(place.x + 200);
    m_talker->run(moveTo(0.3f, place));
}

Node* TalkScene::slideInBar(float fromY, float distance, bool edgeOnTop) {
    const Size size{view().size.width, kBarHeight};
    Node* bar = putInAir(make<TalkBar>(size, edgeOnTop), {view().left(), fromY}, heroZ::kHand);
    bar->run(moveBy(0.2f, {0, distance}));
    return bar;
}

std::vector<Rect> TalkScene::barBoxes() const {
    if (!isPendingOrTalking()) return {};
    const Size size{view().size.width, kBarHeight};
    return {Rect{{view().left(), 0}, size},
            Rect{{view().left(), kMapSize.height - kBarHeight}, size}};
}

void TalkScene::speedUpTalking() {
    if (!isInTalking() || ++m_talkTaps < kTapsToSkip) return;
    m_talker->shutUp();
    changeTalkWord();
}

void TalkScene::changeTalkWord() {
    m_talkTaps = 0;
    if (m_talkTips.empty()) return endScene();
    const auto speak = [this] { m_talker->talk({this, &TalkScene::changeTalkWord}); };
    m_talker->showLine(air(), m_talkTips.front(), call(speak));
    m_talkTips.pop_front();
}

void TalkScene::endScene() {
    FatGuy* talker = std::exchange(m_talker, nullptr);
    // The last line has gone before the banner that follows the talk comes up.
    talker->clearLastLine();
    talker->run(
        sequence(together(fadeOut(kTalkerFadeSeconds), moveBy(kTalkerLeaveSeconds, {300, 0})),
                 removeSelf()));
    m_lowerBar->run(sequence(moveBy(0.1f, {0, -kBarHeight}), removeSelf()));
    m_upperBar->run(sequence(moveBy(0.1f, {0, kBarHeight}), removeSelf()));
    m_weather.keepRainWithin(std::nullopt);
    m_board.endTalking();
    m_gun.standAside(false);
    m_board.panel().showFadingIn(kPanelReturnDelay, kPanelReturnSeconds);
}
