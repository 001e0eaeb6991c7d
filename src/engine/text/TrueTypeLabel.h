// Text in a TrueType font, white until it is tinted. An unknown font name gives the default font.
#pragma once

#include "engine/drawing/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

class TrueTypeLabel : public Label {
public:
    /// With a box, the text wraps to its width and the label has its size; a side of 0 is as long
    /// as the text needs.
    TrueTypeLabel(const std::string& text, const std::string& fontName, float fontSize,
                  Size box = {}, TextAlign alignment = TextAlign::Center,
                  VerticalAlign vertical = VerticalAlign::Top);

    void setFont(const std::string& fontName, float fontSize);
    const TrueTypeFont& font() const { return *m_font; }
    /// A rim of this colour and width (in the label's units) around the letters, which also makes a
    /// thin face read heavier. It is not tinted with the label.
    void setOutline(Color color, float width);
    float outlineWidth() const { return m_outlineWidth; }

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;
    void layOut() override;

private:
    void rasterize(int pixelSize);
    void drawOutline(Canvas& canvas, const Affine& toWorld);

    std::shared_ptr<TrueTypeFont> m_font;
    float m_fontSize = 0;
    Size m_box;
    VerticalAlign m_vertical;
    std::vector<TrueTypeFont::Line> m_lines;
    SpriteFrame m_picture;
    int m_pixelSize = 0;
    float m_lastDrawnScale = 0;
    Color m_outlineColor;
    float m_outlineWidth = 0;
};

}  // namespace engine
