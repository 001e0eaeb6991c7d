// The tutorial of the first four gates: each gate's starter gift, the loadout and the enemies that
// its lesson needs, and the opening of that lesson over a paused battle.
#pragma once

#include "battle/hero/BattlePart.h"
#include "data/NpcKind.h"
#include "rewards/NewSendWidget.h"

class Lessons : public BattlePart {
public:
    using BattlePart::BattlePart;

    /// Starts the board's gate. A gate without a lesson just starts.
    void showLessonByGateNum();
    bool isTeachingBoxes() const { return m_boxLesson; }

private:
    /// Goes straight on when the player has the gift's first weapon.
    void giveOnce(StarterGift gift, WeaponId firstWeapon, void (Lessons::*next)());
    void onSend1Closed();
    void onSend2Closed();
    void onSend3Closed();
    void startGate4();

    void startBattle();
    /// `word` is the number of its taunt, 0 for none.
    void addExtra(NpcKind kind, engine::Point place, int word = 0);
    template <class Lesson>
    Lesson* open();

    engine::Weak<engine::Node> m_boxLesson;
};
