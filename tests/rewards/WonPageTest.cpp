#include <algorithm>

#include "dialogs/DoorChange.h"
#include "engine/drawing/Image.h"
#include "engine/files/Files.h"
#include "engine/input/TextInput.h"
#include "rewards/RewardsTest.h"
#include "rewards/WonPage.h"

using namespace engine;

namespace {

class WonPageTest : public RewardsTest {
protected:
    WonPage* win(int goodPercent = 100, Victory victory = {}) {
        record().setRoundTreasureLeft(goodPercent);
        record().calculateRoundResult();
        return open<WonPage>(victory);
    }

    void typeNickname(const std::string& name) {
        tapOn("nicktag.png");
        textInput().type(name);
    }
    /// The label that shows the longest end of the text.
    const Node* findEndOf(const std::string& text) const {
        const Node* found = nullptr;
        for (std::size_t length = 1; length <= text.size(); ++length) {
            if (const Node* label = findText(text.substr(text.size() - length))) found = label;
        }
        return found;
    }
};

TEST_F(WonPageTest, GradesTheRound) {
    struct Case {
        int percent, gate, thew;
        const char *medal, *verdict;
        int stars, thewAfter;
    };
    for (const Case& c : {Case{100, 10, 49, "level1.png", "won3", 3, 59},
                          Case{100, 21, 51, "level1.png", "won1", 3, 60},
                          Case{100, 11, 80, "level1.png", "won2", 3, 80},
                          Case{99, 20, 54, "level2.png", "won3", 2, 59},
                          Case{90, 1, 56, "level2.png", "won4", 2, 60},
                          Case{89, 2, 10, "level3.png", "won5", 1, 10},
                          Case{70, 12, 10, "level3.png", "won4", 1, 10},
                          Case{69, 70, 10, "level4.png", "won3", 1, 10}}) {
        SCOPED_TRACE(concat(c.percent, "% at gate ", c.gate));
        setThew(c.thew);
        WonPage* page = win(c.percent, {GameMode::Story, c.gate});
        EXPECT_TRUE(shown(c.medal));
        EXPECT_TRUE(shown(c.verdict));
        EXPECT_TRUE(shown(concat("star", c.stars, ".png")));
        EXPECT_EQ(progress().getGateStar(c.gate), c.stars);
        EXPECT_EQ(wallet().getCurrThew(), c.thewAfter);
        page->removeFromParent();
    }
}

TEST_F(WonPageTest, EndlessStagesStoreNoStarsAndUnlimitedStaminaStaysUnlimited) {
    wallet().setMaxThew();
    win(100, {GameMode::Endless, 3});
    EXPECT_TRUE(shown("vorgle/bg/endtitle_en.png"));
    EXPECT_TRUE(shown("won1"));
    EXPECT_EQ(progress().getGateStar(3), 0);
    EXPECT_TRUE(wallet().isMaxThew());
}

TEST_F(WonPageTest, CountsUpToTheExactTotalsAndComesToRest) {
    for (int kill = 0; kill < 37; ++kill) record().addKill(NpcKind{1}, weapon::kOldBarnacle, 7);
    win();
    EXPECT_TRUE(findText("37"));
    EXPECT_FALSE(findText("259"));
    wait(1);
    const Node* gold = findText("259");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->position(), Point(180, 140));
    EXPECT_EQ(gold->actionCount(), 0);
    EXPECT_TRUE(findText(concat(record().getRoundPoint())));
}

TEST_F(WonPageTest, AHugeHaulOfGoldStaysInsideThePanel) {
    record().addRoundGetGold(98'765'432);
    win();
    wait(3);
    const Node* gold = findText("98765432");
    ASSERT_TRUE(gold);
    const Rect panel = shown("vorgle/bg/woncenter_en.png")->worldBox();
    EXPECT_LT(gold->worldBox().right(), panel.right() - 0.04f * panel.size.width);
    EXPECT_GT(gold->worldBox().size.height, 0.05f * panel.size.height);
}

TEST_F(WonPageTest, AnotherLayoutPaysNoSecondBonus) {
    setThew(20);
    win();
    root->layout(true);
    wait(2);
    EXPECT_EQ(wallet().getCurrThew(), 30);
}

TEST_F(WonPageTest, OnlyTheFirstExitCountsAndNothingOpensBehindTheDoor) {
    DoorChange::setDoorParent(root->addChild(make<uilib::BasWidget>(), uilib::Place().fill()));
    for (const auto& [button, exit] :
         {std::pair{"nextbutton.png", 7}, {"backbutton.png", 4}, {"npcbutton.png", 1}}) {
        std::vector<int> heard;
        const Weak page = win();
        // As in the battle, where the page is asked before the door.
        page->touchPriority = DoorChange::kPriority - 1000;
        page->resetTouchPriority();
        page->setCloseListener(
            {root, [&](WonPageExit code) { heard.push_back(static_cast<int>(code)); }});
        for (const char* next : {button, "backbutton.png", "rankbutton.png", "nicktag.png"})
            tapOn(next);
        EXPECT_FALSE(shown("vorgle/bg/nullpage.png"));
        EXPECT_FALSE(textInput().isActive());
        wait(4);
        EXPECT_EQ(heard, std::vector{exit});
        EXPECT_FALSE(page);
    }
}

TEST_F(WonPageTest, OffersTheWheelOnceFromTheThirdWinInARow) {
    progress().addSeqWonNum();
    progress().addSeqWonNum();
    WonPage* page = win();
    EXPECT_FALSE(shown("drawgift"));
    page->removeFromParent();

    progress().addSeqWonNum();
    win();
    tapOn("drawgift");
    wait(1);
    tapOn("closebutton");
    wait(1);
    EXPECT_FALSE(shown("plateframe.png"));
    EXPECT_FALSE(shown("drawgift"));
}

int visibleCount(const Node& node, std::string_view picture) {
    if (!node.isVisible()) return 0;
    int count = node.appearance().picture == picture ? 1 : 0;
    for (const Node* child : node.children()) count += visibleCount(*child, picture);
    return count;
}

// In a narrow view there is room beside the board on one side only: the wheel's button takes the
// top of it and the mermaid stands below, in front of the board's frame at most. Nothing else of
// them lies on the board, or on each other.
TEST_F(WonPageTest, TheWheelsButtonAndTheMermaidStandClearOfTheBoardInEveryShape) {
    for (const float width : {733.f, 978.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        for (int wins = 0; wins < 3; ++wins) progress().addSeqWonNum();
        for (int round = 0; round < 6; ++round) {
            WonPage* page = win();
            wait(1);
            const Rect board = findPicture(HangingBoard::kPicture)->worldBox();
            const Rect button = shown("drawgift")->worldBox();
            EXPECT_FALSE(button.intersects(board)) << width;
            EXPECT_TRUE(button.left() >= 0 && button.right() <= width) << width;
            for (const char* figure : {"mermaid.png", "chatbg.png"}) {
                const Rect box = findPicture(figure)->worldBox();
                EXPECT_FALSE(box.intersects(button)) << width << figure;
            }
            EXPECT_FALSE(findPicture("chatbg.png")->worldBox().intersects(board)) << width;
            // She may stand in front of the board's frame, and no further in.
            const Rect her = findPicture("mermaid.png")->worldBox();
            EXPECT_LE(std::min(her.right(), board.right()) - std::max(her.left(), board.left()),
                      16.5f)
                << width;
            page->removeFromParent();
            wait(0.1f);
        }
    }
}

// The column right of the table, the medal's stars over the nickname over the ranking, keeps
// inside the board's dashed border, and the nickname stands no nearer the table than the ranking
// button, in either shape of view.
TEST_F(WonPageTest, TheColumnBesideTheTableKeepsInsideTheBorderAndClearOfTheTable) {
    constexpr float kBorderInset = 46.f / 660;
    for (const float width : {733.f, 978.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        win();
        wait(2);
        const Rect board = findPicture(HangingBoard::kPicture)->worldBox();
        const float border = board.right() - kBorderInset * board.size.width;
        const Rect stars = shown("star3.png")->worldBox();
        const Rect tag = shown("nicktag.png")->worldBox();
        const Rect button = shown("rankbutton.png")->worldBox();
        for (const Rect& piece : {stars, tag, button}) {
            EXPECT_LT(piece.right(), border) << width;
            EXPECT_GT(piece.left(), button.left() - 3) << width;
        }
        EXPECT_FALSE(stars.intersects(shown("level1.png")->worldBox())) << width;
    }
}

// The wheel brings a mermaid and a board of its own, so the page's step aside until it has closed:
// in a narrow view the page's board stands aside for its mermaid and would show beside the wheel's,
// and the stamina tip below it.
TEST_F(WonPageTest, TheWheelHidesThePagesBoardMermaidAndTip) {
    for (int wins = 0; wins < 3; ++wins) progress().addSeqWonNum();
    bool sawTip = false;
    for (int round = 0; round < 6 && !sawTip; ++round) {
        WonPage* page = win();
        wait(1);
        sawTip = shown("sendthewtip") != nullptr;
        EXPECT_EQ(visibleCount(scene(), "mermaid.png"), 1);
        EXPECT_EQ(visibleCount(scene(), "chatbg.png"), 1);
        tapOn("drawgift");
        wait(1.5f);
        EXPECT_TRUE(shown("plateframe.png"));
        EXPECT_EQ(visibleCount(scene(), HangingBoard::kPicture), 1);
        EXPECT_EQ(visibleCount(scene(), "mermaid.png"), 1);
        EXPECT_EQ(visibleCount(scene(), "chatbg.png"), 1);
        EXPECT_FALSE(shown("sendthewtip"));
        tapOn("closebutton");
        wait(1);
        EXPECT_FALSE(shown("plateframe.png"));
        EXPECT_EQ(visibleCount(scene(), HangingBoard::kPicture), 1);
        EXPECT_EQ(visibleCount(scene(), "mermaid.png"), 1);
        EXPECT_EQ(shown("sendthewtip") != nullptr, sawTip);
        page->removeFromParent();
        wait(0.1f);
    }
    EXPECT_TRUE(sawTip);
}

TEST_F(WonPageTest, ShowsTheChangeOfRankOnlyWithANetwork) {
    standing().setUserRank(5000);
    standing().setUserPoint(1'000'000);
    network->up = false;
    WonPage* page = win();
    tapOn("rankbutton.png");
    EXPECT_TRUE(shown("nonetwork"));
    EXPECT_EQ(standing().getUserRank(), 5000);
    page->removeFromParent();

    network->up = true;
    win();
    EXPECT_TRUE(shown("rankup"));
    EXPECT_TRUE(findText("4999"));
}

// The rank notice rises into the strip below the board, beside the stamina tip when that shows
// too, and neither lies on the other, on the board or off the view, whatever its shape: the board,
// its title still in view, leaves air between its frame and the notices.
TEST_F(WonPageTest, TheNoticesBelowTheBoardLieOnNothingInEveryShape) {
    // The rank notice's picture is empty above its arrow.
    constexpr float kDrawnShare = 32.0f / 92;
    constexpr float kAir = 12;
    int tips = 0;
    for (const float width : {733.f, 978.f}) {
        settings.viewSize = {width, 550};
        SetUp();
        for (int round = 0; round < 6; ++round) {
            standing().setUserRank(5000);
            standing().setUserPoint(1'000'000 + round);
            WonPage* page = win();
            wait(1);
            const auto* picture = static_cast<const Sprite*>(findPicture(HangingBoard::kPicture));
            const Rect board = picture->worldBox();
            Rect rank = shown("rankup")->worldBox();
            rank.size.height *= kDrawnShare;
            EXPECT_FALSE(rank.intersects(board)) << width;
            const std::vector<Point> frame = picture->inkOutline();
            const float frameBottom =
                std::ranges::min(frame, {}, [](const Point& point) { return point.y; }).y;
            EXPECT_GE(frameBottom - rank.top(), kAir) << width;
            EXPECT_LE(findPicture("titlepanel2.png")->worldBox().top(), 550) << width;
            EXPECT_TRUE(rank.left() >= 0 && rank.right() <= width && rank.bottom() >= 0) << width;
            if (const Node* tip = shown("sendthewtip")) {
                ++tips;
                EXPECT_FALSE(rank.intersects(tip->worldBox())) << width;
                EXPECT_TRUE(tip->worldBox().left() >= 0 && tip->worldBox().right() <= width);
                // Once the rank has gone, the tip is back in the middle.
                wait(3);
                EXPECT_FALSE(shown("rankup"));
                EXPECT_NEAR(tip->worldBox().center().x, width / 2, 0.5f) << width;
            }
            page->removeFromParent();
            wait(0.1f);
        }
    }
    EXPECT_GT(tips, 0);
}

// The tally's captions, hanzi fattened and all, keep off the faint rules between its middle rows.
TEST_F(WonPageTest, TheTallysCaptionsKeepOffTheRulesBetweenItsRows) {
    // In the picture's design units: the rules' middles, and the captions' column.
    constexpr float kHeight = 165, kRules[] = {71, 98}, kRuleHalf = 0.75f;
    constexpr float kCaptionsLeft = 62, kCaptionsRight = 170;
    // The captions' cream, which neither the blue nor its pale rules come near.
    const auto isCaption = [](Pixel pixel) { return pixel.r > 200 && pixel.g > 190; };
    for (const char* picture : {"vorgle/bg/woncenter_en.png", "vorgle/bg/woncenter.png"}) {
        const Image image = Image::read(fullPath(picture));
        ASSERT_FALSE(image.pixels.empty()) << picture;
        const float density = image.size.height / kHeight;
        for (const float rule : kRules) {
            int crossing = 0;
            for (int y = static_cast<int>((rule - kRuleHalf) * density);
                 y <= static_cast<int>((rule + kRuleHalf) * density); ++y) {
                for (int x = static_cast<int>(kCaptionsLeft * density);
                     x < static_cast<int>(kCaptionsRight * density); ++x) {
                    crossing += isCaption(image.at(x, y));
                }
            }
            EXPECT_EQ(crossing, 0) << picture << ", the rule at " << rule;
        }
    }
}

// The game writes the two headline figures, gold and rating, further left than the three between
// them; their slots step in as far, so that every figure starts the same way into its slot.
TEST_F(WonPageTest, EveryFigureOfTheTallyStartsAsFarIntoItsSlot) {
    // In the picture's design units: each row's middle, and where its figure starts.
    constexpr float kHeight = 165, kRows[] = {25, 57, 85, 110, 140},
                    kFigures[] = {180, 190, 190, 190, 180};
    constexpr float kCaptionsEnd = 150, kSlotsInside = 245;
    for (const char* picture : {"vorgle/bg/woncenter_en.png", "vorgle/bg/woncenter.png"}) {
        const Image image = Image::read(fullPath(picture));
        ASSERT_FALSE(image.pixels.empty()) << picture;
        const float density = image.size.height / kHeight;
        std::vector<float> insets;
        for (std::size_t row = 0; row < std::size(kRows); ++row) {
            const int y = static_cast<int>(kRows[row] * density);
            const int from = static_cast<int>(kCaptionsEnd * density);
            const int inside = static_cast<int>(kSlotsInside * density);
            // The slot is the darkest blue of its row, past the caption's cream.
            int darkest = 255;
            for (int x = from; x < inside; ++x) darkest = std::min<int>(darkest, image.at(x, y).b);
            int x = from;
            while (x < inside && image.at(x, y).b > darkest + 6) ++x;
            insets.push_back(kFigures[row] - static_cast<float>(x) / density);
        }
        const auto [least, most] = std::ranges::minmax(insets);
        EXPECT_LT(most - least, 1.5f) << picture;
        EXPECT_GT(least, 2) << picture;
    }
}

// The rank notice's words, beside its number, fill the height of its plate in either language,
// not shrunk into a strip too short for them: from the top of a tall letter to the foot of a
// descender, at least 14 of the 24 that the plate stands.
TEST_F(WonPageTest, TheRankNoticesWordsAreLargeEnoughToRead) {
    // In the picture's design units: its words lie from 116 on, in the plate along its bottom.
    constexpr float kHeight = 92, kWordsLeft = 116, kPlateTop = 60;
    constexpr float kLeastHeight = 14;
    // Green or brown, and neither the plate's white nor its ink; colours are premultiplied.
    const auto isWords = [](Pixel pixel) {
        return pixel.a > 200 && (pixel.g > pixel.b + 20 || pixel.r > pixel.b + 30);
    };
    for (const char* stem : {"vorgle/rewards/rankup", "vorgle/rewards/rankdown"}) {
        for (const char* language : {"_en", ""}) {
            const std::string picture = concat(stem, language, ".png");
            SCOPED_TRACE(picture);
            const Image image = Image::read(fullPath(picture));
            ASSERT_FALSE(image.pixels.empty());
            const float density = image.size.height / kHeight;
            int top = image.size.height, bottom = -1;
            for (int y = static_cast<int>(kPlateTop * density); y < image.size.height; ++y) {
                for (int x = static_cast<int>(kWordsLeft * density); x < image.size.width; ++x) {
                    if (!isWords(image.at(x, y))) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            EXPECT_GE((bottom - top + 1) / density, kLeastHeight);
        }
    }
}

TEST_F(WonPageTest, TakesTheNicknameOnlyWhenTheEditingEnds) {
    WonPage* page = win();
    typeNickname("Z");
    wait(3);
    EXPECT_EQ(standing().getUserNick(), "");
    textInput().type("arn");
    tap({400, 300});
    wait(0.3f);
    EXPECT_EQ(standing().getUserNick(), "Zarn");
    EXPECT_FALSE(shown("nicktag.png"));

    page->removeFromParent();
    win();
    EXPECT_FALSE(shown("nicktag.png"));
}

// The empty field, once tapped, shows its caret before the prompt, inside the tag: it blinks, so on
// the tag a lit frame and a dark one differ left of the prompt's middle, and nowhere else.
TEST_F(WonPageTest, TheEmptyFieldShowsItsCaretBeforeThePrompt) {
    win();
    tapOn("nicktag.png");
    wait(0.1f);
    const Image lit = drawFrame();
    wait(0.75f);
    const Image dark = drawFrame();
    const Node* prompt = findText("NickName");
    ASSERT_TRUE(prompt);
    const float middle = toView(prompt->worldBox().center()).x;
    const Rect tag = shown("nicktag.png")->worldBox();
    const Point corner = toView(tag.origin), opposite = toView({tag.right(), tag.top()});
    int changed = 0, beforePrompt = 0;
    for (int y = static_cast<int>(std::min(corner.y, opposite.y));
         y < static_cast<int>(std::max(corner.y, opposite.y)); ++y) {
        for (int x = static_cast<int>(corner.x); x < static_cast<int>(opposite.x); ++x) {
            if (lit.at(x, y) == dark.at(x, y)) continue;
            ++changed;
            beforePrompt += x < middle;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(beforePrompt, changed);
}

TEST_F(WonPageTest, TheFieldTakesOnlyWhatItsFontDraws) {
    win();
    // An emoji, control characters, and the marks that show nothing but make two names that look
    // alike differ.
    typeNickname("Za\U0001F600\x01\x7f\u200b\u200f\u202a\u202e\u2060\u2066\u2069rn");
    tapOn("rankbutton.png");
    EXPECT_EQ(standing().getUserNick(), "Zarn");
}

TEST_F(WonPageTest, RefusesABannedNicknameAndLetsThePlayerStartOver) {
    win();
    typeNickname("idiot");
    textInput().pressReturn();
    wait(3);
    EXPECT_EQ(standing().getUserNick(), "");
    EXPECT_TRUE(findText("NickName"));

    typeNickname("idiotproof");
    tapOn("rankbutton.png");
    EXPECT_EQ(standing().getUserNick(), "idiotproof");
    EXPECT_TRUE(findText("idiotproof"));
}

TEST_F(WonPageTest, TheFieldTakesNoDragAndNoTapThroughTheRanking) {
    win();
    const Point field = shown("nicktag.png")->worldBox().center();
    drag(field, field + Point{7, 0});
    EXPECT_FALSE(textInput().isActive());

    tapOn("rankbutton.png");
    wait(1);
    tap(field);
    EXPECT_FALSE(textInput().isActive());
    tapOn("shopgobutton.png");
    wait(1);
    tap(field);
    EXPECT_TRUE(textInput().isActive());
}

TEST_F(WonPageTest, TheFieldShowsTheEndOfALongNameAndRisesAboveAKeyboardThatWouldCoverIt) {
    settings.viewSize = {1650, 1100};
    SetUp();
    win();
    // There is no length limit; a name this long once showed blank.
    const std::string name = std::string(600, 'W') + "end";
    typeNickname(name);
    step();
    const Rect before = shown("nicktag.png")->worldBox();
    // Still large enough to read, with the end that is being typed inside the tag. The tag's
    // picture stands taller than its body, for the pencil that leans on it.
    const Node* shownEnd = findEndOf(name);
    ASSERT_TRUE(shownEnd);
    EXPECT_LT(shownEnd->appearance().text.size(), 100u);
    const Rect text = shownEnd->worldBox();
    EXPECT_GT(text.size.height, 0.22f * before.size.height);
    EXPECT_GT(text.left(), before.left() - 0.1f * before.size.width);
    EXPECT_LT(text.right(), before.right());
    EXPECT_GT(text.right(), before.center().x);

    textInput().announceKeyboard({}, {0, 0, 1650, before.bottom() - 5});
    EXPECT_EQ(shown("nicktag.png")->worldBox(), before);
    textInput().announceKeyboard({}, {0, 0, 1650, 800});
    EXPECT_NEAR(shown("nicktag.png")->worldBox().bottom(), 800, 0.1);
}

}  // namespace
