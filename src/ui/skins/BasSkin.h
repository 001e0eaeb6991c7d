// The picture behind a frame: one or more themed pictures, stretched to the size the frame gives
// it. A skin whose pictures the theme lacks draws nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class UiThemeDef;

namespace uilib {

class BasAreaSkin;

/// Null when no theme has been loaded.
const UiThemeDef* currentTheme();

class BasSkin : public engine::Node {
public:
    /// Finds the pictures, unless the theme is null or the key empty.
    void setUiTheme(const UiThemeDef* theme, const std::string& key);
    virtual void setFrameSize(engine::Size size);
    engine::Size frameSize() const { return m_frameSize; }
    virtual engine::Size getPreferedSize() const;
    /// A disabled skin is gray.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// The pictures that an effect may light up.
    virtual std::vector<BasAreaSkin*> getShowSprite() const { return {}; }

    /// Whether a strip's pieces are also stretched across it.
    void setSkinFillHor(bool on) { m_skinFillHor = on; }
    void setSkinFillVer(bool on) { m_skinFillVer = on; }

protected:
    enum class Filter { Smooth, Nearest };

    /// Adds the pieces, all or none.
    virtual bool init(const UiThemeDef& theme, const std::string& key) = 0;
    virtual void reLayout() = 0;

    BasAreaSkin* addPiece(const std::string& frameName, Filter filter);
    bool isInited() const { return m_inited; }
    bool hasFrameSize() const { return m_frameSize.width > 0 && m_frameSize.height > 0; }
    bool skinFillHor() const { return m_skinFillHor; }
    bool skinFillVer() const { return m_skinFillVer; }

private:
    std::vector<BasAreaSkin*> m_pieces;
    engine::Size m_frameSize;
    bool m_inited = false;
    bool m_enabled = true;
    bool m_skinFillHor = false;
    bool m_skinFillVer = false;
};

}  // namespace uilib
