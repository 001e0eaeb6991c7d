/*
 * Keeps each help god's level and the two battle slots, and moves them to and from the store.
 * Levels are indexed by `GodKind`, while the slots hold the kinds themselves, with `None` marking
 * a free one. Loading repairs what is out of range, so a level stays within 0 to the maximum and a
 * slot holds a known god or nothing.
 */
#include "data/HelpSpriteInfo.h"

#include <algorithm>

#include "core/UserDataMgr.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr char kFirstSlotKey[] = "hs1";
constexpr char kSecondSlotKey[] = "hs2";
constexpr int kEmptySlot = static_cast<int>(GodKind::None);

std::string levelKey(GodKind god) {
    return concat("hp_", god);
}

GodKind readSlot(const Store& store, const char* key) {
    const int stored = store.getInt(key, kEmptySlot);
    // Accepts -1 to 4, that is `None` or one of the five gods; a stored 5 is logged and read as an
    // empty slot.
    if (stored >= kEmptySlot && stored < std::ssize(kGodKinds)) return GodKind{stored};
    logRepairedValue(key, stored, kEmptySlot);
    return GodKind::None;
}

}  // namespace

HelpSpriteInfo* HelpSpriteInfo::getInstance() {
    return &instance<HelpSpriteInfo>();
}

int HelpSpriteInfo::getSpriteLevel(GodKind god) const {
    return m_levels.at(static_cast<int>(god));
}

void HelpSpriteInfo::setSpriteLevel(GodKind god, int level) {
    m_levels.at(static_cast<int>(god)) = level;
}

bool HelpSpriteInfo::isHelpSelected(GodKind god) const {
    return std::ranges::find(m_slots, god) != m_slots.end();
}

void HelpSpriteInfo::setSelectIndex(GodKind god) {
    // The first slot is filled before the second; with both taken the choice is dropped and only
    // logged.
    const auto empty = std::ranges::find(m_slots, GodKind::None);
    if (empty != m_slots.end()) {
        *empty = god;
    } else {
        logLine("no sprite position");
    }
}

void HelpSpriteInfo::setHelpUnselected(GodKind god) {
    // The other slot keeps its place, so freeing the first leaves a gap that the next choice
    // fills.
    const auto slot = std::ranges::find(m_slots, god);
    if (slot != m_slots.end()) *slot = GodKind::None;
}

GodKind HelpSpriteInfo::getCanSelectSprite() const {
    // Searching for `None` asks whether a slot is free. With both taken, it is the first slot's
    // god that has to give way.
    return isHelpSelected(GodKind::None) ? GodKind::None : m_slots.front();
}

void HelpSpriteInfo::saveHelpSprite(Store& store) const {
    for (const GodKind god : kGodKinds) store.setInt(levelKey(god), getSpriteLevel(god));
    store.setInt(kFirstSlotKey, static_cast<int>(m_slots[0]));
    store.setInt(kSecondSlotKey, static_cast<int>(m_slots[1]));
}

void HelpSpriteInfo::loadHelpSprite(const Store& store) {
    for (const GodKind god : kGodKinds) {
        setSpriteLevel(god, readClamped(store, levelKey(god), 0, 0, HelpSpriteDef::kMaxLevel));
    }
    m_slots = {readSlot(store, kFirstSlotKey), readSlot(store, kSecondSlotKey)};
}
