// Fields of burning water, from the fire bombs, the phoenix and the fire god. Once a second each
// sets alight whoever is in it, all with the small fire bomb's damage.
#pragma once

#include <vector>

#include "battle/hero/BattlePart.h"

class Fires : public BattlePart {
public:
    /// How long the fields of the phoenix and the fire god burn.
    static constexpr float kMagicSeconds = 10;

    using BattlePart::BattlePart;

    /// A flame of it that stands on one of the `spared` boxes, in world space, flares and then
    /// dies down to nothing, so that what no fire takes shows through the field.
    void addBombFire(engine::Point center, float seconds,
                     const std::vector<engine::Rect>& spared = {});
    /// The nearest point at which a whole field lies on the water.
    static engine::Point keptOnWater(engine::Point point);

private:
    void checkBurnBombFire();

    /// The middle flame of each field.
    std::vector<engine::Weak<engine::Node>> m_fields;
};
