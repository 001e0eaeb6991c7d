// The numbers of each enemy kind, boat and bonus box, by the name that the enemy data file gives
// them: "npc1" to "npc21", "boat", "boat1" to "boat3", "box1" and "box2".
#pragma once

#include <map>
#include <string>

#include "data/NpcKind.h"

struct NpcData {
    std::string name;
    int life = 0;
    int speed = 0;
    /// The treasure it takes, and the gold that its death pays.
    int steal = 0;
    int give = 0;
    /// A factor on its speed when it makes off with its loot.
    float rspeed = 1;
};

using NpcDataMap = std::map<std::string, NpcData>;

/// Null when there is no such record.
const NpcData* findNpcData(const NpcDataMap& records, const std::string& name);
const NpcData* findNpcData(const NpcDataMap& records, NpcKind kind);

struct NpcLoader {
    /// The first record of a name stays; one without a name is skipped.
    static void loadFile(const std::string& path, NpcDataMap& records);
    /// The game's own file, with `give` set to `steal` wherever the file leaves it at 0.
    static NpcDataMap loadGameRecords();
};
