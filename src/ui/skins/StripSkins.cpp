/*
 * Lays out three pictures along an axis and, for scroll bars, moves an indicator over them.
 * StripSkin measures along and across the axis, so the same code serves rows and columns. Each
 * init checks the theme with hasStrip before addStrip makes the pieces; until then the piece
 * pointers are null, which is why the size and indicator methods ask isInited first.
 */
#include "ui/skins/StripSkins.h"

#include "core/UiThemeDef.h"
#include "engine/base/Log.h"
#include "ui/layout/Stretch.h"
#include "ui/skins/BasAreaSkin.h"

using namespace engine;

namespace uilib {

bool StripSkin::hasStrip(const UiThemeDef& theme, const std::string& key) const {
    return theme.getImageName(key) && theme.getImageName(key + "head") &&
           theme.getImageName(key + "tail");
}

// Call it only after hasStrip returned true for the same key, as the lookups are dereferenced
// unchecked.
void StripSkin::addStrip(const UiThemeDef& theme, const std::string& key, Filter filter) {
    m_body = addPiece(*theme.getImageName(key), filter);
    m_head = addPiece(*theme.getImageName(key + "head"), filter);
    m_tail = addPiece(*theme.getImageName(key + "tail"), filter);
}

void StripSkin::logMissing(std::string_view family, std::string_view what,
                           const std::string& key) const {
    logLine(m_axis.isVertical() ? "V" : "H", family, "::init,can not get ", what, "=", key);
}

void StripSkin::reLayout() {
    const Size box = frameSize();
    const bool vertical = m_axis.isVertical();
    // Across a vertical strip is the horizontal direction, so the flag to ask changes with the
    // axis.
    const bool fillsAcross = vertical ? skinFillHor() : skinFillVer();
    const auto setLength = [&](BasAreaSkin* piece, float length) {
        piece->setSize(
            m_axis.size(length, m_axis.across(fillsAcross ? box : piece->contentSize())));
    };
    const float head = m_axis.along(m_head->contentSize());
    const float tail = m_axis.along(m_tail->contentSize());
    setLength(m_head, head);
    setLength(m_tail, tail);
    setLength(m_body, m_axis.along(box) - head - tail);

    pin(*m_head, vertical ? anchor::kTopRight : anchor::kBottomLeft, box);
    pin(*m_tail, vertical ? anchor::kBottomLeft : anchor::kBottomRight, box);
    // Unequal ends push the body off the centre. With a length of 100, a head of 20 and a tail of
    // 10, the body is 70 long and its centre moves by 5: to 55 in a row, to 45 in a column, where
    // y grows upwards.
    const float towardsTail = (head - tail) / 2;
    m_body->setPosition(box.center() + (vertical ? Point{0, -towardsTail} : Point{towardsTail, 0}));
}

TrisectionImageSkin* TrisectionImageSkin::create(Axis axis, Size size, const std::string& key) {
    auto* skin = make<TrisectionImageSkin>(axis);
    skin->setUiTheme(currentTheme(), key);
    skin->setFrameSize(size);
    return skin;
}

bool TrisectionImageSkin::init(const UiThemeDef& theme, const std::string& key) {
    if (!hasStrip(theme, key)) {
        logMissing("TrisectionImageSkin", "correct img", key);
        return false;
    }
    addStrip(theme, key, Filter::Nearest);
    return true;
}

Size TrisectionImageSkin::getPreferedSize() const {
    if (!isInited()) return {};
    float length = 0;
    for (const Node* piece : {m_head, m_body, m_tail}) length += m_axis.along(piece->contentSize());
    return m_axis.size(length, m_axis.across(m_body->contentSize()));
}

ScrollImageSkin* ScrollImageSkin::create(Axis axis, Size size, const UiThemeDef* theme) {
    auto* skin = make<ScrollImageSkin>(axis);
    skin->setUiTheme(theme, axis.isVertical() ? "vscroll" : "hscroll");
    skin->setFrameSize(size);
    return skin;
}

bool ScrollImageSkin::init(const UiThemeDef& theme, const std::string& key) {
    const bool hasTrack = hasStrip(theme, key + "bg");
    // Looked up only when the track is there, so an empty indicator covers both failures and
    // hasTrack tells which key to log. Nothing is added before both are found.
    const auto indicator = hasTrack ? theme.getImageName(key + "indicator") : std::nullopt;
    if (!indicator) {
        logMissing("ScrollImageSkin", "indicated img,name", key + (hasTrack ? "indicator" : "bg"));
        return false;
    }
    addStrip(theme, key + "bg", Filter::Smooth);
    m_indicator = addPiece(*indicator, Filter::Smooth);
    return true;
}

void ScrollImageSkin::reLayout() {
    StripSkin::reLayout();
    const Size box = frameSize();
    m_body->setPosition(box.center());
    // The indicator can move by the box length less its own: a box of 200 and an indicator of 40
    // give 80 at 0.5. A column counts this down from the top, where the head is.
    const float travel =
        (m_axis.along(box) - m_axis.along(m_indicator->contentSize())) * m_indicatorPercent;
    const bool vertical = m_axis.isVertical();
    m_indicator->setAnchorPoint(vertical ? anchor::kTop : anchor::kLeft);
    m_indicator->setPosition(vertical ? Point{box.width / 2, box.height - travel}
                                      : Point{travel, box.height / 2});
}

void ScrollImageSkin::setIndicatorPercent(float percent) {
    m_indicatorPercent = percent;
    // Before init only the value is kept, and the first reLayout after it applies it.
    if (isInited()) reLayout();
}

Size ScrollImageSkin::getPreferedSize() const {
    return isInited() ? m_body->contentSize() : Size{};
}

}  // namespace uilib
