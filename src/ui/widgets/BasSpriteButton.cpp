#include "ui/widgets/BasSpriteButton.h"

#include "ui/layout/Stretch.h"

using namespace engine;

namespace uilib {

void BasSpriteButton::setButtonInfo(Node* face, float scale) {
    face->setScale(scale);
    setFace(face, face->contentSize() * scale);
}

void BasSpriteButton::setButtonInfo(Node* face, Size size) {
    setFace(face, fitTo(*face, size));
}

void BasSpriteButton::setFace(Node* face, Size size) {
    m_face = addChild(face);
    m_buttonSize = size;
    setNaturalSize(size);
    pin(*face, anchor::kCenter, size);
}

}  // namespace uilib
