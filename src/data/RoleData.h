// The player's arsenal: every weapon's definition, what is unlocked and in stock, the four loadout
// slots, the half-price sales and the gun lent during a battle. Callers go by weapon id.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/UserDataMgr.h"
#include "data/GameCoreStatus.h"
#include "data/ItemDef.h"
#include "engine/store/Store.h"

/// A kind of value that the arsenal saves, one key for each weapon or slot: the key's letters,
/// the number that follows them, what a missing value reads as and the bounds of a stored one.
struct ArsenalKey {
    enum class Number { WeaponId, ResourceId, Slot };
    const char* prefix;
    Number number;
    int fallback = 0;
    int lowest = 0;
    int highest = kLargestStoredCount;

    std::string operator()(int number) const;
    std::string operator()(WeaponId id) const { return (*this)(static_cast<int>(id)); }
    std::string operator()(ResourceId id) const { return (*this)(id.number); }
    /// Held to the bounds, with a line in the log for a number beyond them.
    int read(const engine::Store& store, ResourceId id) const;
};

class RoleData {
public:
    static constexpr int kSaleSeconds = 900;

    /// Whether the weapon is the player's: only 1 is.
    static constexpr ArsenalKey kUnlocked{"w", ArsenalKey::Number::WeaponId, 0, 0, 1};
    /// The seconds left of a half-price sale; a full sale has not started and is not saved.
    static constexpr ArsenalKey kSaleLeft{"wt", ArsenalKey::Number::ResourceId, kSaleSeconds,
                                          -kLargestStoredCount, kSaleSeconds};
    /// Bullets, or pieces. A gun with none is refilled with its default ammunition.
    static constexpr ArsenalKey kStock{"b", ArsenalKey::Number::ResourceId};
    /// The weapon id in the slot, one of the slot's range; by `WeaponType`, from 1.
    static constexpr ArsenalKey kSlot{"p", ArsenalKey::Number::Slot,
                                      static_cast<int>(weapon::kNone)};
    static constexpr std::array kSavedKeys{kUnlocked, kSaleLeft, kStock, kSlot};

    /// Reads the four weapon files.
    RoleData();

    // Any kind of weapon alike. Stock is bullets, or pieces.

    const ItemDef* getItemById(WeaponId id) const;
    int getStock(WeaponId id) const;
    void addStock(WeaponId id, int amount);
    WeaponId& slot(WeaponType type);
    bool isEquipped(WeaponId id) const;

    bool isWeaponUnlock(WeaponId id) const;
    void setWeaponUnlock(WeaponId id);
    /// Whether a gun or a pistol is equipped.
    bool hasWeapon() const { return p1 != weapon::kNone || p2 != weapon::kNone; }
    /// The first query starts the weapon's sale; until then it cannot be set.
    int getWeaponHalfSellTimeLeft(WeaponId id);
    void setWeaponHalfSellTimeLeft(WeaponId id, int seconds);

    // Guns and pistols

    WeaponDef* getWeaponById(WeaponType type, WeaponId id);
    int getHasBullet(WeaponType type, WeaponId id);
    bool hasBullet(WeaponType type, WeaponId id);
    void addBullet(WeaponId id, int amount);
    /// Only the assist weapon and the guns whose row counts the magazine spend bullets.
    void useOneBullet(WeaponType type, WeaponId id);

    void addAssistWeapon(WeaponId id, int bullets);
    WeaponDef* getAssistWeapon() { return m_assistWeapon ? &*m_assistWeapon : nullptr; }
    void removeAssistWeapon();

    // Bombs and help items. Counts have no floor: callers test them first.

    BombDef* getBombById(WeaponId id);
    int getHasBomb(WeaponId id) const;
    bool hasBomb(WeaponId id) const { return getHasBomb(id) > 0; }
    void addBomb(WeaponId id, int amount);
    void useOneBomb(WeaponId id);

    HelpDef* getHelpById(WeaponId id);
    int getHasHelp(WeaponId id) const;
    bool hasHelp(WeaponId id) const { return getHasHelp(id) > 0; }
    void addHelp(WeaponId id, int amount);
    void useOneHelp(WeaponId id);

    void saveRoleData(engine::Store& store) const;
    void loadRoleData(const engine::Store& store);

    /// The loadout: gun, pistol, bomb and help item.
    WeaponId p1 = weapon::kNone;
    WeaponId p2 = weapon::kNone;
    WeaponId p3 = weapon::kNone;
    WeaponId p4 = weapon::kNone;
    WeaponId assistWeaponId = weapon::kNone;

private:
    void loadStock(const engine::Store& store);
    void loadLoadout(const engine::Store& store);

    std::map<WeaponId, bool> m_unlocked;
    // These go by resource id.
    std::map<ResourceId, int> m_saleSeconds;
    std::map<ResourceId, WeaponDef> m_guns;
    std::map<ResourceId, BombDef> m_bombs;
    std::map<ResourceId, HelpDef> m_helpItems;
    std::optional<WeaponDef> m_assistWeapon;
};
