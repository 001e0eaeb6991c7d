#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// Under premultiplied blending, a colour without alpha is added: no other blend mode is needed.
Pixel premultiplied(const Paint& paint) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * paint.opacity + kOpaque / 2) / kOpaque);
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            scaled(paint.additive ? 0 : kOpaque)};
}

Material material(Texture* texture, const Paint& paint) {
    return {texture, paint.shader, paint.opacity == kOpaque && !paint.additive};
}

/// Whether the map keeps upright edges upright and level ones level.
bool isUpright(const Affine& map) {
    return (map.b == 0 && map.c == 0) || (map.a == 0 && map.d == 0);
}

}  // namespace

void Canvas::start(Size view, float pixelsPerUnit) {
    m_pixelsPerUnit = pixelsPerUnit;
    m_clips.clear();
    m_fades.clear();
    m_shadows.clear();
    m_batcher.start(view);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Affine& toWorld, const Paint& given) {
    const Paint paint = faded(given);
    drawFaded(frame, toWorld, paint);
    if (const std::optional<Paint> shadow = shadowOf(paint)) drawFaded(frame, toWorld, *shadow);
}

void Canvas::drawFaded(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint) {
    if (!frame.texture || paint.opacity <= 0) return;
    const auto [width, height] = frame.texture->uploadedSize();
    const Pixel color = premultiplied(paint);
    const Rect& place = frame.place;
    const Rect& texels = frame.pixels;
    // A point of the frame, as fractions of it from its lower left corner. Pixel rows run
    // downwards, so the frame's bottom is the texels' top.
    const auto corner = [&](float across, float up) {
        const Point pixel{std::lerp(texels.left(), texels.right(), across),
                          std::lerp(texels.top(), texels.bottom(), up)};
        return Vertex{toWorld.apply({std::lerp(place.left(), place.right(), across),
                                     std::lerp(place.bottom(), place.top(), up)}),
                      {pixel.x / width, pixel.y / height},
                      color};
    };
    const std::array<Vertex, 4> quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // A custom shader may paint where the texture is clear, and a clip cuts each shape anyway.
    const FrameParts* parts = paint.shader || !m_clips.empty() ? nullptr : partsOf(frame);
    if (!parts || (parts->meet && !isUpright(toWorld)))
        return add(quad, frame.texture.get(), paint);

    m_parts.clear();
    for (const FrameParts::Part& part : parts->parts) {
        for (const Vertex& each : {corner(part.left, part.bottom), corner(part.right, part.bottom),
                                   corner(part.right, part.top), corner(part.left, part.top)})
            m_parts.push_back(each);
    }
    m_batcher.addParts(quad, m_parts, material(frame.texture.get(), paint));
}

void Canvas::fill(std::span<const Point> polygon, const Affine& toWorld, const Paint& given) {
    const Paint paint = faded(given);
    fillFaded(polygon, toWorld, paint);
    if (const std::optional<Paint> shadow = shadowOf(paint)) fillFaded(polygon, toWorld, *shadow);
}

void Canvas::fillFaded(std::span<const Point> polygon, const Affine& toWorld, const Paint& paint) {
    if (paint.opacity <= 0) return;
    m_filled.clear();
    for (const Point corner : polygon)
        m_filled.push_back({.position = toWorld.apply(corner), .color = premultiplied(paint)});
    add(m_filled, nullptr, paint);
}

void Canvas::add(std::span<const Vertex> shape, Texture* texture, const Paint& paint) {
    const Material material = engine::material(texture, paint);
    if (m_clips.empty()) return m_batcher.add(shape, material);
    Material faded = material;
    faded.solidTint = false;
    // A clip of many pieces, as for a pane of windows, leaves nothing of most shapes in most of
    // them, and cutting is dear next to the test that finds that out.
    const Rect bounds = boundsOf(shape, &Vertex::position);
    for (const ClipRegion::Piece& piece : m_clips.back().pieces()) {
        if (!bounds.intersects(piece.bounds)) continue;
        m_cutShape.assign(shape.begin(), shape.end());
        ClipRegion::cut(m_cutShape, piece);
        m_batcher.add(m_cutShape, piece.ramps.empty() ? material : faded);
    }
}

Paint Canvas::faded(const Paint& paint) const {
    if (m_fades.empty()) return paint;
    Paint result = paint;
    result.opacity = (paint.opacity * m_fades.back() + kOpaque / 2) / kOpaque;
    return result;
}

std::optional<Paint> Canvas::shadowOf(const Paint& faded) const {
    // Black light adds nothing.
    if (m_shadows.empty() || faded.additive) return std::nullopt;
    Paint shadow = faded;
    shadow.color = color::kBlack;
    shadow.opacity = (faded.opacity * m_shadows.back() + kOpaque / 2) / kOpaque;
    return shadow;
}

void Canvas::pushFade(int opacity) {
    const int share = std::clamp(opacity, 0, kOpaque);
    m_fades.push_back(m_fades.empty() ? share : (m_fades.back() * share + kOpaque / 2) / kOpaque);
}

void Canvas::pushClip(std::span<const Point> polygon, const Affine& toWorld) {
    std::vector<Point> corners;
    for (const Point corner : polygon) corners.push_back(toWorld.apply(corner));
    pushClip(ClipRegion(std::move(corners)));
}

void Canvas::pushClip(ClipRegion region) {
    if (!m_clips.empty()) region.intersect(m_clips.back());
    m_clips.push_back(std::move(region));
}

}  // namespace engine
