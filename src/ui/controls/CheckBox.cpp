#include "ui/controls/CheckBox.h"

#include <algorithm>

using namespace engine;

namespace uilib {
namespace {

constexpr Size kIconSize{80, 80};
constexpr float kTextGap = 10;

bool hasArea(Size size) {
    return size.width != 0 && size.height != 0;
}

}  // namespace

void CheckBox::setCheckInfo(const std::string& text, const std::string& bgKey,
                            const std::string& labelKey, Size size, const SkinFont& style) {
    m_label = addChild(make<BasLabel>(), Place().right().vertical(0.5f));
    const Size room{std::max(size.width - kIconSize.width, 0.0f), std::max(size.height, 0.0f)};
    m_label->setLabelInfo(text, labelKey, room, style);
    if (hasArea(size)) m_label->setSizeLimitedToParent();
    addIcon(text, bgKey, size);
}

void CheckBox::setCheckInfo(const BitmapCaption& caption, const std::string& bgKey, Size size) {
    addIcon(caption.text, bgKey, size);
    if (Label* label = caption.addTo(*this)) {
        label->setAnchorPoint(anchor::kLeft);
        label->setPosition({kIconSize.width + kTextGap, getPreferedSize().height / 2});
    }
}

void CheckBox::addIcon(const std::string& text, const std::string& bgKey, Size size) {
    setPreferedSize(size);
    m_text = text;
    m_bgKey = bgKey;
    m_checkSize = size;
    m_checkedSkin = ButtonImageSkin::create(kIconSize, currentTheme(), "checkboxchecked");
    m_uncheckedSkin = ButtonImageSkin::create(kIconSize, currentTheme(), "checkboxuncheck");
    m_icon = addChild(make<BasWidget>(), Place().left().vertical(0.5f));
    m_icon->aspectRatio = 1;
    if (hasArea(size)) m_icon->setSizeLimitedToParent();
    setCheck(m_checked);
}

void CheckBox::setCheck(bool checked) {
    m_checked = checked;
    if (!m_icon) return;
    BasSkin* skin = checked ? m_checkedSkin : m_uncheckedSkin;
    // Replacing sizes the skin to the icon, which before a layout has no size.
    m_icon->isAnchored() ? m_icon->replaceSkin(skin) : m_icon->setSkin(skin);
}

Size CheckBox::getPreferedSize() const {
    const Size size = BasWidget::getPreferedSize();
    if (m_checkSize != Size{}) return size;
    const Size label = m_label ? m_label->getSkinSize() : Size{};
    const Size icon = m_icon ? m_icon->getSkinSize() : Size{};
    return {std::max(size.width, label.width + icon.width),
            std::max({size.height, label.height, icon.height})};
}

void CheckBox::layoutCompleted() {
    BasWidget::layoutCompleted();
    if (getSkin() || !currentTheme() || m_bgKey.empty()) return;
    setSkin(ButtonImageSkin::create(anchoredSize(), currentTheme(), m_bgKey));
}

void CheckBox::touchReleaseEvent(const Touch& touch) {
    if (!touchCancelled()) setCheck(!m_checked);
    setScale(1);
    if (touchInside()) click(touch, checkTag);
}

}  // namespace uilib
