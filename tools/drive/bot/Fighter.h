// A bot that plays one battle as a person would: it looks a dozen times a second, acts on what it
// saw a moment ago, and does everything by touch. It follows lessons and declines offers.
#pragma once

#include "drive/bot/Tactics.h"
#include "drive/bot/Thumbs.h"

namespace drive {

class Fighter {
public:
    Fighter(Player& player, const Skill& skill);

    /// Plays until the victory page or the words of defeat show. Throws `Failure` when neither
    /// does within a quarter of an hour.
    Outcome fight();
    /// The same, but it lets go after that long, with the outcome still open.
    Outcome fightFor(double seconds);

private:
    void answerPrompt(const Glance& now);
    void play(const Glance& now);
    void takeUpBestFirearm(const Tactics& tactics, const Glance& now);
    void spendSupplies(const Tactics& tactics, const Glance& now);
    bool tapSupply(const Glance& now, WeaponRange kind);
    /// One step's work.
    void shoot(const Track& target, const Glance& now);

    Player& m_player;
    Skill m_skill;
    Tracker m_tracker;
    Thumbs m_thumbs;

    int m_targetId = 0;
    WeaponId m_inHand = weapon::kNone;
    WeaponId m_dry = weapon::kNone;
    float m_rhythm = 0;
    std::optional<engine::Point> m_prompt;
    double m_promptSince = 0;
    double m_nextSwap = 0;
    double m_nextBomb = 0;
    double m_nextHelp = 0;
};

}  // namespace drive
