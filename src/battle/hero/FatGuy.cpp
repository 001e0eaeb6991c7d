#include "battle/hero/FatGuy.h"

#include "battle/BattleMap.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr Point kLinePlace{200, 250};
constexpr Point kLineDrop{0, -40};
constexpr float kLineFadeSeconds = 1;
/// A line that makes way for the next one leaves this fast, and the next one waits for it, so the
/// two never lie over each other. The next one still arrives when it would have.
constexpr float kLineMakeWaySeconds = 0.3f;
constexpr int kMouthLoops = 2;

/// Words on a dark ground, which keeps them readable over a crowd of enemies.
class Line : public BitmapLabel {
public:
    explicit Line(const std::string& text) : BitmapLabel(text, font::kTalk) {
        const Point margin{10, 6};
        const Size size{contentSize().width + 2 * margin.x, contentSize().height + 2 * margin.y};
        m_ground = put(*this, make<ColorLayer>(kInk, 0, size), -margin, -1);
    }

    void setOpacity(int opacity) override {
        BitmapLabel::setOpacity(opacity);
        m_ground->setOpacity(opacity / 2);
    }

private:
    static constexpr Color kInk{43, 29, 58};

    Node* m_ground;
};

Action bob() {
    return repeatForever(sequence(moveBy(0.7f, {0, -10}), moveBy(0.8f, {0, 10})));
}

}  // namespace

FatGuy::FatGuy() : m_mouth(animSprite("fat_mouse")) {
    Node* body = addChild(loopingSprite("fat_body"));
    const Size size = body->contentSize();
    setContentSize(size);
    body->setPosition(size.center());
    put(*this, loopingSprite("fat_head"), size.at(0.45f, 1))->run(bob());
    put(*this, m_mouth, size.at(0.57f, 0.86f))->run(bob());
    m_mouth->setRestoreFirstFrame(true);
}

void FatGuy::talk(CallBackDef<BasAnimSprite*> onFinished) {
    m_voice = sounds::kBosunTalk.any();
    playEffect(*m_voice, {.remember = true, .throttled = true});
    m_mouth->setAnimFinishCB(std::move(onFinished));
    m_mouth->playInLoop(kMouthLoops);
}

void FatGuy::shutUp() {
    if (m_voice) SoundMgr::getInstance()->stopEffect(*std::exchange(m_voice, std::nullopt));
    m_mouth->end();
}

void FatGuy::showLine(Node& parent, int stringId, Action then) {
    const float wait = m_line ? kLineMakeWaySeconds : 0;
    clearLine(wait > 0 ? kLineMakeWaySeconds : kLineFadeSeconds);
    m_line = put(parent, make<Line>(langString(stringId)),
                 parent.toLocal(toWorld(kLinePlace)) - kLineDrop, heroZ::kTalk);
    m_line->setAnchorPoint(isMirrored() ? anchor::kRight : anchor::kLeft);
    m_line->setOpacity(0);
    const float arrival = kLineFadeSeconds - wait;
    m_line->run(sequence(delay(wait), together(fadeIn(arrival), moveBy(arrival, kLineDrop)),
                         std::move(then)));
}

void FatGuy::clearLine() {
    clearLine(kLineFadeSeconds);
}

void FatGuy::clearLine(float seconds) {
    Node* line = std::exchange(m_line, nullptr);
    if (!line) return;
    line->stopAllActions();
    line->run(sequence(together(fadeOut(seconds), moveBy(seconds, kLineDrop)), removeSelf()));
}
