#include "battle/hud/GoldCounter.h"

#include "battle/BattleMap.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/WoodTag.h"
#include "core/Resources.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr Color kGain{110, 255, 90};
constexpr float kRise = 30;
constexpr float kGainGap = 8;
/// The figure's scale once it has pulsed, the first time gold is counted in, and at the height of
/// its pulse.
constexpr float kCountedScale = 0.6f;
constexpr float kPulseScale = 0.65f;
/// The widest figure of a round's gold.
constexpr const char* kWidestFigure = "888888";
/// Beyond the widest figure, where nothing beside the counter comes.
constexpr float kAir = 12;
/// Of the tag, beyond the coin and the figure: enough of it shows past the last digit to part the
/// figure from what lies behind, a god's head or a wreck's sail.
constexpr float kTagMargin = 8;
/// A plate of the figure's own, dark enough that nothing behind joins its digits, and still clear
/// enough to tell what lies there.
constexpr int kTagOpacity = 200;

}  // namespace

GoldCounter::GoldCounter(CallBackDef<int> onCounted)
    : BasNodeDelegateWidget(Sprite::fromFrame("goldicon.png"), 0.8f),
      m_onCounted(std::move(onCounted)),
      m_label(put(*node(), make<BitmapLabel>("0", font::kBigShadow),
                  node()->contentSize().at(1, 0.5f) + Point{5, 0})) {
    m_label->setAnchorPoint(anchor::kLeft);
    m_label->setScale(0.55f);
    m_label->setColor(kGold);
    m_label->setText(kWidestFigure);
    m_roomWidth = m_label->contentSize().width;
    m_label->setText("0");
}

// The gain rises to the right of the counter's figure, never under it, and is counted in there.
void GoldCounter::addGain(int gain) {
    const float figureWidth = m_label->contentSize().width * m_label->scaleX();
    Node* popup =
        put(*node(), make<Node>(), m_label->position() + Point{figureWidth + kGainGap, -kRise}, 1);
    Label* amount = popup->addChild(make<BitmapLabel>(concat("+", gain), font::kBig));
    amount->setAnchorPoint(anchor::kLeft);
    amount->setScale(0.5f);
    amount->setColor(kGain);
    Sprite* glow = popup->addChild(Sprite::fromFrame("greenblur.png"), -1);
    glow->setScale(amount->contentSize().width / std::max(glow->contentSize().width, 1.0f));
    glow->setPosition({amount->contentSize().width * amount->scaleX() / 2, 0});
    popup->run(
        sequence(moveBy(0.4f, {0, kRise}), call([this, gain] { countIn(gain); }), removeSelf()));
}

void GoldCounter::giveWay(bool behind) {
    if (behind == (m_tag.get() != nullptr)) return;
    if (behind)
        putOnTag();
    else
        discard(m_tag);
}

Rect GoldCounter::figureBox() const {
    std::vector<Point> corners;
    for (const Node* part : {static_cast<const Node*>(node()), static_cast<const Node*>(m_label)})
        std::ranges::copy(part->worldBox().corners(), std::back_inserter(corners));
    return boundsOf(corners);
}

Rect GoldCounter::roomBox() const {
    const Rect coin = node()->worldBox();
    const float width = std::max(m_roomWidth, m_label->contentSize().width) * kPulseScale;
    const Point end = m_label->parent()->toWorld(m_label->position() + Point{width + kAir, 0});
    std::vector<Point> corners;
    std::ranges::copy(coin.corners(), std::back_inserter(corners));
    corners.push_back({end.x, coin.center().y});
    return boundsOf(corners);
}

// From the coin's left to the figure's end, and as tall as the figure, at the size the figure
// settles at when it pulses.
void GoldCounter::putOnTag() {
    discard(m_tag);
    const float scale = std::max(m_label->scaleX(), m_shown > 0 ? kCountedScale : 0.0f);
    const Size figure = m_label->contentSize() * scale;
    const Size coin = node()->contentSize();
    const Rect along{{0, 0}, {m_label->position().x + figure.width, coin.height}};
    m_tag =
        woodTag::putBehind(*node(), along, kTagMargin, std::max(coin.height, figure.height), -1);
    m_tag->setOpacity(kTagOpacity);
}

void GoldCounter::countIn(int gain) {
    m_shown += gain;
    m_label->setText(concat(m_shown));
    if (m_tag) putOnTag();
    // Only the last pulse: a fade that brings the panel back runs on the figure too, and stopped
    // halfway it would leave the figure pale for the rest of the battle.
    m_label->stopAction(m_pulse);
    m_pulse = m_label->run(sequence(together(tintTo(0.3f, kGain), scaleTo(0.3f, kPulseScale)),
                                    together(tintTo(0.3f, kGold), scaleTo(0.3f, kCountedScale))));
    m_onCounted(m_shown);
}
