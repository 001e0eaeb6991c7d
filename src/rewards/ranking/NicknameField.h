// The name tag on which the player types a nickname, centred on its position. A tap on it opens the
// keyboard; Return or a tap elsewhere closes it.
#pragma once

#include "engine/drawing/Sprite.h"
#include "rewards/ranking/KeyboardAwareLayer.h"

class NicknameField : public KeyboardAwareLayer {
public:
    NicknameField();

    /// False while it is empty or shows its prompt.
    bool hasName() const;
    /// Puts the prompt in place of a rejected name.
    void setInvalidText();

private:
    /// The width that the words have on the tag.
    float room() const;
    engine::Rect fieldBox() const override { return m_tag->worldBox(); }
    void onFieldTapped(bool inside) override;
    void update(float seconds) override;

    engine::Sprite* m_tag;
};
