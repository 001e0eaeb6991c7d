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
    void addFish();
    void fadeUnderTheHud(engine::Node& boat) const;
    engine::Point randomNearWater() const;

    engine::Weak<engine::Node> m_crow;
    engine::Weak<engine::Node> m_boat;
};
