// Where a picture on screen shows ink, rather than the clear rim of its frame: what the player
// sees of it, measured as a rater would measure it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace ink {

/// In the world, around the pixels that are at least half opaque within a part of the picture
/// between two corners, given as fractions of its frame from the top left. Empty when there are
/// none, or when the node shows no sprite frame. For an upright picture, neither turned nor
/// mirrored.
engine::Rect within(const engine::Node& picture, engine::Point from = {0, 0},
                    engine::Point to = {1, 1});

}  // namespace ink
