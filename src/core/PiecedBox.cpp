#include "core/PiecedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

namespace {

/// Repeated edge pieces lie this much over each other, so that no seam shows between them.
constexpr float kEdgeOverlap = 2;
/// Far more than the longest side on any screen needs. A side that would take more (from a size
/// that some damaged file made absurd) spreads these few along its length instead.
constexpr int kMostEdgePieces = 1000;

}  // namespace

PiecedBox::PiecedBox(const Family& family, Size size) {
    setContentSize(size);
    const float corner = family.corner;
    const float right = size.width - corner;
    const float top = size.height - corner;
    const auto piece = [&family](const char* place) {
        return concat(family.stem, "_", place, ".png");
    };

    if (family.middle && top > corner) {
        // A unit under the edges all round, so that no gap shows between them and it.
        Node* middle = addChild(
            make<ColorLayer>(*family.middle, kOpaque, Size{right - corner + 2, top - corner + 2}));
        middle->setPosition({corner - 1, corner - 1});
        m_pieces.push_back(middle);
    }
    repeatAlong(piece("t"), {corner, top}, {1, 0}, right - corner, family.edge);
    repeatAlong(piece("b"), {corner, 0}, {1, 0}, right - corner, family.edge);
    if (top > corner) {
        repeatAlong(piece("l"), {0, corner}, {0, 1}, top - corner, family.edge);
        repeatAlong(piece("r"), {right, corner}, {0, 1}, top - corner, family.edge);
    }
    addPiece(piece("tl"), {0, top});
    addPiece(piece("tr"), {right, top});
    addPiece(piece("bl"), {0, 0});
    addPiece(piece("br"), {right, 0});
}

Node* PiecedBox::addPiece(const std::string& frame, Point lowerLeft, bool flipped) {
    Sprite* piece = Sprite::fromFrame(frame);
    piece->setAnchorPoint(anchor::kBottomLeft);
    piece->setPosition(lowerLeft);
    piece->setFlipX(flipped);
    return m_pieces.emplace_back(addChild(piece));
}

void PiecedBox::repeatAlong(const std::string& frame, Point from, Point step, float length,
                            float edge) {
    if (!std::isfinite(length) || length <= 0) return;
    const float stride = edge - kEdgeOverlap;
    const float wanted = std::ceil((length - edge) / stride) + 1;
    const int count =
        wanted < kMostEdgePieces ? std::max(1, static_cast<int>(wanted)) : kMostEdgePieces;
    const float spacing = count > 1 ? std::max(stride, (length - edge) / (count - 1)) : stride;
    for (int i = 0; i < count; ++i) {
        // The last piece ends where the edge does, over its neighbour as far as it has to.
        const float along = std::min(i * spacing, std::max(length - edge, 0.0f));
        addPiece(frame, from + step * along);
    }
}

void PiecedBox::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* piece : m_pieces) piece->setOpacity(opacity);
}
