// How well a bot plays. Lengths are sea units, of which the view is 550 high; times are seconds.
#pragma once

namespace drive {

struct Skill {
    /// False for the bot that only taps through lessons and offers.
    bool fights = true;
    /// It acts on what it saw this long ago.
    float reaction = 0.6f;
    /// The aim wanders by up to this much along each axis.
    float aimError = 0;
    /// The fastest that it drags the crosshair, a second.
    float dragSpeed = 0;
    /// The shortest time from one tap of the fire button to the next.
    float tapInterval = 0;
    bool aimsAtHeads = false;
    /// The shortest time between two bombs, and between two help items.
    float bombInterval = 0;
    float helpInterval = 0;
    /// How many enemies must be closing in before it thinks of a bomb; for help, twice as many.
    int crowd = 0;
};

inline constexpr Skill kIdle{.fights = false};

inline constexpr Skill kNovice{.reaction = 0.6f,
                               .aimError = 30,
                               .dragSpeed = 800,
                               .tapInterval = 0.35f,
                               .bombInterval = 45,
                               .helpInterval = 90,
                               .crowd = 6};

inline constexpr Skill kSkilled{.reaction = 0.25f,
                                .aimError = 12,
                                .dragSpeed = 1400,
                                .tapInterval = 0.25f,
                                .aimsAtHeads = true,
                                .bombInterval = 9,
                                .helpInterval = 31,
                                .crowd = 4};

}  // namespace drive
