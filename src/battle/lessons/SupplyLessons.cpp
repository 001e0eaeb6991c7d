/*
 * Both lessons hand their opening tip to the base constructor, point at one weapon slot in
 * `teach`, and end through `sayGoodbye` in a callback. The help lesson also switches the hero's
 * weapon itself, half a second after its callback clears the tip.
 */
#include "battle/lessons/SupplyLessons.h"

#include "battle/hero/GunActor.h"

namespace {

// The ids run on from 56, so kTapBomb is 57, kAboutHelp 58 and kTapHelp 59; a new entry in between
// would shift those after it.
enum Tip { kAboutBombs = 56, kTapBomb, kAboutHelp, kTapHelp };

constexpr float kGoodbyeSeconds = 1.5f;

}  // namespace

Lesson2Widget::Lesson2Widget(GameBoard& board) : BasLessWidget(board, kAboutBombs) {}

void Lesson2Widget::teach() {
    teachSlot(kTapBomb, WeaponType::Bomb, weapon::kCocoBoom,
              [this] { sayGoodbye(kGoodbyeSeconds); });
}

Lesson3Widget::Lesson3Widget(GameBoard& board) : BasLessWidget(board, kAboutHelp) {}

void Lesson3Widget::teach() {
    say(kTapHelp);
    highlightSlot(WeaponType::Help, [this] {
        clearTip();
        scheduleOnce("help", 0.5f, [this] { onTriggerHelp(); });
    });
}

void Lesson3Widget::onTriggerHelp() {
    hero().changeCurrWeapon(WeaponType::Help, weapon::kPelicanPost);
    sayGoodbye(kGoodbyeSeconds);
}
