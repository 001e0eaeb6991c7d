// The bot's two thumbs: the left drags the crosshair, no faster and no truer than its skill allows,
// and the right works the fire button and the weapon buttons. Places are sea units.
#pragma once

#include <optional>

#include "drive/bot/Glance.h"
#include "drive/bot/Skill.h"
#include "engine/base/Random.h"

namespace drive {

class Thumbs {
public:
    Thumbs(Player& player, const Skill& skill);

    /// Between two looks the crosshair is believed to follow the thumb.
    void seeCrosshair(engine::Point place) { m_crosshair = place; }
    engine::Point crosshair() const { return m_crosshair; }

    /// One step of the way. `unsteadiness` scales the aiming error.
    void aimAt(engine::Point place, float unsteadiness);
    /// Keeps the button down, pressing it anew every `rhythm` seconds.
    void fire(engine::Point button, float rhythm);
    void holdFire();
    /// With the firing thumb; takes a step.
    void tap(engine::Point place);
    void letGo();

private:
    void drag(engine::Point by);

    Player& m_player;
    Skill m_skill;
    SeaView m_view;
    engine::Random m_random;

    engine::Point m_crosshair;
    engine::Point m_error;
    double m_errorUntil = 0;
    std::optional<engine::Point> m_aimingThumb;
    bool m_firing = false;
    double m_lastPress = 0;
};

}  // namespace drive
