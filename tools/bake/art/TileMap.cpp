/*
 * Turns a backdrop into a tile set image and the TMX text that refers to it, both made in the
 * constructor. The painting is cut into cells, each with a rim, and the cells' numbers are listed
 * row by row for the map's one layer. The loop and the XML work from `columns` and `rows`, so they
 * agree if those change. The backdrop must have been flattened, as `draw` needs its document.
 */
#include "art/TileMap.h"

#include <cmath>
#include <sstream>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr int kRim = 1;

}  // namespace

TileMap::TileMap(const Picture& backdrop, const std::string& tileSetName) {
    // Tile sizes are whole pixels. At density 1.5 a width of 100 gives 150 and passes, while 101
    // gives 151.5 and is refused. The tolerance allows for rounding in the product.
    if (std::abs(backdrop.width * backdrop.density - backdrop.pixelWidth()) > 1e-6 ||
        std::abs(backdrop.height * backdrop.density - backdrop.pixelHeight()) > 1e-6)
        throw BakeError(backdrop.place, "a map's size times its density must be whole pixels");

    const Image painting = backdrop.draw();
    // One tile: the software driver pays for every triangle on the main thread, and a backdrop cut
    // into small tiles was a fifth of a battle's triangles. The tiles' rims give the same pixels.
    const int width = painting.width(), height = painting.height();
    const int columns = 1, rows = 1;
    const int cellWidth = width + 2 * kRim, cellHeight = height + 2 * kRim;
    tileSet = Image(columns * cellWidth, rows * cellHeight);
    std::string layer;
    for (int tile = 0; tile < columns * rows; ++tile) {
        const int column = tile % columns, row = tile / columns;
        // The cell begins one pixel before the tile and ends one after it: a painting of 150 by
        // 100 is cut from -1, -1 at 152 by 102.
        const Rect cell{column * width - kRim, row * height - kRim, cellWidth, cellHeight};
        tileSet.paste(painting.cut(cell), column * cellWidth, row * cellHeight);
        // Numbers start at 1 to match `firstgid`, since 0 means no tile in this format. Two
        // columns and two rows would give 1,2, and 3,4 on separate lines.
        layer += std::string(tile ? "," : "") + (column ? "" : "\n") + std::to_string(tile + 1);
    }

    std::ostringstream grid, tileSize, out;
    grid << R"( width=")" << columns << R"(" height=")" << rows << '"';
    tileSize << R"( tilewidth=")" << width << R"(" tileheight=")" << height << '"';
    // The spacing is twice the margin because two rims meet between neighbouring cells.
    out << kXmlHeader << R"(<map version="1.0" orientation="orthogonal")" << grid.str()
        << tileSize.str() << ">\n"
        << R"(<tileset firstgid="1" name="backdrop")" << tileSize.str() << R"( margin=")" << kRim
        << R"(" spacing=")" << 2 * kRim << R"(" tilecount=")" << columns * rows << R"(" columns=")"
        << columns << "\">\n"
        << R"(<image source=")" << tileSetName << R"(" width=")" << tileSet.width()
        << R"(" height=")" << tileSet.height() << "\"/>\n</tileset>\n"
        << R"(<layer name="backdrop")" << grid.str() << ">\n"
        << R"(<data encoding="csv">)" << layer << "\n</data>\n</layer>\n</map>\n";
    tmx = out.str();
}

}  // namespace bake
