// The fourth lesson: shooting a weapon box open, and taking the gun that it lends.
#pragma once

#include "battle/lessons/BasLessWidget.h"

class Lesson4Widget : public BasLessWidget {
public:
    explicit Lesson4Widget(GameBoard& board);

private:
    void teach() override;
    void addLess4Weapon();
    void teachAssistWeapon();
};
