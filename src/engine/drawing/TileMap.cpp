/*
 * Reads a tile map and turns each filled cell into a SpriteFrame once, so that drawing is a plain
 * walk over them. Loading takes the map's first tileset and its picture, works out the grid of
 * tiles in pixels, then places the cells of each layer in design units. Frames are stored layer by
 * layer in file order, which is also the order they are drawn in.
 */
#include "engine/drawing/TileMap.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/drawing/TextureCache.h"
#include "engine/files/Files.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

/// All in pixels.
struct TileSet {
    TileSet(const XMLElement& element, PixelSize picture)
        : firstId(element.IntAttribute("firstgid", 1)),
          tile(element.IntAttribute("tilewidth"), element.IntAttribute("tileheight")),
          margin(element.IntAttribute("margin")),
          spacing(element.IntAttribute("spacing")) {
        // A bad set keeps zero columns and rows, and so counts as empty.
        if (firstId < 1 || tile.width < 1 || tile.height < 1 || margin < 0 || spacing < 0) return;
        // The last tile needs no spacing after it, so one is added back: a picture 101 wide with
        // margin 1, spacing 2 and tiles of 32 gives 102 / 34 = 3 columns.
        columns = static_cast<int>((picture.width - margin + spacing) / (tile.width + spacing));
        rows = static_cast<int>((picture.height - margin + spacing) / (tile.height + spacing));
    }

    bool isEmpty() const { return columns < 1 || rows < 1; }
    // Divides by the columns, so it may be asked only of a set that is not empty. Id 0 lies below
    // the least valid firstId and is never a tile.
    bool has(int id) const { return id >= firstId && (id - firstId) / columns < rows; }
    Rect pixelsOf(int id) const {
        // With firstId 1 and 3 columns, id 5 lies in column 1 of row 1, both counted from 0 at the
        // top left.
        const int column = (id - firstId) % columns, row = (id - firstId) / columns;
        return {{margin + column * (tile.width + spacing), margin + row * (tile.height + spacing)},
                tile};
    }

    int firstId;
    Size tile;
    float margin;
    float spacing;
    int columns = 0;
    int rows = 0;
};

std::vector<int> tileIds(const XMLElement& layer) {
    const XMLElement* data = layer.FirstChildElement("data");
    std::vector<int> ids;
    // A layer without text has no ids and adds no tiles.
    if (!data || !data->GetText()) return ids;
    for (const std::string_view cell : split(data->GetText(), ',')) ids.push_back(leadingInt(cell));
    return ids;
}

}  // namespace

TileMap::TileMap(const std::string& path) : m_path(path) {
    if (!load()) reportMissing("tile map", path);
}

bool TileMap::load() {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(fullPath(m_path).c_str()) != tinyxml2::XML_SUCCESS) return false;
    const XMLElement* map = document.FirstChildElement("map");
    const XMLElement* setElement = map ? map->FirstChildElement("tileset") : nullptr;
    const XMLElement* image = setElement ? setElement->FirstChildElement("image") : nullptr;
    if (!image || !image->Attribute("source")) return false;
    const TexturePtr texture = textures().load(pathBeside(m_path, image->Attribute("source")));
    if (!texture) return true;  // The picture has had its line in the log.

    const TileSet set(*setElement, texture->pixelSize());
    const int columns = map->IntAttribute("width"), rows = map->IntAttribute("height");
    if (set.isEmpty() || columns < 1 || rows < 1) return false;
    const Size cell = set.tile * (1 / texture->density());
    setContentSize({cell.width * columns, cell.height * rows});

    for (auto* layer = map->FirstChildElement("layer"); layer;
         layer = layer->NextSiblingElement("layer")) {
        const std::vector<int> ids = tileIds(*layer);
        // Ids past the last row are ignored, and a short list leaves the remaining cells bare.
        for (int i = 0; i < std::ssize(ids) && i / columns < rows; ++i) {
            if (!set.has(ids[i])) continue;
            // Ids run from the top left but places from the lower left: with 10 columns and 5
            // rows, index 23 lands in column 3 and row 5 - 1 - 2 = 2 from the bottom.
            const Rect place{cell.at(i % columns, rows - 1 - i / columns), cell};
            m_tiles.push_back({.texture = texture, .place = place, .pixels = set.pixelsOf(ids[i])});
        }
    }
    return true;
}

void TileMap::draw(Canvas& canvas, const Affine& toWorld) {
    for (const SpriteFrame& tile : m_tiles) canvas.drawFrame(tile, toWorld, {color(), opacity()});
}

}  // namespace engine
