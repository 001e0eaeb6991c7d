// An orthogonal ".tmx" map, anchored at its lower left corner and as large as its tiles.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class TileMap : public Node {
public:
    explicit TileMap(const std::string& path);

    Appearance appearance() const override;
};

}  // namespace engine
