#include "rewards/wheel/TurnPlateNodeDelegate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr float kWedgeDegrees = 24;
constexpr float kHubScale = 0.7f;
constexpr float kWeakestSwipe = 100;
constexpr float kStrongestSwipe = 400;
/// Where the prize stands on a paying wedge, on the plate drawn there, and how far its picture may
/// reach from there: all of what it holds stays within the plate's gold ring, whatever its shape.
constexpr float kPrizeRadius = 87.4f;
constexpr float kPrizeReach = 23;

/// The turn is cut short before its end, where it would only creep.
void coast(Node* node, float degrees, float seconds, float stopAfter, CallBackDef<> onStopped) {
    node->run(eased(ease::exponentialOut, rotateBy(seconds, degrees)));
    node->run(sequence(delay(stopAfter), call([=] {
                           node->stopAllActions();
                           onStopped();
                       })));
}

}  // namespace

TurnPlateNodeDelegate::TurnPlateNodeDelegate(CallBackDef<Swipe> onSwiped)
    : m_onSwiped(std::move(onSwiped)), m_rim(addChild(Sprite::fromFrame("plateframe.png"))) {
    setNaturalSize(m_rim->contentSize());
    m_rim->setPosition(m_rim->contentSize().center());
    m_disc = addLayer("platebg.png");
    addLayer("platehander.png");
    addLayer("skull.png")->setScale(kHubScale);
    setCanTouch(true);
}

Sprite* TurnPlateNodeDelegate::addLayer(const std::string& frame) {
    Sprite* layer = addChild(Sprite::fromFrame(frame));
    layer->setPosition(m_rim->position());
    return layer;
}

bool TurnPlateNodeDelegate::winsAt(float degrees) {
    const float turned = degrees - 360 * std::floor(degrees / 360);
    const float phase = std::fmod(turned, 3 * kWedgeDegrees);
    return phase >= 2 * kWedgeDegrees || (phase == 0 && turned > 0);
}

// The prizes stand upright however the rim has turned, so that a figure reads after a spin as it
// did before. Each is measured by what its picture holds, not by the padding round it.
void TurnPlateNodeDelegate::showPrize(const std::string& frame) {
    for (Sprite* prize : m_prizes) m_rim->removeChild(prize);
    m_prizes.clear();
    // The paying wedges are every third, the first from 0 to 24 degrees clockwise from the top.
    for (float degrees = kWedgeDegrees / 2; degrees < 360; degrees += 3 * kWedgeDegrees) {
        Sprite* prize = m_rim->addChild(Sprite::fromFrame(frame));
        if (const SpriteFramePtr& picture = prize->frame()) {
            const Rect drawn = picture->place;
            const Size size = prize->contentSize();
            prize->setAnchorPoint({drawn.center().x / std::max(size.width, 1.0f),
                                   drawn.center().y / std::max(size.height, 1.0f)});
            const float diagonal = std::hypot(drawn.size.width, drawn.size.height);
            prize->setScale(2 * kPrizeReach / std::max(diagonal, 1.0f));
        }
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        prize->setPosition(m_rim->contentSize().center() +
                           Point{std::sin(radians), std::cos(radians)} * kPrizeRadius);
        prize->setRotation(-m_rim->rotation());
        m_prizes.push_back(prize);
    }
}

void TurnPlateNodeDelegate::touchReleaseEvent(const Touch& touch) {
    if (touchCancelled()) return;
    const Point moved = touch.location - touch.startLocation;
    m_onSwiped({moved.length(), moved.x < 0});
}

void TurnPlateNodeDelegate::spin(Swipe swipe, CallBackDef<bool> onStopped) {
    const float force = std::clamp(swipe.length, kWeakestSwipe, kStrongestSwipe) - 10;
    const float beat = force * 8 / 390 + 2;
    const float turns = (force * 3 / 390 + 4) * (swipe.leftwards ? 1.0f : -1.0f);
    m_disc->setRotation(static_cast<float>(randomBelow(360)));
    m_rim->setRotation(static_cast<float>(randomBelow(360)));

    coast(m_rim, 720 * turns, 4 * beat, 3.8f * beat,
          {this, [this, onStopped] { onStopped(winsAt(m_rim->rotation())); }});
    for (Sprite* prize : m_prizes) {
        prize->setRotation(-m_rim->rotation());
        coast(prize, -720 * turns, 4 * beat, 3.8f * beat, nullptr);
    }
    const auto discDegrees = static_cast<float>(360 + randomBelow(180));
    coast(m_disc, -discDegrees * turns, 3.8f * beat, 3.6f * beat, nullptr);
}
