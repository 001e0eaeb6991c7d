// The bosun's speech bubble, drawn behind a line of his words at whatever size they take. Its tail
// points down and out from the end of the line that is nearer to him.
#pragma once

#include "core/PiecedBox.h"

class SpeechBubble : public PiecedBox {
public:
    enum class Tail { Left, Right };

    /// `words` is the size of the words, which lie from (0, 0) of the bubble's parent.
    SpeechBubble(engine::Size words, Tail tail);
};
