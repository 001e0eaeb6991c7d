/*
 * Runs the first lesson as a chain in which each step starts the next from its callback: take up
 * the pistol, then the gun, fire twice, watch an aiming drag, hear the goodbye.
 */
#include "battle/lessons/Lesson1Widget.h"

#include "battle/BattleMap.h"
#include "battle/hero/GunActor.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

enum Tip { kGreeting = 50, kTapPistol, kTapGun, kFire, kDragToAim };

constexpr int kPracticeShots = 2;

Action dragToAndFro() {
    return sequence(moveBy(2, {200, 0}), moveBy(2, {-200, 0}));
}

}  // namespace

Lesson1Widget::Lesson1Widget(GameBoard& board) : BasLessWidget(board, kGreeting) {}

void Lesson1Widget::teach() {
    teachSlot(kTapPistol, WeaponType::Pistol, weapon::kTrustyFlint, [this] { teachGun(); });
}

void Lesson1Widget::teachGun() {
    teachSlot(kTapGun, WeaponType::Gun, weapon::kOldBarnacle,
              [this] { teachFiring(kPracticeShots); });
}

// A tap removes its highlight, so each shot gets a new one: 2, then 1, and 0 goes on to aiming.
void Lesson1Widget::teachFiring(int shotsLeft) {
    if (shotsLeft == 0) return teachAiming();
    say(kFire);
    highlightFire([this, shotsLeft] {
        hero().fireForLesson(false);
        teachFiring(shotsLeft - 1);
    });
}

void Lesson1Widget::teachAiming() {
    say(kDragToAim);
    // The bead and the finger run equal four-second drags, so they move together.
    hero().runOnSightBead(dragToAndFro());
    put(*this, Sprite::fromFrame("finger.png"), {250, 180})
        ->run(sequence(dragToAndFro(), call([this] { sayGoodbye(1); }), removeSelf()));
}
