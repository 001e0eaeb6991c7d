/*
 * Shows one frame of a sheet, stretched by scaling, and grays it by showing an overlay with the
 * same frame.
 */
#include "ui/skins/BasAreaSkin.h"

#include "ui/layout/Stretch.h"
#include "ui/skins/GraySuppSprite.h"

using namespace engine;

namespace uilib {

void BasAreaSkin::setSkin(const std::string& frameName, bool antiAlias) {
    if (frameName.empty()) return;
    setFrame(frameName);
    if (frame()) frame()->texture->setSmooth(antiAlias);
}

void BasAreaSkin::setEnabled(bool enabled) {
    // The overlay is made on the first call and takes the frame of that moment, so setSkin has to
    // come before it.
    if (!m_grayOverlay) {
        m_grayOverlay = addChild(make<GraySuppSprite>());
        m_grayOverlay->setFrame(frame());
        m_grayOverlay->setAnchorPoint(anchor::kBottomLeft);
    }
    m_grayOverlay->setVisible(!enabled);
}

void BasAreaSkin::setSize(Size size) {
    stretch(*this, contentSize(), size);
}

Sprite* BasAreaSkin::clone() const {
    auto* copy = make<Sprite>();
    copy->setFrame(frame());
    return copy;
}

}  // namespace uilib
