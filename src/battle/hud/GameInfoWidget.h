// The HUD, built anew for each gate: the treasure bar, the stage bar that times the waves, the
// pause button, the game type with its target, and the player's gold and diamonds. It keeps the
// count of the treasure, whose meaning differs from one game type to the next.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/hud/GoldCounter.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/StageBar.h"
#include "data/GameTypeTable.h"
#include "data/GateInfo.h"

class GameInfoWidget : public uilib::BasWidget {
public:
    /// Above the bars and the counters.
    static constexpr int kEffectZ = 100;

    /// The mode and the type of the game are `NpcTasker`'s.
    GameInfoWidget(GateInfo& gate, uilib::ClickCB onPauseClicked);

    // The stages
    /// Also fills the treasure.
    void start();
    void quickFinish() { m_stageBar->quickFinish(); }
    void pauseStages() { m_stageBar->pause(); }
    void resumeStages() { m_stageBar->resume(); }
    void end() {
        m_stageBar->end();
        unschedule("giveWay");
        unschedule("giveWayAgain");
        comeBackFromUnderTheCard();
    }
    /// Keeps the signs as they are for a while, as long as a fade brings their looks back; nothing
    /// while they do not look behind them.
    void holdGivingWay(float seconds);

    // The treasure
    /// Where the bar counts events, the amount does not matter.
    void stealTreasure(int amount);
    void stealAllTreasure() { setTreasure(0); }
    void addBonusTreasure(int amount);
    bool hasLeftTreasure() const { return m_gate.treasure > 0; }
    /// What the bar shows, which trails the treasure by up to a second.
    int getLeftTreasure() const { return static_cast<int>(m_treasureBar->percentage()); }

    // Rewards. These only show them.
    void addGoldStarFromWorldPos(engine::Point world);
    void addEvilDiamod(int count);
    void addBossDiamod(int count);

    /// In the world, around each bar, counter and sign with whatever it shows now, and the room
    /// that the round's gold may yet grow into.
    std::vector<engine::Rect> partBoxes() const;
    /// The counters and signs that stand in front of these world boxes, the gods' figures, turn
    /// see-through, so that what sits behind them in the sky shows. The bars never do. Those that
    /// give way to enemies do so to these boxes too, for as long as they stand in front of them.
    void letShowThrough(const std::vector<engine::Rect>& behind);
    /// The signs that a notice's card settles on, a box in the world, step out of its way for its
    /// stay, so that their words and the card's never print over each other. The bars stay.
    void makeWayFor(const engine::Rect& card, float seconds);

private:
    struct Yielding {
        engine::Node* part;
        /// Lets it give way, or brings it back whole.
        std::function<void(bool)> giveWay;
        /// In the world, where what lies behind makes it give way; the whole part where none.
        std::function<engine::Rect()> where;
        /// Whether it does so now, for an enemy or a god.
        bool givingWay = false;
    };

    uilib::BasWidget* addTreasureBar();
    void addGameType();
    uilib::BasNodeDelegateWidget* addTarget(uilib::BasNodeDelegateWidget* tip);
    void addBalances(const uilib::BasWidget* treasureFrame);
    void showTarget(int count);
    void putTargetOnTag();
    void onStageFinished(int stagesOver);

    void comeBackFromUnderTheCard();
    void giveWayToEnemies();
    /// Null for a part that never gives way to an enemy.
    const Yielding* yieldingOf(const engine::Node& part) const;
    void lookBehindOften();
    void countEvent();
    void setTreasure(float treasure);
    void flashRed();

    void getRoundGold(int gain);
    void onRoundGoldCounted(int sum);
    void onUpdateHasGold();
    void showDiamondAward(const std::string& key, int count, float y, engine::Action show);

    GateInfo& m_gate;
    const GameTypeRow& m_rules;
    engine::ProgressBar* m_treasureBar = nullptr;
    engine::ActionId m_treasureRun = engine::ActionId::None;
    StageBar* m_stageBar = nullptr;
    GoldCounter* m_roundGold = nullptr;
    engine::Label* m_goldLabel = nullptr;
    engine::Label* m_diamondLabel = nullptr;
    /// Null in the game types without a target.
    engine::Label* m_targetLabel = nullptr;
    engine::Weak<engine::Node> m_targetTag;
    /// The treasure bar with its badge, and the stage bar.
    std::vector<const engine::Node*> m_gauges;
    /// The signs and counters, which let an enemy behind them show.
    std::vector<Yielding> m_yielding;
    /// In the world, what the gods draw in their seats.
    std::vector<engine::Rect> m_gods;
    /// The other parts that let a god behind them show, for good.
    std::vector<const engine::Node*> m_seeThrough;
    /// The signs hidden for a notice's card that stays over them.
    std::vector<engine::Weak<engine::Node>> m_underTheCard;
};
