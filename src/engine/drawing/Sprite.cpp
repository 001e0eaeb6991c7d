/*
 * Shows one sprite frame and tells where its picture lies in the world. Each way of choosing a
 * picture ends in the setFrame that takes a frame, which keeps the content size in step. Drawing
 * and outlines both apply flipped() under the world transform, so they agree on a mirrored
 * picture. The two ink methods differ in which parts they ask for, and piecesBy turns those into
 * world outlines.
 */
#include "engine/drawing/Sprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/drawing/Panes.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"
#include "engine/render/Canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    Sprite* sprite = make<Sprite>();
    sprite->setFrame(frameName);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& path) {
    return fromTexture(textures().load(path));
}

Sprite* Sprite::fromTexture(TexturePtr texture) {
    Sprite* sprite = make<Sprite>();
    sprite->setFrame(frameOf(texture));
    return sprite;
}

Sprite* Sprite::fromTexture(TexturePtr texture, Rect part) {
    Sprite* sprite = make<Sprite>();
    sprite->setFrame(frameOf(texture, part));
    return sprite;
}

void Sprite::setFrame(SpriteFramePtr frame) {
    m_frame = std::move(frame);
    const Size size = m_frame ? m_frame->size : Size{};
    if (size != contentSize()) setContentSize(size);
}

void Sprite::setFrame(const std::string& frameName) {
    // A name that is not found still replaces the old picture, so the sprite turns empty rather
    // than showing the wrong one.
    setFrame(spriteFrames().find(frameName));
    if (!m_frame) reportMissing("picture", frameName);
}

void Sprite::setFile(const std::string& path) {
    setFrame(frameOf(textures().load(path)));
}

Appearance Sprite::appearance() const {
    return m_frame ? Appearance{.picture = m_frame->name} : Appearance{};
}

void Sprite::draw(Canvas& canvas, const Affine& toWorld) {
    drawPicture(canvas, toWorld, color(), opacity());
}

void Sprite::drawPicture(Canvas& canvas, const Affine& toWorld, Color color, int opacity) const {
    if (!m_frame) return;
    canvas.drawFrame(*m_frame, toWorld * flipped(),
                     {.color = color, .opacity = opacity, .shader = m_shader.get()});
}

// Mirroring alone would throw the picture across the axis, so it is shifted back by its size: at a
// width of 100, x = 30 goes to 70. The frame is read without a check, so callers must have made
// sure of one.
Affine Sprite::flipped() const {
    if (!m_flipX && !m_flipY) return {};
    return {.a = m_flipX ? -1.f : 1.f,
            .d = m_flipY ? -1.f : 1.f,
            .tx = m_flipX ? m_frame->size.width : 0,
            .ty = m_flipY ? m_frame->size.height : 0};
}

std::vector<Point> Sprite::inkOutline() const {
    std::vector<Point> corners;
    // Without parts, piecesBy gives the whole trimmed picture; without a frame it gives nothing,
    // and the outline is empty.
    for (const std::vector<Point>& piece : piecesBy(m_frame ? partsOf(*m_frame) : nullptr))
        std::ranges::copy(piece, std::back_inserter(corners));
    return corners.empty() ? corners : panes::hull(std::move(corners));
}

std::vector<std::vector<Point>> Sprite::inkPieces() const {
    const FrameParts* parts = m_frame ? inkPartsOf(*m_frame) : nullptr;
    // A clear picture has no ink at all.
    if (parts && parts->parts.empty()) return {};
    return piecesBy(parts);
}

std::vector<std::vector<Point>> Sprite::piecesBy(const FrameParts* parts) const {
    if (!m_frame) return {};
    const Affine toWorld = toWorldTransform() * flipped();
    const Rect& place = m_frame->place;
    // Parts are fractions of the trimmed picture: with its sides at 10 and 50, 0.25 across is x =
    // 20, before mirroring and the world transform.
    const auto at = [&](float across, float up) {
        return toWorld.apply({std::lerp(place.left(), place.right(), across),
                              std::lerp(place.bottom(), place.top(), up)});
    };
    const auto quad = [&at](float left, float bottom, float right, float top) {
        // A flip or a mirroring transform reverses the order of the corners; hull puts them
        // counter-clockwise again, as the functions in panes expect.
        return panes::hull({at(left, bottom), at(right, bottom), at(right, top), at(left, top)});
    };
    if (!parts || parts->parts.empty()) return {quad(0, 0, 1, 1)};
    std::vector<std::vector<Point>> pieces;
    for (const FrameParts::Part& part : parts->parts)
        pieces.push_back(quad(part.left, part.bottom, part.right, part.top));
    return pieces;
}

}  // namespace engine
