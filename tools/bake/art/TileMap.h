#pragma once

#include <string>

#include "art/Picture.h"

namespace bake {

// A painted backdrop as a tile set, and the .tmx map that puts it together again. The set is one
// tile, with a rim of the painting's own edge pixels around it; the map's format allows more.
struct TileMap {
    // `tileSetName` is the file that the map will name, beside itself.
    TileMap(const Picture& backdrop, const std::string& tileSetName);

    Image tileSet;
    std::string tmx;
};

}  // namespace bake
