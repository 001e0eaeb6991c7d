// The readers of the four weapon files. Each adds its records to a table by resource id, where the
// first record of an id stays; a record without an id is skipped.
#pragma once

#include <map>
#include <string>

#include "data/ItemDef.h"

struct WeaponLoader {
    static void loadFile(const std::string& path, std::map<ResourceId, WeaponDef>& guns);
};

struct BombLoader {
    static void loadFile(const std::string& path, std::map<ResourceId, BombDef>& bombs);
};

struct HelpLoader {
    static void loadFile(const std::string& path, std::map<ResourceId, HelpDef>& helpItems);
};
