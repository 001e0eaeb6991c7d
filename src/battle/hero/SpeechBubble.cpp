#include "battle/hero/SpeechBubble.h"

using namespace engine;

namespace {

/// Room between the words and the outline.
constexpr Point kMargin{12, 9};
const PiecedBox::Family kBubble{
    .stem = "talkbubble", .corner = 18, .edge = 12, .middle = color::kWhite};
/// The tail's picture, where it leaves the lower edge, from the bubble's end, and how far its top
/// sinks into that edge.
constexpr Size kTail{48, 36};
constexpr float kTailInset = 4;
constexpr float kTailSink = 3.5f;

Size bubbleSize(Size words) {
    return {words.width + 2 * kMargin.x, words.height + 2 * kMargin.y};
}

}  // namespace

SpeechBubble::SpeechBubble(Size words, Tail tail) : PiecedBox(kBubble, bubbleSize(words)) {
    setPosition(-kMargin);
    // The tail is drawn for the left end; at the right it is mirrored.
    const bool left = tail == Tail::Left;
    const float width = contentSize().width;
    addPiece("talkbubble_tail.png",
             {left ? kTailInset : width - kTailInset - kTail.width, kTailSink - kTail.height},
             !left);
}
