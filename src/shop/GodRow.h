// The row of one help god, where it is unlocked, raised level by level, and ticked to come along
// into battle.
#pragma once

#include "data/HelpSpriteDef.h"
#include "shop/Price.h"
#include "shop/ShopRow.h"

class GodRow : public ShopRow {
public:
    /// Whether the player has come far enough to meet the god, or has it already.
    static bool isOffered(GodKind god);
    /// What the next level costs; from level 0, that is unlocking.
    static Price nextLevelPrice(int level);

    /// Choosing one god may drop another, so the listener has every row `showChosen`.
    GodRow(uilib::ScrollWidget* list, GodKind god, engine::CallBackDef<> onChoiceChanged);

    void showChosen();

private:
    void fillPanel();
    void addPrice(Price price);
    void addLevelLines(const HelpSpriteDef& def);

    void onNextLevelClicked();
    void onChangeSpriteClicked();

    GodKind m_god;
    engine::CallBackDef<> m_onChoiceChanged;
    /// What changes with the level.
    uilib::BasWidget* m_panel = nullptr;
    engine::Sprite* m_checkMark = nullptr;
};
