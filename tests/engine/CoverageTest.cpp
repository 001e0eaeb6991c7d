#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/drawing/Coverage.h"

namespace engine {
namespace {

constexpr float kPartCost = 24;

Image pictureOf(PixelSize size, const std::function<bool(int x, int y)>& shows) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (shows(x, y)) image.at(x, y) = {40, 60, 90, 120};
        }
    }
    return image;
}

/// In the picture's pixels, rows counted downwards, as `Coverage` is asked.
struct Box {
    float left, top, right, bottom;
};

Box inPixels(const FrameParts::Part& part, const Rect& frame) {
    const float bottom = frame.origin.y + frame.size.height;
    return {frame.left() + part.left * frame.size.width, bottom - part.top * frame.size.height,
            frame.left() + part.right * frame.size.width, bottom - part.bottom * frame.size.height};
}

/// Smooth sampling at a point reads the four pixels whose centres lie within a pixel of it, so
/// every point of the frame that is that near a pixel that shows must lie in a part.
void expectEverythingShownIsInAPart(const Image& image, const Rect& frame,
                                    const FrameParts& parts) {
    std::vector<Box> boxes;
    for (const FrameParts::Part& part : parts.parts) boxes.push_back(inPixels(part, frame));
    const auto inAPart = [&](float x, float y) {
        return std::ranges::any_of(boxes, [&](const Box& box) {
            return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
        });
    };
    constexpr float kStep = 1.0f / 16;
    for (float y = frame.origin.y; y <= frame.origin.y + frame.size.height; y += kStep) {
        for (float x = frame.left(); x <= frame.right(); x += kStep) {
            const int column = static_cast<int>(std::floor(x - 0.5f));
            const int row = static_cast<int>(std::floor(y - 0.5f));
            bool seen = false;
            for (const int across : {column, column + 1}) {
                for (const int down : {row, row + 1}) {
                    seen |= image
                                .at(std::clamp(across, 0, image.size.width - 1),
                                    std::clamp(down, 0, image.size.height - 1))
                                .a > 0;
                }
            }
            if (seen && !inAPart(x, y)) return ADD_FAILURE() << "missed at " << x << ", " << y;
        }
    }
}

void expectNoOverlap(const Rect& frame, const FrameParts& parts) {
    for (std::size_t i = 0; i < parts.parts.size(); ++i) {
        const Box a = inPixels(parts.parts[i], frame);
        EXPECT_TRUE(a.left >= frame.left() && a.right <= frame.right() && a.left < a.right);
        for (std::size_t j = i + 1; j < parts.parts.size(); ++j) {
            const Box b = inPixels(parts.parts[j], frame);
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                         b.top < a.bottom)
                << i << " and " << j << " overlap";
        }
    }
}

/// As a picture that goes to the driver a band of rows at a time learns it.
Coverage inBands(const Image& image, int rowsAtATime) {
    Coverage coverage(image.size);
    for (int top = 0; top < image.size.height; top += rowsAtATime) {
        const int height = std::min(rowsAtATime, image.size.height - top);
        Image rows({image.size.width, height});
        std::copy_n(&image.pixels[top * image.size.width], height * image.size.width,
                    rows.pixels.begin());
        coverage.addRows(top, rows);
    }
    return coverage;
}

void expectSameParts(const FrameParts& a, const FrameParts& b) {
    ASSERT_EQ(a.parts.size(), b.parts.size());
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        EXPECT_EQ(a.parts[i].left, b.parts[i].left);
        EXPECT_EQ(a.parts[i].bottom, b.parts[i].bottom);
        EXPECT_EQ(a.parts[i].right, b.parts[i].right);
        EXPECT_EQ(a.parts[i].top, b.parts[i].top);
    }
}

float shareOf(const FrameParts& parts) {
    float share = 0;
    for (const auto& [left, bottom, right, top] : parts.parts)
        share += (right - left) * (top - bottom);
    return share;
}

TEST(CoverageTest, PartsHoldAllThatSamplingSeesOfTheFrameAndNoMore) {
    // Thin broken columns like a sheet of rain, a frame with an oval hole, and a frame on a sheet
    // whose neighbours show right up to its edges.
    const Image rain = pictureOf(
        {90, 40}, [](int x, int y) { return (x % 13 == 3 || x % 29 == 17) && (x + y) % 7 < 4; });
    const Image vignette = pictureOf({60, 36}, [](int x, int y) {
        const float dx = (x + 0.5f - 30) / 28, dy = (y + 0.5f - 18) / 17;
        return dx * dx + dy * dy > 1;
    });
    const Image sheet = pictureOf({64, 48}, [](int x, int y) {
        const bool inFrame = x >= 8 && x < 56 && y >= 5 && y < 45;
        return !inFrame || (x == 30 && y > 20) || (y == 12 && x > 14 && x < 26);
    });
    const struct {
        const char* name;
        const Image& image;
        Rect frame;
        bool meet;
        float mostShare;
    } cases[] = {
        {"rain", rain, {0, 0, 90, 40}, false, 0.35f},
        {"rain, cut off between pixels", rain, {2.5f, 3, 70, 31.5f}, false, 0.4f},
        {"vignette", vignette, {0, 0, 60, 36}, true, 0.75f},
        {"frame on a full sheet", sheet, {8, 5, 48, 40}, true, 0.75f},
    };
    for (const auto& [name, image, frame, meet, mostShare] : cases) {
        SCOPED_TRACE(name);
        const FrameParts parts = Coverage(image).partsOf(frame, kPartCost);
        ASSERT_FALSE(parts.whole);
        expectEverythingShownIsInAPart(image, frame, parts);
        expectNoOverlap(frame, parts);
        EXPECT_EQ(parts.meet, meet);
        EXPECT_LT(shareOf(parts), mostShare);
        // Bands that end inside a row of cells, and one row at a time.
        for (const int rows : {5, 1})
            expectSameParts(inBands(image, rows).partsOf(frame, kPartCost), parts);
    }
}

TEST(CoverageTest, AFrameThatMostlyShowsOrHasNoSizeIsDrawnWhole) {
    const Image blob = pictureOf({40, 40}, [](int x, int y) { return x > 2 && y > 1 && x < 38; });
    EXPECT_TRUE(Coverage(blob).partsOf({0, 0, 40, 40}, kPartCost).whole);
    EXPECT_TRUE(Coverage(blob).partsOf({5, 5, 0, 10}, kPartCost).whole);
    // With nothing to show there are no parts at all: nothing is drawn.
    const FrameParts clear = Coverage(Image({40, 40})).partsOf({0, 0, 40, 40}, kPartCost);
    EXPECT_FALSE(clear.whole);
    EXPECT_TRUE(clear.parts.empty());
}

// Asked where a frame has ink, it keeps its parts however much of the frame they cover, and they
// still hold everything shown and leave out what is clear.
TEST(CoverageTest, WhereAFrameHasInkItKeepsItsPartsThoughDrawnWhole) {
    const Image blob = pictureOf({40, 40}, [](int x, int y) { return x > 2 && y > 1 && x < 38; });
    const FrameParts parts = Coverage(blob).partsOf({0, 0, 40, 40}, kPartCost, Coverage::Use::Ink);
    ASSERT_FALSE(parts.whole);
    expectEverythingShownIsInAPart(blob, {0, 0, 40, 40}, parts);
    expectNoOverlap({0, 0, 40, 40}, parts);
    EXPECT_LT(shareOf(parts), 1);
}

}  // namespace
}  // namespace engine
