// The pumpkin hunt: a role that fades in where it stands, then roams until a pumpkin is near
// enough, closes in half way, and pounces while it stays in reach.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class BasMultiAnimRole;

class PumpkinHunt {
public:
    explicit PumpkinHunt(BasMultiAnimRole& role) : m_role(role) {}

    void start();
    /// Stops the fading in and shows the role whole, as a death must.
    void end();

private:
    void onPumpReadyFinished();
    void onPumpMoveFinished();
    void travelTo(engine::Point target, float secondsPerUnit, void (PumpkinHunt::*next)());

    BasMultiAnimRole& m_role;
    engine::ActionId m_fadingIn = engine::ActionId::None;
};
