// One picture of a skin. While disabled it lays a gray copy of itself over itself.
#pragma once

#include <string>

#include "engine/drawing/Sprite.h"

namespace uilib {

class BasAreaSkin : public engine::Sprite {
public:
    /// The filtering is that of the frame's whole sheet.
    void setSkin(const std::string& frameName, bool antiAlias);
    void setEnabled(bool enabled);
    /// Stretches the picture.
    void setSize(engine::Size size);
    /// A plain sprite of the same frame.
    engine::Sprite* clone() const;

private:
    engine::Sprite* m_grayOverlay = nullptr;
};

}  // namespace uilib
