/*
 * Reads enemy records from XML into a map keyed by name, and finds them there by name or by kind.
 * Returned pointers point into the caller's map, so they last no longer than its records.
 */
#include "data/NpcData.h"

#include "core/Lookup.h"
#include "core/Xml.h"
#include "engine/base/Log.h"

using namespace engine;

const NpcData* findNpcData(const NpcDataMap& records, const std::string& name) {
    return findValue(records, name);
}

const NpcData* findNpcData(const NpcDataMap& records, NpcKind kind) {
    // Kind 16 is looked up as "npc16"; boats and boxes have no kind and are found by name only.
    return findNpcData(records, concat("npc", kind));
}

void NpcLoader::loadFile(const std::string& path, NpcDataMap& records) {
    const auto document = XmlDocument::fromFile(path, "NpcLoader::loadDoc null error");
    for (const XmlElement element : document.root().children("npc")) {
        const auto name = element.attribute("name");
        if (!name) {
            logLine(path, ": an npc without a name is skipped");
            continue;
        }
        NpcData record{*name};
        element.read("life", record.life);
        element.read("speed", record.speed);
        element.read("steal", record.steal);
        element.read("give", record.give);
        element.read("rspeed", record.rspeed);
        // `emplace` does nothing when the name is already there, which is what lets the first
        // record win.
        records.emplace(*name, record);
    }
}

NpcDataMap NpcLoader::loadGameRecords() {
    NpcDataMap records;
    loadFile("vorgle/npc/npcdata.xml", records);
    for (auto& [name, record] : records) {
        // With `steal` 50 and `give` 0 the enemy pays 50. `loadFile` itself leaves such a record
        // unchanged.
        if (record.give == 0) record.give = record.steal;
    }
    return records;
}
