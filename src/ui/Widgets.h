// The one header a screen needs: the widgets that screens are built from, and a short way to make
// each.
//
//     board->addChild(themedPicture("soundtxt"), Place().left(150).vertical(0.4f));
//     board->addChild(pictureButton("nextbutton.png", {this, &Dialog::onGoClicked}, 1.1f),
//                     Place().horizontal(0.8f).bottom(30));
#pragma once

#include <string>

#include "ui/BasWidget.h"
#include "ui/widgets/BasSpriteButton.h"
#include "ui/widgets/NodeWrappers.h"

namespace uilib {

/// Takes the node's unscaled size, and leaves its scale alone.
BasNodeDelegateWidget* wrap(engine::Node* node);
BasNodeDelegateWidget* wrap(engine::Node* node, float scale);
BasNodeDelegateWidget* picture(const std::string& frameName, float scale = 1);
BasNodeDelegateWidget* filePicture(const std::string& path, float scale = 1);
/// The frame that the current theme names for the key.
BasNodeDelegateWidget* themedPicture(const std::string& key, float scale = 1);

BasSpriteButton* nodeButton(engine::Node* face, ClickCB onClick, float scale = 1);
BasSpriteButton* pictureButton(const std::string& frameName, ClickCB onClick, float scale = 1);
BasSpriteButton* themedButton(const std::string& key, ClickCB onClick, float scale = 1);

}  // namespace uilib
