#include "battle/hero/FatGuy.h"

#include "battle/BattleMap.h"
#include "battle/hero/SpeechBubble.h"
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
/// Less than the wait of the banner that follows a talk.
constexpr float kLastLineSeconds = 0.15f;
constexpr int kMouthLoops = 2;
/// However little room is left, a row holds a few words.
constexpr float kNarrowestLine = 160;

Action bob() {
    return repeatForever(sequence(moveBy(0.7f, {0, -10}), moveBy(0.8f, {0, 10})));
}

}  // namespace

/// Words in a speech bubble, which keeps them readable over a crowd of enemies. The letters are
/// tinted a deep sailor's blue, which reads on the white bubble where their cream would not. The
/// bubble may lie in a layer of its own, under the enemies that the words speak of: it follows the
/// words there, step by step, and a see-through white glaze stays behind the words, so that they
/// still read where they cross an enemy, and the enemy still shows. Over the bubble it is unseen.
class FatGuy::Line : public BitmapLabel {
public:
    Line(const std::string& text, SpeechBubble::Tail tail, const BubbleLayer& layer,
         float wrapWidth)
        : BitmapLabel(text, font::kTalk), m_layer(layer.node) {
        setWrapWidth(wrapWidth);
        setColor(kSailorBlue);
        auto bubble = make<SpeechBubble>(contentSize(), tail);
        m_offset = bubble->position();
        if (!m_layer) {
            m_bubble = addChild(std::move(bubble), -1);
            return;
        }
        m_bubble = m_layer->addChild(std::move(bubble), layer.z);
        const Size glaze{contentSize().width + 2 * kGlazeMargin.x,
                         contentSize().height + 2 * kGlazeMargin.y};
        m_glaze = addChild(make<ColorLayer>(color::kWhite, kOpaque, glaze), -1);
        m_glaze->setPosition(-kGlazeMargin);
        scheduleUpdate();
    }

    void setOpacity(int opacity) override {
        BitmapLabel::setOpacity(opacity);
        if (m_leaving) return;
        if (m_bubble) m_bubble->setOpacity(opacity);
        if (m_glaze) m_glaze->setOpacity(static_cast<int>(opacity * kGlazeShare));
    }

    /// The bubble goes ahead of the fading words, and leaves what comes up behind them in sight.
    void leave(float seconds) {
        m_leaving = true;
        for (Node* bubble : std::initializer_list<Node*>{m_bubble.get(), m_glaze}) {
            if (bubble) bubble->run(fadeOut(seconds * kBubbleShareOfLeaving));
        }
    }

    void update(float /*seconds*/) override {
        if (!m_bubble || !m_layer) return;
        const Point origin = m_layer->toLocal(toWorld(m_offset));
        const Point across = m_layer->toLocal(toWorld(m_offset + Point{1, 0}));
        m_bubble->setPosition(origin);
        m_bubble->setScale(std::hypot(across.x - origin.x, across.y - origin.y));
    }

protected:
    /// Also when the words go with whatever holds them.
    void onExit() override {
        if (m_layer && m_bubble) m_bubble->removeFromParent();
    }

private:
    static constexpr Color kSailorBlue{78, 134, 220};
    static constexpr float kBubbleShareOfLeaving = 0.25f;
    static constexpr float kGlazeShare = 0.4f;
    static constexpr Point kGlazeMargin{6, 2};

    engine::Weak<engine::Node> m_layer;
    engine::Weak<SpeechBubble> m_bubble;
    ColorLayer* m_glaze = nullptr;
    /// Where the bubble's corner lies in the words' own space.
    Point m_offset;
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
    const float wrapWidth =
        mirrored && m_leftmostWords ? std::max(place.x - *m_leftmostWords, kNarrowestLine) : 0;
    m_line = put(parent,
                 make<Line>(langString(stringId),
                            mirrored ? SpeechBubble::Tail::Right : SpeechBubble::Tail::Left,
                            m_bubbleLayer, wrapWidth),
                 place, heroZ::kTalk);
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
