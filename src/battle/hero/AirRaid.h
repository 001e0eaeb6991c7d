// The four help items that come from the sky. Clearing it sends the craft away and ends its series,
// but what it has already fired still lands.
#pragma once

#include <string>

#include "battle/hero/BattlePart.h"
#include "core/BasAnimSprite.h"

class Blasts;
class Fires;
class Weather;

class AirRaid : public BattlePart {
public:
    AirRaid(GameBoard& board, Weather& weather, Blasts& blasts, Fires& fires)
        : BattlePart(board), m_weather(weather), m_blasts(blasts), m_fires(fires) {}

    /// Thirty rockets.
    void callGalleon();
    /// Six heavy parcels.
    void callPelican();
    /// One shell that hits the whole sea, and ten seconds of after-blasts.
    void callPuffin();
    /// Twenty-five fields of fire.
    void callPhoenix();

private:
    using Arrival = std::function<void(engine::Point)>;

    void reset() override { discard(m_craft); }
    /// Takes the place of the last craft, or of its last pose.
    template <class T>
    T* showCraft(T* craft, engine::Point at);
    /// Attacks so many times, at most once an interval, and then leaves.
    void startSeries(int count, float interval, std::function<void()> attack,
                     std::function<void()> leave);
    void turnAway(float climb);

    void fly(engine::Node* missile, engine::Point from, engine::Point to, float secondsPerUnit,
             Arrival onArrival);
    void fireMissile(engine::Node* missile, Arrival onArrival);
    void blowUp(engine::Point point, float scale, int flashPercent, int damage);
    void dropParcel();

    void playPuffin(const std::string& pose, engine::Point at, void (AirRaid::*next)());
    void aimCannon();
    void fireCannon();
    void puffinLeaves();
    void onShellLanded(engine::Point point);
    void onShellBlowUp(engine::Point point);
    engine::Point puffinsHome() const;

    Weather& m_weather;
    Blasts& m_blasts;
    Fires& m_fires;
    engine::Weak<engine::Node> m_craft;
    int m_attacksLeft = 0;
};
