// A node that shows one picture, anchored at its centre. A missing frame or file logs one line and
// gives an empty sprite, never null.
#pragma once

#include <string>
#include <vector>

#include "engine/drawing/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

class Sprite : public Node {
public:
    /// Empty.
    Sprite();

    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFile(const std::string& path);
    static Sprite* fromTexture(TexturePtr texture);
    /// A part of the texture, in design units from its top left.
    static Sprite* fromTexture(TexturePtr texture, Rect part);

    /// The content size becomes the frame's; null shows nothing.
    void setFrame(SpriteFramePtr frame);
    void setFrame(const std::string& frameName);
    void setFile(const std::string& path);
    const SpriteFramePtr& frame() const { return m_frame; }

    /// Mirrors the picture alone, not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool flippedX() const { return m_flipX; }
    bool flippedY() const { return m_flipY; }
    /// Null is the ordinary way of drawing.
    void setShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }

    Appearance appearance() const override;
    /// In the world, the convex outline around where the picture has ink, as closely as its sheet
    /// tells, or around its trimmed picture; empty without one.
    std::vector<Point> inkOutline() const;
    /// In the world, pieces that keep close to where the picture has ink, which never overlap; or
    /// its trimmed picture whole until its pixels are known.
    std::vector<std::vector<Point>> inkPieces() const;
    /// Draws the picture alone, for a node that shows it in its own tint and opacity.
    void drawPicture(Canvas& canvas, const Affine& toWorld, Color color, int opacity) const;

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    Affine flipped() const;
    std::vector<std::vector<Point>> piecesBy(const FrameParts* parts) const;

    SpriteFramePtr m_frame;
    std::shared_ptr<Shader> m_shader;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
