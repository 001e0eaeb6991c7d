// How a battle ends: the check that applies each game type's rules, the counting of the treasure
// and the victory page after a win, and after a defeat the show, the revive and the offer of a
// weapon.
#pragma once

#include <string>

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"
#include "dialogs/CloseCode.h"

class BattleResult : public BattlePart {
public:
    using BattlePart::BattlePart;

    void startCheckResult();
    // On a paused board these show nothing; the check finds the loss once the board runs.
    void showLostAllTreasureInfo();
    void showBlowupAllTreasure();

private:
    enum class Verdict { Open, Won, Lost };

    Verdict judge() const;
    void checkGameResult();
    bool startClosingTalk();

    void showReadyWonInfo();
    void countEndGold();
    void showWonPage();
    void closeWonPageWithType(CloseCode exit);

    void showDefeat(const std::string& stem, bool throttled);
    void onFailTextFinished();
    void closeReiveWidgetWithType(CloseCode code);
    void showSuggestWeaponDialog(bool withDoor);
    void onSuggestWeaponClosed(WeaponId id);
    void leaveBehindDoor(bool bought);
    void leave(bool bought);

    int m_endGold = 0;
    engine::Weak<engine::Node> m_lostShade;
    /// Once for each launch of the game.
    bool m_closingTalkShown = false;
};
