// The life around a battle: fish and ripples, a crow that crosses the sky and can be shot, and a
// small boat that sometimes passes on the horizon.
#pragma once

#include "battle/hero/BattlePart.h"

class Scenery : public BattlePart {
public:
    using BattlePart::BattlePart;

    void start();
    void shootCrow(engine::Point bullet);
    void addsceneBoat();

private:
    void addStartCrowBird();
    float crowHeight(float fromX, float toX, float halfHeight) const;
    /// Climbs out of sight now, as the crow does at the end of its flight.
    void climbAway(engine::Node& crow);
    /// Whether an enemy's bubble shows on the crow's way, just ahead of it.
    bool bubbleAhead(const engine::Node& crow) const;
    void addFish();
    engine::Point randomNearWater() const;

    engine::Weak<engine::Node> m_crow;
    engine::ActionId m_crowFlight = engine::ActionId::None;
    bool m_crowClimbs = false;
    engine::Weak<engine::Node> m_boat;
};
