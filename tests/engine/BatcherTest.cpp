#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/drawing/Texture.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

TexturePtr sheet(const char* name) {
    return std::make_shared<Texture>(name, PixelSize{4, 4}, 1, [] { return Image({4, 4}); });
}

std::vector<Vertex> box(float left, float bottom, float right, float top) {
    return {{{left, bottom}}, {{right, bottom}}, {{right, top}}, {{left, top}}};
}

// A shape joins the earliest batch of its sheet that nothing beneath it comes after. The view's
// cells are 10 pixels square, and the bands as wide as the view are kept for their rows as a whole.
TEST(BatcherTest, AShapeGoesAfterWhatItOverlapsWhetherNarrowOrAsWideAsTheView) {
    const TexturePtr a = sheet("a"), b = sheet("b");
    const struct {
        const TexturePtr& sheet;
        std::vector<Vertex> shape;
    } shapes[] = {
        {a, box(10, 10, 40, 40)},      // the first
        {b, box(0, 0, 640, 60)},       // over the first
        {a, box(300, 10, 330, 40)},    // over that band, so not with the first
        {b, box(500, 10, 530, 40)},    // over only the band, so with it
        {a, box(310, 20, 320, 30)},    // within the third
        {b, box(305, 15, 315, 25)},    // over those two
        {a, box(100, 200, 130, 230)},  // over nothing, so with the first
        {a, box(0, 0, 640, 60)},       // a band over all that went before in its rows
        {b, box(300, 10, 330, 40)},    // over the third too, but the last band came later
    };
    Batcher batcher;
    batcher.start({640, 360});
    for (const auto& [texture, shape] : shapes) batcher.add(shape, {.texture = texture.get()});

    std::vector<std::pair<const Texture*, std::vector<float>>> lefts;
    for (const Batch& batch : batcher.finish()) {
        lefts.push_back({batch.textures.front(), {}});
        for (std::size_t corner = 0; corner < batch.vertices.size(); corner += 4)
            lefts.back().second.push_back(batch.vertices[corner].position.x);
    }
    const std::vector<std::pair<const Texture*, std::vector<float>>> expected{
        {a.get(), {10, 100}}, {b.get(), {0, 500}}, {a.get(), {300, 310}},
        {b.get(), {305}},     {a.get(), {0}},      {b.get(), {300}},
    };
    EXPECT_EQ(lefts, expected);
}

}  // namespace
}  // namespace engine
