// Where the live enemies stand on screen, as the HUD, the gods and the rack ask it: what a walk of
// the enemies would find at that moment, however often it is asked within a step and whatever has
// changed them since, through the enemy manager or not.
#include <functional>

#include "BattleTest.h"
#include "core/Shapes.h"

using namespace engine;

namespace {

class ShownEnemiesTest : public BattleTest {
protected:
    static std::vector<Rect> walked() {
        std::vector<Rect> boxes;
        for (const Role* role : enemies().roles().live()) boxes.push_back(shownBox(*role));
        return boxes;
    }
};

}  // namespace

// Each change comes between two questions in the same step: the first has just been answered by a
// walk, which the second must not take on trust.
TEST_F(ShownEnemiesTest, AnswersAfterAChangeWithinTheStepAsAWalkWould) {
    startQuiet();
    struct Change {
        const char* what;
        std::function<void(Role&)> make;
    };
    const std::vector<Change> changes{
        {"one dies of a hit that the manager never saw",
         [](Role& role) { role.getHurt(kOverkill); }},
        {"one is moved by a timer of its own",
         [](Role& role) {
             role.setPosition(role.position() + Point{60, 40});
         }},
        {"one gains a part larger than itself",
         [](Role& role) {
             role.addChild(make<Node>())->setContentSize({300, 300});
         }},
        {"one comes in",
         [this](Role&) {
             addTarget({600, 150});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Role* role = addTarget(kOpenWater);
        addTarget({300, 250});
        wait(0.5f);
        ASSERT_EQ(enemies().shown().boxes(), walked());
        change.make(*role);
        EXPECT_EQ(enemies().shown().boxes(), walked());
        killAll();
        wait(0.5f);
    }
}
