// An orthogonal ".tmx" map, anchored at its lower left corner and as large as its tiles.
#pragma once

#include <string>
#include <vector>

#include "engine/drawing/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class TileMap : public Node {
public:
    explicit TileMap(const std::string& path);

    Appearance appearance() const override { return {.picture = m_path}; }

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    bool load();

    std::string m_path;
    std::vector<SpriteFrame> m_tiles;
};

}  // namespace engine
