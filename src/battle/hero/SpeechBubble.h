// The bosun's speech bubble, drawn behind a line of his words at whatever size they take. Its tail
// points down and out from the end of the line that is nearer to him.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class SpeechBubble : public engine::Node {
public:
    enum class Tail { Left, Right };

    /// `words` is the size of the words, which lie from (0, 0) of the bubble's parent.
    SpeechBubble(engine::Size words, Tail tail);

    /// Every piece shows at this opacity.
    void setOpacity(int opacity) override;

private:
    void addPiece(const std::string& frame, engine::Point lowerLeft, bool flipped = false);
    void repeatAlong(const std::string& frame, engine::Point from, engine::Point step,
                     float length);

    std::vector<engine::Node*> m_pieces;
};
