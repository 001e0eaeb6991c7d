// Sorts the shapes of a frame into few draw calls without changing the picture. A shape joins the
// earliest batch of its material that nothing it overlaps comes after, so sprites of different
// sheets may alternate in depth. When that still leaves too many, small neighbouring batches are
// joined into ones that read several textures; those cost more a pixel, so they are the last
// resort. It lives as long as its renderer, so that a frame reuses the storage of the last.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class Shader;
class Texture;

struct Material {
    /// Null for a plain colour.
    Texture* texture = nullptr;
    const Shader* shader = nullptr;
    /// Whether the tint hides what is behind; the texture may still have holes.
    bool solidTint = false;
};

struct Batch {
    /// The fewest that still keep a frame of seven sheets' sprites, overlapping at random, within
    /// the draw-call budget.
    static constexpr std::size_t kMostTextures = 6;
    /// The programs that draw textured batches read this many textures at every pixel, and such a
    /// batch is drawn by the first that reads all of its own; a plain colour has a program that
    /// reads none. The driver compiles each kind of batch ahead and keeps its code, over a
    /// megabyte each on a first run; most joined batches hold two textures, and few more.
    static constexpr std::array<std::size_t, 3> kTexturesRead{1, 2, kMostTextures};
    static_assert(kTexturesRead.back() == kMostTextures, "every batch needs a program to draw it");
    static constexpr std::size_t kMostVertices = 0x10000;

    std::vector<Texture*> textures;
    const Shader* shader = nullptr;
    bool solidTint = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    /// Roughly the area that it paints.
    float area = 0;

    /// How many textures a batch of `count`, at most `kMostTextures`, reads at every pixel.
    static std::size_t texturesReadFor(std::size_t count) {
        return *std::ranges::find_if(kTexturesRead,
                                     [=](std::size_t reads) { return reads >= count; });
    }
};

class Batcher {
public:
    static constexpr std::size_t kDrawCallBudget = 24;

    /// Forgets the last frame's batches.
    void start(Size view);
    /// A convex shape. One that lies outside the view is dropped.
    void add(std::span<const Vertex> shape, const Material& material);
    /// Quads, four corners each, that stand in for the convex shape `whole` and lie within it.
    /// They are batched as that shape would be, and cost no more to place; those outside the view
    /// are dropped.
    void addParts(std::span<const Vertex> whole, std::span<const Vertex> quads,
                  const Material& material);
    /// In drawing order; they last until the next `start`.
    std::span<Batch> finish();

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    /// Which batches paint last in one row of cells of a grid over the view. A cell only ever
    /// gets a later batch than it had, so a shape as wide as the view, such as a full-screen layer
    /// or a sheet of rain, is written once for the row instead of in each of its cells: a cell's
    /// last painter is the later of its own and the row's.
    struct PaintedRow {
        /// The last that painted the whole row.
        std::uint32_t wholeRow = 0;
        /// The last that painted any of it.
        std::uint32_t latest = 0;
        std::array<std::uint32_t, kColumns> cells{};

        static bool isWhole(int left, int right);
        /// Of the cells from `left` to `right`.
        std::uint32_t lastPainter(int left, int right) const;
        void paint(int left, int right, std::uint32_t batch);
    };

    /// The batch that takes a shape with this box and this many corners; none when it lies
    /// outside the view.
    Batch* claim(std::span<const Vertex> outline, const Material& material, std::size_t corners);
    std::size_t findBatch(std::size_t earliest, const Material& material, std::size_t corners);
    bool joinCheapestPair();

    Size m_view;
    /// The first `m_used` are this frame's; the rest keep their storage for later frames.
    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
    std::array<PaintedRow, kRows> m_painted{};
};

}  // namespace engine
