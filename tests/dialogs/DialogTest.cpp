#include <algorithm>

#include "data/GateMgr.h"
#include "dialogs/Banners.h"
#include "dialogs/DoorChange.h"
#include "dialogs/GoldHasWidget.h"
#include "dialogs/HangingBoard.h"
#include "dialogs/InfoWidget.h"
#include "dialogs/Mermaid.h"
#include "dialogs/SwitchButton.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/TextureCache.h"
#include "engine/scene/ShownNodes.h"
#include "support/UiTest.h"
#include "ui/BasUiNode.h"

using namespace engine;
using namespace uilib;

namespace {

/// A screen that is one large button, and a note of all that happens over it.
class DialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        loadMenuResources();
        auto* screen = root->addChild(make<BasWidget>(), Place().fill());
        screen->setCanTouch(true);
        screen->setClickCB({root, [this] { heard += "screen "; }});
        root->layout();
        DoorChange::setDoorParent(root);
    }

    CallBackDef<> note(const std::string& what) {
        return {root, [this, what] { heard += what + " "; }};
    }
    template <class Dialog = ModalDialog>
    Dialog* open() {
        auto* dialog = make<Dialog>(root);
        dialog->setCloseListener(
            {root, [this](CloseCode code) { heard += concat("closed", code, " "); }});
        return dialog;
    }
    /// What was heard since the last call.
    std::string news() { return std::exchange(heard, ""); }

    std::string heard;
};

}  // namespace

TEST_F(DialogTest, TheFirstWayOutLatches) {
    const Weak dialog = open();
    auto* go = dialog->board()->addRightButton(
        "okbutton", {root, [&] { dialog->close(CloseCode::Continue), heard += "go "; }});
    dialog->show();
    wait(0.5f);
    tap({5, 5});
    tapOn(go);
    dialog->setEnabled(true);
    tapOn(go);
    EXPECT_FALSE(dialog->closeBehindDoor(CloseCode::Quit));
    EXPECT_EQ(news(), "go ");

    wait(0.4f);
    EXPECT_FALSE(dialog);
    tap({5, 5});
    EXPECT_EQ(news(), "closed3 screen ");
}

TEST_F(DialogTest, LayoutsAddNoVeilsAndCannotStopAMoveOut) {
    const Weak dialog = open();
    dialog->show();
    const auto parts = dialog->children();
    root->layout();
    EXPECT_EQ(dialog->children(), parts);
    EXPECT_EQ(parts.front()->contentSize(), root->anchoredSize());

    dialog->close();
    wait(0.2f);
    root->layout();
    wait(0.2f);
    EXPECT_EQ(news(), "closed0 ");
}

TEST_F(DialogTest, ADialogMayLeaveBehindTheDoor) {
    const Weak dialog = open();
    dialog->show();
    wait(0.5f);
    dialog->closeBehindDoor(CloseCode::Restart);
    wait(1);
    EXPECT_EQ(dialog->position(), root->anchoredSize().center());
    wait(0.1f);
    EXPECT_EQ(news(), "closed5 ");
    wait(0.5f);
    EXPECT_EQ(root->uiChildren().size(), 1u);
}

TEST_F(DialogTest, TheDoorCoversTheScreenUntilItsListenerOpensIt) {
    const Weak door = make<DoorChange>(root);
    door->setAutoClose(false);
    door->setType(4);
    door->setMoveInListener(
        {root, [this](DoorChange* shut) { heard += concat("shut", shut->type(), " "); }});
    door->setMoveOutListener({root, note("open")});
    door->start(false);
    wait(1.05f);
    EXPECT_EQ(news(), "");
    wait(2);
    tap({400, 300});
    EXPECT_EQ(news(), "shut4 ");
    const Rect upper = findPicture("vorgle/door/door1.png")->worldBox();
    const Rect lower = findPicture("vorgle/door/door2.png")->worldBox();
    EXPECT_TRUE(upper.contains({0, 550}) && lower.contains({825, 0}) && upper.intersects(lower));

    door->end();
    door->end();
    wait(0.5f);
    EXPECT_EQ(news(), "open ");
    EXPECT_FALSE(door);
}

TEST_F(DialogTest, ADoorWhoseListenerIsGoneStillOpens) {
    const Weak door = make<DoorChange>(root);
    door->setAutoClose(false);
    door->setMoveInListener({make<Node>(), note("shut")});
    door->start(false);
    wait(1.7f);
    EXPECT_FALSE(door);
    EXPECT_EQ(news(), "");
}

TEST_F(DialogTest, ASavingDoorWritesTheProfile) {
    const int gold = wallet().getCurrGold();
    for (const bool save : {false, true}) {
        wallet().buyGold(70);
        DoorChange::pass(nullptr, {.save = save});
        wait(2);
        SetUp();
        EXPECT_EQ(wallet().getCurrGold(), save ? gold + 70 : gold);
    }
}

TEST_F(DialogTest, TheLastScreensPicturesGoInTheStepTheDoorShutsOnIt) {
    constexpr char kPicture[] = "vorgle/ui/bg/menuflag.png";
    Node* screen = root->addChild(Sprite::fromFile(kPicture));
    const std::weak_ptr picture = textures().load(kPicture);
    DoorChange::pass({root, [&] {
                          screen->removeFromParent();
                          heard += "shut ";
                      }});
    for (int i = 0; i < 600 && heard.empty(); ++i) step();
    EXPECT_EQ(news(), "shut ");
    EXPECT_TRUE(picture.expired());
}

TEST_F(DialogTest, TheDoorWaitsForThePreloader) {
    DoorChange::pass(note("shut"), {.waitForResources = true, .waitForData = true});
    wait(4);
    EXPECT_EQ(news(), "");
    EXPECT_TRUE(findPicture(themeImage("loaddatatxt")));
    EXPECT_TRUE(findPicture("effectbg.png"));

    while (!GameDataMgr::getInstance()->isLoadingFinished())
        GameDataMgr::getInstance()->loadOneData();
    wait(0.5f);
    EXPECT_EQ(news(), "shut ");
    EXPECT_FALSE(findPicture(themeImage("loaddatatxt")));
}

TEST_F(DialogTest, ANoticeShowsItsGateAndLeavesByItself) {
    const Weak notice = make<InfoWidget>(root);
    notice->setInfo(InfoWidget::InfoType::UnlockAtGate, 50);
    notice->show();
    wait(1.5f);
    tap({400, 300});
    EXPECT_EQ(news(), "");
    EXPECT_LT(findPicture("unlockinfo_en.png")->worldBox().right(),
              findPicture("fjnum5.png")->worldBox().left());
    EXPECT_LT(findPicture("fjnum5.png")->worldPosition().x,
              findPicture("fjnum0.png")->worldPosition().x);
    wait(0.6f);
    EXPECT_TRUE(notice);
    wait(0.15f);
    EXPECT_FALSE(notice);
}

TEST_F(DialogTest, TheBalancesFollowTheProfileAndTipsCallTheirHooks) {
    struct Till : GoldHasWidget {
        using GoldHasWidget::GoldHasWidget;
        void noCoinFinished() override { tips += "coin "; }
        void noGoldFinished() override { tips += "gold "; }
        std::string tips;
    };
    Wallet& player = wallet();
    auto* till = open<Till>();
    till->show();
    player.buyCoin(77 - player.getCurrCoin());
    player.buyGold(1234 - player.getCurrGold());
    EXPECT_TRUE(findText("x77") && findText("x1234"));

    till->showNoGold();
    till->showNoCoin();
    wait(1);
    EXPECT_EQ(till->tips, "coin ");
    wait(0.85f);
    EXPECT_EQ(till->tips, "coin gold ");
    EXPECT_FALSE(findPicture("bonuspanel.png"));

    till->clearGoldShow();
    player.buyGold(1);
    EXPECT_TRUE(findText("x1234"));
}

/// The strip that the hanging board leaves free on each side of a view 550 high.
float roomBeside(float width) {
    return (width - HangingBoard::kWidth) / 2;
}

// Where a view is too narrow for her beside a centred board, the board moves over, and shrinks if
// it must, and the two stand as one group in the middle of the view: she in front of the board's
// near frame, as far from her edge as the board is from the other, and never against an edge. Her
// bubble stays clear of the board. A wide view keeps the board in the middle.
TEST_F(DialogTest, TheMermaidAndTheBoardStandAsOneGroupInEveryShape) {
    constexpr float kLeastEdgeMargin = 27;
    // Her hand and tail reach over the frame, which is thicker than this, and no further.
    constexpr float kMostOverFrame = 16.5f;
    EXPECT_EQ(Sprite::fromFile(HangingBoard::kPicture)->contentSize().width, HangingBoard::kWidth);
    for (const float width : {733.f, 825.f, 900.f, 978.f, 1100.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        for (const auto side : {mermaid::Side::Left, mermaid::Side::Right}) {
            SCOPED_TRACE(concat(width, side == mermaid::Side::Left ? " left" : " right"));
            auto* dialog = open();
            mermaid::add(dialog, side, "gogo");
            dialog->show();
            wait(1.2f);
            const Rect board = findPicture(HangingBoard::kPicture)->worldBox();
            const Rect figure = findPicture("mermaid.png")->worldBox();
            EXPECT_GE(board.left(), kLeastEdgeMargin);
            EXPECT_LE(board.right(), width - kLeastEdgeMargin);
            EXPECT_GT(board.size.width, HangingBoard::kWidth * 0.8f);
            const bool left = side == mermaid::Side::Left;
            const float over = left ? figure.right() - board.left() : board.right() - figure.left();
            EXPECT_LE(over, kMostOverFrame);
            if (roomBeside(width) > 155) {
                EXPECT_NEAR(board.center().x, width / 2, 0.01f);
            } else {
                EXPECT_GT(over, 0);
                const float herMargin = left ? figure.left() : width - figure.right();
                const float boardMargin = left ? width - board.right() : board.left();
                EXPECT_NEAR(herMargin, boardMargin, 0.5f);
            }
            const Rect bubble = findPicture("chatbg.png")->worldBox();
            EXPECT_FALSE(bubble.intersects(board));
            for (const Rect& box : {figure, bubble}) {
                EXPECT_TRUE(box.left() > -0.01f && box.right() < width + 0.01f);
            }
            dialog->removeFromParent();
        }
    }
}

// A raised board rises only as far as leaves its rope's knots and rings in view above it, with a
// length of rope over them; a board made smaller for the mermaid rises in proportion, so that at
// 4:3 it does not hang high in the room its smaller size leaves.
TEST_F(DialogTest, ARaisedBoardKeepsItsRopeInView) {
    for (const float width : {733.f, 978.f, 1100.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        for (const bool withMermaid : {false, true}) {
            SCOPED_TRACE(concat(width, " wide, mermaid ", withMermaid));
            auto* till = make<GoldHasWidget>(root, DialogStyle{.boardRise = 35});
            if (withMermaid) {
                mermaid::add(till, mermaid::Side::Left, "gogo", {.clearOfBalances = true});
            }
            till->show();
            wait(1.2f);
            const Node* picture = findPicture(HangingBoard::kPicture);
            const Rect board = picture->worldBox();
            EXPECT_GE(550 - board.top(), 29.9f);
            const float fullRise = std::min(35.f, (550 - picture->contentSize().height) / 2 - 30);
            const float scale = board.size.height / picture->contentSize().height;
            EXPECT_NEAR(board.center().y, 275 + fullRise * scale, 0.01f);
            till->removeFromParent();
            wait(0.1f);
        }
    }
}

TEST_F(DialogTest, InANarrowViewTheMermaidStandsSmaller) {
    settings.viewSize = {733, 550};
    SetUp();
    auto* dialog = open();
    mermaid::add(dialog, mermaid::Side::Right, "gogo");
    dialog->show();
    wait(1.2f);
    const Node* figure = findPicture("mermaid.png");
    EXPECT_LT(figure->worldBox().size.width, figure->contentSize().width * 0.9f);
}

TEST_F(DialogTest, LongBalancesStayClearOfTheMermaidInEveryShape) {
    for (const float width : {978.f, 825.f, 733.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        Wallet& player = wallet();
        player.buyGold(123'456'789 - player.getCurrGold());
        player.buyCoin(98'765'432 - player.getCurrCoin());
        auto* till = open<GoldHasWidget>();
        mermaid::add(till, mermaid::Side::Left, "gogo", {.clearOfBalances = true});
        till->show();
        wait(1.3f);
        // The board makes room for her in every shape, so her bubble hangs below the balances.
        const Node* bubble = findPicture("chatbg.png");
        EXPECT_TRUE(bubble) << width;
        const Rect figure = findPicture("mermaid.png")->worldBox();
        for (const char* balance : {"x123456789", "x98765432"}) {
            const Node* counter = findText(balance);
            ASSERT_TRUE(counter) << balance;
            const Rect box = counter->worldBox();
            EXPECT_FALSE(bubble && box.intersects(bubble->worldBox()))
                << balance << " at " << width;
            EXPECT_FALSE(box.intersects(figure)) << balance << " at " << width;
            if (roomBeside(width) > 150) {
                EXPECT_LT(box.right(), roomBeside(width)) << balance;
            }
            EXPECT_GT(box.size.height, 17) << balance << " at " << width;
        }
        till->removeFromParent();
    }
}

// A long balance ends well short of its plate's rim, which begins at 137 of the plate's 150, and
// keeps its size.
TEST_F(DialogTest, TheBalancesEndWellInsideTheirPlate) {
    constexpr float kMargin = 10;
    Wallet& player = wallet();
    player.buyGold(146'750 - player.getCurrGold());
    player.buyCoin(1'035 - player.getCurrCoin());
    open<GoldHasWidget>()->show();
    wait(1.3f);
    const Rect plate = findPicture("purseplate.png")->worldBox();
    const float rim = plate.left() + plate.size.width * 137 / 150;
    for (const char* balance : {"x146750", "x1035"}) {
        const Node* counter = findText(balance);
        ASSERT_TRUE(counter) << balance;
        const Rect box = counter->worldBox();
        EXPECT_LE(box.right(), rim - kMargin) << balance;
        EXPECT_GT(box.size.height, 20) << balance;
    }
}

namespace {

/// Both ropes run up off the view's top, and neither seems to hang from the plate.
void expectRopesHangFromTop(const Rect& plate) {
    float ropeTop = 0;
    float nearRope = 0;
    for (const ShownNode& shown : shownNodes()) {
        const std::string_view picture = shown.appearance.picture;
        if (picture == "vorgle/bg/rope.png") {
            // The ropes stand 20 of its 440 in from each side.
            nearRope = shown.box.left() + shown.box.size.width * 20 / 440;
        } else if (picture != "ropelength.png") {
            continue;
        }
        ropeTop = std::max(ropeTop, shown.box.top());
    }
    EXPECT_GE(ropeTop, BasUiNode::kDesignHeight);
    EXPECT_GT(nearRope, plate.right());
}

}  // namespace

// The plate under the balances is the dialog's own corner: the board and its title pass beside it
// or hang below it, never under it, its ropes still reaching the view's top clear of the plate,
// and her bubble drops in behind the plate, so as never to hide the balances, to hang below it.
// Her bubble in the other top corner may lie over the board's corner cap, and no further.
TEST_F(DialogTest, TheBalancesPlateKeepsItsCornerInEveryShape) {
    constexpr float kCornerCap = 30;
    const auto order = [](std::string_view picture) {
        const auto shown = shownNodes();
        return std::ranges::find(shown, picture,
                                 [](const ShownNode& node) { return node.appearance.picture; }) -
               shown.begin();
    };
    for (const float width : {733.f, 825.f, 978.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        for (const int side : {0, 1, 2}) {
            SCOPED_TRACE(concat(width, " wide, side ", side));
            auto* till = open<GoldHasWidget>();
            till->board()->addTitle(9);
            if (side < 2) {
                const bool left = side == 0;
                mermaid::add(till, left ? mermaid::Side::Left : mermaid::Side::Right, "gogo",
                             {.clearOfBalances = true});
            }
            till->show();
            wait(1);
            if (side == 0) {
                EXPECT_LT(order("chatbg.png"), order("purseplate.png"));
            }
            wait(0.5f);
            const Rect plate = findPicture("purseplate.png")->worldBox();
            const Rect board = findPicture(HangingBoard::kPicture)->worldBox();
            const Rect title = findPicture("titlepanel2.png")->worldBox();
            EXPECT_FALSE(plate.intersects(title));
            EXPECT_FALSE(plate.intersects(board));
            if (board.left() < plate.right()) {
                // One that cannot pass beside the plate hangs close below its foot, not low under
                // a long bare rope, and short of the view's bottom.
                EXPECT_LT(board.top() - plate.bottom(), 12);
                EXPECT_GT(BasUiNode::kDesignHeight - board.bottom(), 12);
            }
            EXPECT_TRUE(board.bottom() >= 0 && board.left() >= 0 && board.right() <= width);
            // At 4:3 too the board keeps the size it has beside her on the balances' side, or
            // close to it, rather than squeeze between the balances and her.
            EXPECT_GT(board.size.width, HangingBoard::kWidth * 0.78f);
            expectRopesHangFromTop(plate);
            if (const Node* bubble = findPicture("chatbg.png")) {
                const Rect box = bubble->worldBox();
                EXPECT_FALSE(plate.intersects(box));
                EXPECT_FALSE(findPicture("titlepanel2.png")->worldBox().intersects(box));
                if (board.intersects(box)) {
                    const float across = board.right() - box.left();
                    const float down = board.top() - box.bottom();
                    EXPECT_LT(across * down, kCornerCap * kCornerCap);
                }
            }
            till->removeFromParent();
            wait(0.1f);
        }
    }
}

TEST_F(DialogTest, ASwitchFlipsAndTellsItsNewState) {
    const CallBackDef<bool> listener{root, [this](bool on) { heard += on ? "on " : "off "; }};
    auto* toggle = root->addChild(make<SwitchButton>(true, listener), Place().centered());
    root->layout();
    tapOn(toggle);
    EXPECT_TRUE(findPicture("setoff.png"));
    tapOn(toggle);
    EXPECT_EQ(news(), "off on ");
}

TEST_F(DialogTest, ARewardShowClearsItselfAway) {
    Node* stage = scene().addChild(make<Node>());
    showReward(stage, {400, 200}, make<Node>(), 50, {.onFinished = note("done")});
    wait(1);
    EXPECT_EQ(findPicture("effectbg.png")->position(), Point(400, 200));
    EXPECT_TRUE(findText("+50"));
    wait(1.9f);
    EXPECT_EQ(news(), "done ");
    EXPECT_TRUE(stage->children().empty());
}
