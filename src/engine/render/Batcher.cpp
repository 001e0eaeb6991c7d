/*
 * Collects a frame's convex shapes as indexed triangles in batches and hands them back in drawing
 * order. `start` resets the frame; `add` and `addParts` go through `claim`, which looks up in a
 * grid over the view the latest batch painted under the shape, lets `findBatch` search from there,
 * and records the result in the grid. `finish` joins neighbours while there are more than the
 * budget allows. Joining shifts batch indices, which the grid does not follow, so `start` must
 * come before any further shapes.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

#include "engine/drawing/Shader.h"
#include "engine/drawing/Texture.h"

namespace engine {
namespace {

// Compares by source, so separate shader objects with equal text can share a batch; null matches
// only null.
bool isSameShader(const Shader* a, const Shader* b) {
    return a == b || (a && b && a->source() == b->source());
}

/// Only a texture without holes gains from a batch of its own, drawn without blending.
bool accepts(const Batch& batch, const Material& material) {
    // The first texture is enough to compare here: batches get further ones only when `finish`
    // joins them, after the shapes are placed.
    if (batch.textures[0] != material.texture) return false;
    const bool mayHide = !material.texture || material.texture->isOpaque();
    return isSameShader(batch.shader, material.shader) &&
           (!mayHide || batch.solidTint == material.solidTint);
}

std::size_t slotOf(const Batch& batch, const Texture* texture) {
    return std::ranges::find(batch.textures, texture) - batch.textures.begin();
}

/// The texture reads that drawing two batches as one adds; endless when it cannot be done.
float costOfJoining(const Batch& a, const Batch& b) {
    // A texture that both hold counts once. One-texture batches of areas 100 and 50 with different
    // textures go from one read to two, which costs 100 + 50 = 150; with the same texture the cost
    // is 0.
    std::size_t count = a.textures.size();
    for (const Texture* texture : b.textures) count += slotOf(a, texture) == a.textures.size();
    if (a.shader || b.shader || count > Batch::kMostTextures ||
        a.vertices.size() + b.vertices.size() > Batch::kMostVertices) {
        return INFINITY;
    }
    const std::size_t reads = Batch::texturesReadFor(count);
    return a.area * (reads - Batch::texturesReadFor(a.textures.size())) +
           b.area * (reads - Batch::texturesReadFor(b.textures.size()));
}

// `next` must directly follow `batch` in drawing order, since its triangles go after those already
// there.
void append(Batch& batch, const Batch& next) {
    for (Texture* texture : next.textures) {
        if (slotOf(batch, texture) == batch.textures.size()) batch.textures.push_back(texture);
    }
    // Must run before the vertices are copied: until then the vertex count is the offset of the
    // new indices.
    for (const std::uint16_t index : next.indices)
        batch.indices.push_back(batch.vertices.size() + index);
    for (Vertex vertex : next.vertices) {
        // A slot counts within its own batch's textures, so it is looked up again in the joined
        // list.
        vertex.slot = slotOf(batch, next.textures[static_cast<std::size_t>(vertex.slot)]);
        batch.vertices.push_back(vertex);
    }
    batch.solidTint = false;
    batch.area += next.area;
}

/// A convex shape as a fan of triangles from its first corner.
void appendFan(Batch& batch, std::span<const Vertex> shape) {
    const std::size_t first = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), shape.begin(), shape.end());
    // Four corners starting at vertex 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::size_t corner = first + 2; corner < batch.vertices.size(); ++corner) {
        for (const std::size_t each : {first, corner - 1, corner}) batch.indices.push_back(each);
    }
}

}  // namespace

bool Batcher::PaintedRow::isWhole(int left, int right) {
    return left == 0 && right == kColumns - 1;
}

std::uint32_t Batcher::PaintedRow::lastPainter(int left, int right) const {
    if (isWhole(left, right)) return latest;
    return std::max(wholeRow, *std::max_element(&cells[left], &cells[right] + 1));
}

void Batcher::PaintedRow::paint(int left, int right, std::uint32_t batch) {
    // A batch earlier than `latest` can still be painted here, in cells that the later one left
    // alone, so the maximum is kept.
    latest = std::max(latest, batch);
    if (isWhole(left, right)) {
        wholeRow = batch;
    } else {
        std::fill(&cells[left], &cells[right] + 1, batch);
    }
}

void Batcher::start(Size view) {
    m_view = view;
    m_used = 0;
    m_painted = {};
}

void Batcher::add(std::span<const Vertex> shape, const Material& material) {
    // Clipping can leave a shape with no corners at all.
    if (shape.size() < 3) return;
    if (Batch* batch = claim(shape, material, shape.size())) appendFan(*batch, shape);
}

void Batcher::addParts(std::span<const Vertex> whole, std::span<const Vertex> quads,
                       const Material& material) {
    Batch* batch = claim(whole, material, quads.size());
    if (!batch) return;
    const Rect view{{}, m_view};
    for (std::size_t quad = 0; quad + 4 <= quads.size(); quad += 4) {
        // The driver would only cut away those that lie outside the view, after shading them.
        const std::span<const Vertex> corners = quads.subspan(quad, 4);
        const Rect box = boundsOf(corners, &Vertex::position).overlap(view);
        if (box.size.width > 0 && box.size.height > 0) appendFan(*batch, corners);
    }
}

Batch* Batcher::claim(std::span<const Vertex> outline, const Material& material,
                      std::size_t corners) {
    const Rect box = boundsOf(outline, &Vertex::position).overlap({{}, m_view});
    if (!(box.size.width > 0 && box.size.height > 0)) return nullptr;

    const auto cell = [](float fraction, int count) {
        // A box that touches the far edge of the view gives the fraction 1, which would be cell 64
        // of 64; it belongs in the last, 63.
        return std::min(static_cast<int>(fraction * count), count - 1);
    };
    const int left = cell(box.left() / m_view.width, kColumns);
    const int right = cell(box.right() / m_view.width, kColumns);
    const int bottom = cell(box.bottom() / m_view.height, kRows);
    const int top = cell(box.top() / m_view.height, kRows);

    // Batch 0 also stands for unpainted cells, which is harmless: either way the search may begin
    // at the first batch.
    std::uint32_t earliest = 0;
    for (int row = bottom; row <= top; ++row)
        earliest = std::max(earliest, m_painted[row].lastPainter(left, right));
    const std::size_t index = findBatch(earliest, material, corners);
    for (int row = bottom; row <= top; ++row) m_painted[row].paint(left, right, index);

    // Taken only after `findBatch`, which may grow the vector and move its batches.
    Batch& batch = m_batches[index];
    // One translucent shape is enough to make the whole batch count as not solid.
    batch.solidTint &= material.solidTint;
    batch.area += box.size.width * box.size.height;
    return &batch;
}

std::size_t Batcher::findBatch(std::size_t earliest, const Material& material,
                               std::size_t corners) {
    for (std::size_t i = earliest; i < m_used; ++i) {
        const Batch& batch = m_batches[i];
        if (accepts(batch, material) && batch.vertices.size() + corners <= Batch::kMostVertices)
            return i;
    }
    if (m_used == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_used];
    batch.textures.assign(1, material.texture);
    batch.shader = material.shader;
    batch.solidTint = material.solidTint;
    batch.vertices.clear();
    batch.indices.clear();
    batch.area = 0;
    return m_used++;
}

bool Batcher::joinCheapestPair() {
    std::size_t best = 0;
    float leastCost = INFINITY;
    for (std::size_t i = 1; i < m_used; ++i) {
        const float cost = costOfJoining(m_batches[i - 1], m_batches[i]);
        // The strict comparison never picks a pair of infinite cost, so `best` stays 0 when
        // nothing can be joined.
        if (cost < leastCost) std::tie(best, leastCost) = std::pair(i, cost);
    }
    if (best == 0) return false;
    append(m_batches[best - 1], m_batches[best]);
    // The emptied batch goes behind this frame's, where its storage waits for a later one.
    const auto used = m_batches.begin() + static_cast<std::ptrdiff_t>(m_used);
    // Rotating moves the later batches down by one and keeps their drawing order.
    std::rotate(m_batches.begin() + static_cast<std::ptrdiff_t>(best),
                m_batches.begin() + static_cast<std::ptrdiff_t>(best) + 1, used);
    --m_used;
    return true;
}

std::span<Batch> Batcher::finish() {
    while (m_used > kDrawCallBudget && joinCheapestPair()) continue;
    return {m_batches.data(), m_used};
}

}  // namespace engine
