// The help items: what choosing one costs, the half minute that must pass before the next, and the
// helper that its row in the weapon table calls. Only one is at work at a time.
#pragma once

#include <optional>
#include <string>

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"
#include "engine/drawing/Panes.h"

class AirRaid;
class BattleDialogs;
class Blasts;
class Charges;
class Fires;
class KillEffects;
class Notices;
class Swimmer;
class Weather;

class HelpItems : public BattlePart {
public:
    HelpItems(GameBoard& board, Notices& notices, Weather& weather, Blasts& blasts, Fires& fires,
              Charges& charges, BattleDialogs& dialogs, KillEffects& killEffects);

    /// Calls it, or offers more when there is none.
    void choose(WeaponId id);
    /// Around what shows of the turtle while he is at work, in the world.
    std::optional<engine::Rect> turtleBox() const;
    /// The close outlines round the ink of what shows of him, in the world.
    std::vector<engine::panes::Pane> turtleInk() const;

private:
    void reset() override { clearHelp(); }
    void triggerHelp(WeaponId id);
    void clearHelp();
    void startCooldown();
    /// A notice in the middle of the view, its words on their pill.
    engine::Node* putNotice(const std::string& key);
    void layPill(engine::Node& notice) const;
    void letBossesShowThrough(engine::Node& notice) const;
    void showHelpNoTimeInfo();
    /// Shows a notice whole that holds and then fades out, and gone at the end when `goes`.
    void showNotice(engine::Node& notice, float hold, float fade, bool goes);
    bool onTheTurtle(const engine::Node& notice) const;

    Notices& m_notices;
    BattleDialogs& m_dialogs;
    KillEffects& m_killEffects;
    Swimmer* m_swimmer;
    AirRaid* m_airRaid;
    /// There, if faded, for as long as the cooldown lasts.
    engine::Weak<engine::Node> m_waitNotice;
};
