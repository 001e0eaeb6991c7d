/*
 * Pins down the layout rules by putting boxes under `root`, running a layout and comparing world
 * boxes with worked-out numbers. Unless a test sets another view, it is 825 x 550 with one pixel
 * to a unit. World y runs up while `top` counts down, so a box 100 high at `top(50)` has its
 * bottom at 400. Several tests also read the log, where refused or unsolvable places show up.
 */
#include "Boxes.h"
#include "ui/layout/Layouts.h"

using namespace engine;
using namespace uilib;
using testing::ElementsAre;

using LayoutTest = WidgetTest<EngineTest>;

// Margins go left, top, right, bottom, so the fill is 400 - 1 - 3 wide and 200 - 2 - 4 high. A
// ratio places the box's centre, counted from the parent's top left, and the offset is added:
// `vertical(0.75f, 9)` puts it 150 + 9 from the top, so the bottom is at 200 - 159 - 25 = 16.
TEST_F(LayoutTest, AnchorsPlaceABoxInItsParent) {
    struct Case {
        const char* what;
        Place place;
        Rect expected;
    };
    // A box of 100 x 50 in a parent of 400 x 200 at the origin.
    const Case cases[] = {
        {"fill", Place().fill().margins(1, 2, 3, 4), {1, 4, 396, 194}},
        {"centring ignores margins", Place().centered().margins(9, 9, 0, 0), {150, 75, 100, 50}},
        {"top left", Place().left(10).top(20), {10, 130, 100, 50}},
        {"bottom right", Place().right(10).bottom(20), {290, 20, 100, 50}},
        {"opposite edges stretch",
         Place().left(10).right(30).top(5).bottom(15),
         {10, 15, 360, 180}},
        {"ratios count from the top", Place().at(0, 0), {-50, 175, 100, 50}},
        {"offsets", Place().horizontal(0.25f, 7).vertical(0.75f, 9), {57, 16, 100, 50}},
        {"margins shrink ratios", Place().at(0.5f, 0.5f).margins(10, 4, 20, 6), {160, 81, 70, 40}},
        {"both ratios ignore edges", Place().at(0.5f, 0.5f).bottom(), {150, 75, 100, 50}},
        {"ratios beat fill", Place().fill().at(0.5f, 0.5f), {150, 75, 100, 50}},
        {"an edge moves one side of a ratio",
         Place().horizontal(0.5f).left(10).top(),
         {10, 150, 240, 50}},
        {"outside", Place().left(kParent, RIGHT, 5).bottom(kParent, TOP, -20), {405, 180, 100, 50}},
        {"outside, the other way",
         Place().right(kParent, LEFT, 5).top(kParent, BOTTOM, 5),
         {-105, -55, 100, 50}},
    };
    // At the root's lower left, so world positions equal positions in the parent.
    auto* parent = root->addChild(box({400, 200}), Place().left().bottom());
    for (const auto& [what, place, rect] : cases) {
        auto* child = parent->addChild(box(), place);
        root->layout();
        EXPECT_THAT(child, Covers(rect.left(), rect.bottom(), rect.size.width, rect.size.height))
            << what;
    }
    EXPECT_THAT(log, ElementsAre());
}

// `first` covers x 100 to 300 and y 400 to 500. `second` hangs 10 below it, centred on its right
// edge, and `third` ends 5 left of `second`, at 245. They are added in reverse, so a box may
// depend on a sibling that comes later.
TEST_F(LayoutTest, SiblingsResolveInAnyOrder) {
    auto* third = root->addChild(box());
    auto* second = root->addChild(box());
    auto* first = root->addChild(box({200, 100}), Place().left(100).top(50));
    second->setPlace(Place().below(first, 10).horizontalOf(first, 1));
    third->setPlace(Place().leftOf(second, 5).above(second));
    auto* cover = root->addChild(box());
    cover->fill = third->name();
    root->layout();

    EXPECT_THAT(second, Covers(250, 340, 100, 50));
    EXPECT_THAT(third, Covers(145, 390, 100, 50));
    EXPECT_THAT(cover, Covers(145, 390, 100, 50));
}

// In the fourth case `odd` and `echo` wait for each other, which ends with the same message as a
// place on one axis only. `good` still gets its place, but its own child does not.
TEST_F(LayoutTest, AChildThatCannotBePlacedStopsTheDescent) {
    const std::string stuck = "TouchNode::doLayout,no Node layout success in this loop why?";
    const std::pair<Place, std::string> cases[] = {
        {Place().left(), stuck},
        {Place().top().left("nobody", RIGHT), "TouchNode::handleLeft,invalid anchorLeft=nobody"},
        {Place().top().left("odd", RIGHT), "can not anchor to self"},
        {Place().top().left("echo", RIGHT), stuck},
        {Place(), "child odd has invalid location"},
    };
    for (const auto& [place, message] : cases) {
        root->delAllChild();
        // Three cases expect the same text, which must not be left over from an earlier one.
        log.clear();
        auto* good = root->addChild(box(), Place().centered());
        auto* inner = good->addChild(box(), Place().centered());
        root->addChild(box(), place)->setName("odd");
        root->addChild(box(), Place().top().left("odd", RIGHT))->setName("echo");
        root->layout();

        EXPECT_TRUE(logged(message)) << message;
        EXPECT_TRUE(good->isAnchored());
        EXPECT_FALSE(inner->isAnchored());
    }
}

TEST_F(LayoutTest, AnEdgeOfTheWrongAxisIsRefused) {
    auto* child = box();
    child->setLeft(kParent, TOP);
    child->setBottom(kParent, RIGHT);
    EXPECT_FALSE(child->isValidLocation());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LayoutTest, NamesAreUniqueAmongSiblings) {
    auto* first = root->addChild(box());
    auto* second = box();
    EXPECT_TRUE(first->setName("twin"));
    // A box without a parent may take the name; joining `root` beside `first` is what costs it.
    EXPECT_TRUE(second->setName("twin"));
    root->addChild(second);

    EXPECT_EQ(root->getChildByName("twin"), first);
    for (const std::string& taken :
         {first->name(), root->name(), std::string("parent"), std::string("child")}) {
        EXPECT_FALSE(second->setName(taken)) << taken;
    }
    EXPECT_NE(second->name(), "twin");
}

// With nothing set, the size is 640 x 480. The maximum beats the minimum: 640 is raised to 700,
// then cut to 650. A maximum that refers to an unknown name comes out as 0. The aspect ratio is
// height over width and shrinks one side: at 2, a height of 1280 would exceed 480, so the width
// falls to 240.
TEST_F(LayoutTest, SizePoliciesLimitThePreferredSize) {
    const std::pair<std::function<void(BasWidget&)>, Size> cases[] = {
        {[](auto&) {}, {640, 480}},
        {[](auto& w) { w.setWidth(30); }, {30, 480}},
        {[](auto& w) {
             w.setMinimumSize({700, 0}), w.setMaximumSize({650, 100});
         },
         {650, 100}},
        {[](auto& w) { w.setMaxWidthRefSize(kParent, 0.2f), w.setMinHeightRefSize(kParent, 1); },
         {165, 550}},
        {[](auto& w) { w.setMaxHeightRefSize("nobody", 1); }, {640, 0}},
        {[](auto& w) { w.aspectRatio = 0.5f; }, {640, 320}},
        {[](auto& w) { w.aspectRatio = 2; }, {240, 480}},
        {[](auto& w) { w.setPreferedSizeToChildMax(true); }, {0, 0}},
        {[](auto& w) {
             w.setPreferedSizeToChildMax(true), w.addChild(box({10, 90})),
                 w.addChild(box({70, 20}));
         },
         {70, 90}},
    };
    for (const auto& [configure, expected] : cases) {
        auto* widget = root->addChild(make<BasWidget>());
        configure(*widget);
        EXPECT_EQ(widget->getPreferedSize().width, expected.width);
        EXPECT_EQ(widget->getPreferedSize().height, expected.height);
    }
}

TEST_F(LayoutTest, AnExplicitSizeIsScaledToTheLaidOutSize) {
    auto* child = root->addChild(box({200, 200}), Place().centered())
                      ->addChild(make<BasWidget>(), Place().fill());
    child->setExplicitSize({100, 50});
    root->layout();
    // Each axis scales alone: 200 / 100 and 200 / 50.
    EXPECT_EQ(child->scaleX(), 2);
    EXPECT_EQ(child->scaleY(), 4);
}

TEST_F(LayoutTest, AnUnforcedLayoutRunsOnlyAfterChildrenHaveChanged) {
    auto* child = root->addChild(box(), Place().left().bottom());
    root->layout(false);
    // A margin alone does not count as a change, so the next unforced layout leaves the child
    // where it was. Adding and removing a box does count, though the children end up the same, and
    // the margin takes effect then.
    child->leftMargin = 40;
    root->layout(false);
    EXPECT_THAT(child, Covers(0, 0, 100, 50));

    root->addChild(box())->removeFromParent();
    root->layout(false);
    EXPECT_THAT(child, Covers(40, 0, 100, 50));
}

TEST_F(LayoutTest, HooksMayAddAndRemoveChildren) {
    struct Meddler : BasWidget {
        // Runs inside `root->layout()` and changes the children of both its parent and itself. The
        // box it adds to itself must still get its place within that same call.
        void layoutCompleted() override {
            parent()->delChild(victim);
            parent()->addChild(box(), Place().centered())->addChild(box(), Place().fill());
            addChild(own = box(), Place().fill());
        }
        TouchNode* victim = nullptr;
        TouchNode* own = nullptr;
    };
    auto* meddler = root->addChild(make<Meddler>(), Place().left().top());
    meddler->victim = root->addChild(box(), Place().left().top());
    root->layout();

    EXPECT_FALSE(meddler->victim->isAnchored());
    EXPECT_TRUE(meddler->own->isAnchored());
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(LayoutTest, AMovedWidgetLeavesItsOldParent) {
    auto* from = root->addChild(box());
    auto* to = root->addChild(box());
    // Reads null if the child is destroyed along with `from`, and the check below then fails.
    const Weak<BasWidget> child = from->addChild(box());
    child->setParent(to);
    from->removeFromParent();
    step();
    EXPECT_THAT(to->uiChildren(), ElementsAre(child.get()));
    EXPECT_THAT(root->uiChildren(), ElementsAre(to));
}

TEST_F(LayoutTest, TheRootFillsAViewOfAnyShape) {
    for (const Size view : {Size{960, 640}, Size{1280, 720}, Size{1024, 768}}) {
        settings.viewSize = view;
        // Starts a new run, which takes up the new view size and brings a new `root`. At a height
        // of 720 pixels, the root's 550 units are about 1.31 pixels each.
        SetUp();
        root->layout();
        EXPECT_EQ(root->anchoredSize().height, 550);
        EXPECT_THAT(root, Covers(0, 0, view.width, view.height));
    }
}

// The horizontal pair is 40 + 10 + 30 wide, since `right` counts at its scaled size, and `left` is
// centred in the height of 30, so it sits 5 up. A node of zero width keeps its scale of 1, as no
// factor could stretch it. The limit caps each axis alone: 50 x 100 in 100 x 50 becomes 50 x 50,
// not 25 x 50.
TEST_F(LayoutTest, WrappersSizeThemselvesAndTheirNodes) {
    Node* left = blank({40, 20});
    Node* right = blank({15, 15});
    Node* lower = blank({30, 30});
    Node* stretched = blank({10, 10});
    Node* flat = blank({0, 10});
    Node* filling = blank({10, 10});
    Node* limited = blank({50, 100});
    right->setScale(2);
    const Place corner = Place().left().bottom();
    root->addChild(make<BasNodeDelegateWidgetH2>(left, right, 10), corner);
    root->addChild(make<BasNodeDelegateWidgetV2>(blank({40, 20}), lower, 10), corner);
    root->addChild(make<BasNodeDelegateWidget>(stretched, Size{20, 50}), corner);
    root->addChild(make<BasNodeDelegateWidget>(flat, Size{20, 50}), corner);
    auto* holder = root->addChild(box(), corner);
    holder->addChild(make<BasNodeFillWidget>(filling), Place().fill());
    holder->addChild(make<BasNodeLimitWidget>(limited), Place().fill());
    step();
    root->layout();

    EXPECT_THAT(left, Covers(0, 5, 40, 20));
    EXPECT_THAT(right, Covers(50, 0, 30, 30));
    EXPECT_THAT(lower, Covers(5, 0, 30, 30));
    EXPECT_THAT(stretched, Covers(0, 0, 20, 50));
    EXPECT_EQ(flat->scaleX(), 1);
    EXPECT_THAT(filling, Covers(0, 0, 100, 50));
    EXPECT_THAT(limited, Covers(25, 0, 50, 50));
}

TEST_F(LayoutTest, AColumnStacksLimitsAndAlignsItsItems) {
    auto* column = make<VerticalLayout>();
    auto* row = make<HorizontalLayout>();
    BasWidget* items[] = {box({100, 900}), box(), box(), box()};
    column->addWidget(items[0]);
    column->addWidget(items[1]);
    column->addLayout(row);
    row->addWidget(items[2]);
    row->addWidget(items[3]);
    row->spreadEvenly = true;
    column->setChildAlign(1, RIGHT);
    // `TOP` means nothing across a column, and there is no item 5. Both calls change nothing and
    // log nothing.
    column->setChildAlign(0, TOP);
    column->setChildAlign(5, LEFT);
    auto* owner = root->addChild(box({400, 345}), Place().left().bottom());
    owner->setLayout(column);
    // Refused with the one log line expected below; the first layout stays in charge.
    owner->setLayout(make<VerticalLayout>());
    root->layout();

    EXPECT_THAT(items[0], Covers(150, 245, 100, 100));
    EXPECT_THAT(items[1], Covers(300, 195, 100, 50));
    // The even spread splits the width of 400 into halves, whose middles are 100 and 300.
    EXPECT_EQ(items[2]->worldPosition().x, 100);
    EXPECT_EQ(items[3]->worldPosition().x, 300);
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("can not set multi-layout")));
}

TEST_F(LayoutTest, AGridFillsItsCellsUnlessItOverflows) {
    auto* grid = make<GridLayout>(2, 3);
    for (int i = 0; i < 5; ++i) grid->addWidget(box({500, 50}));
    root->addChild(box({300, 200}), Place().left().bottom())->setLayout(grid);
    root->layout();
    // Index 4 is the middle cell of the second row, x 100 to 200 and y 0 to 100. The width of 500
    // is cut to the cell's 100, less 10 on each side; the height is 50 less the same 20, centred
    // on 50.
    EXPECT_THAT(grid->uiChildren()[4], Covers(110, 35, 80, 30));

    grid->addWidget(box());
    grid->addWidget(box());
    grid->execLayout();
    // Seven items exceed the six cells, so even the sixth, which would still fit, is left without
    // a place.
    EXPECT_FALSE(grid->uiChildren()[5]->isValidLocation());
}
