/*
 * Forwards theme and animation lookups to `UiResMgr` and holds no state of its own.
 */
#include "core/ThemeMgr.h"

#include "engine/base/Log.h"

using namespace engine;

namespace uilib {

ThemeMgr* ThemeMgr::getInstance() {
    return &instance<ThemeMgr>();
}

UiThemeDef* ThemeMgr::getThemeByName() const {
    return UiResMgr::getInstance()->getUiThemeMgr()->getTheme();
}

BasAnimSprite* ThemeMgr::getAnimSpriteByName(const std::string& name) const {
    // Sprites come only from finished animations; one merely registered ends up noted as missing.
    if (const auto firstFrame = UiResMgr::getInstance()->getFrameSpriteFirstFrame(name)) {
        return make<BasAnimSprite>(name, *firstFrame);
    }
    noteMissing("animation", name);
    return nullptr;
}

}  // namespace uilib
