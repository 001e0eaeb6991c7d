// The battle's controls: the fire button and the five weapon slots around it. The panel lasts as
// long as its board, and holds the HUD of the current gate.
#pragma once

#include <array>

#include "battle/hud/ControlLayout.h"
#include "battle/hud/GameInfoWidget.h"
#include "engine/drawing/Echo.h"
#include "engine/drawing/GlassCut.h"

class GameBoard;
class WeaponSlot;

class PanelWidget : public uilib::BasWidget {
public:
    static constexpr int kPriority = -100002;
    /// For whatever opens over the battle.
    static constexpr int kDialogPriority = kPriority - 100;

    explicit PanelWidget(GameBoard& board);

    void setGateInfo(GateInfo& gate);
    /// Once a gate has been set.
    GameInfoWidget& hud() const { return *m_hud; }
    void startPanelTask();
    void endPanelTask();

    /// Shows the panel at once, so that it takes touches, but lets its looks come back only after
    /// `delay`, over `seconds`: whatever stood over it has time to leave first.
    void showFadingIn(float delay, float seconds);

    /// The rack lets what the hero holds, a gun or a bomb, show through wherever it passes behind,
    /// further than it does the enemies, the idle slots furthest, and stays solid elsewhere; the
    /// plates of the ammunition and the stock stay solid over it. Until the thing has gone.
    void letShowThrough(engine::Node& inHand);

    /// Fills the slots from the arsenal.
    void triggerWeapon();
    void addAssistWeapon(WeaponId id);
    void removeAssistWeapon();

    /// Shows this slot's supply. Of the three firearms, only the one in hand shows it.
    void changeBulletInfo(WeaponType type);
    void updateBulletInfo(WeaponType type);

protected:
    void drawSubtree(engine::Canvas& canvas, const engine::Affine& toWorld) override;

private:
    WeaponSlot& slot(WeaponType type) const { return *m_slots[static_cast<int>(type)]; }
    void onChangeWeaponClicked(WeaponType type);
    void letIdleSlotsGiveWay();
    void fitSlotsToHand();
    void lookBehindOften();
    /// The pieces of the rack that a glass lies over: only the live controls (the fire button and
    /// the slot in hand), or only the idle slots, or the fire button, or every slot.
    enum class Pieces { Live, Idle, Fire, Slots };
    /// In the world, where those of the solid pieces of the rack and the buttons lie over the play,
    /// without the plates; they only touch.
    std::vector<engine::Echo::Pane> glassWindows(Pieces pieces) const;
    /// Where live enemies lie behind those pieces, and what the pieces keep there.
    engine::GlassCut::GiveWay enemiesBehind(Pieces pieces) const;
    /// Of what the hero holds.
    std::vector<engine::Echo::Source> heldBehindGlass(
        const std::vector<engine::Rect>& windows) const;
    /// Glass over those pieces that shows what the hero holds, where the pieces keep this much.
    engine::Echo* addGlassOverTheHand(Pieces pieces, int kept);

    // Raised by the fire button.
    void listenerPressEvent(const engine::Touch&) override;
    bool listenerReleaseEvent(const engine::Touch&) override;

    GameBoard& m_board;
    GameInfoWidget* m_hud = nullptr;
    std::array<WeaponSlot*, controls::kSlotTypes.size()> m_slots{};
    engine::Weak<engine::Node> m_assistArrow;
    engine::Node* m_fireButton = nullptr;
    /// In the order in which they came.
    std::vector<engine::Weak<engine::Node>> m_inHand;
    engine::GlassCut m_overEnemies;
    engine::GlassCut m_fireOverEnemies;
    /// The first glass over the hand: the children drawn before it are the rack's pieces.
    engine::Echo* m_overTheHand = nullptr;
};
