/*
 * Checks which listeners a finger's touch reaches and in what order. Each Listener registers with
 * a priority and a Swallow, and the tests press, move, release or cancel fingers through
 * touches(). The shared journal then shows who heard what, as a name, a sign and a space: "av" is
 * a press heard by a.
 */
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Claims every finger and writes its name and what happened into a shared journal.
struct Listener : Layer {
    Listener(char name, std::string& journal) : name(name), journal(journal) {}

    bool onTouchBegan(const Touch&) override {
        write('v');
        // Runs inside the dispatch, so a test can change the registrations halfway through a
        // press.
        if (onPress) onPress();
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        write('>');
        lastDelta = touch.delta();
    }
    void onTouchEnded(const Touch&) override { write('^'); }
    void onTouchCancelled(const Touch&) override { write('x'); }
    void write(char event) { journal += {name, event, ' '}; }

    char name;
    std::string& journal;
    std::function<void()> onPress;
    Point lastDelta;
};

struct TouchTest : EngineTest {
    Listener* listen(char name, int priority, Swallow swallow) {
        Listener* listener = scene().addChild(make<Listener>(name, journal));
        listener->listenToTouches(priority, swallow);
        return listener;
    }

    std::string journal;
};

TEST_F(TouchTest, LowPrioritiesAndLateComersAreAskedFirstUntilOneSwallows) {
    listen('a', 5, Swallow::Yes);
    listen('b', 0, Swallow::Yes);
    listen('c', 0, Swallow::No);
    listen('d', -5, Swallow::No);
    tap({1, 1});
    // At equal priority c, registered later, comes before b; b swallows, so a hears nothing.
    EXPECT_EQ(journal, "dv cv bv d^ c^ b^ ");
}

TEST_F(TouchTest, RegistrationMayChangeDuringDispatch) {
    Listener* first = listen('a', 0, Swallow::No);
    Listener* doomed = listen('b', 1, Swallow::No);
    first->onPress = [&] {
        doomed->removeFromParent();
        listen('c', 2, Swallow::Yes);
    };
    touches().press(0, {});
    // Registering anew must not lose the finger already claimed.
    first->listenToTouches(9);
    step();
    touches().release(0);
    EXPECT_EQ(journal, "av a^ ");
}

TEST_F(TouchTest, EachFingerIsClaimedAndTrackedOnItsOwn) {
    Listener* first = listen('a', 0, Swallow::Yes);
    touches().press(0, {10, 10});
    Listener* second = listen('b', -1, Swallow::Yes);
    touches().press(1, {500, 500});
    touches().move(0, {13, 14});
    // Finger positions count y downwards, deltas upwards: from 10 to 14 gives -4.
    EXPECT_EQ(first->lastDelta, Point(3, -4));
    second->removeFromParent();
    step();
    // Its claimant is gone, so this move reaches nobody.
    touches().move(1, {});
    touches().cancelAll();
    EXPECT_EQ(journal, "av bv a> ax ");
}

}  // namespace
