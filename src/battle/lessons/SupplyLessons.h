// The second and third lessons, each of one tap: a bomb, and a help item.
#pragma once

#include "battle/lessons/BasLessWidget.h"

class Lesson2Widget : public BasLessWidget {
public:
    explicit Lesson2Widget(GameBoard& board);

private:
    void teach() override;
};

class Lesson3Widget : public BasLessWidget {
public:
    explicit Lesson3Widget(GameBoard& board);

private:
    void teach() override;
    void onTriggerHelp();
};
