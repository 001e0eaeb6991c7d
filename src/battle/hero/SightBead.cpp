/*
 * Each shot pushes four strokes outward from where they stand, then lets them slide back, so quick
 * shots add up to a wider spread.
 */
#include "battle/hero/SightBead.h"

#include "battle/BattleMap.h"
#include "engine/action/Actions.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

namespace {

constexpr float kRadius = 25;
// The right-pointing one stays first: fire() reads the radius from that stroke's x.
constexpr std::array kDirections{Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}};

}  // namespace

SightBead::SightBead() {
    for (std::size_t i = 0; i < m_strokes.size(); ++i) {
        m_strokes[i] = put(*this, Sprite::fromFrame("beadline.png"), kDirections[i] * kRadius);
        if (kDirections[i].x == 0) m_strokes[i]->setRotation(90);
    }
}

int SightBead::fire(int accuracy) {
    const float radius = m_strokes[0]->position().x;
    const float widest = 75 - 5 * accuracy;
    // At accuracy 5 the limit is 50: below it a shot adds 10, from there on 0.5.
    const float kick = radius >= widest ? 0.5f : 10;
    for (std::size_t i = 0; i < m_strokes.size(); ++i) {
        m_strokes[i]->stopAllActions();
        m_strokes[i]->run(
            sequence(moveBy(0.1f, kDirections[i] * kick), moveTo(0.2f, kDirections[i] * kRadius)));
    }
    return static_cast<int>(radius / 2);
}
