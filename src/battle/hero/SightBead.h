// The crosshair: four strokes that each shot kicks outward. The wider they stand, the more a bullet
// scatters.
#pragma once

#include <array>

#include "engine/scene/Node.h"

class SightBead : public engine::Node {
public:
    SightBead();

    /// Kicks the strokes, and gives the spread of this shot. An accurate weapon opens them less
    /// far.
    int fire(int accuracy);

private:
    std::array<engine::Node*, 4> m_strokes{};
};
