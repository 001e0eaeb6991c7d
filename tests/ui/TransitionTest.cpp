/*
 * Checks the moves that bring widgets in and out, and the effects that run on them. A layout gives
 * a widget its place and starts its move in, moveOut() starts the opposite, and wait() lets time
 * pass before the box is compared. The finish callbacks add to one counter, which shows whether a
 * transition reported, was replaced or had nothing to report.
 */
#include "Boxes.h"
#include "ui/actions/UiNodeActionFactory.h"

using namespace engine;
using namespace uilib;

namespace {

class TransitionTest : public WidgetTest<EngineTest> {
protected:
    /// Its place is centred on (150, 225).
    BasWidget* addBox() { return root->addChild(box(), Place().left(100).bottom(200)); }
    CallBackDef<> count() {
        return {root, [this] { ++finishes; }};
    }

    int finishes = 0;
};

}  // namespace

TEST_F(TransitionTest, EachKindStartsAndEndsWhereItShould) {
    struct Case {
        MoveKind kind;
        Rect start;
        Rect end;
    };
    // The root is 825 x 550 and the widget rests at (100, 200). Right starts with its left edge at
    // 825, just out of sight, while RightAndLeft starts half a width further, at 875. Top starts
    // half a height beyond the edge, 550 + 25 = 575, but ends at 550. Zooms shrink around the
    // centre (150, 225), and TopAndZoom starts as a point at the centre of Top's start, 575 + 25 =
    // 600.
    const Case cases[] = {
        {MoveKind::Right, {825, 200, 100, 50}, {825, 200, 100, 50}},
        {MoveKind::Left, {-100, 200, 100, 50}, {-100, 200, 100, 50}},
        {MoveKind::RightAndLeft, {875, 200, 100, 50}, {875, 200, 100, 50}},
        {MoveKind::Top, {100, 575, 100, 50}, {100, 550, 100, 50}},
        {MoveKind::Bottom, {100, -75, 100, 50}, {100, -50, 100, 50}},
        {MoveKind::BottomAndTop, {100, -75, 100, 50}, {100, -50, 100, 50}},
        {MoveKind::Zoom, {150, 225, 0, 0}, {150, 225, 0, 0}},
        {MoveKind::ZoomWidth, {150, 200, 0, 50}, {150, 200, 0, 50}},
        {MoveKind::ZoomHeight, {100, 225, 100, 0}, {100, 225, 100, 0}},
        {MoveKind::TopAndZoom, {150, 600, 0, 0}, {100, 200, 100, 50}},
        {MoveKind::None, {100, 200, 100, 50}, {100, 200, 100, 50}},
    };
    for (const auto& [kind, start, end] : cases) {
        SCOPED_TRACE(concat("kind ", kind));
        auto* widget = addBox();
        // Bounce and elastic curves swing on the way, yet both must end exactly in place.
        widget->setMoveIn(kind, {.easeType = EaseType::BounceInOut}, count());
        widget->setMoveOut(kind, {.easeType = EaseType::ElasticOut}, count());
        root->layout();
        EXPECT_THAT(widget,
                    Covers(start.left(), start.bottom(), start.size.width, start.size.height));
        wait(0.5f);
        EXPECT_THAT(widget, Covers(100, 200, 100, 50));
        widget->moveOut();
        wait(0.5f);
        EXPECT_THAT(widget, Covers(end.left(), end.bottom(), end.size.width, end.size.height));
        // None reports nothing, TopAndZoom reports only its move in, and the other kinds report
        // both ways. The exchange resets the count for the next case.
        EXPECT_EQ(std::exchange(finishes, 0), kind == MoveKind::None         ? 0
                                              : kind == MoveKind::TopAndZoom ? 1
                                                                             : 2);
        widget->removeFromParent();
    }
}

TEST_F(TransitionTest, SeveralNodesFollowEachOtherAndTheLastReports) {
    const std::vector<TouchNode*> nodes{addBox(), addBox(), addBox()};
    root->layout();
    BasNodeAction* action = UiNodeActionFactory::getInstance()->getMoveActionByName("movein");
    action->kind = MoveKind::RightAndLeft;
    action->setFinishCB(count());
    action->doAction(nodes);
    // Positions are centres, and neighbours come from opposite sides: the second waits 100 left of
    // the root, the third at 825 + 100 = 925.
    EXPECT_EQ(nodes[1]->position().x, -100);
    EXPECT_EQ(nodes[2]->position().x, 925);

    wait(0.55f);
    EXPECT_THAT(nodes[1], Covers(100, 200, 100, 50));
    // The third node starts later and is still short of its goal at 150, so the shared callback
    // has to wait for it.
    EXPECT_GT(nodes[2]->position().x, 160);
    EXPECT_EQ(finishes, 0);
    wait(0.1f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TransitionTest, TheEasingSpansTheDelayToo) {
    auto* widget = addBox();
    widget->setMoveIn(
        MoveKind::Zoom,
        {.duration = 0.75f, .startDelay = 0.25f, .easeType = EaseType::Out, .easeRate = 2});
    root->layout();
    wait(0.25f);
    // Delay and duration make 1 second. Easing out at rate 2 turns 0.25 into its square root, 0.5;
    // less the delay that is 0.25 of 0.75, or a third.
    EXPECT_NEAR(widget->scaleX(), 1.0f / 3, 0.001f);
}

TEST_F(TransitionTest, ANewTransitionReplacesTheOneUnderWay) {
    auto* widget = addBox();
    widget->setMoveIn(MoveKind::Top, {}, count());
    widget->setMoveOut(MoveKind::Left, {.duration = 0.2f});
    root->layout();
    wait(0.2f);
    widget->moveOut();
    wait(1);
    EXPECT_THAT(widget, Covers(-100, 200, 100, 50));
    // The move in was cut short, so it must never report; the move out has no callback here.
    EXPECT_EQ(finishes, 0);

    root->layout();
    wait(0.2f);
    // A layout during the move in must not lead to a second report.
    root->layout();
    wait(1);
    EXPECT_THAT(widget, Covers(100, 200, 100, 50));
    EXPECT_EQ(finishes, 1);
}

TEST_F(TransitionTest, ALayoutDoesNotCallBackAWidgetThatIsMovingOut) {
    auto* widget = addBox();
    widget->setMoveIn(MoveKind::Top);
    widget->setMoveOut(MoveKind::Left, {}, count());
    root->layout();
    wait(0.5f);
    widget->moveOut();
    wait(0.2f);
    // Unlike a layout after the move out has ended, one in the middle of it must not start a move
    // in.
    root->layout();
    wait(1);
    EXPECT_THAT(widget, Covers(-100, 200, 100, 50));
    EXPECT_EQ(finishes, 1);
}

TEST_F(TransitionTest, AFinishListenerMayRemoveTheWidgetAndNothingIsLeft) {
    step();
    const auto before = Object::liveCount();
    auto* widget = addBox();
    // The listener deletes the widget whose transition is calling it, so the ending transition
    // must cope with losing its node.
    widget->setMoveOut(MoveKind::Top, {},
                       {widget, [widget] { widget->parent()->delChild(widget); }});
    root->layout();
    widget->moveOut();
    wait(0.6f);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(TransitionTest, AnEffectRunsOnceHoweverOftenItIsSwitchedOn) {
    auto* widget = addBox();
    const auto* factory = UiNodeActionFactory::getInstance();
    widget->effectAction = factory->getEffectActionByName("scale");
    widget->setEffectActionRunningLayoutCompleted();
    root->layout();
    root->layout();
    wait(0.5f);
    // Two layouts with the effect switched on must not stack a second action, which would also
    // scale the widget twice.
    EXPECT_EQ(widget->actionCount(), 1);
    EXPECT_NEAR(widget->scaleX(), 1.1f, 0.001f);
    widget->setEffectActionEnabled(false);
    EXPECT_EQ(widget->actionCount(), 0);
    EXPECT_EQ(widget->scaleX(), 1);

    // This widget has nothing for these effects to show, so switching them on must leave them not
    // running.
    for (const char* nothingToShow : {"shine", "anim"}) {
        widget->effectAction = factory->getEffectActionByName(nothingToShow);
        widget->setEffectActionEnabled(true);
        EXPECT_FALSE(widget->effectAction->isRunning());
    }
}
