/*
 * Remembers the face and the size that holdCentred returns, whether the button is sized by scale
 * or by size.
 */
#include "ui/widgets/BasSpriteButton.h"

using namespace engine;

namespace uilib {

void BasSpriteButton::setButtonInfo(Node* face, float scale) {
    m_face = face;
    m_buttonSize = holdCentred(face, scale);
}

void BasSpriteButton::setButtonInfo(Node* face, Size size) {
    m_face = face;
    m_buttonSize = holdCentred(face, size);
}

}  // namespace uilib
