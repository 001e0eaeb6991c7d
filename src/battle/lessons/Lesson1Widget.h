// The first lesson: changing between pistol and gun, firing, and aiming by a drag.
#pragma once

#include "battle/lessons/BasLessWidget.h"

class Lesson1Widget : public BasLessWidget {
public:
    explicit Lesson1Widget(GameBoard& board);

private:
    void teach() override;
    void teachGun();
    void teachFiring(int shotsLeft);
    void teachAiming();
};
