// The root of the tree that the director shows. It is as large as the view.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene() { setContentSize(viewSize()); }
};

}  // namespace engine
