/*
 * Checks how scrolling lists place their items, answer drags and taps, and free what they own. The
 * tests mostly fill a list with addList, run a layout, and compare boxes, scroll percent or clicks
 * with numbers worked out from the window. A drag or an animated scroll gets time from wait()
 * before its end is checked. Calling addList again points page and list at a new list, while the
 * older one stays under root.
 */
#include "Boxes.h"
#include "ui/scroll/ScrollWidget.h"

using namespace engine;
using namespace uilib;

namespace {

/// A list whose window is (100, 100) to (500, 400).
class ListTest : public WidgetTest<EngineTest> {
protected:
    template <class List = VerScrollWidget>
    void addList(int itemCount, Size itemSize = {300, 100}) {
        page = root->addChild(box({400, 300}), Place().left(100).bottom(100));
        list = page->addChild(make<List>(), Place().fill());
        for (int i = 0; i < itemCount; ++i) {
            list->addFixedSizeWidget(make<FSizeNodeDelegate>(blank(itemSize)));
        }
    }
    BasFixedSizeWidget* item(int index) const { return list->getFixedSizeWidget(index); }
    ClickCB count() {
        return {root, [this] { ++clicks; }};
    }
    float percent() const { return list->getScrollPercent(true); }

    BasWidget* page = nullptr;
    ScrollWidget* list = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ListTest, ItemsHangFromTheTopWithAGapBeforeEach) {
    addList(3);
    list->addFixedSizeWidget(make<FSizeNodeDelegate>(blank({10, 10}), Size{200, 40}))->alignment =
        ItemAlignment::Right;
    for (int i = 0; i < 3; ++i) root->layout();
    // The window's top is 400 and the gap is 5, so the content is 3 x 105 + 45 = 360 high and its
    // foot lies at 40.
    EXPECT_THAT(list->itemContainer(), Covers(150, 40, 300, 360));
    EXPECT_THAT(item(0), Covers(150, 295, 300, 100));
    EXPECT_THAT(item(3), Covers(250, 40, 200, 40));
    EXPECT_EQ(list->itemContainer()->uiChildren().size(), 7u);
    EXPECT_EQ(item(4), nullptr);
    EXPECT_EQ(item(-1), nullptr);

    list->setGap(0);
    list->delFixedSizeWidget(item(0));
    EXPECT_EQ(list->itemContainer()->getContainerFixedSize(), Size(300, 240));
    EXPECT_EQ(item(1)->boundingBox().top(), 240 - 102);

    list->delAllFixedSizeWidget();
    EXPECT_EQ(list->itemContainer()->getContainerFixedSize(), Size(1, 1));
    EXPECT_TRUE(log.empty());
}

TEST_F(ListTest, ARowRunsRightwardsAndScrollsSideways) {
    addList<HorScrollWidget>(4, {195, 300});
    root->layout();
    EXPECT_THAT(item(1), Covers(305, 100, 195, 300));
    drag({450, 200}, {150, 300});
    wait(3);
    // The row is 4 x 200 = 800 wide in a window of 400, so coasting stops after 400 and the last
    // item ends at x = 500.
    EXPECT_THAT(item(3), Covers(305, 100, 195, 300));
}

TEST_F(ListTest, PercentOneIsTheTopAndShortContentStaysPut) {
    addList(8, {300, 95});
    root->layout();
    EXPECT_EQ(percent(), 1);
    list->scrollToPercent(0.5f, false, true);
    // Content of 800 in a window of 300 can travel 500; half of that lifts the first item from 300
    // to 550.
    EXPECT_THAT(item(0), Covers(150, 550, 300, 95));
    list->scrollToEnd(true);
    wait(0.2f);
    EXPECT_THAT(item(7), Covers(150, 100, 300, 95));

    // Room after the last item lifts it off the window's foot at the end.
    list->itemContainer()->trail = 40;
    root->layout();
    list->scrollToEnd(true);
    wait(0.2f);
    EXPECT_THAT(item(7), Covers(150, 140, 300, 95));

    addList(1);
    root->layout();
    list->scrollToEnd(true);
    wait(0.2f);
    // One item of 105 has no room to scroll, so it stays at 295 even though the percent then reads
    // 0.
    EXPECT_THAT(item(0), Covers(150, 295, 300, 100));
    EXPECT_EQ(percent(), 0);
}

TEST_F(ListTest, DraggedContentFollowsCoastsAndSpringsBack) {
    addList(20);
    root->layout();
    tap({300, 200});
    EXPECT_FALSE(list->hasUserScrolled());

    drag({300, 200}, {300, 300});
    EXPECT_THAT(item(0), Covers(150, 395, 300, 100));
    EXPECT_TRUE(list->hasUserScrolled());
    wait(3);
    EXPECT_GT(item(0)->worldBox().bottom(), 450);

    list->resetScrollOffset(true);
    drag({300, 300}, {300, 200});
    // Pulling down at the top overshoots, which reads as more than 1 until the content springs
    // back.
    EXPECT_GT(percent(), 1);
    wait(1);
    EXPECT_FLOAT_EQ(percent(), 1);

    list->setUserCanScroll(false);
    drag({300, 200}, {300, 300});
    EXPECT_FLOAT_EQ(percent(), 1);
}

TEST_F(ListTest, ATouchableItemClicksUnlessDraggedOnBothAxes) {
    addList(8);
    item(1)->setCanTouch(true);
    item(1)->setClickCB(count());
    root->layout();
    // Moving 6 on both axes costs the click; the next drag, 3 sideways and 50 upwards, keeps it
    // although the list scrolls.
    drag({300, 250}, {306, 256});
    EXPECT_EQ(clicks, 0);
    drag({300, 250}, {303, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(percent(), 0.95f);
}

TEST_F(ListTest, ButtonsTakeTouchesOnlyInTheWindowOfAVisibleList) {
    addList(4);
    auto* seen = item(0)->addChild(nodeButton(blank({50, 50}), count()), Place().centered());
    // The fourth item spans y from -20 to 80, wholly below the window's foot at 100.
    auto* unseen = item(3)->addChild(nodeButton(blank({50, 50}), count()), Place().centered());
    root->layout();

    tapOn(unseen);
    page->setVisible(false);
    tapOn(seen);
    page->setVisible(true);
    list->setEnabled(false);
    tapOn(seen);
    EXPECT_EQ(clicks, 0);

    list->setEnabled(true);
    tapOn(seen);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, ContentSetTooEarlyCanBeSetAgainButNeverReplaced) {
    auto* area = root->addChild(make<BasScrollArea>(), Place().fill());
    Node* content = blank({25, 50});
    area->setContainer(content, {25, 50}, true);
    EXPECT_TRUE(logged("must set this after layout"));

    root->layout();
    area->setContainer(content, {25, 50}, true);
    area->setContainer(blank({}), {}, true);
    // Centred at the top of the 825 x 550 root: (825 - 25) / 2 = 400 and 550 - 50 = 500. The
    // refused second container has not displaced it.
    EXPECT_THAT(content, Covers(400, 500, 25, 50));
    EXPECT_TRUE(logged("can not set multi container"));
}

TEST_F(ListTest, ARemovedListLeavesNothingBehind) {
    step();
    const auto before = Object::liveCount();
    addList(3);
    root->layout();
    // This overwrites page and list, so the first list is reachable only through root and must be
    // freed with it.
    addList(3);
    root->delAllChild();
    step();
    EXPECT_EQ(Object::liveCount(), before);
}
