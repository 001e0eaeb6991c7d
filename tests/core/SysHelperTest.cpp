/*
 * Checks how the result of a video reaches the game. A result may come from any thread; it is held
 * until the next step and then handed to the callback set last, which is used up by it.
 */
#include "core/SysHelper.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class SysHelperTest : public EngineTest {
protected:
    static SysHelper& helper() { return *SysHelper::getInstance(); }

    CallBackDef<int> recorder(Node* target) {
        return {target, [this](int result) { results.push_back(result); }};
    }

    std::vector<int> results;
};

TEST_F(SysHelperTest, AVideoPaysOutOnceToTheLatestCallbackInTheNextStep) {
    helper().setFullScreenCB({&scene(), [] { FAIL(); }});
    helper().setFullScreenCB(recorder(&scene()));
    std::thread([] {
        SysHelper::videoFinished(0);
        // Finds no callback left, since the first result has taken it.
        SysHelper::videoFinished(1);
    }).join();
    EXPECT_THAT(results, ElementsAre());
    step();
    EXPECT_THAT(results, ElementsAre(0));
}

TEST_F(SysHelperTest, ACallbackMayWaitForTheNextVideo) {
    // The callback sets its successor while it is being called, so it must be cleared before the
    // call, not after.
    helper().setFullScreenCB({&scene(), [this] { helper().setFullScreenCB(recorder(&scene())); }});
    SysHelper::videoFinished(0);
    SysHelper::videoFinished(1);
    step();
    EXPECT_THAT(results, ElementsAre(1));
}

TEST_F(SysHelperTest, TheResultIsDroppedWhenItsDialogHasClosed) {
    Node* dialog = scene().addChild(make<Node>());
    helper().setFullScreenCB(recorder(dialog));
    SysHelper::videoFinished(1);
    // The callback's target is gone before the step that would deliver the result.
    dialog->removeFromParent();
    step();
    EXPECT_THAT(results, ElementsAre());
}
