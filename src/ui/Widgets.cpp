#include "ui/Widgets.h"

#include "core/Resources.h"

using namespace engine;

namespace uilib {

BasNodeDelegateWidget* wrap(Node* node) {
    return make<BasNodeDelegateWidget>(node);
}

BasNodeDelegateWidget* wrap(Node* node, float scale) {
    return make<BasNodeDelegateWidget>(node, scale);
}

BasNodeDelegateWidget* picture(const std::string& frameName, float scale) {
    return wrap(Sprite::fromFrame(frameName), scale);
}

BasNodeDelegateWidget* filePicture(const std::string& path, float scale) {
    return wrap(Sprite::fromFile(path), scale);
}

BasNodeDelegateWidget* themedPicture(const std::string& key, float scale) {
    return wrap(themeSprite(key), scale);
}

BasSpriteButton* nodeButton(Node* face, ClickCB onClick, float scale) {
    auto* button = make<BasSpriteButton>();
    button->setButtonInfo(face, scale);
    button->setClickCB(std::move(onClick));
    return button;
}

BasSpriteButton* pictureButton(const std::string& frameName, ClickCB onClick, float scale) {
    return nodeButton(Sprite::fromFrame(frameName), std::move(onClick), scale);
}

BasSpriteButton* themedButton(const std::string& key, ClickCB onClick, float scale) {
    return nodeButton(themeSprite(key), std::move(onClick), scale);
}

}  // namespace uilib
