/*
 * Holds what skins share: their pieces, the frame size and whether the pictures were found. Theme
 * and size may come in either order: setUiTheme lays out at once if a size is known, otherwise
 * setFrameSize does it later.
 */
#include "ui/skins/BasSkin.h"

#include "core/ThemeMgr.h"
#include "ui/skins/BasAreaSkin.h"

using namespace engine;

namespace uilib {

const UiThemeDef* currentTheme() {
    return ThemeMgr::getInstance()->getThemeByName();
}

void BasSkin::setUiTheme(const UiThemeDef* theme, const std::string& key) {
    // The first theme that succeeds stays; after a failed init another call may try again.
    if (m_inited || !theme || key.empty()) return;
    m_inited = init(*theme, key);
    if (m_inited && hasFrameSize()) reLayout();
}

void BasSkin::setFrameSize(Size size) {
    m_frameSize = size;
    if (m_inited) reLayout();
}

Size BasSkin::getPreferedSize() const {
    return hasFrameSize() ? m_frameSize : contentSize();
}

void BasSkin::setEnabled(bool enabled) {
    m_enabled = enabled;
    for (BasAreaSkin* piece : m_pieces) piece->setEnabled(enabled);
}

BasAreaSkin* BasSkin::addPiece(const std::string& frameName, Filter filter) {
    // The piece is recorded as well as added as a child, because setEnabled goes through the
    // record.
    BasAreaSkin* piece = m_pieces.emplace_back(addChild(make<BasAreaSkin>()));
    piece->setSkin(frameName, filter == Filter::Smooth);
    return piece;
}

}  // namespace uilib
