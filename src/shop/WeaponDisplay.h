// A weapon on show on a dialog's board: its icon under a glow in a big frame, with property bars
// that fill up shortly after the dialog opens.
#pragma once

#include "data/WeaponId.h"
#include "dialogs/HangingBoard.h"

class WeaponDisplay : public uilib::BasWidget {
public:
    /// Joins the board, centred and that far above its bottom edge.
    WeaponDisplay(HangingBoard* board, WeaponId id, float bottom, uilib::ClickCB onClick = nullptr);

    /// The weapon's name, centred on the board at the height that the place gives.
    void addName(uilib::Place place, float scale);
    /// Large, and just above the frame.
    void addName() { addName(uilib::Place().above(this, 25), 1.5f); }
    /// A case taller above the frame, where the name leaves room for it, so that the weapon's
    /// picture has the upper half of the case to itself.
    void heightenCase();

private:
    void addCase();
    void standCase();
    void addIcon();
    void createWeaponPropPanel();

    WeaponId m_id;
    uilib::BasSpriteButton* m_frame;
    engine::Sprite* m_case = nullptr;
};
