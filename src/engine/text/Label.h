// What both kinds of label share: UTF-8 text, anchored at its centre, whose size is known at once.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class Label : public Node {
public:
    void setText(const std::string& text);
    const std::string& text() const { return m_text; }
    /// How lines of different length stand to each other.
    void setAlignment(TextAlign alignment);

    Appearance appearance() const override { return {.text = m_text}; }

protected:
    Label(std::string text, TextAlign alignment);

    /// Works out the content size and what to draw, after any change.
    virtual void layOut() = 0;
    /// The text between its line breaks; no lines for no text.
    std::vector<std::u32string> paragraphs() const;
    /// Where a line starts that leaves this much of the label's width unused.
    float indent(float spareWidth) const;

private:
    std::string m_text;
    TextAlign m_alignment;
};

}  // namespace engine
