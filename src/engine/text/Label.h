// What both kinds of label share: UTF-8 text, anchored at its centre, whose size is known at once.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class Label : public Node {
public:
    void setText(const std::string& text);
    const std::string& text() const;
    /// How lines of different length stand to each other.
    void setAlignment(TextAlign alignment);

    Appearance appearance() const override;
};

}  // namespace engine
