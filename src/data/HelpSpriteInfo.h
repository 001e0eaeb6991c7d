// The five help gods' levels, and the two that are chosen to come into battle.
#pragma once

#include <array>

#include "data/HelpSpriteDef.h"
#include "engine/store/Store.h"

class HelpSpriteInfo {
public:
    /// An empty slot holds `GodKind::None`.
    using Slots = std::array<GodKind, 2>;

    static HelpSpriteInfo* getInstance();

    // These take one of the five gods, never `None`.
    HelpSpriteDef getHelpDef(GodKind god) const { return {god, getSpriteLevel(god)}; }
    int getSpriteLevel(GodKind god) const;
    void setSpriteLevel(GodKind god, int level);
    void addSpriteLevel(GodKind god) { setSpriteLevel(god, getSpriteLevel(god) + 1); }
    bool isSpriteUnlock(GodKind god) const { return getSpriteLevel(god) != 0; }
    void setSpriteUnlock(GodKind god) { setSpriteLevel(god, 1); }

    Slots getSelectIndex() const { return m_slots; }
    bool isHelpSelected(GodKind god) const;
    /// Into the first empty slot, if there is one.
    void setSelectIndex(GodKind god);
    void setHelpUnselected(GodKind god);
    /// The god that a new choice would have to replace; `None` while a slot is empty.
    GodKind getCanSelectSprite() const;

    void saveHelpSprite(engine::Store& store) const;
    void loadHelpSprite(const engine::Store& store);

private:
    std::array<int, kGodKinds.size()> m_levels{};
    Slots m_slots{GodKind::None, GodKind::None};
};
