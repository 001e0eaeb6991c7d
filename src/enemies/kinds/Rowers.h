// The plain enemies: three Vorgles in rowing boats that can be sunk under them. Their heads are
// holed below half life, and a kill through the body leaves a stump.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class BasRowerRole : public BasMultiAnimRole {
public:
    void initById(NpcKind kind) override;
    void addStolenGold() override;

protected:
    /// Where the parts sit.
    struct Layout {
        engine::Point spray;
        engine::Point head;
        engine::Point body;
        engine::Point gold;
        /// The head is drawn over the body, not tucked behind it.
        bool headInFront = false;
    };

    BasRowerRole(BattleField& field, const RoleTraits& traits, const Layout& layout)
        : BasMultiAnimRole(field, traits), m_layout(layout) {}

private:
    bool changeToBodyPiece() override;

    Layout m_layout;
};

class Npc1AnimRole : public BasRowerRole {
public:
    explicit Npc1AnimRole(BattleField& field);
};

/// Wears a keg for a helmet, which takes the sting out of head shots.
class Npc2AnimRole : public BasRowerRole {
public:
    explicit Npc2AnimRole(BattleField& field);

    void addStolenGold() override;

private:
    engine::Point getBurnFirePositon() const override { return {80, 26}; }
};

class Npc3AnimRole : public BasRowerRole {
public:
    explicit Npc3AnimRole(BattleField& field);
};
