#include "rewards/wheel/TurnPlateNodeDelegate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/drawing/DrawNode.h"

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
/// How far the wedges reach from the middle, which the turning disc covers.
constexpr float kWedgeReach = 113;
constexpr Color kInk{43, 29, 58};
/// A plate as the rim draws it, from its ink outline in: its cream, its gold ring, its cream again.
constexpr std::pair<float, Color> kPlateRings[]{
    {26.8f, kInk}, {25.2f, {255, 248, 227}}, {23.7f, {255, 210, 62}}, {21.9f, {255, 248, 227}}};
/// The prizes stand above what marks the stop.
constexpr int kPrizeZ = 1;
/// The light behind a plate that the pointer stopped on, as wide as the plate and a little more.
constexpr float kLitScale = 0.44f;
constexpr int kDimOpacity = 150;

Point clockwiseFromTop(float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Point{std::sin(radians), std::cos(radians)} * radius;
}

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
        prize->setPosition(m_rim->contentSize().center() + clockwiseFromTop(degrees, kPrizeRadius));
        prize->setRotation(-m_rim->rotation());
        prize->setZOrder(kPrizeZ);
        m_prizes.push_back(prize);
    }
}

// Until the next spin the rim shows where it stopped, so that the stop still reads once the
// result's words have gone and the next prize stands on the plates: the plate that paid lit from
// behind, or the losing stretch between two plates dimmed.
void TurnPlateNodeDelegate::markStop(bool won) {
    const float turned = -m_rim->rotation();
    const float underPointer = turned - 360 * std::floor(turned / 360);
    const Point middle = m_rim->contentSize().center();
    const float fifth = 3 * kWedgeDegrees * std::floor(underPointer / (3 * kWedgeDegrees));
    if (won) {
        // The paying wedge is the first of its fifth.
        Sprite* light = Sprite::fromFrame("giftglow.png");
        light->setScale(kLitScale);
        light->setPosition(middle + clockwiseFromTop(fifth + kWedgeDegrees / 2, kPrizeRadius));
        m_stopMark = m_rim->addChild(light);
        return;
    }
    // A slice from the middle, which the turning disc covers there. The plates on either side
    // reach into it, and are drawn again over it as the rim draws them.
    auto* shade = make<DrawNode>();
    std::vector<Point> corners{middle};
    constexpr int kSteps = 16;
    for (int step = 0; step <= kSteps; ++step) {
        const float degrees = fifth + kWedgeDegrees * (1 + 2.0f * step / kSteps);
        corners.push_back(middle + clockwiseFromTop(degrees, kWedgeReach));
    }
    shade->addPolygon(corners, kInk, kDimOpacity);
    for (const float plate : {fifth, fifth + 3 * kWedgeDegrees}) {
        const Point centre = middle + clockwiseFromTop(plate + kWedgeDegrees / 2, kPrizeRadius);
        for (const auto& [radius, color] : kPlateRings) shade->addDot(centre, radius, color);
    }
    m_stopMark = m_rim->addChild(shade);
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
    if (m_stopMark) m_rim->removeChild(std::exchange(m_stopMark, nullptr));

    coast(m_rim, 720 * turns, 4 * beat, 3.8f * beat, {this, [this, onStopped] {
                                                          const bool won =
                                                              winsAt(m_rim->rotation());
                                                          markStop(won);
                                                          onStopped(won);
                                                      }});
    for (Sprite* prize : m_prizes) {
        prize->setRotation(-m_rim->rotation());
        coast(prize, -720 * turns, 4 * beat, 3.8f * beat, nullptr);
    }
    const auto discDegrees = static_cast<float>(360 + randomBelow(180));
    coast(m_disc, -discDegrees * turns, 3.8f * beat, 3.6f * beat, nullptr);
}
