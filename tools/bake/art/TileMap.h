#pragma once

#include <string>

#include "art/Picture.h"

namespace bake {

// A painted backdrop cut into a tile set, and the .tmx map that puts it together again. Each tile
// carries a rim of its neighbours' pixels, so the map shows no seams at any scale.
struct TileMap {
    // `tileSetName` is the file that the map will name, beside itself.
    TileMap(const Picture& backdrop, const std::string& tileSetName);

    Image tileSet;
    std::string tmx;
};

}  // namespace bake
