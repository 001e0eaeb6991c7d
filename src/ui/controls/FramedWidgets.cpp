#include "ui/controls/FramedWidgets.h"

#include "ui/skins/BorderImageSkin.h"
#include "ui/skins/StripSkins.h"

using namespace engine;

namespace uilib {

void BorderWidget::layoutCompleted() {
    BasWidget::layoutCompleted();
    if (!getSkin()) setSkin(BorderImageSkin::create(anchoredSize(), m_themeBg));
}

void TriWidget::setTheme(const std::string& theme, const std::string& themeBg) {
    m_theme = theme;
    m_themeBg = themeBg;
    if (theme.empty() || themeBg.empty()) return;
    m_triSkin = TrisectionImageSkin::create(m_axis, {}, themeBg);
    const float breadth = m_axis.across(m_triSkin->getPreferedSize());
    m_axis.isVertical() ? setWidth(breadth) : setHeight(breadth);
}

void TriWidget::layoutCompleted() {
    BasWidget::layoutCompleted();
    if (m_triSkin) replaceSkin(m_triSkin);
}

}  // namespace uilib
