/*
 * Turns the chosen move type into a velocity and steps the node by it while running. The gravity
 * types alter the stored speed as they answer, so the velocity is taken just once per update.
 */
#include "enemies/BasMoveController.h"

#include "enemies/Chance.h"

using namespace engine;

namespace {

constexpr int kSprinterPercent = 10;
constexpr int kSprintSpeed = 150;
constexpr float kSlowestVariedSpeed = 20;

}  // namespace

void BasMoveController::setSpeed(Point speed, float gateRate) {
    m_speed = speed;
    // A zero speed returns early, or the sprint roll could set a standing role moving.
    if (speed == Point{}) return;
    if (chance(kSprinterPercent)) {
        m_speed.x = firstPlusRandomBelow(kSprintSpeed, 50);
    } else if (speed.x > kSlowestVariedSpeed) {
        m_speed.x += firstPlusRandomBelow(-20, 45);
    }
    m_speed.x *= gateRate;
}

void BasMoveController::resetGravity() {
    m_gravityY = 20;
    m_fallRateY = 0.5f;
}

Point BasMoveController::nextVelocity() {
    switch (m_type) {
        case MoveControllerType::Straight: return straightVelocity();
        case MoveControllerType::GravityFall:
            // Speed and pull both change per call, whatever the frame's length: after
            // resetGravity(), y loses 20, then 20.5, then 21.
            m_speed.y -= m_gravityY;
            m_gravityY += m_fallRateY;
            return m_speed;
        case MoveControllerType::VerticalGravity: m_speed.y -= m_gravityY; return {0, m_speed.y};
        case MoveControllerType::VerticalStraight: return {0, m_speed.y};
        case MoveControllerType::None: break;
    }
    return {};
}

void BasMoveController::update(float seconds) {
    if (m_running) m_node.setPosition(m_node.position() + nextVelocity() * seconds);
}
