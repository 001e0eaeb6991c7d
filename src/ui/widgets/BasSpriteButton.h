// The game's button: any engine node, usually a sprite, as its face.
#pragma once

#include "ui/widgets/PushButton.h"

namespace uilib {

class BasSpriteButton : public PushButton {
public:
    /// The button is as large as the face at this scale.
    void setButtonInfo(engine::Node* face, float scale);
    /// The face is stretched to the size; 0 x 0 leaves it as it is.
    void setButtonInfo(engine::Node* face, engine::Size size = {});

    engine::Node* face() const { return m_face; }
    engine::Size buttonSize() const { return m_buttonSize; }

private:
    engine::Node* m_face = nullptr;
    engine::Size m_buttonSize;
};

}  // namespace uilib
