// The two help gods of a battle: the player's choice, as far as the gate has no other in mind.
#pragma once

#include <vector>

#include "battle/gods/BasHelpSprite.h"
#include "battle/hero/BattlePart.h"
#include "data/GameCoreStatus.h"
#include "data/HelpSpriteInfo.h"

class GodAttacks;

class HelpGods : public BattlePart {
public:
    HelpGods(GameBoard& board, GodAttacks& attacks) : BattlePart(board), m_attacks(attacks) {}

    /// Some gates lend a god, to show it off; no whirlwind may come near the pumpkins.
    static HelpSpriteInfo::Slots godsFor(HelpSpriteInfo::Slots chosen, int gateId, GameType type);

    void addHelpSprite();
    void updateHelp(float seconds);
    std::vector<engine::Rect> figureBoxes() const;

private:
    void reset() override { m_gods.clear(); }
    float nextSeatX() const;

    GodAttacks& m_attacks;
    std::vector<BasHelpSprite*> m_gods;
};
