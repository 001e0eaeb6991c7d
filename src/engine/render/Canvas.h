// What nodes draw on. It collects one frame's shapes in world coordinates, cut to the clips that
// are in force, for the renderer to take as batches. It needs no graphics card itself. It lives as
// long as its renderer, so that a frame reuses the storage of the last.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/drawing/SpriteFrame.h"
#include "engine/render/Batcher.h"
#include "engine/render/ClipRegion.h"

namespace engine {

struct Paint {
    Color color;
    int opacity = kOpaque;
    /// Adds light to what is behind instead of covering it.
    bool additive = false;
    const Shader* shader = nullptr;
};

class Canvas {
public:
    /// Forgets the last frame, for one in a view of this size.
    void start(Size view, float pixelsPerUnit);

    void drawFrame(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint);
    /// The polygon must be convex.
    void fill(std::span<const Point> polygon, const Affine& toWorld, const Paint& paint);

    /// Until the matching `popClip`, nothing is drawn outside the polygon.
    void pushClip(std::span<const Point> polygon, const Affine& toWorld);
    /// The same for a region of the world. One clip for many panes cuts each shape once to each,
    /// where a clip for each would need the shapes drawn once for each.
    void pushClip(ClipRegion region);
    void popClip() { m_clips.pop_back(); }

    /// Until the matching `popFade`, everything is drawn at this share of its opacity, out of
    /// `kOpaque`. Fades nest.
    void pushFade(int opacity);
    void popFade() { m_fades.pop_back(); }
    /// Until the matching `popShadow`, every shape is drawn and then drawn again in black, at this
    /// share of its opacity: what is drawn later covers both, so that a picture of many parts comes
    /// out darker as a whole, with no part showing through another as they would drawn faded.
    void pushShadow(int opacity) { m_shadows.push_back(opacity); }
    void popShadow() { m_shadows.pop_back(); }

    /// Pixels of the screen to a unit of the world.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    std::span<Batch> finish() { return m_batcher.finish(); }

private:
    void add(std::span<const Vertex> shape, Texture* texture, const Paint& paint);
    Paint faded(const Paint& paint) const;
    /// The black that goes over a faded paint while a shadow is pushed.
    std::optional<Paint> shadowOf(const Paint& faded) const;
    void drawFaded(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint);
    void fillFaded(std::span<const Point> polygon, const Affine& toWorld, const Paint& paint);

    Batcher m_batcher;
    float m_pixelsPerUnit = 1;
    std::vector<ClipRegion> m_clips;
    std::vector<int> m_fades;
    std::vector<int> m_shadows;
    std::vector<Vertex> m_filled;
    std::vector<Vertex> m_cutShape;
    std::vector<Vertex> m_parts;
};

}  // namespace engine
