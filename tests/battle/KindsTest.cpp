// No kind of enemy may keep a battle open for ever, in any game type that admits it.
#include "BattleTest.h"
#include "enemies/RoleFactory.h"
#include "engine/base/Strings.h"

using namespace engine;
using enum GameType;
using enum NpcKind;

namespace {

struct Goal {
    const char* name;
    GameType type;
    int target;
};

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << goal.name;
}

constexpr Goal kGoals[] = {
    {"DefendTreasure", DefendTreasure, 0},
    {"RobGold", RobGold, 100},
    {"HoldLine", HoldLine, 2},
    {"DefendDiamondBoat", DefendDiamondBoat, 0},
    {"Ambush", Ambush, 2},
    {"DeliverPumpkins", DeliverPumpkins, 2},
};

class KindsTest : public BattleTest, public testing::WithParamInterface<Goal> {
protected:
    static constexpr float kPatience = 600;
    static constexpr float kBetweenVolleys = 0.5f;

    /// A battle for each kind, in which the player does this twice a second.
    void expectEveryBattleToEnd(const std::function<void()>& play) {
        const GameType type = GetParam().type;
        for (const NpcKind kind : allKinds()) {
            if (!isKindAdmitted(kind, type)) continue;
            if (kind == Pumpkin && type != DeliverPumpkins) continue;
            SCOPED_TRACE(concat("kind ", kind));
            startWith(kind);
            // From the left, a Kaboomer starts beyond the diamond boat's margin and is lost at
            // once.
            const bool mayNotShow = kind == Kaboomer && type == DefendDiamondBoat;
            ASSERT_TRUE(mayNotShow || waitUntil(isAnyoneAtSea));
            ASSERT_FALSE(isOver());
            for (float time = 0; time < kPatience && !isOver(); time += kBetweenVolleys) {
                play();
                wait(kBetweenVolleys);
            }
            EXPECT_TRUE(isOver());
            board->finishGame(CloseCode::Map);
            waitForDoors();
        }
    }

    /// One bullet at each part of each enemy, as far as the sight can reach it.
    void fireVolley() {
        std::vector<Point> aims;
        for (const Role* role : enemies().roles().live()) {
            for (const Node* part : role->children())
                aims.push_back(part->boundingBox().movedBy(role->position()).center());
        }
        for (const Point aim : aims) {
            if (enemies().getVisibleRect().contains(aim)) board->fireAt(aim, kOverkill);
        }
    }

private:
    void startWith(NpcKind kind) {
        std::vector kinds{kind};
        if (GetParam().type == DeliverPumpkins) kinds.insert(kinds.end(), 2, Pumpkin);
        makeGate(GetParam().type, kinds, GetParam().target);
        start();
    }

    static bool isAnyoneAtSea() {
        return enemies().getCurrNpcNum() + enemies().getCurrPumpNum() > 0;
    }
    /// Nobody touches the panel, so only a victory or a defeat brings a dialog.
    bool isOver() const { return dialogCount() > 0; }
};

TEST_P(KindsTest, TheBattleEndsWhenTheyAreShot) {
    expectEveryBattleToEnd([this] { fireVolley(); });
}

TEST_P(KindsTest, TheBattleEndsWhenTheyAreLeftAlone) {
    expectEveryBattleToEnd([] {});
}

INSTANTIATE_TEST_SUITE_P(GameTypes, KindsTest, testing::ValuesIn(kGoals),
                         testing::PrintToStringParamName());

}  // namespace
