// A real board on the baked resources, under a door parent as in the menu. A test builds its own
// gate, starts it, and plays by touch. The player is past the lessons and carries the starter guns.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/PanelWidget.h"
#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "engine/drawing/Image.h"
#include "support/UiTest.h"

class BattleTest : public UiTest {
protected:
    using Role = BasMultiAnimRole;
    /// Enough to kill anything.
    static constexpr int kOverkill = 1'000'000;
    static constexpr engine::Point kOpenWater{450, 200};

    /// The map is then neither at scale 1 nor at the origin, so a mixed-up space shows.
    BattleTest() { settings.viewSize = {1280, 720}; }
    void SetUp() override;
    void TearDown() override;

    /// A gate of one wave, which sends these within a few seconds.
    void makeGate(GameType type, const std::vector<NpcKind>& kinds, int typenum = 0);
    /// A gate that sends nobody for ten minutes, and so does not end by itself.
    void makeQuietGate(GameType type = GameType::DefendTreasure, int typenum = 0);
    void setUpGate();
    /// Returns once the gun is up.
    void start();
    void startQuiet(GameType type = GameType::DefendTreasure, int typenum = 0);

    /// One that stays where it is put.
    Role* addTarget(engine::Point at, NpcKind kind = NpcKind::Swabby, int hp = kOverkill / 2);
    void killAll();
    /// Gives the treasure bar time to follow.
    void setTreasure(int treasure);
    /// Unlocks it, stocks it if it is a supply, and puts it into its slot.
    static void equip(WeaponId id, int stock = 3);

    // Playing
    void aimAt(engine::Point inMap);
    void holdFire();
    void releaseFire() { engine::touches().release(kThumb); }
    void tapFire() { tapPicture("firebutton.png"); }
    void tapSlot(WeaponId id) { tapPicture(GameCoreStatus::getWeaponIcon(id)); }
    /// These wait for a dialog to have moved in.
    void tapPicture(const std::string& name);
    void tapThemed(const std::string& key);

    // Looking
    /// A picture, a text or an animation, as far as it is visible.
    std::vector<engine::Node*> findAll(const std::string& name) const;
    bool shows(const std::string& name) const { return !findAll(name).empty(); }
    /// The visible nodes as they are drawn: children below zero, the node, the other children.
    static void drawingOrder(engine::Node& node, std::vector<const engine::Node*>& order);
    /// Where in the scene's drawing order the first node that shows this picture or animation
    /// comes; -1 when none shows it.
    int drawnAt(const std::string& name) const;
    /// Of the window's pixels that show a box of the world: how many a piece draws on, told by
    /// frames with it alone and with neither it nor what lies behind it; and how many of those
    /// change, by more than a trace, when what lies behind it is there too. A pixel is the piece's
    /// where it differs by at least `drawnFrom`, summed over its channels: more than a trace, or
    /// only where the piece is solid.
    struct SeenThrough {
        int drawn = 0;
        int changed = 0;
    };
    static constexpr int kTrace = 24;
    static SeenThrough seenThrough(const engine::Rect& world, const engine::Image& both,
                                   const engine::Image& alone, const engine::Image& neither,
                                   int drawnFrom = kTrace + 1);
    bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    bool waitFor(const std::string& name, float seconds = 30);
    /// Lets any door shut and open again.
    static void waitForDoors() { wait(4); }
    int dialogCount() const { return std::ssize(board->resultWidgetParent()->uiChildren()); }
    GunActor& hero() const { return board->hero(); }

    GateInfo gate;
    GameBoard* board = nullptr;
    /// What the board's listeners have heard: "won", "fail", "quit" or "restart".
    std::vector<std::string> ends;

private:
    static constexpr int kThumb = 1;

    std::vector<std::string> m_missing;
};
