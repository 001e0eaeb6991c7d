// Carries a node along at a speed, in map units a second, for as long as it is running. Roles are
// steered by stopping, starting and turning it; their scripted moves are actions, run while it
// stands still.
#pragma once

#include "engine/scene/Node.h"

class BasMoveController {
public:
    enum class MoveControllerType {
        None,
        Straight,
        GravityFall,
        VerticalGravity = 4,
        VerticalStraight
    };

    explicit BasMoveController(engine::Node& node) : m_node(node) {}
    virtual ~BasMoveController() = default;

    void update(float seconds);

    void setMoveType(MoveControllerType type) { m_type = type; }
    void setRunning(bool running) { m_running = running; }
    bool isRunning() const { return m_running; }

    /// Varies the x speed so that no two enemies keep step, then applies the gate's rate to it.
    void setSpeed(engine::Point speed, float gateRate);
    void setSpeedX(float speed) { m_speed.x = speed; }
    void setSpeedY(float speed) { m_speed.y = speed; }
    engine::Point speed() const { return m_speed; }

    void setGravityY(float gravity) { m_gravityY = gravity; }
    void setFallRateY(float rate) { m_fallRateY = rate; }
    void resetGravity();

protected:
    virtual engine::Point straightVelocity() const = 0;

private:
    engine::Point nextVelocity();

    engine::Node& m_node;
    engine::Point m_speed;
    float m_gravityY = 0;
    float m_fallRateY = 0;
    bool m_running = false;
    MoveControllerType m_type = MoveControllerType::None;
};

/// Goes straight along both axes.
class NpcMoveController : public BasMoveController {
public:
    using BasMoveController::BasMoveController;

private:
    engine::Point straightVelocity() const override { return speed(); }
};

/// Goes straight along x alone.
class RoleMoveController : public BasMoveController {
public:
    using BasMoveController::BasMoveController;

private:
    engine::Point straightVelocity() const override { return {speed().x, 0}; }
};
