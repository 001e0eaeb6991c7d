// All that an enemy knows of the battle it is in: where things are, and whom to tell of what it has
// done or suffered. The enemy manager stands behind it. Points are in map units unless a name says
// "world".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GateInfo.h"
#include "engine/scene/Node.h"

class BasMultiAnimRole;

class BattleField {
public:
    virtual GameType getGameType() const = 0;
    /// Null outside a battle.
    virtual const GateInfo* getCurrGate() const = 0;
    /// Null when there is no such record.
    virtual const NpcData* getNpcDataByName(const std::string& name) const = 0;
    /// A factor on the life of the kinds that ride a boat.
    virtual float getNpcHpRateByGate() const { return 1; }

    /// The map, and its child that holds the roles. The two share their coordinates.
    virtual engine::Node* getBoardBgNode() const = 0;
    virtual engine::Node* getBoardBatchNode() const = 0;
    /// The part of the map that the window shows.
    virtual engine::Rect getVisibleRect() const = 0;
    /// What lies over the map and hides it: the HUD, and the bars of a talk scene that is on or
    /// due.
    virtual std::vector<engine::Rect> getCoveredRects() const { return {}; }
    virtual engine::Point getBoatPosition() const = 0;
    /// The live pumpkin that a hunter at this point should go for.
    virtual std::optional<engine::Point> getSuitPumpKinPos(engine::Point hunter) const = 0;

    /// Null when the battle takes no such enemy now.
    virtual BasMultiAnimRole* addNpc(NpcKind kind) = 0;
    /// Forgets the role, be it enemy, boss or pumpkin, and calls its `clearAll`.
    virtual void removeNpc(BasMultiAnimRole* role) = 0;
    virtual void getBomb(const engine::Rect& area, int damage) = 0;

    virtual void stealTreasure(int amount, bool withSound) = 0;
    virtual void stealAllTreasure() = 0;
    virtual void blowupAllTreasure() = 0;

    virtual void addGameRecordKilled(NpcKind kind, int gold) = 0;
    virtual void addGameRecordHeadKilled(NpcKind kind, int gold) = 0;
    virtual void addGameRecordBombKilled(NpcKind kind, int gold) = 0;
    virtual void addGameRecordBurnKilled(NpcKind kind, int gold) = 0;
    virtual void addGameRecordFreeze() = 0;
    virtual void addGameRecordRoundGold(int gold) = 0;
    virtual void addBossDiamond(int count) = 0;
    virtual void addEvilDiamod(int count) = 0;

    virtual void addShootEffect(engine::Point point) = 0;
    virtual void addHeadExplode(engine::Point world) = 0;
    virtual void addBodyExplode(engine::Point world) = 0;
    virtual void addScreenBlood(engine::Point world) = 0;
    virtual void addGoldStarFromWorldPos(engine::Point world) = 0;
    virtual void shakeBoard(int strength) = 0;

protected:
    ~BattleField() = default;
};
