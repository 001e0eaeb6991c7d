// Shows its children only inside a rectangle or a polygon of its own space. Clips nest.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    explicit ClippingNode(Rect window);
    explicit ClippingNode(std::vector<Point> polygon);

    void setWindow(Rect window);
};

}  // namespace engine
