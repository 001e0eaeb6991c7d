/*
 * Turns a gate file into `GateInfo` values, from the gate down to its waves and their enemies.
 * Damaged numbers are logged and replaced by harmless ones where a check exists, so that one bad
 * entry does not cost the whole gate. The fields that belong to play, such as `total` and
 * `treasure`, keep their defaults here; `GateInfo::resume` works out the total.
 */
#include "data/GateLoader.h"

#include <algorithm>

#include "core/Xml.h"
#include "data/GameTypeTable.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

/// Ours send at most some fifty of a kind in a wave, each wave within two minutes. Far more only
/// damage explains: thousands on the water at once would crawl, and a wave of hours would keep
/// the gate from ever ending.
constexpr int kMostOfAKind = 250;
constexpr int kLongestWave = 600;

// The limit itself is still allowed: 250 of a kind passes, while 251 becomes 0 rather than being
// cut to 250. Only the upper end is checked here.
int plausibleOrZero(int number, int most, const char* what) {
    if (number <= most) return number;
    logLine("A gate cannot have ", what, " of ", number, "; using 0");
    return 0;
}

Point readPoint(XmlElement element) {
    return {dataFloat(element.attribute("x").value_or("")),
            dataFloat(element.attribute("y").value_or(""))};
}

// Converts the numbers without checking that they name a value of the enum, so users of the lists
// must cope with unknown ones.
template <class Enum>
std::vector<Enum> readEnumList(XmlElement element, const char* name) {
    std::vector<int> numbers;
    element.read(name, numbers);
    std::vector<Enum> values;
    for (const int number : numbers) values.push_back(Enum{number});
    return values;
}

GameType readGameType(XmlElement element) {
    int number = 0;
    element.read("type", number);
    const GameType type{number};
    // The table decides which types exist, so a gate from a file always has a row of its own
    // there.
    if (gameTypes::findRow(type)) return type;
    logLine("GateLoader::loadGate,there is no game type ", number);
    return GameType::DefendTreasure;
}

NpcGenInfo loadNpcGen(XmlElement element) {
    NpcGenInfo wave;
    for (const XmlElement npc : element.children("npc")) {
        if (const auto kind = npc.attribute("type")) {
            // A count of -3 passes the upper check and is raised to 0 here, and 300 is already 0
            // by then. The kind still enters the pool with a count of 0.
            const int count = std::max(
                0, plausibleOrZero(dataInt(npc.text().value_or("")), kMostOfAKind, "a count"));
            wave.pool.push_back({NpcKind{dataInt(*kind)}, count});
        } else {
            logLine("GateLoader::loadNpcGen,an npc without a type is skipped");
        }
    }
    wave.spec = readEnumList<NpcKind>(element, "npcspec");
    element.read("tip", wave.tips);
    // The id is read as a plain int, starting from the wave's own default, and then converted
    // back.
    int bon1 = static_cast<int>(wave.bon1);
    element.read("bon1", bon1);
    wave.bon1 = WeaponId{bon1};
    element.read("bontime", wave.bontime);
    element.read("bonrate", wave.bonrate);
    wave.bontype = readEnumList<BonusType>(element, "bontype");
    return wave;
}

GateInfo loadGate(XmlElement element) {
    GateInfo gate;
    // If there are several positions, the last one wins, whereas the path below collects all its
    // points in file order.
    for (const XmlElement pos : element.children("pos")) gate.pos = readPoint(pos);
    for (const XmlElement path : element.children("pathpos")) {
        for (const XmlElement pos : path.children("pos")) gate.path.push_back(readPoint(pos));
    }
    for (const XmlElement seconds : element.children("s1")) {
        const int duration = dataInt(seconds.text().value_or(""));
        // An implausible duration is still added, as 0, because the list is matched to the waves
        // by position and skipping one would shift the rest.
        gate.durations.push_back(plausibleOrZero(duration, kLongestWave, "a wave"));
    }
    for (const XmlElement wave : element.children("npcgen")) gate.waves.push_back(loadNpcGen(wave));
    gate.type = readGameType(element);
    element.read("typenum", gate.typenum);
    element.read("mapeffect", gate.mapeffect);
    element.read("boss", gate.boss);
    element.read("srate", gate.srate);
    return gate;
}

}  // namespace

// Gates already in the list stay in front, so several files can be read into one list in turn.
void GateLoader::loadGates(const std::string& path, std::vector<GateInfo>& gates) {
    const auto document = XmlDocument::fromFile(path, "GateLoader::load null error");
    for (const XmlElement gate : document.root().children("gate")) gates.push_back(loadGate(gate));
}
