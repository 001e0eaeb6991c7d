/*
 * Tracks the gates, stars and video counts. The highest gate is saved through the key table, the
 * stars and video counts by `load` and `save`. Both of these run up to the highest gate, so it has
 * to be restored before `load` is called.
 */
#include "data/Progress.h"

#include <ranges>

#include "core/Lookup.h"
#include "data/GateLoader.h"
#include "data/WeaponTable.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kGateFiles = 7;

std::string videoKey(const VideoUnlock& video) {
    return concat("video", video.counterKey);
}

/// The weapons that videos unlock.
auto videoRows() {
    // Callers dereference `row.video` unchecked, relying on this filter.
    return weapon::rows() |
           std::views::filter([](const WeaponRow& row) { return row.video.has_value(); });
}

std::string starKey(int gate) {
    return concat("gate", gate);
}

bool checkVideoWeapon(WeaponId id) {
    if (const WeaponRow* row = weapon::findRow(id); row && row->video) return true;
    logLine("addVideoTime:invalid weapon id=", id);
    return false;
}

int validStars(int stars) {
    // Anything outside 1 to 3 counts as no stars.
    return stars >= 1 && stars <= Progress::kMaxStars ? stars : 0;
}

}  // namespace

std::span<const SavedKey> Progress::savedKeys() {
    static const SavedKey kKeys[] = {
        {.key = "num",
         .field = &Progress::m_highestGate,
         .fallback = 1,
         .lowest = 1,
         .highest = kGateCount},
    };
    return kKeys;
}

void Progress::loadGateInfo() {
    for (int file = 1; file <= kGateFiles; ++file) {
        GateLoader::loadGates(concat("vorgle/gate/gate", file, ".xml"), m_gates);
    }
    int id = 0;
    // Ids run on across the files in loading order, so they match the list position plus one,
    // which `getGateInfo` relies on.
    for (GateInfo& gate : m_gates) gate.id = ++id;
}

void Progress::reloadGateInfo() {
    // Without this the files' gates would be appended to the old ones. It ends the life of every
    // `GateInfo` handed out before.
    m_gates.clear();
    loadGateInfo();
}

GateInfo* Progress::getGateInfo(int gate) {
    return elementAt(m_gates, gate - 1);
}

int Progress::getEndlessNum() {
    // Read once and kept; `getEndlessInfo` finds nothing until this has run.
    if (m_endlessGates.empty()) GateLoader::loadGates("vorgle/gate/endless.xml", m_endlessGates);
    return std::ssize(m_endlessGates);
}

GateInfo* Progress::getEndlessInfo(int index) {
    return elementAt(m_endlessGates, index);
}

void Progress::setCurrGateNum(int gate) {
    // A number outside 1 to 70 is ignored. A lower gate than the present one is accepted.
    if (gate >= 1 && gate <= kGateCount) m_highestGate = gate;
}

int Progress::getGateStar(int gate) const {
    const int* stars = findValue(m_stars, gate);
    return stars ? *stars : 0;
}

void Progress::setGateStar(int gate, int stars) {
    // An invalid count becomes 0 here and so never passes; 2 stars after 3 change nothing either.
    if (validStars(stars) <= getGateStar(gate)) return;
    m_stars[gate] = stars;
    // Told after the change, so a listener that asks for the gate's stars gets the new number.
    m_starListeners.notify(gate);
}

int Progress::getVideoTime(WeaponId id) const {
    // `at` needs the entry that `load` makes for each video weapon.
    return checkVideoWeapon(id) ? m_videoCounts.at(id) : 0;
}

void Progress::addVideoTime(WeaponId id) {
    if (checkVideoWeapon(id)) ++m_videoCounts[id];
}

void Progress::load(const Store& store) {
    for (int gate = 1; gate <= m_highestGate; ++gate) {
        // Written straight into the map, so loading does not notify the star listeners.
        m_stars[gate] = validStars(store.getInt(starKey(gate)));
    }
    for (const WeaponRow& row : videoRows()) {
        m_videoCounts[row.id] = readClamped(store, videoKey(*row.video));
    }
}

void Progress::save(Store& store) const {
    for (int gate = 1; gate <= m_highestGate; ++gate) {
        // Gates without stars are not written; a missing key reads back as none.
        if (const int stars = getGateStar(gate)) store.setInt(starKey(gate), stars);
    }
    for (const WeaponRow& row : videoRows()) {
        store.setInt(videoKey(*row.video), m_videoCounts.at(row.id));
    }
}
