// The battle's controls: the fire button and the five weapon slots around it. The panel lasts as
// long as its board, and holds the HUD of the current gate.
#pragma once

#include <array>

#include "battle/hud/ControlLayout.h"
#include "battle/hud/GameInfoWidget.h"
#include "engine/drawing/Echo.h"
#include "engine/drawing/GlassCut.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/OncePerDrawing.h"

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

    /// What the hero holds, a gun or a bomb, is drawn whole over the faces of the slots, the one
    /// in hand with it, which shows the same gun, and over the wood of the fire button wherever it
    /// passes behind them; their rims, the plates of the ammunition and the stock and the fire
    /// button's burst stay over it, so that the controls still read by their shapes and the fire
    /// button as live. Until the thing has gone.
    void letShowThrough(engine::Node& inHand);
    /// While `pointer` is on the stage, the slot it points the player at keeps its icon and never
    /// stands aside, whatever passes behind it.
    void keepWhole(WeaponType slot, engine::Node& pointer);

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
    void fitSlotsToHand();
    /// Whether something on the stage points the player at the slot of this index.
    bool isPointedAt(std::size_t slot) const;
    /// In the world, where the rack's pieces give way, inside their rims and without the plates;
    /// they only touch. To enemies: the faces of the slots and the empty sockets, and the wood of
    /// the fire button; of the slot in hand, whose face gives way to enemies as a whole, only its
    /// brace. To the hand: the slots' faces and the sockets, and the slot in hand whole, rim and
    /// all, but not the fire button, which stands solid over the gun. Of a slot that something
    /// points the player at, nothing.
    enum class GivesWayTo { TheHand, Enemies };
    const std::vector<engine::Echo::Pane>& glassWindows(GivesWayTo to) const;
    struct GlassWindows {
        std::vector<engine::Echo::Pane> toTheHand;
        std::vector<engine::Echo::Pane> toEnemies;
    };
    /// An enemy on show by the rack, in the world: its box and the close outlines of its pictures.
    struct EnemyInk {
        engine::Rect box;
        std::vector<engine::panes::Pane> ink;
    };
    std::vector<EnemyInk> enemiesInkByTheRack() const;
    /// The outlines of those whose boxes reach into this one.
    static std::vector<engine::panes::Pane> inkNear(const std::vector<EnemyInk>& ink,
                                                    const engine::Rect& near);
    /// In the world, the fire button's gold inside its mount's rim, round the burst.
    engine::Echo::Pane firesGold() const;
    /// In the world, the fire button's burst, which stays whole over the gun and the enemies where
    /// the wood round it gives way.
    std::vector<engine::Echo::Pane> workingFaces() const;
    /// Where live enemies lie behind the faces, and what the faces keep there.
    engine::GlassCut::GiveWay enemiesBehind(const std::vector<EnemyInk>& ink) const;
    /// Of what the hero holds.
    std::vector<engine::Echo::Source> heldBehindGlass(
        const std::vector<engine::Rect>& windows) const;
    /// Each idle slot with enemies behind most of its face, while the veils let them show, or
    /// with what the hero holds behind much of it, stands aside; the slot in hand, a control at
    /// work, never does: it lets its icon go under what the hero holds, and gives way to enemies
    /// behind it evenly over its whole round face, as the fire button does round its burst, which
    /// this tells. A slot that a lesson points at keeps all.
    engine::GlassCut::GiveWay standAsideWhereCovered(const std::vector<EnemyInk>& ink);

    // Raised by the fire button.
    void listenerPressEvent(const engine::Touch&) override;
    bool listenerReleaseEvent(const engine::Touch&) override;

    GameBoard& m_board;
    GameInfoWidget* m_hud = nullptr;
    std::array<WeaponSlot*, controls::kSlotTypes.size()> m_slots{};
    engine::Weak<engine::Node> m_assistArrow;
    uilib::BasSpriteButton* m_fireButton = nullptr;
    /// In the order in which they came.
    std::vector<engine::Weak<engine::Node>> m_inHand;
    /// Of each slot, what points the player at it, if anything does.
    std::array<engine::Weak<engine::Node>, controls::kSlotTypes.size()> m_pointedAt{};
    engine::GlassCut m_overEnemies;
    /// The face of the slot in hand and the fire button, faded evenly while enemies lie behind
    /// them, and where.
    engine::Echo* m_inHandGhost = nullptr;
    std::vector<engine::Echo::Pane> m_inHandFaded;
    /// The glass over the hand: the children drawn before it are the rack's pieces.
    engine::Echo* m_overTheHand = nullptr;
    engine::Echo* m_workingFaces = nullptr;
    /// Both sets of the glass's windows, once a drawing.
    engine::OncePerDrawing<GlassWindows> m_glassWindows;
};
