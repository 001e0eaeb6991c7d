// What floats until it goes off: mines, which wait for an enemy, and ticking charges, which hit the
// whole sea and leave it exploding for six seconds.
#pragma once

#include <vector>

#include "battle/hero/BattlePart.h"

class Blasts;
class Weather;

class Charges : public BattlePart {
public:
    Charges(GameBoard& board, Blasts& blasts, Weather& weather)
        : BattlePart(board), m_blasts(blasts), m_weather(weather) {}

    void layMine(engine::Point point);
    void layCharge(engine::Point point, float scale = 1);

private:
    void reset() override;
    void checkFloatBomb();
    void blowUpCharge(engine::Node& charge);
    void startAfterBlasts();

    Blasts& m_blasts;
    Weather& m_weather;
    std::vector<engine::Weak<engine::Node>> m_mines;
    int m_tickingCharges = 0;
    int m_afterBlastSeconds = 0;
};
