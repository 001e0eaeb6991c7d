/*
 * Lays text out in ems, scales it to the label's units by the font size, and paints it into one
 * texture that suits its size on screen. `layOut` drops the picture, and the next `draw` has
 * `rasterize` make another. Tint and outline are applied while drawing, so changing them needs no
 * new picture.
 */
#include "engine/text/TrueTypeLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr float kSmallestPixelSize = 8;
constexpr float kLargestPixelSize = 256;

// Rounds up, within 1 and 4096: 10.2 becomes 11, and a length of 0 still gives a side of one
// pixel.
int wholePixels(float length) {
    constexpr float kLongestSide = 4096;
    return static_cast<int>(std::clamp(std::ceil(length), 1.f, kLongestSide));
}

}  // namespace

TrueTypeLabel::TrueTypeLabel(const std::string& text, const std::string& fontName, float fontSize,
                             Size box, TextAlign alignment, VerticalAlign vertical)
    : Label(text, alignment), m_box(box), m_vertical(vertical) {
    // This also lays the label out, which reads the box and both alignments, so they must be set
    // by now.
    setFont(fontName, fontSize);
}

void TrueTypeLabel::setFont(const std::string& fontName, float fontSize) {
    m_font = TrueTypeFont::named(fontName);
    // Layout and rasterizing divide by the font size, so it must not reach 0.
    m_fontSize = std::max(fontSize, 1.f);
    layOut();
}

void TrueTypeLabel::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = std::max(width, 0.f);
}

void TrueTypeLabel::layOut() {
    m_picture = {};
    m_lines.clear();
    // Without a box width the room is endless, and lines end just where the text breaks them.
    const float room = m_box.width > 0 ? m_box.width / m_fontSize : INFINITY;
    Size block;
    for (const std::u32string& paragraph : paragraphs()) {
        for (const std::u32string& text : m_font->wrap(paragraph, room)) {
            const float width = m_font->widthOf(text);
            // Lines are set about x = 0 until the full width is known, then shifted below. Centred
            // in 10 ems, a line of 4 starts at -2 and moves by 5 to 3, leaving 3 on either side.
            m_lines.push_back({text, {-indent(width), block.height}});
            block = {std::max(block.width, width), block.height + m_font->lineHeight()};
        }
    }
    const Size size{m_box.width > 0 ? m_box.width : block.width * m_fontSize,
                    m_box.height > 0 ? m_box.height : block.height * m_fontSize};
    // Text taller than its box has nothing to spare, so it starts at the top under every vertical
    // alignment.
    const float spareHeight = std::max(0.f, size.height / m_fontSize - block.height);
    const float drop = m_vertical == VerticalAlign::Top      ? 0
                       : m_vertical == VerticalAlign::Center ? spareHeight / 2
                                                             : spareHeight;
    for (auto& line : m_lines) line.corner += {indent(size.width / m_fontSize), drop};
    setContentSize(size);
}

void TrueTypeLabel::rasterize(int pixelSize) {
    m_pixelSize = pixelSize;
    const float density = pixelSize / m_fontSize;
    // Drawn glyphs advance by whole pixels, so a line may come out a little longer than measured.
    const PixelSize size{wholePixels(contentSize().width * density + pixelSize),
                         wholePixels(contentSize().height * density)};
    // Captures copies and not the label, so the painter does not depend on the label's life or on
    // later layouts.
    const auto paint = [font = m_font, lines = m_lines, size, pixelSize] {
        Image image(size);
        for (const auto& line : lines) font->draw(line, pixelSize, image);
        return image;
    };
    m_picture = *frameOf(std::make_shared<Texture>(text(), size, density, paint));
    // Keeps the tops together, since the picture's height was rounded: 25 high on a content of
    // 24.5, it starts at -0.5.
    m_picture.place.origin.y = contentSize().height - m_picture.size.height;
}

void TrueTypeLabel::draw(Canvas& canvas, const Affine& toWorld) {
    const float scale = Point{toWorld.c, toWorld.d}.length() * canvas.pixelsPerUnit();
    // Written as a negation so that a scale that is not a number is turned away too.
    if (m_lines.empty() || !(scale > 0)) return;
    const int wanted =
        std::lround(std::clamp(m_fontSize * scale, kSmallestPixelSize, kLargestPixelSize));
    // While the label grows or shrinks, its picture is stretched; at rest it is drawn anew, crisp.
    const bool atRest = std::exchange(m_lastDrawnScale, scale) == scale;
    // A picture made at 20 pixels is stretched up to 30 and remade at 31, even in motion. Smaller
    // changes wait until two draws in a row have the same scale.
    if (!m_picture.texture || wanted > m_pixelSize * 3 / 2 || (atRest && wanted != m_pixelSize))
        rasterize(wanted);
    // The rim goes first, so that the letters cover its inner part.
    if (m_outlineWidth > 0) drawOutline(canvas, toWorld);
    canvas.drawFrame(m_picture, toWorld, {color(), opacity()});
}

// The picture again, in the rim's colour, shifted round a circle: cheaper than a second texture,
// and it follows the text through every redraw.
void TrueTypeLabel::drawOutline(Canvas& canvas, const Affine& toWorld) {
    constexpr int kSteps = 12;
    for (int step = 0; step < kSteps; ++step) {
        const float turn = step * 2 * std::numbers::pi_v<float> / kSteps;
        const Affine shift{.tx = m_outlineWidth * std::cos(turn),
                           .ty = m_outlineWidth * std::sin(turn)};
        // The shift applies before `toWorld`, so the rim's width scales and turns with the label.
        canvas.drawFrame(m_picture, toWorld * shift, {m_outlineColor, opacity()});
    }
}

}  // namespace engine
