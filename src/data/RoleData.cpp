/*
 * Holds the player's arsenal: guns and pistols in one table, bombs and help items in two more,
 * along with the equipped slots, unlocks and sale times. The constructor fills the tables from the
 * weapon files, and `loadRoleData` then lays the saved amounts over them, so it can only restore
 * items that the files define. Stock, definitions and sale times are keyed by resource id, unlocks
 * and slots by weapon id. The borrowed assist gun lives apart from the tables and is not saved.
 */
#include "data/RoleData.h"

#include <algorithm>

#include "core/Lookup.h"
#include "core/SysHelper.h"
#include "core/UserDataMgr.h"
#include "data/WeaponLoader.h"
#include "data/WeaponTable.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace GameCoreStatus;

namespace {

/// By `WeaponType`.
constexpr std::array kSlots{&RoleData::p1, &RoleData::p2, &RoleData::p3, &RoleData::p4};

std::string slotKey(WeaponType type) {
    // Slot keys count from 1 while the types count from 0.
    return RoleData::kSlot(static_cast<int>(type) + 1);
}

// Translates the weapon id into the resource id that the tables use. The result is null when there
// is no entry, and const when the table is.
template <class Table>
auto* findWeapon(Table& table, WeaponId id) {
    return findValue(table, getWeaponResourceId(id));
}

int countOf(const SupplyDef* supply) {
    return supply ? supply->count : 0;
}

void reportUse(const char* kind, WeaponId id) {
    if (SysHelper::isAnalyticsOn()) SysHelper::getInstance()->useItem(concat(kind, id), 1);
}

}  // namespace

std::string ArsenalKey::operator()(int number) const {
    return concat(prefix, number);
}

int ArsenalKey::read(const Store& store, ResourceId id) const {
    // The key's own limits apply, so a stored value outside them is brought into range on reading.
    return readClamped(store, (*this)(id), fallback, lowest, highest);
}

RoleData::RoleData() {
    WeaponLoader::loadFile("vorgle/weapon/gun.xml", m_guns);
    // Pistols join the guns' table, so that a firearm can be found without knowing which of the
    // two it is.
    WeaponLoader::loadFile("vorgle/weapon/pistol.xml", m_guns);
    BombLoader::loadFile("vorgle/weapon/bomb.xml", m_bombs);
    HelpLoader::loadFile("vorgle/weapon/help.xml", m_helpItems);
}

const ItemDef* RoleData::getItemById(WeaponId id) const {
    if (weapon::isFirearm(id)) return findWeapon(m_guns, id);
    // Whatever is neither firearm nor bomb is looked up among the help items, which gives null for
    // an unknown id.
    return findWeapon(weapon::kBombs.contains(id) ? m_bombs : m_helpItems, id);
}

int RoleData::getStock(WeaponId id) const {
    if (const WeaponDef* gun = findWeapon(m_guns, id)) return gun->bullets();
    return weapon::kBombs.contains(id) ? getHasBomb(id) : getHasHelp(id);
}

void RoleData::addStock(WeaponId id, int amount) {
    switch (getWeaponPosType(id)) {
        case WeaponType::Bomb: return addBomb(id, amount);
        case WeaponType::Help: return addHelp(id, amount);
        // Guns and pistols both land here, as they share a table.
        default: return addBullet(id, amount);
    }
}

WeaponId& RoleData::slot(WeaponType type) {
    // The assist weapon has no entry in `kSlots`, so it must be handled before the index is used.
    return type == WeaponType::Assist ? assistWeaponId : this->*kSlots[static_cast<int>(type)];
}

bool RoleData::isEquipped(WeaponId id) const {
    // `kNone` is answered before its type is asked for, so an empty id never counts as equipped.
    return id != weapon::kNone && this->*kSlots[static_cast<int>(getWeaponPosType(id))] == id;
}

bool RoleData::isWeaponUnlock(WeaponId id) const {
    // An id that loading did not enter counts as locked.
    const bool* unlocked = findValue(m_unlocked, id);
    return unlocked && *unlocked;
}

void RoleData::setWeaponUnlock(WeaponId id) {
    // Changes existing entries only, so `loadRoleData` must have run for an unlock to take hold.
    if (bool* unlocked = findValue(m_unlocked, id)) *unlocked = true;
}

int RoleData::getWeaponHalfSellTimeLeft(WeaponId id) {
    // `emplace` returns the existing entry or inserts a full sale. Merely asking therefore creates
    // an entry, which the next save writes out; this is why the method is not const.
    return m_saleSeconds.emplace(getWeaponResourceId(id), kSaleSeconds).first->second;
}

void RoleData::setWeaponHalfSellTimeLeft(WeaponId id, int seconds) {
    // Takes effect only once an entry exists, from loading or from `getWeaponHalfSellTimeLeft`.
    if (int* left = findWeapon(m_saleSeconds, id)) *left = seconds;
}

WeaponDef* RoleData::getWeaponById(WeaponType type, WeaponId id) {
    // The id is ignored for the assist type, as there is only one such gun. Bombs and help items
    // give null.
    if (type == WeaponType::Assist) return getAssistWeapon();
    return type == WeaponType::Gun || type == WeaponType::Pistol ? findWeapon(m_guns, id) : nullptr;
}

int RoleData::getHasBullet(WeaponType type, WeaponId id) {
    const WeaponDef* gun = getWeaponById(type, id);
    return gun ? gun->bullets() : 0;
}

bool RoleData::hasBullet(WeaponType type, WeaponId id) {
    const WeaponDef* gun = getWeaponById(type, id);
    return gun && (gun->magazine > 0 || gun->spare > 0);
}

void RoleData::addBullet(WeaponId id, int amount) {
    if (WeaponDef* gun = findWeapon(m_guns, id)) {
        // New bullets go to the spare ones and leave the magazine alone. An assist gun with the
        // same id gains nothing, being a separate copy.
        gun->spare += amount;
    } else {
        logLine("addBullet,can not find id=", getWeaponResourceId(id).number);
    }
}

void RoleData::useOneBullet(WeaponType type, WeaponId id) {
    // The assist gun always spends, a gun only if its row counts the magazine, and a pistol never.
    // The row is looked up for guns alone.
    const bool spends =
        type == WeaponType::Assist || (type == WeaponType::Gun && weapon::rowOf(id).countsMagazine);
    WeaponDef* gun = spends ? getWeaponById(type, id) : nullptr;
    if (!gun) return;
    if (gun->magazine > 0) {
        --gun->magazine;
    } else {
        // An empty magazine is not refilled from the spare bullets here.
        logLine("useOneBullet wrong,id=", gun->id.number);
    }
}

void RoleData::addAssistWeapon(WeaponId id, int bullets) {
    // Done before the lookup, so an unknown id leaves no assist weapon rather than the previous
    // one.
    removeAssistWeapon();
    const WeaponDef* original = findWeapon(m_guns, id);
    if (!original) return;
    // A copy, so that firing it does not use up the player's own stock of the same gun.
    m_assistWeapon = *original;
    m_assistWeapon->magazine = original->magachange;
    // With a magazine of 30, 100 bullets become 30 loaded and 70 spare; 20 bullets still give a
    // full magazine and 0 spare.
    m_assistWeapon->spare = std::max(bullets - original->magachange, 0);
    assistWeaponId = id;
}

void RoleData::removeAssistWeapon() {
    m_assistWeapon.reset();
    // The id and the copy are cleared together, so that neither outlives the other.
    assistWeaponId = weapon::kNone;
}

BombDef* RoleData::getBombById(WeaponId id) {
    return findWeapon(m_bombs, id);
}

int RoleData::getHasBomb(WeaponId id) const {
    return countOf(findWeapon(m_bombs, id));
}

void RoleData::addBomb(WeaponId id, int amount) {
    // The amount may be negative, which is how `useOneBomb` spends one.
    if (BombDef* bomb = getBombById(id)) bomb->count += amount;
}

void RoleData::useOneBomb(WeaponId id) {
    reportUse("bomb", id);
    addBomb(id, -1);
}

HelpDef* RoleData::getHelpById(WeaponId id) {
    return findWeapon(m_helpItems, id);
}

int RoleData::getHasHelp(WeaponId id) const {
    return countOf(findWeapon(m_helpItems, id));
}

void RoleData::addHelp(WeaponId id, int amount) {
    if (HelpDef* item = getHelpById(id)) item->count += amount;
}

void RoleData::useOneHelp(WeaponId id) {
    reportUse("help", id);
    addHelp(id, -1);
}

void RoleData::saveRoleData(Store& store) const {
    for (const auto& [id, unlocked] : m_unlocked) store.setInt(kUnlocked(id), unlocked);
    for (const auto& [id, seconds] : m_saleSeconds) store.setInt(kSaleLeft(id), seconds);
    // Magazine and spare are saved as one sum: 12 loaded and 48 spare are stored as 60, and
    // `loadStock` puts all 60 into the spare bullets.
    for (const auto& [id, gun] : m_guns) store.setInt(kStock(id), gun.bullets());
    for (const auto* supplies : {&m_bombs, &m_helpItems}) {
        for (const auto& [id, supply] : *supplies) store.setInt(kStock(id), supply.count);
    }
    for (const WeaponType type : kLoadoutTypes) {
        store.setInt(slotKey(type), static_cast<int>(this->*kSlots[static_cast<int>(type)]));
    }
}

void RoleData::loadRoleData(const Store& store) {
    loadStock(store);
    loadLoadout(store);
    for (const WeaponType type : kLoadoutTypes) {
        for (const WeaponId id : getWeaponRange(type).ids()) {
            m_unlocked.emplace(
                id, store.getInt(kUnlocked(id), kUnlocked.fallback) == kUnlocked.highest);
            const ResourceId resourceId = getWeaponResourceId(id);
            const int seconds = kSaleLeft.read(store, resourceId);
            // A stored time cut back to a full sale is kept too, so that it is saved mended.
            const bool repaired = store.getInt(kSaleLeft(resourceId), seconds) != seconds;
            // Full sale times are left out, since `getWeaponHalfSellTimeLeft` supplies them on
            // demand. A missing key reads as `seconds` itself in the comparison above, so it does
            // not count as repaired.
            if (seconds != kSaleSeconds || repaired) m_saleSeconds.emplace(resourceId, seconds);
        }
    }
}

void RoleData::loadStock(const Store& store) {
    for (auto& [id, gun] : m_guns) {
        const int bullets = kStock.read(store, id);
        // A gun saved with 0 bullets starts with its `magavalue`, whereas bombs and help items may
        // stay at 0.
        gun.spare = bullets > 0 ? bullets : gun.magavalue;
    }
    for (auto* supplies : {&m_bombs, &m_helpItems}) {
        for (auto& [id, supply] : *supplies) supply.count = kStock.read(store, id);
    }
}

void RoleData::loadLoadout(const Store& store) {
    for (const WeaponType type : kLoadoutTypes) {
        const WeaponId stored{store.getInt(slotKey(type), kSlot.fallback)};
        // The id must belong to the slot's own type: a bomb's id stored for the gun slot is
        // replaced by the fallback and logged.
        slot(type) = getWeaponRange(type).contains(stored) ? stored : WeaponId{kSlot.fallback};
        if (slot(type) != stored)
            logRepairedValue(slotKey(type), static_cast<int>(stored), kSlot.fallback);
    }
}
