// A role's life and its end, as its parts see them: who it is, the hits that they deal it, and
// the stages of its death and of its leaving, which its kind may play its own way. Whether it
// lives is in its numbers, `BasRoleAttr`.
#pragma once

#include "data/NpcData.h"
#include "data/NpcKind.h"
#include "engine/base/Geometry.h"

class RoleLife {
public:
    virtual NpcKind kind() const = 0;
    virtual const NpcData& record() const = 0;

    // Hits

    /// A hit that cannot miss. Its kill is for the caller to credit.
    virtual void hurtSurely(int damage) = 0;
    /// Where the next wound shows, in the map.
    virtual void setHitPoint(engine::Point point) = 0;
    virtual void woundBody(int damage) = 0;
    virtual void creditKillIfDead() = 0;
    virtual void handleHitEffect() = 0;
    virtual void handleHitBloodEffect() = 0;
    virtual void playUmmm() = 0;

    // Deaths, in the order they play

    /// Ends what only the living do.
    virtual void onKilled() = 0;
    virtual void dieForBoat() = 0;
    /// Leaves a stump where the body was; false for a kind that has none.
    virtual bool changeToBodyPiece() = 0;
    /// Puts the role behind a water line at its lowest point.
    virtual void throwBody() = 0;
    virtual void onRotFinished() = 0;
    virtual void onDieFinished() = 0;
    /// The end of every role that ends by itself.
    virtual void onAnimFinished() = 0;
    virtual void leaveBattle() = 0;

    // The treasure

    virtual void setStolened() = 0;
    /// Shows the loot.
    virtual void addStolenGold() = 0;

protected:
    ~RoleLife() = default;
};
