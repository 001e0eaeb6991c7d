/*
 * Runs actions, timers and subtree fades on a node in steps of a sixtieth of a second and compares
 * the result with values worked out by hand. The fixture adds one node to the scene, and callbacks
 * append letters to a shared string, which records what ran and in what order. Tests start work on
 * the node, move time on with step or wait, and then look. Some also look before any step, to pin
 * down what takes effect at once.
 */
#include "engine/action/Actions.h"
#include "engine/action/SubtreeFade.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct ActionTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        node = scene().addChild(make<Node>());
    }
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node* node = nullptr;
    std::string notes;
};

TEST_F(ActionTest, CallsThatAStepJumpsOverFireOnceAndNeverInsideRun) {
    // One step lasts about 0.017 s and so passes both 0.001 s delays: a, b and c fire in it, while
    // the 0.1 s delay holds d back. The string stays empty until that step, even for z, which has
    // nothing to wait for.
    node->run(sequence(note('a'), delay(0.001f), note('b'), delay(0.001f), note('c'), delay(0.1f),
                       note('d')));
    node->run(note('z'));
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "abcz");
    wait(1);
    EXPECT_EQ(notes, "abczd");
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionTest, AnEasedSequenceClosesOnceAtItsRealEndOnItsTarget) {
    // Elastic and back curves overshoot and bounces touch 1 early, so eased progress can reach the
    // end before the time is up. The last callback must still wait for the real end.
    for (const ease::Curve& curve : std::vector<ease::Curve>{
             ease::in(7), ease::out(2), ease::inOut(3), ease::elasticIn(), ease::elasticOut(),
             ease::elasticInOut(), ease::bounceIn, ease::bounceOut, ease::bounceInOut, ease::backIn,
             ease::backOut, ease::backInOut, ease::exponentialOut, ease::sineInOut}) {
        EXPECT_NEAR(curve(0), 0, 1e-3);
        EXPECT_NEAR(curve(1), 1, 1e-3);
        notes.clear();
        node->setPosition({3.3f, 700});
        node->run(
            eased(curve, sequence(delay(0.2f), note('a'), moveTo(0.3f, {100.1f, 7}), call([&] {
                                      notes += 'b';
                                      EXPECT_EQ(node->position(), Point(100.1f, 7));
                                  }))));
        // The sequence lasts 0.2 + 0.3 s, which is 30 steps. When a fires depends on the curve, so
        // after 29 steps only the absence of b is checked.
        step(29);
        EXPECT_EQ(notes.find('b'), notes.npos);
        step();
        EXPECT_EQ(notes, "ab");
    }
}

TEST_F(ActionTest, MovesAddUpAndAParallelLastsAsLongAsItsLongestMember) {
    node->run(sequence(together(moveBy(0.5f, {10, 0}), jumpBy(1, {0, 20}, 100)), note('a')));
    node->run(moveTo(0.25f, {5, 5}));
    wait(0.5f);
    // Height halfway through the jump: 5 from the finished moveTo, 10 as half of the jump's rise
    // of 20, and 100 at the top of its arc.
    EXPECT_NEAR(node->position().y, 115, 1e-3);
    EXPECT_EQ(notes, "");
    wait(0.5f);
    EXPECT_NEAR(distance(node->position(), {15, 25}), 0, 1e-3);
    EXPECT_EQ(notes, "a");
}

TEST_F(ActionTest, StartStateIsReadWhenEachActionStarts) {
    node->setRotation(350);
    node->run(sequence(delay(0), fadeIn(0.5f), fadeTo(0.5f, 55)));
    // The turn from 350 to 10 takes the short way through 360 and ends at 370, not 10. Two full
    // turns from there give 370 + 720 = 1090.
    node->run(sequence(rotateTo(0.5f, 10), repeat(2, rotateBy(0.25f, 360))));
    // Already clear before any step: the zero delay is passed and the fade-in has set its starting
    // opacity within run.
    EXPECT_EQ(node->opacity(), 0);
    wait(0.25f);
    EXPECT_NEAR(node->rotation(), 360, 1e-3);
    wait(0.5f);
    // At 0.75 s the second fade is halfway from 255 to 55. It starts from what the fade-in left,
    // not from the opacity at the time of run.
    EXPECT_EQ(node->opacity(), 155);
    wait(1);
    EXPECT_NEAR(node->rotation(), 1090, 1e-3);
}

TEST_F(ActionTest, ACallbackMayStopOrReplaceItsOwnAction) {
    node->run(repeatForever(sequence(delay(0.1f), note('a'), call([&] {
                                         // The first two rounds add "ab" each. In the third, a
                                         // makes the length 5, so the action is stopped before its
                                         // b, and z follows.
                                         if (notes.size() < 5) return;
                                         node->stopAllActions();
                                         node->run(note('z'));
                                     }),
                                     note('b'))));
    wait(2);
    EXPECT_EQ(notes, "ababaz");
}

TEST_F(ActionTest, ACallbackMayReparentItsNodeAndTheActionGoesOn) {
    Node* other = scene().addChild(make<Node>());
    node->run(sequence(call([&] { other->addChild(node); }), moveTo(0.1f, {1, 2}), note('a')));
    wait(0.1f);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->parent(), other);
}

TEST_F(ActionTest, TimersFollowTheirTiming) {
    const struct {
        Timing timing;
        std::vector<long> steps;
    } cases[] = {
        {{.interval = 0.1f, .repeat = 2}, {6, 12, 18}},
        {{.interval = 0.1f, .repeat = 1, .delay = 0.5f}, {30, 36}},
        {{.interval = 0.025f, .repeat = 3}, {2, 3, 5, 6}},  // The remainder is carried.
        {{.interval = 0.001f, .repeat = 2}, {1, 2, 3}},     // At most once a step.
    };
    for (const auto& [timing, expected] : cases) {
        std::vector<long> steps;
        const long start = director().stepCount();
        node->schedule("t", timing, [&] { steps.push_back(director().stepCount() - start); });
        wait(1);
        EXPECT_EQ(steps, expected);
        EXPECT_FALSE(node->isScheduled("t"));
    }
}

TEST_F(ActionTest, SchedulingAgainChangesOnlyTheIntervalAndATimerMayEndItself) {
    node->schedule("t", {.interval = 10, .delay = 0.5f}, [&] {
        notes += 'a';
        if (notes.size() == 3) node->unschedule("t");
    });
    // The first callback, delay and endless repeat stay in force, and only the interval drops from
    // 10 to 0.1. Calls come at 0.5, 0.6 and 0.7 s, and the third ends the timer.
    node->schedule("t", {.interval = 0.1f, .repeat = 0}, [&] { notes += 'b'; });
    node->unschedule("absent");
    wait(0.6f);
    EXPECT_EQ(notes, "aa");
    wait(1);
    EXPECT_EQ(notes, "aaa");
}

/// A node that hands its opacity on to its children, as a box of pieces does.
struct HandsItsOpacityOn : Node {
    void setOpacity(int opacity) override {
        Node::setOpacity(opacity);
        for (Node* child : children()) child->setOpacity(opacity);
    }
};

Node* withOpacity(Node& parent, Node* child, int opacity) {
    parent.addChild(child)->setOpacity(opacity);
    return child;
}

TEST_F(ActionTest, ASubtreeFadesEachPieceToAShareOfItsOwn) {
    node->setOpacity(200);
    Node* half = withOpacity(*node, make<Node>(), 100);
    Node* clear = withOpacity(*half, make<Node>(), 0);
    Node* whole = withOpacity(*node, make<Node>(), 255);
    // The fade remembers the nodes and opacities of this moment, so the node added next is left
    // alone. Shares refer to the remembered values: half of 255 rounds to 128, and a share of 1
    // restores all after a fade to 0.
    const SubtreeFade fade(*node);
    Node* later = withOpacity(*node, make<Node>(), 255);
    const struct {
        float share;
        std::optional<float> wait;
        std::vector<int> opacities;  // Of the top, half, clear, whole and later.
    } cases[] = {
        {0.5f, {}, {100, 50, 0, 128, 255}},
        {0, 0.5f, {0, 0, 0, 0, 255}},
        {1, {}, {200, 100, 0, 255, 255}},
    };
    for (const auto& [share, wait, opacities] : cases) {
        fade.fadeTo(0.5f, share, wait);
        this->wait(0.5f + wait.value_or(0));
        EXPECT_EQ((std::vector{node->opacity(), half->opacity(), clear->opacity(), whole->opacity(),
                               later->opacity()}),
                  opacities)
            << share;
    }
}

// The pieces of a box that hands its opacity on are cleared with it, and follow it back rather
// than fade to the opacity that they had of their own.
TEST_F(ActionTest, ASubtreeThatStartsClearFadesInBelowItsTop) {
    // The box gets its 200 while it has no children, so the piece still has its own 50 when the
    // fade is made.
    Node* box = withOpacity(*node, make<HandsItsOpacityOn>(), 200);
    Node* piece = withOpacity(*box, make<Node>(), 50);
    Node* other = withOpacity(*node, make<Node>(), 80);
    SubtreeFade(*node, SubtreeFade::Top::Stays, 0).fadeTo(0.5f, 1, 0.5f);
    EXPECT_EQ((std::vector{node->opacity(), box->opacity(), piece->opacity(), other->opacity()}),
              (std::vector{255, 0, 0, 0}));
    wait(1);
    EXPECT_EQ((std::vector{node->opacity(), box->opacity(), piece->opacity(), other->opacity()}),
              (std::vector{255, 200, 200, 80}));
}

// A piece that leaves at once stops the fades of its own nodes first, also of one still clear
// that was about to fade in.
TEST_F(ActionTest, AStoppedSubtreeLeavesWithNoneOfItsOwnFades) {
    Node* fading = withOpacity(*node, make<Node>(), 255);
    Node* clear = withOpacity(*node, make<Node>(), 0);
    fading->run(fadeOut(1));
    clear->run(sequence(delay(1), fadeIn(1)));
    wait(0.5f);
    const SubtreeFade fade(*node, SubtreeFade::Top::Stays);
    fade.stop();
    fade.fadeTo(0.25f, 0);
    wait(0.25f);
    EXPECT_EQ((std::vector{node->opacity(), fading->opacity(), clear->opacity()}),
              (std::vector{255, 0, 0}));
    // By now 1.75 s have passed. Had the fade-in survived, it would have begun at 1 s and the node
    // would show again.
    wait(1);
    EXPECT_EQ(clear->opacity(), 0);
}

TEST_F(ActionTest, ASubtreeFollowsItsLeaderAtEveryStep) {
    Node* leader = scene().addChild(make<Node>());
    leader->setOpacity(102);
    Node* part = withOpacity(*node, make<Node>(), 100);
    Node* clear = withOpacity(*node, make<Node>(), 0);
    SubtreeFade(*node).follow(*leader);
    EXPECT_EQ((std::vector{node->opacity(), part->opacity()}), (std::vector{102, 40}));
    for (const int opacity : {0, 255, 51}) {
        leader->setOpacity(opacity);
        step();
        // Each step scales the opacity the part began with, so it comes back after the leader has
        // been at 0: 255 gives 100, and 51 gives 20.
        EXPECT_EQ(part->opacity(), opacity * 100 / 255);
        EXPECT_EQ(clear->opacity(), 0);
    }
    leader->run(fadeOut(0.5f));
    wait(0.5f);
    EXPECT_EQ((std::vector{node->opacity(), part->opacity()}), (std::vector{0, 0}));
}

}  // namespace
