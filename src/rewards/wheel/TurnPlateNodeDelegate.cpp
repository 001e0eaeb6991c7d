#include "rewards/wheel/TurnPlateNodeDelegate.h"

#include <algorithm>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr float kWedgeDegrees = 24;
constexpr float kHubScale = 0.7f;
constexpr float kWeakestSwipe = 100;
constexpr float kStrongestSwipe = 400;
/// Where the prize stands on a paying wedge, on the disc drawn there, and how large it is at most:
/// the disc is as wide as the wedge's outer part allows, so that a god still reads after a spin.
constexpr float kPrizeRadius = 77;
constexpr float kPrizeSize = 38;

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

void TurnPlateNodeDelegate::showPrize(const std::string& frame) {
    for (Sprite* prize : m_prizes) m_rim->removeChild(prize);
    m_prizes.clear();
    // The paying wedges are every third, the first from 0 to 24 degrees clockwise from the top.
    for (float degrees = kWedgeDegrees / 2; degrees < 360; degrees += 3 * kWedgeDegrees) {
        Sprite* prize = m_rim->addChild(Sprite::fromFrame(frame));
        const Size size = prize->contentSize();
        prize->setScale(kPrizeSize / std::max({size.width, size.height, 1.0f}));
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        prize->setPosition(m_rim->contentSize().center() +
                           Point{std::sin(radians), std::cos(radians)} * kPrizeRadius);
        prize->setRotation(degrees);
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
    const auto discDegrees = static_cast<float>(360 + randomBelow(180));
    coast(m_disc, -discDegrees * turns, 3.8f * beat, 3.6f * beat, nullptr);
}
