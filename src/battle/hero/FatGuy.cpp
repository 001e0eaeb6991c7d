#include "battle/hero/FatGuy.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMap.h"
#include "battle/hero/SpeechBubble.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr Point kLinePlace{200, 250};
constexpr Point kLineDrop{0, -40};
constexpr float kLineFadeSeconds = 1;
/// A line that makes way for the next one leaves this fast, and the next one waits for it, so the
/// two never lie over each other. The next one still arrives when it would have.
constexpr float kLineMakeWaySeconds = 0.3f;
/// Less than the wait of the banner that follows a talk.
constexpr float kLastLineSeconds = 0.15f;
constexpr int kMouthLoops = 2;
/// However little room is left, a row holds a few words; in less room than that the words shrink,
/// down to this much of their size, rather than break into a tall column of single words.
constexpr float kNarrowestLine = 160;
constexpr float kSmallestWords = 0.8f;

Action bob() {
    return repeatForever(sequence(moveBy(0.7f, {0, -10}), moveBy(0.8f, {0, 10})));
}

}  // namespace

/// Words in a speech bubble, which keeps them readable over a crowd of enemies. The plain letters
/// are tinted a deep sailor's blue, which reads on the white bubble as ink does on paper. The
/// bubble is the words' own child, so the two are always drawn as one, over whatever they cross.
class FatGuy::Line : public BitmapLabel {
public:
    Line(const std::string& text, SpeechBubble::Tail tail, float wrapWidth)
        : BitmapLabel(text, font::kTalk) {
        setWrapWidth(wrapWidth);
        setColor(kSailorBlue);
        m_bubble = addChild(make<SpeechBubble>(contentSize(), tail), -1);
    }

    /// The bubble comes in ahead of the words, and stands solid under them for most of their
    /// coming, rather than show what lies behind it through itself.
    void setOpacity(int opacity) override {
        BitmapLabel::setOpacity(opacity);
        const auto ahead = static_cast<float>(opacity) / kBubbleShareOfComing;
        if (!m_leaving && m_bubble)
            m_bubble->setOpacity(std::min(kOpaque, static_cast<int>(std::lround(ahead))));
    }

    /// The bubble goes ahead of the fading words, and leaves what comes up behind them in sight.
    void leave(float seconds) {
        m_leaving = true;
        if (m_bubble) m_bubble->run(fadeOut(seconds * kBubbleShareOfLeaving));
    }

private:
    static constexpr Color kSailorBlue{36, 82, 170};
    static constexpr float kBubbleShareOfLeaving = 0.25f;
    static constexpr float kBubbleShareOfComing = 0.25f;

    engine::Weak<SpeechBubble> m_bubble;
    bool m_leaving = false;
};

FatGuy::FatGuy() : m_mouth(animSprite("fat_mouse")) {
    Node* body = addChild(loopingSprite("fat_body"));
    const Size size = body->contentSize();
    setContentSize(size);
    body->setPosition(size.center());
    put(*this, loopingSprite("fat_head"), size.at(0.45f, 1))->run(bob());
    put(*this, m_mouth, size.at(0.57f, 0.86f))->run(bob());
    m_mouth->setRestoreFirstFrame(true);
}

void FatGuy::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* part : children()) part->setOpacity(opacity);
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
    const bool mirrored = isMirrored();
    const Point place = parent.toLocal(toWorld(kLinePlace)) - kLineDrop;
    // Facing right, the words reach rightwards from the place; facing left, leftwards.
    const std::optional<float> end = mirrored ? m_leftmostWords : m_rightmostWords;
    // No end leaves the line the width it likes.
    const float room = end ? std::abs(place.x - *end) : 0;
    m_line = put(parent,
                 make<Line>(langString(stringId),
                            mirrored ? SpeechBubble::Tail::Right : SpeechBubble::Tail::Left,
                            end ? std::max(room, kNarrowestLine) : 0),
                 place, heroZ::kTalk);
    if (const float width = m_line->contentSize().width; end && width > room)
        m_line->setScale(std::max(room / width, kSmallestWords));
    m_line->setAnchorPoint(mirrored ? anchor::kRight : anchor::kLeft);
    m_line->setOpacity(0);
    const float arrival = kLineFadeSeconds - wait;
    m_line->run(sequence(delay(wait), together(fadeIn(arrival), moveBy(arrival, kLineDrop)),
                         std::move(then)));
}

void FatGuy::clearLine() {
    clearLine(kLineFadeSeconds);
}

void FatGuy::clearLastLine() {
    clearLine(kLastLineSeconds);
}

void FatGuy::clearLine(float seconds) {
    Line* line = std::exchange(m_line, nullptr);
    if (!line) return;
    line->stopAllActions();
    line->leave(seconds);
    line->run(sequence(together(fadeOut(seconds), moveBy(seconds, kLineDrop)), removeSelf()));
}
