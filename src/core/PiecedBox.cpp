/*
 * Builds the box once, in its constructor, from corners placed at fixed points and edges scaled to
 * fill the gaps between them. Every piece, the coloured middle included, is a child node that is
 * also listed in `m_pieces`, through which `setOpacity` reaches it. The size is not followed
 * afterwards, so another size needs another box.
 */
#include "core/PiecedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

PiecedBox::PiecedBox(const Family& family, Size size) {
    setContentSize(size);
    const float corner = family.corner;
    // `right` and `top` are where the far corners begin. A box of 100 by 60 with corners of 20 has
    // them at 80 and 40, which leaves 60 for the horizontal edges and 20 for the sides.
    const float right = size.width - corner;
    const float top = size.height - corner;
    const auto piece = [&family](const char* place) {
        return concat(family.stem, "_", place, ".png");
    };

    if (family.middle && top > corner) {
        Node* middle =
            addChild(make<ColorLayer>(*family.middle, kOpaque, Size{right - corner, top - corner}));
        middle->setPosition({corner, corner});
        m_pieces.push_back(middle);
    }
    stretchAlong(piece("t"), {corner, top}, Axis::Across, right - corner, family.edge);
    stretchAlong(piece("b"), {corner, 0}, Axis::Across, right - corner, family.edge);
    if (top > corner) {
        stretchAlong(piece("l"), {0, corner}, Axis::Up, top - corner, family.edge);
        stretchAlong(piece("r"), {right, corner}, Axis::Up, top - corner, family.edge);
    }
    addPiece(piece("tl"), {0, top});
    addPiece(piece("tr"), {right, top});
    addPiece(piece("bl"), {0, 0});
    addPiece(piece("br"), {right, 0});
}

Node* PiecedBox::addPiece(const std::string& frame, Point lowerLeft, bool flipped) {
    Sprite* piece = Sprite::fromFrame(frame);
    // With this anchor a stretched piece grows right or up from its start, without spilling over
    // the corner before it.
    piece->setAnchorPoint(anchor::kBottomLeft);
    piece->setPosition(lowerLeft);
    piece->setFlipX(flipped);
    // The list holds plain pointers, so a piece must stay a child for as long as the box may
    // change its opacity.
    return m_pieces.emplace_back(addChild(piece));
}

void PiecedBox::stretchAlong(const std::string& frame, Point from, Axis axis, float length,
                             float edge) {
    // A box narrower than two corners gives a negative length, which would mirror the piece: width
    // 30 with corners of 20 gives -10.
    if (!std::isfinite(length) || length <= 0) return;
    Node* piece = addPiece(frame, from);
    // A length of 60 over an edge of 10 scales by 6. The lower bound of 1 prevents division by
    // zero.
    const float stretch = length / std::max(edge, 1.0f);
    axis == Axis::Across ? piece->setScaleX(stretch) : piece->setScaleY(stretch);
}

void PiecedBox::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* piece : m_pieces) piece->setOpacity(opacity);
}
