/*
 * Checks which node gets a touch and which callbacks follow from it. Buttons and listeners append
 * words to one string, so a test can compare both what was heard and in what order, and news()
 * empties it for the next step. A layout comes before the touches, since it sets the places and
 * the touch priorities that routing goes by.
 */
#include "Boxes.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr Point kInside{412, 275};
constexpr Point kOutside{10, 10};

class TouchRoutingTest : public WidgetTest<EngineTest> {
protected:
    ClickCB note(const std::string& what) {
        return {root, [this, what] { heard += what + " "; }};
    }
    BasSpriteButton* addButton(TouchNode* parent, const std::string& name) {
        return parent->addChild(nodeButton(blank({100, 50}), note(name)), Place().centered());
    }
    /// What was heard since the last call.
    std::string news() { return std::exchange(heard, ""); }

    std::string heard;
};

/// Writes down the events it hears from its children.
struct Listener : BasWidget {
    explicit Listener(std::string& notes) : heard(notes) {}
    void listenerPressEvent(const Touch&) override { heard += "press "; }
    void listenerMoveEvent(const Touch&) override { heard += "move "; }
    // The comma operator writes the note first and then returns swallows.
    bool listenerReleaseEvent(const Touch&) override { return heard += "release ", swallows; }

    std::string& heard;
    bool swallows = false;
};

}  // namespace

TEST_F(TouchRoutingTest, ALayoutPutsEveryChildBeforeItsParent) {
    auto* panel = root->addChild(box(), Place().fill());
    auto* early = panel->addChild(box(), Place().fill());
    auto* late = panel->addChild(box(), Place().fill());
    auto* inner = late->addChild(box(), Place().fill());
    // Lower numbers come first. The -500 of late would put it behind its parent, so it becomes
    // -900 - 1 = -901 and inner -902, while early is already ahead and keeps -1000.
    panel->touchPriority = -900;
    early->touchPriority = -1000;
    late->touchPriority = -500;
    root->layout();
    root->layout();

    EXPECT_EQ(root->touchPriority, -129);
    EXPECT_EQ(early->touchPriority, -1000);
    EXPECT_EQ(late->touchPriority, -901);
    EXPECT_EQ(inner->touchPriority, -902);
    // Priority outranks sibling order: late was added after early but has the higher number.
    EXPECT_EQ(panel->childAt(kInside), early);
}

TEST_F(TouchRoutingTest, AmongEqualsTheLaterSiblingTakesTheTouch) {
    addButton(root, "under");
    addButton(root, "over");
    root->layout();
    tap(kInside);
    EXPECT_EQ(news(), "over ");
}

TEST_F(TouchRoutingTest, AModalNodeBlocksOnlyWhileItCanBeSeen) {
    addButton(root, "below");
    auto* holder = root->addChild(make<BasWidget>(), Place().fill());
    // Only 5 x 5 in a corner, far from the tap, so blocking does not depend on the node being hit.
    auto* modal = holder->addChild(box({5, 5}), Place().left().top());
    modal->setBlockEvent(true);
    root->layout();

    // A case turns one thing off and names what the tap then reaches. Disabling the modal node
    // itself leaves it blocking; hiding it, or hiding or disabling its holder, lets the tap
    // through.
    const std::pair<std::function<void(bool)>, const char*> cases[] = {
        {[](bool) {}, ""},
        {[&](bool on) { modal->setEnabled(on); }, ""},
        {[&](bool on) { modal->setVisible(on); }, "below "},
        {[&](bool on) { holder->setVisible(on); }, "below "},
        {[&](bool on) { holder->setEnabled(on); }, "below "},
    };
    for (const auto& [turn, expected] : cases) {
        turn(false);
        tap(kInside);
        EXPECT_EQ(news(), expected);
        turn(true);
    }
}

TEST_F(TouchRoutingTest, AButtonGrowsUnderTheFingerAndClicksOnlyInside) {
    auto* button = addButton(root, "");
    button->buttonTag = 7;
    button->setClickCB(
        {root, [&](const Click& click) { heard += concat("click", click.tag, " "); }});
    button->setTouchInCB(note("in"));
    button->setTouchOutCB(note("out"));
    root->layout();

    press(kInside);
    EXPECT_FLOAT_EQ(button->scaleX(), 1.1f);
    moveFinger(kOutside);
    EXPECT_EQ(button->scaleX(), 1);
    moveFinger(kInside);
    EXPECT_FLOAT_EQ(button->scaleX(), 1.1f);
    release();
    EXPECT_EQ(button->scaleX(), 1);
    // Leaving and coming back adds no second "in" and no early "out": the latter marks the end of
    // the touch and follows the click.
    EXPECT_EQ(news(), "in click7 out ");

    drag(kInside, kOutside);
    EXPECT_EQ(news(), "in out ");
}

TEST_F(TouchRoutingTest, ADisabledButtonStillTakesItsTouches) {
    addButton(root, "under");
    auto* button = addButton(root, "over");
    root->layout();
    press(kInside);
    // Disabled in mid-touch, the button drops the click but must still shrink back. The later tap
    // does not fall through to the button beneath.
    button->setEnabled(false);
    release();
    tap(kInside);
    EXPECT_EQ(news(), "");
    EXPECT_EQ(button->scaleX(), 1);
}

TEST_F(TouchRoutingTest, APlainNodeClicksWhereverTheFingerLiftsUnlessCancelled) {
    auto* plain = root->addChild(box(), Place().centered());
    plain->setCanTouch(true);
    plain->setClickCB(note("click"));
    root->layout();

    drag(kInside, kOutside);
    EXPECT_EQ(news(), "click ");
    // A touch that begins outside does not belong to the node, even if it ends on it.
    drag(kOutside, kInside);
    press(kInside);
    touches().cancel(0);
    EXPECT_EQ(news(), "");
}

TEST_F(TouchRoutingTest, AListeningParentHearsItsChildAndMaySwallowTheClick) {
    auto* panel = root->addChild(make<Listener>(heard), Place().fill());
    auto* button = addButton(panel, "click");
    button->notifyParent = true;
    root->layout();

    // The button reaches 50 to either side of its centre, so a move of 5 stays inside and the
    // click survives.
    drag(kInside, kInside + Point{5, 0}, 1);
    EXPECT_EQ(news(), "press move release click ");

    press(kInside);
    // The parent hears a cancel as a release, but no click follows.
    touches().cancel(0);
    EXPECT_EQ(news(), "press release ");
    EXPECT_EQ(button->scaleX(), 1);

    panel->swallows = true;
    tap(kInside);
    EXPECT_EQ(news(), "press release ");
}

TEST_F(TouchRoutingTest, AClickMayRemoveItsOwnButton) {
    auto* panel = root->addChild(box(), Place().fill());
    auto* button = addButton(panel, "");
    // This deletes the button while its own release is being handled. Its "out" must still be
    // heard, and the second tap must find nothing.
    button->setClickCB({root, [&] { root->delChild(panel); }});
    button->setTouchOutCB(note("out"));
    root->layout();

    tap(kInside);
    tap(kInside);
    EXPECT_EQ(news(), "out ");
}
