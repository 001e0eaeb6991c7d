// What a player can see: the pictures and labels of the scene that are visible, not fully
// transparent, and at least partly inside the view and their clips.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Good until the scene next changes.
struct ShownNode {
    const Node* node;
    /// `isButton` also holds for the pictures inside a button.
    Appearance appearance;
    /// In the world.
    Rect box;
    Rect visiblePart;
    bool isMirrored;
    /// Whether it lies in a clip, even if none of it is cut off yet.
    bool isClipped;

    /// Where to press it, from the top left of the view.
    Point viewCenter() const;
};

/// In drawing order.
std::vector<ShownNode> shownNodes();

}  // namespace engine
