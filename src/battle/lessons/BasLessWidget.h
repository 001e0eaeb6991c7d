// The overlay of a lesson. The bosun slides in at the left and gives tips, and glowing rings over
// the panel's buttons are the only things that can be tapped. When the lesson ends the battle goes
// on.
#pragma once

#include <functional>

#include "battle/hero/FatGuy.h"
#include "data/GameCoreStatus.h"
#include "dialogs/ModalDialog.h"

class GameBoard;
class GunActor;

class BasLessWidget : public ModalDialog {
protected:
    using Step = std::function<void()>;

    /// The lesson opens with this tip, and goes on with `teach` when it has been read.
    BasLessWidget(GameBoard& board, int openingTip);
    virtual void teach() = 0;

    GunActor& hero() const;
    void say(int tip);
    /// `next` follows so long after the tip has arrived.
    void say(int tip, float seconds, Step next);
    void clearTip() { m_fatGuy->clearLine(); }
    /// The tip that ends every lesson.
    void sayGoodbye(float seconds);

    // A highlight takes one tap, and is gone before `onTapped` runs.
    void highlightSlot(WeaponType slot, Step onTapped);
    /// Says the tip and highlights the slot, whose tap takes up the weapon before `next`.
    void teachSlot(int tip, WeaponType slot, WeaponId weapon, Step next);
    void highlightFire(Step onTapped);
    /// One that stays until the caller removes it.
    uilib::BasSpriteButton* addFireHighlight();

    GameBoard& m_gameBoard;

private:
    void onMoveInFinished() override;
    void keepTipsClearOfEnemies();
    uilib::BasSpriteButton* addHighlight(uilib::Place place, float buttonSide, float side);
    void takeOneTap(uilib::BasSpriteButton* highlight, Step onTapped);

    FatGuy* m_fatGuy;
    int m_openingTip;
};
