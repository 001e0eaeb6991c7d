// The enemy manager. It makes the battle's enemies and drives them, decides when one steals,
// escapes or smashes a pumpkin, deals out every hit, and books what the enemies report. Its work is
// spread over one source file for each section below. Points are in map units unless a name says
// "world".
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/RoleList.h"
#include "battle/ShownEnemies.h"
#include "data/NpcData.h"
#include "enemies/BattleField.h"

class GameBoard;

class NpcMgr final : public BattleField {
public:
    using Role = BasMultiAnimRole;

    static NpcMgr* getInstance();
    NpcMgr();

    // Coming and going
    void setGameBoard(GameBoard* board);
    /// Null while the board is paused, and for a kind that the game type refuses.
    Role* addNpc(NpcKind kind) override;
    /// A figure for the enemy book, which the caller places. It needs no board.
    Role* getStandNpc(NpcKind kind);
    void removeNpc(Role* role) override;
    void clearForRevive();
    void endGame();
    /// The bosses while there are any. A few enemies that are all dying count as none.
    int getCurrNpcNum() const;
    int getBossNpcNum() const { return m_bosses.size(); }
    /// Where the bosses stand once they have come in, in world space.
    std::vector<engine::Rect> bossBoxes() const;
    int getCurrPumpNum() const { return m_pumpkins.size(); }
    const RoleList& roles() const { return m_roles; }
    /// Where those in play stand on screen.
    const ShownEnemies& shown() const { return m_shown; }
    /// What those in play that no fire takes draw, in world space.
    std::vector<engine::Rect> fireproofBoxes() const;

    // Each step
    void updateNpc(float seconds);
    void checkNpc();
    void triggerBossNpc(bool on);
    void pauseAllNpc();
    void resumeAllNpc();
    /// Most enemies lunge forward, as when the hero reloads.
    void pushForwardNpc();

    // Hits. Frost and the two pulls work on a paused board too, the others do not.
    /// Whether the bullet hit anyone.
    bool getShoot(engine::Point point, int damage);
    /// Hits everyone between the left of the view and this x.
    void getShootFromRight(float x, int damage);
    void getBomb(const engine::Rect& area, int damage) override;
    void getHelpSpriteElectric(const engine::Rect& area, int damage);
    void checkBombFire(const engine::Rect& area, int damage);
    void checkIceBound(const engine::Rect& area, float seconds);
    bool checkFloatBombColl(const engine::Rect& mine) const;
    void checkEvilAttract(engine::Point ring);
    void checkTreeWindAttract(engine::Point wind, float seconds);
    /// The gods' targets, among the live enemies in view.
    std::optional<engine::Point> getNearestPosByX(float x) const;
    std::vector<engine::Point> getNearestPosByXY(engine::Point from, int count) const;

    // What the roles ask and report
    GameType getGameType() const override;
    const GateInfo* getCurrGate() const override;
    const NpcData* getNpcDataByName(const std::string& name) const override;
    engine::Node* getBoardBgNode() const override;
    engine::Node* getBoardBatchNode() const override;
    engine::Rect getVisibleRect() const override;
    std::vector<engine::Rect> getCoveredRects() const override;
    engine::Point getBoatPosition() const override;
    std::optional<engine::Point> getSuitPumpKinPos(engine::Point hunter) const override;
    void stealTreasure(int amount, bool withSound) override;
    void stealAllTreasure() override;
    void blowupAllTreasure() override;
    void addGameRecordKilled(NpcKind kind, int gold) override;
    void addGameRecordHeadKilled(NpcKind kind, int gold) override;
    void addGameRecordBombKilled(NpcKind kind, int gold) override;
    void addGameRecordBurnKilled(NpcKind kind, int gold) override;
    void addGameRecordFreeze() override;
    void addGameRecordRoundGold(int gold) override;
    void addBossDiamond(int count) override;
    void addEvilDiamod(int count) override;
    void addShootEffect(engine::Point point) override;
    void addHeadExplode(engine::Point world) override;
    void addBodyExplode(engine::Point world) override;
    void addScreenBlood(engine::Point world) override;
    void addGoldStarFromWorldPos(engine::Point world) override;
    void shakeBoard(int strength) override;

private:
    bool admits(NpcKind kind) const;
    bool hasOnBoard(NpcKind kind) const;
    void enterAsBoss(Role& boss);
    /// Draws a boss that comes while others are on the board aside from where it stands, and
    /// takes its hits there, so that it shows beside them rather than behind or over them.
    void standApartFromTheOtherBosses(Role& boss);
    engine::Point getNextPumpKinPos() const;
    void bringWeather(NpcKind kind);
    void turnForGameType(Role& role);
    /// Forgets the role and takes it off the map.
    void dismiss(Role& role);

    /// Whether someone has just reached the treasure.
    bool checkStealLine(const RoleList& roles, void (Role::*atLine)());
    void checkEscapes();
    void checkDiamondBoat();
    void checkPumpkins();
    /// In a crowd, the nearer role keeps its life bar over its head and the farther ones are lifted
    /// clear of it, so that no bar prints over another. No bar lies under the HUD: one that would
    /// goes down below it.
    void keepLifeBarsApart();
    /// Where each live enemy's figure stands, in the map, as the last walk of them found it.
    using Figures = std::unordered_map<const Role*, engine::Rect>;
    Figures figuresInMap() const;
    /// Whether what a role draws reaches past the window's left or right edge; never for a boss.
    bool isCutByTheEdge(const Role& role, const Figures& figures) const;
    /// Where a bar that would lie in this box goes, clear of those placed before it and of the HUD.
    /// Where a boss's bar that would lie in this box goes along its figure's top edge, or down onto
    /// the figure, clear of those placed before it, of the HUD, of the other bosses' figures and of
    /// the gods' seated ones; where another boss covers the top, beside the figure or further down
    /// it; none where no such place is free.
    std::optional<engine::Rect> placeBossLifeBar(const Role& boss, const engine::Rect& box,
                                                 const std::vector<engine::Rect>& placed,
                                                 const std::vector<engine::Rect>& hud,
                                                 const std::vector<engine::Rect>& gods,
                                                 const Figures& figures) const;
    /// World boxes in the map.
    std::vector<engine::Rect> inMap(const std::vector<engine::Rect>& world) const;
    engine::Rect placeLifeBar(engine::Rect box, const std::vector<engine::Rect>& placed,
                              const std::vector<engine::Rect>& hud) const;
    /// The HUD's pieces, in the map.
    std::vector<engine::Rect> hudRects() const;

    /// Strikes every live enemy, and announces a multi-kill.
    void strikeAll(const std::function<void(Role&)>& strike);
    std::vector<engine::Point> positionsInView() const;

    /// Where its figure is drawn, and is hit, which for a boss set aside is not where it stands.
    static engine::Point drawnAt(const Role& role);
    engine::Point toMap(engine::Point world) const;
    /// A sinking role has left the map's coordinates for those of its water line.
    engine::Point mapPosition(const Role& role) const;

    engine::Weak<GameBoard> m_board;
    NpcDataMap m_records;
    /// Everyone but the pumpkins, bosses included.
    RoleList m_roles;
    ShownEnemies m_shown{m_roles};
    RoleList m_bosses;
    RoleList m_pumpkins;
    unsigned m_checkCount = 0;
};

inline NpcMgr& enemies() {
    return *NpcMgr::getInstance();
}
