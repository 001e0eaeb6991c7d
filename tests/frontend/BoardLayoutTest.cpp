// The boards that the menu and the map open, laid out in windows of several shapes.
#include <functional>
#include <set>

#include "battle/dialogs/PauseWidget.h"
#include "battle/dialogs/ReviveWidget.h"
#include "core/Resources.h"
#include "data/GameResultRecord.h"
#include "dialogs/InfoWidget.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/scene/ShownNodes.h"
#include "engine/store/Store.h"
#include "frontend/menu/MenuPanel.h"
#include "frontend/pages/GpInfoWidget.h"
#include "frontend/pages/IntroPage.h"
#include "frontend/pages/SettingWidget.h"
#include "rewards/AwardWidget.h"
#include "rewards/NewSendWidget.h"
#include "rewards/WonPage.h"
#include "rewards/wheel/DrawGiftWidget.h"
#include "shop/BuyBulletWidget.h"
#include "shop/SellWidget.h"
#include "support/Ink.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

/// Round what a picture draws.
Rect inkBox(const Node* picture) {
    Point low{1e9f, 1e9f};
    Point high{-1e9f, -1e9f};
    for (const Point& point : static_cast<const Sprite*>(picture)->inkOutline()) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect{low, {high.x - low.x, high.y - low.y}};
}

class BoardLayout : public UiTest, public testing::WithParamInterface<Size> {
protected:
    BoardLayout() { settings.viewSize = GetParam(); }

    void SetUp() override {
        UiTest::SetUp();
        loadMenuResources();
    }

    /// Opens the board, lets the mermaid and her bubble come in, and closes it again.
    template <class Board>
    void expectBubbleClearOfTitle() {
        auto* board = make<Board>(root);
        board->show();
        wait(1.5f);
        const Rect bubble = findPicture("chatbg.png")->worldBox();
        const Rect title = findPicture("titlepanel2.png")->worldBox();
        EXPECT_FALSE(bubble.intersects(title));
        // Beside a board, the bubble may stand flush with the view's edge.
        constexpr float kRounding = 0.01f;
        EXPECT_GE(bubble.left(), -kRounding);
        EXPECT_LE(bubble.right(), GetParam().width + kRounding);
        // The board, moved over for her or not, keeps a margin that reads as one at either edge:
        // 27 of a view 550 high.
        const Rect panel = findPicture("vorgle/bg/wonpage.png")->worldBox();
        const float margin = 27 * GetParam().height / 550;
        EXPECT_GE(panel.left(), margin);
        EXPECT_LE(panel.right(), GetParam().width - margin);
        board->removeFromParent();
        wait(0.1f);
    }
};

// The mermaid stands right of the settings and left of the statistics.
TEST_P(BoardLayout, TheMermaidsBubbleKeepsClearOfTheTitle) {
    expectBubbleClearOfTitle<SettingWidget>();
    expectBubbleClearOfTitle<GpInfoWidget>();
}

// Every board that the mermaid hosts: once she and her bubble have come in, the bubble lies whole
// in the view, what it draws a margin in from the view's edge, over her and no further above her
// head than a third of its own height, or with her head tucked under its tail.
TEST_P(BoardLayout, TheMermaidsBubbleRestsWhollyInViewOverHerOnEveryBoardSheHosts) {
    loadAllResources();
    using Open = std::function<ModalDialog*()>;
    const std::pair<const char*, Open> boards[]{
        {"settings", [this] { return make<SettingWidget>(root); }},
        {"statistics", [this] { return make<GpInfoWidget>(root); }},
        {"daily gift", [this] { return make<AwardWidget>(root, 6); }},
        {"starter gift", [this] { return make<NewSendWidget>(root, StarterGift::Bombs); }},
        {"lucky wheel", [this] { return make<DrawGiftWidget>(root); }},
        {"victory", [this] { return make<WonPage>(root, Victory{}); }},
        {"sale", [this] { return make<SellWidget>(root, weapon::kSharkRocket, 12); }},
        {"refill", [this] { return make<BuyBulletWidget>(root, weapon::kSharkRocket); }},
        {"pause", [this] { return make<PauseWidget>(root); }},
        {"revive", [this] { return make<ReviveWidget>(root, weapon::kCocoBoom); }},
    };
    const Size view = GetParam();
    const float unit = view.height / 550;
    constexpr float kRounding = 0.01f;
    for (const auto& [name, open] : boards) {
        // Each board draws her side at random: a few openings see both.
        for (int opening = 0; opening < 3; ++opening) {
            SCOPED_TRACE(concat(name, " ", opening));
            ModalDialog* board = open();
            board->show();
            wait(1.6f);
            const Node* bubble = findPicture("chatbg.png");
            const Node* figure = findPicture("mermaid.png");
            ASSERT_TRUE(bubble && figure);
            const Rect words = bubble->worldBox();
            const Rect her = figure->worldBox();
            EXPECT_TRUE(words.left() > -kRounding && words.right() < view.width + kRounding &&
                        words.bottom() > -kRounding && words.top() < view.height + kRounding);
            const Rect ink = inkBox(bubble);
            EXPECT_GE(std::min(ink.left(), view.width - ink.right()), 8 * unit);
            const float across =
                std::min(words.right(), her.right()) - std::max(words.left(), her.left());
            EXPECT_GT(across, words.size.width / 2);
            EXPECT_GE(words.bottom(), her.top() - 13 * unit);
            EXPECT_LE(words.bottom() - her.top(), words.size.height / 3);
            board->removeFromParent();
            wait(0.1f);
        }
    }
}

// On the revive board the cheering stamp, on whichever side, keeps air between it and the words of
// the headline beside it.
TEST_P(BoardLayout, TheReviveStampKeepsAirBesideTheHeadline) {
    loadAllResources();
    // In the board's own units.
    constexpr float kAir = 26;
    for (int opening = 0; opening < 4; ++opening) {
        SCOPED_TRACE(opening);
        auto* board = make<ReviveWidget>(root, weapon::kCocoBoom);
        board->show();
        wait(1.6f);
        const Rect panel = findPicture(HangingBoard::kPicture)->worldBox();
        const float unit = panel.size.width / HangingBoard::kWidth;
        const Rect words = inkBox(findPicture(themeImage("revivetip")));
        const Rect stamp = inkBox(findPicture(themeImage("geilibu")));
        const float air = stamp.center().x > words.center().x ? stamp.left() - words.right()
                                                              : words.left() - stamp.right();
        EXPECT_GE(air, kAir * unit);
        board->removeFromParent();
        wait(0.1f);
    }
}

// The bunting and the desk dress the board's bare bands, and lie on nothing that is read or tapped.
TEST_P(BoardLayout, TheSettingsDressingLeavesItsRowsTitleAndButtonClear) {
    make<SettingWidget>(root)->show();
    wait(1.5f);
    const std::set<std::string> kept{
        "titlepanel2.png",      "settingrow.png",       "seton.png",          "setoff.png",
        themeImage("okbutton"), themeImage("soundtxt"), themeImage("animtxt")};
    std::vector<ShownNode> parts;
    for (const ShownNode& shown : shownNodes()) {
        if (kept.contains(std::string(shown.appearance.picture))) parts.push_back(shown);
    }
    EXPECT_EQ(parts.size(), 8u);
    const Rect board = findPicture(HangingBoard::kPicture)->worldBox();
    for (const char* dressing : {"boardbunting.png", "boardspyglass.png"}) {
        const Rect box = findPicture(dressing)->worldBox();
        EXPECT_TRUE(board.contains(box.origin) && board.contains({box.right(), box.top()}))
            << dressing;
        for (const ShownNode& part : parts) {
            EXPECT_FALSE(box.intersects(part.box)) << dressing << " on " << part.appearance.picture;
        }
    }
}

// Every figure of the log, short or long, stands on a wooden plaque that reaches past it, with
// wood above and below it and its first digit clear of the rivet on the plaque's end. The plaques
// run on to one end, so that the rows' tallies make a column that fills them; a figure too long for
// that takes a longer plaque, still on the board.
TEST_P(BoardLayout, TheLogsFiguresEachStandOnAPlaqueThatFitsThem) {
    store().setInt("ps", 123456789);
    store().setInt("hs", 7);
    GameResultRecord::getInstance()->loadRecord(store());
    make<GpInfoWidget>(root)->show();
    wait(1.5f);
    const std::vector<ShownNode> shown = shownNodes();
    const Rect board = findPicture("vorgle/bg/wonpage.png")->worldBox();
    std::vector<float> ends;
    for (const char* figure : {"123456789", "7", "0"}) {
        const Rect label = findText(figure)->worldBox();
        // The plaque is its pieces in the figure's row.
        float left = label.right();
        float right = label.left();
        Rect end;
        for (const ShownNode& piece : shown) {
            if (!piece.appearance.picture.starts_with("logplaque")) continue;
            if (piece.box.top() < label.center().y || piece.box.bottom() > label.center().y)
                continue;
            left = std::min(left, piece.box.left());
            right = std::max(right, piece.box.right());
            if (piece.appearance.picture == "logplaqueend.png") end = piece.box;
        }
        EXPECT_GE(label.left() - left, end.size.width) << figure;
        const float wood = end.size.height * 0.05f;
        EXPECT_GE(label.bottom(), end.bottom() + wood) << figure;
        EXPECT_LE(label.top(), end.top() - wood) << figure;
        EXPECT_GT(right, label.right()) << figure;
        EXPECT_LT(right, board.right()) << figure;
        ends.push_back(right);
    }
    EXPECT_NEAR(ends[1], ends[2], 0.5f);
    EXPECT_GE(ends[0], ends[1]);
}

// The gate's number hangs off the right of the words; the two together sit in the board's middle.
TEST_P(BoardLayout, TheLockNoticeCentresItsWordsAndNumber) {
    for (const auto& [gate, lastDigit] :
         {std::pair{50, "fjnum0.png"}, std::pair{7, "fjnum7.png"}}) {
        auto* notice = make<InfoWidget>(root);
        notice->setInfo(InfoWidget::InfoType::UnlockAtGate, gate);
        notice->show();
        wait(0.8f);
        const Rect board = findPicture("vorgle/bg/wonpage.png")->worldBox();
        const float left = findPicture("unlockinfo_en.png")->worldBox().left();
        const float right = findPicture(lastDigit)->worldBox().right();
        EXPECT_NEAR((left + right) / 2, board.center().x, 1) << gate;
        notice->removeFromParent();
        wait(0.1f);
    }
}

// In a narrow view the book shrinks a little, whole in the view with as much sand at either side
// and above it as below, rather than be cut at one edge; its words stay large.
TEST_P(BoardLayout, TheEnemyBookShowsItsPagesWordsWholeAndLarge) {
    make<IntroPage>(root);
    root->layout();
    wait(0.1f);
    const Rect book = findPicture("book.png")->worldBox();
    const Size natural = Sprite::fromFrame("book.png")->contentSize();
    const float unit = GetParam().height / 550;
    EXPECT_GE(book.left(), 0);
    EXPECT_LE(book.right(), GetParam().width);
    if (book.size.width < (natural.width - 0.01f) * unit) {
        EXPECT_NEAR(book.left(), GetParam().width - book.right(), 1);
        // What is drawn of it, without the clear rim of its picture.
        const Rect drawn = spriteFrames().find("book.png")->place;
        const float scale = book.size.width / natural.width;
        EXPECT_NEAR(book.bottom() + drawn.bottom() * scale,
                    GetParam().height - book.bottom() - drawn.top() * scale, 1);
    }
    EXPECT_GE(book.size.height, 0.85f * natural.height * unit - 0.01f);
    const Rect words = findPicture("vorgle/intro/introtxt0_en.png")->worldBox();
    EXPECT_GE(words.left(), 0);
    EXPECT_LE(words.top(), GetParam().height);
    // A wide view's beach beside the book has a boat drawn up on it, whole, clear of the book and
    // under no button.
    const Node* boat = findPicture("bookboat.png");
    EXPECT_EQ(boat != nullptr, book.left() >= 150 * unit);
    if (boat) {
        const Rect box = boat->worldBox();
        EXPECT_GE(box.left(), 0);
        EXPECT_LT(box.right(), book.left());
        EXPECT_FALSE(box.intersects(findPicture("shopgobutton.png")->worldBox()));
    }
}

// The daily gift is in the top corner above the tree, from the start of the opening play.
TEST_P(BoardLayout, TheTreesWordsLeaveTheDailyGiftInSight) {
    make<MenuPanel>(root, MenuPanel::Listeners{});
    root->layout();
    Node* words = nullptr;
    for (int step = 0; step < 200 && !words; ++step) {
        wait(0.1f);
        words = findPicture("vorgle/ui/bg/menuword2_en.png");
    }
    ASSERT_NE(words, nullptr);
    // Its bubble has popped up.
    wait(0.3f);
    const Rect shown = words->parent()->worldBox();
    EXPECT_FALSE(shown.intersects(findPicture("signbutton.png")->worldBox()));
    EXPECT_LE(shown.top(), GetParam().height);
    EXPECT_GE(shown.left(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardLayout,
                         testing::Values(Size{1024, 768}, Size{1080, 720}, Size{1152, 720},
                                         Size{1280, 720}, Size{1400, 600}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return concat(shape.param.width, "x", shape.param.height);
                         });

class NarrowMenu : public UiTest {
protected:
    NarrowMenu() { settings.viewSize = {1024, 768}; }

    void SetUp() override {
        UiTest::SetUp();
        loadMenuResources();
    }
};

// In the narrowest view, when the show is over, the foes and the captain's ship stand whole in the
// view and the pirate ship clear of the sail. Wider views keep the wide stage's places, where the
// sail may overlap the ship, and shapes between blend the one into the other.
TEST_F(NarrowMenu, TheFoesStandInTheViewBesideTheSail) {
    make<MenuPanel>(root, MenuPanel::Listeners{});
    root->layout();
    wait(12);
    const Rect sail = findPicture("vorgle/ui/bg/menuflag.png")->worldBox();
    const Rect surf = findPicture("vorgle/ui/bg/menucloud.png")->worldBox();
    for (const char* foe : {"menuskull", "menuiron", "menumermaid", "menuoctpus"}) {
        const Rect box = findPicture(concat("vorgle/ui/bg/", foe, ".png"))->worldBox();
        // The pictures' clear margins may run off the edge.
        EXPECT_GE(box.left(), -0.03f * box.size.width) << foe;
        // Those that stand in the surf have it up to their knees, never up to their faces.
        if (box.intersects(surf)) {
            EXPECT_LE(surf.top(), box.bottom() + box.size.height / 4) << foe;
        }
    }
    const Rect ship = findPicture("vorgle/ui/bg/menuskull.png")->worldBox();
    EXPECT_LE(ship.right(), sail.left() + 0.03f * ship.size.width);
    EXPECT_LE(findPicture("menuzarn.png")->worldBox().right(), 1024);
}

class NoticeWords : public UiTest, public testing::WithParamInterface<Language> {
protected:
    NoticeWords() {
        settings.viewSize = {1024, 768};
        settings.language = GetParam();
    }

    void SetUp() override {
        UiTest::SetUp();
        loadMenuResources();
    }
};

// The lock notice's first line runs on into the gate's number, outside its picture; the lines
// under it stand centred under the two together, in either language.
TEST_P(NoticeWords, TheLockNoticesLinesShareTheAxisOfTheFirstLineAndItsNumber) {
    auto* notice = make<InfoWidget>(root);
    notice->setInfo(InfoWidget::InfoType::UnlockAtGate, 50);
    notice->show();
    wait(0.8f);
    const Node* picture =
        findPicture(GetParam() == Language::Chinese ? "unlockinfo.png" : "unlockinfo_en.png");
    ASSERT_TRUE(picture);
    // The first line lies above the lock's shackle; the others right of the lock.
    const Rect line = ink::within(*picture, {0, 0}, {1, 0.25f});
    const Rect body = ink::within(*picture, {0.4f, 0.45f}, {1, 1});
    const float numberEnd = ink::within(*findPicture("fjnum0.png")).right();
    EXPECT_LT(line.right(), numberEnd);
    EXPECT_NEAR((line.left() + numberEnd) / 2, body.center().x, 3);
}

// The talk's skip hint lies on a pill no wider than its words need, in either language: on
// whatever dark scene it floats over, the pill's rim shows how far it reaches.
TEST_P(NoticeWords, TheSkipHintsPillIsSizedToItsWords) {
    loadAllResources();
    Sprite* hint = scene().addChild(themeSprite("clickcon"));
    hint->setPosition(scene().contentSize().center());
    const Rect box = hint->worldBox();
    const Point corner = toView({box.left(), box.top()});
    const Image frame = drawFrame();
    int pill[2] = {frame.size.width, -1};
    int words[2] = {frame.size.width, -1};
    for (int y = static_cast<int>(corner.y); y < static_cast<int>(corner.y + box.size.height);
         ++y) {
        for (int x = static_cast<int>(corner.x); x < static_cast<int>(corner.x + box.size.width);
             ++x) {
            const Pixel pixel = frame.at(x, y);
            const int light = (pixel.r + pixel.g + pixel.b) / 3;
            // The rim is drawn half see-through, the words solid.
            for (auto& [reach, least] : {std::pair{&pill, 60}, std::pair{&words, 170}}) {
                if (light <= least) continue;
                (*reach)[0] = std::min((*reach)[0], x);
                (*reach)[1] = std::max((*reach)[1], x);
            }
        }
    }
    const int width = pill[1] - pill[0];
    ASSERT_GT(words[1] - words[0], width / 2);
    EXPECT_LE(words[0] - pill[0], width * 0.12f);
    EXPECT_LE(pill[1] - words[1], width * 0.12f);
}

INSTANTIATE_TEST_SUITE_P(Languages, NoticeWords,
                         testing::Values(Language::English, Language::Chinese),
                         [](const testing::TestParamInfo<Language>& language) {
                             return language.param == Language::Chinese ? "zh" : "en";
                         });

}  // namespace
