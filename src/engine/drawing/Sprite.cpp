#include "engine/drawing/Sprite.h"

#include "engine/base/Log.h"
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
    const Affine flip{.a = m_flipX ? -1.f : 1.f,
                      .d = m_flipY ? -1.f : 1.f,
                      .tx = m_flipX ? m_frame->size.width : 0,
                      .ty = m_flipY ? m_frame->size.height : 0};
    canvas.drawFrame(*m_frame, m_flipX || m_flipY ? toWorld * flip : toWorld,
                     {.color = color, .opacity = opacity, .shader = m_shader.get()});
}

}  // namespace engine
