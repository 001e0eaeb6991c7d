// One corner of something to draw, as the graphics card gets it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/drawing/Image.h"

namespace engine {

struct Vertex {
    /// In the world.
    Point position;
    Point texCoord;
    Pixel color;
    /// Which of its batch's textures it shows.
    float slot = 0;
};

}  // namespace engine
