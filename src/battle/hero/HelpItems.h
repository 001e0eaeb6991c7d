// The help items: what choosing one costs, the half minute that must pass before the next, and the
// helper that its row in the weapon table calls. Only one is at work at a time.
#pragma once

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"

class AirRaid;
class Swimmer;

class HelpItems : public BattlePart {
public:
    explicit HelpItems(GameBoard& board);

    /// Calls it, or offers more when there is none.
    void choose(WeaponId id);

private:
    void reset() override { clearHelp(); }
    void triggerHelp(WeaponId id);
    void clearHelp();
    void startCooldown();
    void showHelpNoTimeInfo();

    Swimmer* m_swimmer;
    AirRaid* m_airRaid;
    /// There, if faded, for as long as the cooldown lasts.
    engine::Weak<engine::Node> m_waitNotice;
};
