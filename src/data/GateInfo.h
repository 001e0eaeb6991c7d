// One gate, which is a level of the game: its place on the map, its rules and its waves, and while
// it is played the running wave and the treasure.
#pragma once

#include <vector>

#include "data/GameCoreStatus.h"
#include "data/NpcData.h"
#include "data/NpcGenInfo.h"
#include "engine/base/Geometry.h"

struct GateInfo {
    using BonusType = ::BonusType;

    /// Restarts every wave.
    void resume();
    void resumeWithRate(float rate);
    /// The enemies still to come. Once the last wave's time is over, what that wave has left.
    int getLeftNpcNum() const;
    int getSumNpcNum() const;
    int getSumGiveGold(const NpcDataMap& records) const;
    bool hasFog() const { return mapeffect == 1; }

    /// From 1 in the story; 0 for an endless gate.
    int id = 0;
    /// The button and the boat's way to it, in the map picture with y running down.
    engine::Point pos;
    std::vector<engine::Point> path;

    GameType type = GameType::DefendTreasure;
    /// The count that the game type asks for.
    int typenum = 0;
    bool boss = false;
    int mapeffect = 0;
    /// A factor on the enemies' speed.
    float srate = 1;
    std::vector<NpcGenInfo> waves;
    /// Seconds, wave by wave.
    std::vector<int> durations;

    int currentWave = 0;
    int total = 0;
    int treasureMax = 0;
    float treasure = 0;
};
