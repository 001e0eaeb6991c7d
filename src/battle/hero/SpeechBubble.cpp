#include "battle/hero/SpeechBubble.h"

#include <cmath>

#include "engine/drawing/ColorLayer.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

namespace {

/// Room between the words and the outline.
constexpr Point kMargin{12, 9};
/// The size of a corner piece, and the length of an edge piece.
constexpr float kCorner = 18;
constexpr float kEdge = 12;
/// Repeated edge pieces lie this much over each other, so that no seam shows between them.
constexpr float kEdgeOverlap = 2;
/// Where the tail leaves the lower edge, from the bubble's end, and how far its top sinks into it.
constexpr float kTailInset = 4;
constexpr float kTailSink = 3.5f;
constexpr float kTailHeight = 36;

}  // namespace

SpeechBubble::SpeechBubble(Size words, Tail tail) {
    const Size size{words.width + 2 * kMargin.x, words.height + 2 * kMargin.y};
    setContentSize(size);
    setPosition(-kMargin);
    const float right = size.width - kCorner;
    const float top = size.height - kCorner;

    Node* middle = addChild(make<ColorLayer>(
        color::kWhite, kOpaque, Size{size.width - 2 * kCorner + 2, top - kCorner + 2}));
    middle->setPosition({kCorner - 1, kCorner - 1});
    m_pieces.push_back(middle);

    repeatAlong("talkbubble_t.png", {kCorner, top}, {1, 0}, right - kCorner);
    repeatAlong("talkbubble_b.png", {kCorner, 0}, {1, 0}, right - kCorner);
    repeatAlong("talkbubble_l.png", {0, kCorner}, {0, 1}, top - kCorner);
    repeatAlong("talkbubble_r.png", {right, kCorner}, {0, 1}, top - kCorner);
    addPiece("talkbubble_tl.png", {0, top});
    addPiece("talkbubble_tr.png", {right, top});
    addPiece("talkbubble_bl.png", {0, 0});
    addPiece("talkbubble_br.png", {right, 0});

    // The tail is drawn for the left end; at the right it is mirrored.
    const bool left = tail == Tail::Left;
    const float tailWidth = 48;
    addPiece("talkbubble_tail.png",
             {left ? kTailInset : size.width - kTailInset - tailWidth, kTailSink - kTailHeight},
             !left);
}

void SpeechBubble::addPiece(const std::string& frame, Point lowerLeft, bool flipped) {
    Sprite* piece = Sprite::fromFrame(frame);
    piece->setAnchorPoint(anchor::kBottomLeft);
    piece->setPosition(lowerLeft);
    piece->setFlipX(flipped);
    m_pieces.push_back(addChild(piece));
}

void SpeechBubble::repeatAlong(const std::string& frame, Point from, Point step, float length) {
    const float stride = kEdge - kEdgeOverlap;
    const int count = std::max(1, static_cast<int>(std::ceil((length - kEdge) / stride)) + 1);
    for (int i = 0; i < count; ++i) {
        // The last piece ends where the edge does, over its neighbour as far as it has to.
        const float along = std::min(i * stride, std::max(length - kEdge, 0.0f));
        addPiece(frame, from + step * along);
    }
}

void SpeechBubble::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* piece : m_pieces) piece->setOpacity(opacity);
}
