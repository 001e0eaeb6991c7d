// An engine test in a small view, with ways to put tiny pictures and sheets into its resources.
#pragma once

#include <ostream>

#include "engine/base/Strings.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

namespace engine {

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << concat("(", +pixel.r, " ", +pixel.g, " ", +pixel.b, " ", +pixel.a, ")");
}

class PictureTest : public EngineTest {
protected:
    PictureTest() { settings.viewSize = {100, 100}; }

    /// Upright stripes of equal width.
    static void writePicture(const std::string& path, PixelSize size,
                             const std::vector<Pixel>& stripes) {
        Image image(size);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = stripes[i % size.width * stripes.size() / size.width];
        ASSERT_TRUE(image.write(fullPath(path)));
    }

    static std::string numbers(const std::vector<std::pair<const char*, float>>& values) {
        std::string xml;
        for (const auto& [key, value] : values)
            xml += concat("<key>", key, "</key><real>", value, "</real>");
        return xml;
    }

    /// The frames "red", "green" and "blue": 30 x 20 units at 2 pixels a unit, trimmed to a square
    /// of 10 that lies 4 from the left and 2 from the top.
    void addSheet() const {
        writePicture("sheet.png", {60, 20}, {kRed, kGreen, kBlue});
        std::string frames;
        float x = 0;
        for (const char* name : {"red", "green", "blue"}) {
            frames +=
                concat("<key>", name, "</key><dict>",
                       numbers({{"x", std::exchange(x, x + 20)}, {"width", 20}, {"height", 20}}),
                       numbers({{"offsetX", 8}, {"offsetY", 4}, {"density", 2}}),
                       numbers({{"sourceWidth", 30}, {"sourceHeight", 20}}), "</dict>");
        }
        writeResource("sheet.plist",
                      "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        spriteFrames().addSheet("sheet.plist", "sheet.png");
    }

    /// Adds the node with its lower left corner at the point.
    template <class T>
    T* put(T* node, Point corner, Node* parent = nullptr) const {
        node->setAnchorPoint(anchor::kBottomLeft);
        node->setPosition(corner);
        return (parent ? parent : &scene())->addChild(node);
    }

    struct Probe {
        int x, y;
        Pixel expected;
    };

    /// Draws the scene and looks at points of the world.
    static void expectPixels(const std::vector<Probe>& probes) {
        const Image frame = drawFrame();
        for (const auto& [x, y, expected] : probes) {
            const Pixel found = frame.at(x, frame.size.height - 1 - y);
            EXPECT_TRUE(isClose(found, expected))
                << "at " << x << ", " << y << ": " << testing::PrintToString(found) << ", not "
                << testing::PrintToString(expected);
        }
    }

    static bool isClose(Pixel a, Pixel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                         std::abs(a.a - b.a)}) <= 3;
    }
};

}  // namespace engine
