/*
 * Lends a gun through a box that the player shoots open: the fire highlight starts fire on touch
 * and ends it on release, a timer watches for the assist weapon, and its arrival leads to the slot
 * highlight and the goodbye.
 */
#include "battle/lessons/Lesson4Widget.h"

#include "battle/hero/GunActor.h"
#include "data/GateMgr.h"

using namespace engine;

namespace {

enum Tip { kAboutBoxes = 60, kShootBox, kTapAssist };

constexpr Point kBoxPlace{550, 225};

// The first of the three that is still locked, in this order; once all three are unlocked, the
// Lava Dragon without a check.
WeaponId gunToLend() {
    for (const WeaponId id : {weapon::kBigTuba, weapon::kPineapplePopper, weapon::kSwordfish}) {
        if (!arsenal().isWeaponUnlock(id)) return id;
    }
    return weapon::kLavaDragon;
}

}  // namespace

Lesson4Widget::Lesson4Widget(GameBoard& board) : BasLessWidget(board, kAboutBoxes) {}

void Lesson4Widget::teach() {
    say(kShootBox);
    addLess4Weapon();
    uilib::BasSpriteButton* trigger = addFireHighlight();
    trigger->setTouchInCB({this, [this] {
                               hero().setSightBeadPostion(kBoxPlace);
                               hero().fireForLesson(true);
                           }});
    trigger->setTouchOutCB({this, [this] { hero().userFingerRelease(); }});

    schedule("checkBonusWeapon", {.interval = 1}, [this, trigger] {
        if (!arsenal().getAssistWeapon()) return;
        // Stopped first, so that the next step is taught once.
        unschedule("checkBonusWeapon");
        trigger->removeFromParent();
        // The finger may still be down when its trigger goes, so the release is given here.
        hero().userFingerRelease();
        teachAssistWeapon();
    });
}

void Lesson4Widget::addLess4Weapon() {
    hero().setSightBeadPostion(kBoxPlace);
    hero().addFloatBoxAt(BonusType::Weapon, gunToLend(), kBoxPlace);
}

void Lesson4Widget::teachAssistWeapon() {
    say(kTapAssist);
    highlightSlot(WeaponType::Assist, [this] {
        hero().changeCurrWeapon(WeaponType::Assist, arsenal().assistWeaponId);
        sayGoodbye(1);
    });
}
