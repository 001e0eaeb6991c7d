// The widget library's window onto the resource registry.
#pragma once

#include <string>

#include "core/UiResMgr.h"

namespace uilib {

class ThemeMgr {
public:
    static ThemeMgr* getInstance();

    /// The current theme; null when there is none.
    UiThemeDef* getThemeByName() const;
    /// Null unless the animation has been built already: this never loads one.
    BasAnimSprite* getAnimSpriteByName(const std::string& name) const;
};

}  // namespace uilib
