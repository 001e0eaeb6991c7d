/*
 * Builds small trees of nodes on a test scene, steps the game and checks who is alive, where nodes
 * end up and in which order they stand. Parents own their children, so the tests use plain
 * pointers and keep a Ref or Weak where a node must outlive its removal or be watched. Actions and
 * schedules advance only through step.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, ANodeMayRemoveItsAncestorInItsOwnCallbackAndCarryOn) {
    const std::size_t before = Object::liveCount();
    Node* dialog = scene().addChild(make<Node>());
    Node* button = dialog->addChild(make<Node>());
    const Weak<Node> watcher = button;
    int calls = 0;
    const CallBackDef<int> listener{button, [&](int amount) { calls += amount; }};
    // The callback belongs to a node that it removes itself. The plain pointer can still be used
    // until the callback returns, while weak pointers and listeners already take the node for
    // gone, so listener(10) adds nothing.
    button->run(call([&] {
        listener(1);
        dialog->removeFromParent();
        button->setPosition({1, 1});
        EXPECT_EQ(watcher, nullptr);
        listener(10);
    }));
    // This and the schedule below would be due in the same step, but must not run once the node
    // has been removed.
    button->run(call([&] { calls += 100; }));
    button->schedule("due in the same step", {}, [&] { calls += 1000; });
    make<Node>();  // Nobody adopts this one.
    step();
    listener(10);
    EXPECT_EQ(calls, 1);
    // Equal counts mean that the dialog, the button and the node without a parent have been freed.
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(NodeTest, ActionsWaitOffStageAndSurviveRemovalWithoutCleanUp) {
    const Ref<Node> parent = make<Node>();
    Node* child = parent->addChild(make<Node>());
    // 60 units in one second are one unit a step, so the distance equals the number of steps the
    // action has run.
    child->run(moveBy(1, {60, 0}));
    const auto travelledAfter = [&](int steps) {
        step(steps);
        return std::lround(child->position().x);
    };
    EXPECT_EQ(travelledAfter(10), 0);
    scene().addChild(parent.get());
    parent->pause();
    parent->setVisible(false);
    // Pausing or hiding the parent does not hold back the actions of its child.
    EXPECT_EQ(travelledAfter(10), 10);
    child->pause();
    EXPECT_EQ(travelledAfter(10), 10);
    parent->removeFromParent(Cleanup::No);
    parent->enterStage();
    // Entering the stage anew ends the child's own pause, and the action goes on from 10.
    EXPECT_EQ(travelledAfter(10), 20);
    parent->leaveStage();
    scene().addChild(parent.get());
    // Removal with the default clean-up drops the action, so the node stays at 20 when it is back
    // on the stage.
    parent->removeFromParent();
    scene().addChild(parent.get());
    EXPECT_EQ(travelledAfter(10), 20);
}

TEST_F(NodeTest, EqualDepthsKeepTheOrderOfAdding) {
    Node* first = scene().addChild(make<Node>(), 5);
    Node* second = scene().addChild(make<Node>(), 0);
    Node* third = scene().addChild(make<Node>(), -3);
    EXPECT_EQ(scene().children(), (std::vector{third, second, first}));
    // Among equal depths the one added first comes first, although it reached this depth later.
    first->setZOrder(0);
    EXPECT_EQ(scene().children(), (std::vector{third, first, second}));
    // Among its equals only: the lowest z stays under the rest.
    first->bringToFront();
    EXPECT_EQ(scene().children(), (std::vector{third, second, first}));
    third->bringToFront();
    EXPECT_EQ(scene().children(), (std::vector{third, second, first}));
}

TEST_F(NodeTest, ConversionsFollowAnchorRotationAndMirror) {
    const auto expectNear = [](Point a, Point b) { EXPECT_LT(distance(a, b), 1e-3f); };
    Node* node = make<Node>();
    node->setContentSize({40, 20});
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition({100, 100});
    node->setRotation(90);
    // The point lies 20 to the right of the anchor in the middle; a quarter turn clockwise puts it
    // 20 below (100, 100).
    expectNear(node->toWorld({40, 10}), {100, 80});
    expectNear(node->toWorld({20, 20}), {110, 100});
    node->setMirrored(true);  // The top still turns to the right.
    // The mirror works before the turn: 20 to the right becomes 20 to the left, which the turn
    // puts above.
    expectNear(node->toWorld({40, 10}), {100, 120});
    expectNear(node->toWorld({20, 20}), {110, 100});
    expectNear(node->toLocal({100, 120}), {40, 10});
    expectNear(node->boundingBox().origin, {90, 80});

    node->setScale(0);
    // A scale of 0 cannot be undone, so the answer must be a point that hits nothing.
    EXPECT_FALSE(Rect({}, node->contentSize()).contains(node->toLocal({100, 100})));

    Layer* layer = make<Layer>();
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // The layer scales about its middle but is placed by its corner: 10 + 1280 / 4 = 330 and 720 /
    // 4 = 180.
    expectNear(layer->toWorld({}), {330, 180});
}

}  // namespace
