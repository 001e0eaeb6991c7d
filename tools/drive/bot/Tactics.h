// The bot's judgement of one moment: whom to shoot, with what, and whether it is hard pressed.
#pragma once

#include "drive/bot/Tracker.h"

namespace drive {

class Tactics {
public:
    Tactics(const Tracker& tracker, const Glance& now, float seaWidth)
        : m_tracks(tracker.tracks()), m_now(now), m_width(seaWidth) {}

    /// The most pressing figure, with a liking for the near one and for the current one. Null on
    /// an empty sea.
    const Track* chooseTarget(int currentId, engine::Point crosshair) const;
    /// The best gun or pistol on the panel but for one that has run dry; null if there is none.
    const Glance::Slot* chooseFirearm(WeaponId dry) const;
    /// The enemies that will do harm soon; a boss counts as several.
    int pressure() const;

    static bool firesBlasts(WeaponId id);

private:
    float secondsToHarm(const Track& track) const;
    float secondsToTreasure(const Track& track) const;
    float secondsToPumpkin(const Track& track) const;

    const std::vector<Track>& m_tracks;
    const Glance& m_now;
    float m_width;
};

}  // namespace drive
