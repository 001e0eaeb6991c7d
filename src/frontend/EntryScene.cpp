/*
 * Holds one screen at a time, from the optional splash through the title to the menu, clearing the
 * old one before adding the next.
 */
#include "frontend/EntryScene.h"

#include "core/Resources.h"
#include "core/SysHelper.h"
#include "engine/action/Actions.h"
#include "frontend/EntryLayer.h"
#include "frontend/VsLayer.h"

using namespace engine;

EntryScene::EntryScene() {
    SysHelper::isInQuorvel() ? showEditionSplash() : showTitle();
}

void EntryScene::showEditionSplash() {
    Sprite* splash = addChild(Sprite::fromFile("tovik.png"));
    const Size size = splash->contentSize();
    // The smaller ratio keeps the whole picture in view: 1000 by 500 in a view of 800 by 600 gets
    // 0.8, not 1.2.
    splash->setScale(std::min(viewSize().width / size.width, viewSize().height / size.height));
    splash->setPosition(viewSize().center());
    splash->run(sequence(delay(2), fadeOut(0.2f), call([this] { showTitle(); })));
}

void EntryScene::showTitle() {
    removeAllChildren();
    addChild(make<VsLayer>(CallBackDef<>{this, &EntryScene::intoEntryLayer}));
}

void EntryScene::intoEntryLayer() {
    removeAllChildren();
    releaseUnusedPictures();
    addChild(make<EntryLayer>());
}
