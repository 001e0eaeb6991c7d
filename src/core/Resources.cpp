/*
 * Wraps the UiResMgr singleton and the engine's sprite makers, so that screens can ask for things
 * by short names. Picture helpers first turn a key or stem into a picture name and then meet in
 * `pictureSprite`; the animation helpers all start from `animSprite`. The language is read anew at
 * each call, so a change affects only what is made afterwards.
 */
#include "core/Resources.h"

#include "core/UiResMgr.h"
#include "engine/drawing/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

bool isChinese() {
    return UiResMgr::getInstance()->getLangDef()->getLangName() == LangDef::kChinese;
}

std::string localizedPicture(const std::string& stem) {
    return stem + (isChinese() ? ".png" : "_en.png");
}

const std::string& langString(int id) {
    return UiResMgr::getInstance()->getLangDef()->getStringById(id);
}

std::string themeImage(const std::string& key) {
    // An unknown key becomes an empty name, which `pictureSprite` turns into a blank sprite.
    return UiResMgr::getInstance()->getUiThemeMgr()->getImageName(key).value_or("");
}

Sprite* pictureSprite(const std::string& name) {
    // Whoever came up with no name has reported it.
    if (name.empty()) return make<Sprite>();
    return name.find('/') == name.npos ? Sprite::fromFrame(name) : Sprite::fromFile(name);
}

Sprite* themeSprite(const std::string& key) {
    return pictureSprite(themeImage(key));
}

Sprite* localizedSprite(const std::string& stem) {
    return pictureSprite(localizedPicture(stem));
}

void releaseUnusedPictures() {
    // A removed node that is not yet freed still holds its texture, so a sweep done at once would
    // pass over it.
    director().runAfterFreeing([] { textures().removeUnused(); });
}

BasAnimSprite* animSprite(const std::string& name) {
    BasAnimSprite* sprite = UiResMgr::getInstance()->getAnimSpriteByName(name);
    // A sprite without a picture replaces null, so the two helpers below can start it unchecked.
    return sprite ? sprite : make<BasAnimSprite>(name, "");
}

BasAnimSprite* loopingSprite(const std::string& name) {
    BasAnimSprite* sprite = animSprite(name);
    sprite->playInLoop(kForever);
    return sprite;
}

BasAnimSprite* oneShotSprite(const std::string& name) {
    BasAnimSprite* sprite = animSprite(name);
    // The sprite removes itself at the end, so a caller should not keep a plain pointer to it
    // beyond the play.
    sprite->playOnceAndRemove();
    return sprite;
}
