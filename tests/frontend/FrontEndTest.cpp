// The menu and the map, played by touch. Battles are ended through the board, so that every way
// back from one is a few lines.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "battle/GameBoard.h"
#include "battle/NpcTasker.h"
#include "core/Resources.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "enemies/RoleFactory.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/files/Files.h"
#include "engine/scene/ShownNodes.h"
#include "frontend/EntryLayer.h"
#include "frontend/map/BoatMarker.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

constexpr char kDoor[] = "vorgle/door/doorcircle.png";
constexpr char kShop[] = "vorgle/shop/bg/shopbg.png";
constexpr Point kOpenWater{400, 500};

class FrontEnd : public UiTest {
protected:
    /// To the menu, as a player with a gun who has reached that gate and taken today's gift.
    void launch(int highestGate, int stamina = 60, float settle = 8) {
        store().setInt("gold", 900);
        store().setInt("num", highestGate);
        store().setInt("thew", stamina);
        store().setInt("p1", 1);
        store().setInt("w1", 1);
        logins().setTodayAsLastLogin();
        loadAllResources();
        menu = scene().addChild(make<EntryLayer>());
        wait(settle);
    }
    void launchToMap(int highestGate, int stamina = 60) {
        launch(highestGate, stamina);
        choose(themeImage("menustart"));
    }

    static std::vector<Point> placesOf(std::string_view picture) {
        std::vector<Point> places;
        for (const ShownNode& shown : shownNodes()) {
            if (shown.appearance.picture == picture) places.push_back(shown.box.center());
        }
        return places;
    }
    static bool shows(std::string_view picture) { return !placesOf(picture).empty(); }
    static Point gateButton(int gate) { return placesOf("gatebase.png").at((gate - 1) % 10); }
    bool boatIsOn(int gate) const {
        const Node* boat = findPicture("menuboat.png");
        return boat && distance(boat->worldPosition(), gateButton(gate)) < 1;
    }
    /// The digits shown over the boat, left to right, with "?" for one that reads mirrored.
    std::string sailNumber() const {
        const Node* boat = findPicture("menuboat.png");
        std::vector<std::pair<float, char>> digits;
        for (const ShownNode& shown : shownNodes()) {
            const std::string_view picture = shown.appearance.picture;
            if (!boat || !picture.starts_with("gatenum") ||
                !boat->worldBox().contains(shown.box.center())) {
                continue;
            }
            digits.emplace_back(shown.box.center().x, shown.isMirrored ? '?' : picture[7]);
        }
        std::ranges::sort(digits);
        std::string number;
        for (const auto& [x, digit] : digits) number += digit;
        return number;
    }
    /// 0 unless exactly one page shows.
    int page() const {
        if (placesOf("maptitle.png").size() != 1) return 0;
        for (int number = 1; number <= 7; ++number) {
            if (findText(langString(17 + number))) return number;
        }
        return 0;
    }

    /// Taps, and sits out any door.
    static void choose(const std::string& picture) {
        tap(placesOf(picture).at(0));
        wait(2);
    }
    static void swipe(float length) {
        drag(kOpenWater, kOpenWater + Point{length, 0});
        wait(0.6f);
    }
    void enter(int gate) {
        tap(gateButton(gate));
        wait(4);
        ASSERT_TRUE(board().isInBattle());
        ASSERT_EQ(board().getGateInfo()->id, gate);
    }
    GameBoard& board() const { return *menu->board(); }

    /// The baked resources, but for these gate files, which hold no gates.
    void relaunchWithEmpty(std::initializer_list<const char*> gateFiles) {
        namespace fs = std::filesystem;
        const fs::path copy = fs::path(settings.dataDir) / "short-resources";
        fs::copy(settings.resourceDir, copy, fs::copy_options::recursive);
        for (const char* name : gateFiles) {
            std::ofstream(copy / "vorgle/gate" / name) << "<gates/>";
        }
        settings.resourceDir = copy;
        SetUp();
    }

    EntryLayer* menu = nullptr;
};

TEST_F(FrontEnd, ASwipeOfAHundredPixelsTurnsOnePageAndNoneBeyondTheEnds) {
    launchToMap(65);
    for (const auto& [length, expected] : {std::pair{-300, 7}, {99, 7}, {100, 6}, {-100, 7}}) {
        swipe(static_cast<float>(length));
        EXPECT_EQ(page(), expected) << length;
    }

    // The finger goes on after the page has turned.
    press({20, 300});
    for (const int x : {140, 400, 700}) {
        moveFinger({x, 300});
        wait(0.6f);
    }
    release();
    EXPECT_EQ(page(), 6);
}

// Nothing lies beyond the last page, so a swipe towards it must not hold the touch: the same
// finger may still turn back.
TEST_F(FrontEnd, ASwipeThatTurnsNoPageLeavesTheTouchFree) {
    launchToMap(65);
    press({600, 300});
    for (int x = 590; x >= 450; x -= 10) {
        moveFinger({static_cast<float>(x), 300});
        step();
    }
    for (int x = 460; x <= 590; x += 10) {
        moveFinger({static_cast<float>(x), 300});
        step();
    }
    release();
    wait(0.6f);
    EXPECT_EQ(page(), 6);
}

TEST_F(FrontEnd, AGateTakesFiveStaminaAndOnlyIfItIsReached) {
    launchToMap(6, 9);
    tap(gateButton(7));
    EXPECT_TRUE(findText("9/60"));

    // The sail, well above the button.
    tap(gateButton(6) + Point{0, 45});
    wait(4);
    EXPECT_EQ(board().getGateInfo()->id, 6);
    EXPECT_EQ(store().getInt("thew"), 4);

    board().quitGame();
    tap(gateButton(5));
    wait(4);
    EXPECT_FALSE(board().isInBattle());
    EXPECT_TRUE(findText("4/60"));
}

TEST_F(FrontEnd, NothingElseActsWhileTheHeartFlies) {
    launchToMap(9);
    touches().press(1, toView(placesOf("shopgatebutton.png").at(0)));
    tap(gateButton(9));
    touches().release(1);
    for (const char* control : {"shopmenbutton.png", "gprope.png", "gatebase.png"})
        tap(placesOf(control).at(0));
    swipe(-200);
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shows(kDoor));
    EXPECT_FALSE(shows(themeImage("gpinfo")));

    wait(4);
    EXPECT_EQ(board().getGateInfo()->id, 9);
    EXPECT_EQ(wallet().getCurrThew(), 55);
}

// The menu's and the map's own buttons, and the game's name, stand aside while a board is up over
// them, rather than show half cut off at its frame, and come back when it has gone. Meanwhile their
// places take no touch: the board holds every touch, so no hidden button starts a game.
TEST_F(FrontEnd, TheButtonsUnderABoardStandAsideUntilItHasGone) {
    launch(12);
    const std::string start = themeImage("menustart");
    const Point startPlace = placesOf(start).at(0);
    wait(2);
    EXPECT_TRUE(shows(themeImage("gamelogo")));
    choose(themeImage("menuset"));
    EXPECT_FALSE(shows(start));
    EXPECT_FALSE(shows("signbutton.png"));
    EXPECT_FALSE(shows(themeImage("gamelogo")));
    tap(startPlace);
    wait(2);
    EXPECT_FALSE(shows(kDoor));
    EXPECT_FALSE(shows("maptitle.png"));
    choose(themeImage("okbutton"));
    EXPECT_TRUE(shows(start));
    EXPECT_TRUE(shows("signbutton.png"));
    EXPECT_TRUE(shows(themeImage("gamelogo")));

    choose(start);
    const Point home = placesOf("shopmenbutton.png").at(0);
    choose("gprope.png");
    for (const char* control : {"shopmenbutton.png", "shopgatebutton.png", "thewicon.png"})
        EXPECT_FALSE(shows(control)) << control;
    tap(home);
    wait(2);
    EXPECT_FALSE(shows(kDoor));
    choose(themeImage("okbutton"));
    for (const char* control : {"shopmenbutton.png", "shopgatebutton.png", "thewicon.png"})
        EXPECT_TRUE(shows(control)) << control;
}

TEST_F(FrontEnd, AFolderThatCannotBeWrittenIsToldOnceWithItsNameUntilTapped) {
    const std::string folder = settings.dataDir + "/taken";
    std::ofstream(folder) << "a file where the folder should be";
    settings.dataDir = folder;
    SetUp();
    launch(5, 60, 2);
    EXPECT_TRUE(shows("unsavedinfo_en.png"));
    EXPECT_TRUE(findText(folder));

    wait(30);
    EXPECT_TRUE(shows("unsavedinfo_en.png"));
    tap({100, 100});
    wait(1);
    EXPECT_FALSE(shows("unsavedinfo_en.png"));
    choose(themeImage("menustart"));
    profile().saveUserInfo();
    wait(8);
    EXPECT_FALSE(shows("unsavedinfo_en.png"));
}

TEST_F(FrontEnd, ASaveThatFailsIsToldAtTheNextMenuAndTheProfileStays) {
    namespace fs = std::filesystem;
    const fs::path profileFile = fs::path(settings.dataDir) / "profile.db";
    launchToMap(5);
    profile().saveUserInfo();
    EXPECT_FALSE(shows("unsavedinfo_en.png"));
    const std::optional<std::string> kept = readFile(profileFile);
    // Where the journal of the next save should go.
    fs::create_directory(profileFile.string() + "-journal");

    enter(5);
    board().finishGame(CloseCode::Map);
    wait(3);
    EXPECT_TRUE(shows("unsavedinfo_en.png"));
    EXPECT_TRUE(readFile(profileFile) == kept);
}

TEST_F(FrontEnd, WinningTheHighestGateSailsOnAndSaves) {
    launchToMap(6);
    enter(5);
    board().finishGame(CloseCode::Map);
    EXPECT_EQ(progress().getCurrGateNum(), 6);

    enter(6);
    board().finishGame(CloseCode::Map);
    EXPECT_EQ(store().getInt("num"), 7);
    wait(0.5f);
    EXPECT_FALSE(boatIsOn(6) || boatIsOn(7));
    EXPECT_FALSE(audio().isMusicPlaying());
    wait(2);
    EXPECT_TRUE(boatIsOn(7));
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(shows("gatenum6.png"));
    // The gate's button shows no number while the boat is there: the sail carries it.
    EXPECT_EQ(placesOf("gatenum7.png").size(), 1u);
    EXPECT_EQ(sailNumber(), "7");
}

TEST_F(FrontEnd, TheSailReadsItsGatesNumberOnEitherTack) {
    // The boat sails left to gate 33, and right on from there.
    launchToMap(31);
    std::set<bool> tacks;
    for (int gate = 31; gate < 34; ++gate) {
        enter(gate);
        board().finishGame(CloseCode::Map);
        wait(4);
        EXPECT_EQ(sailNumber(), std::to_string(gate + 1));
        tacks.insert(findPicture("menuboat.png")->isMirrored());
    }
    EXPECT_EQ(tacks.size(), 2u);
}

TEST_F(FrontEnd, AnInterruptedVoyageEndsOnItsGateWithTheMusicOn) {
    launchToMap(6);
    enter(6);
    board().finishGame(CloseCode::Map);
    swipe(-200);
    EXPECT_TRUE(audio().isMusicPlaying());
    swipe(200);
    EXPECT_TRUE(boatIsOn(7));
}

TEST_F(FrontEnd, APagesLastGateMovesTheBoatToTheNextPageAndTheVeryLastLeadsNowhere) {
    launchToMap(60);
    enter(60);
    board().finishGame(CloseCode::Map);
    wait(0.6f);
    EXPECT_EQ(page(), 7);
    EXPECT_TRUE(boatIsOn(61));
    swipe(200);
    EXPECT_FALSE(shows("menuboat.png"));

    enter(60);
    for (int gate = 61; gate <= 70; ++gate) {
        board().finishGame(CloseCode::NextGate);
        ASSERT_EQ(board().getGateInfo()->id, gate);
    }
    board().finishGame(CloseCode::NextGate);
    step();
    EXPECT_FALSE(board().isInBattle());
    EXPECT_EQ(page(), 7);
    EXPECT_EQ(store().getInt("num"), 70);
}

TEST_F(FrontEnd, ALostGateOpensTheShopOverItsOwnPage) {
    launchToMap(15);
    swipe(200);
    enter(10);
    board().finishGame(CloseCode::NextGate);
    board().failGame();
    wait(1);
    ASSERT_TRUE(shows(kShop));
    choose("shopgobutton.png");
    EXPECT_FALSE(shows(kShop));
    EXPECT_EQ(page(), 2);
}

TEST_F(FrontEnd, AVictoryCanLeadToTheShopOrTheAchievements) {
    launchToMap(6);
    enter(6);
    board().finishGame(CloseCode::Shop);
    wait(1);
    ASSERT_TRUE(shows(kShop));
    choose("shopgobutton.png");

    enter(7);
    board().finishGame(CloseCode::Achievements);
    wait(1);
    EXPECT_TRUE(shows("ach1_en.png"));
}

TEST_F(FrontEnd, TheEndlessVoyageGoesStageByStageAndEndsInTheShop) {
    launch(50);
    choose(themeImage("endgame"));
    EXPECT_TRUE(board().isInBattle() && waves().isEndlessMode());
    EXPECT_EQ(board().getGateInfo(), progress().getEndlessInfo(0));

    waves().addEndlessStage();
    board().finishGame(CloseCode::NextGate);
    EXPECT_EQ(board().getGateInfo(), progress().getEndlessInfo(waves().getEndlessStage()));
    EXPECT_EQ(progress().getCurrGateNum(), 50);

    board().failGame();
    wait(1);
    ASSERT_TRUE(shows(kShop));
    choose("shopmenbutton.png");
    EXPECT_TRUE(shows(themeImage("menustart")));
}

TEST_F(FrontEnd, GatesWithoutARecordAreLeftOut) {
    relaunchWithEmpty({"gate6.xml", "gate7.xml", "endless.xml"});
    launch(50);
    choose(themeImage("endgame"));
    choose(themeImage("menustart"));
    enter(50);
    board().finishGame(CloseCode::NextGate);
    wait(1);
    EXPECT_FALSE(board().isInBattle());
    EXPECT_EQ(page(), 6);
    EXPECT_FALSE(shows("gatebase.png"));
}

TEST_F(FrontEnd, TheBookFollowsAVictoryAndGivesItsMemoryBack) {
    launchToMap(6);
    enter(6);
    board().finishGame(CloseCode::EnemyBook);
    wait(1);
    choose("nextpage.png");
    EXPECT_TRUE(shows("vorgle/intro/introtxt1_en.png"));
    const std::weak_ptr<Texture> sheet = spriteFrames().find("book.png")->texture;

    choose("shopgobutton.png");
    EXPECT_TRUE(boatIsOn(7));
    EXPECT_TRUE(sheet.expired());
}

// The driver lets go of the enemies' sheet only once neither a battle nor the book shows it.
TEST_F(FrontEnd, TheBattlesSheetsArePutAwayOnlyWhenNoBattleOrBookFollows) {
    launchToMap(6);
    enter(6);
    const TexturePtr sheet = spriteFrames().find("floatbox1_1.png")->texture;
    sheet->takePixels();
    board().finishGame(CloseCode::NextGate);
    wait(1);
    EXPECT_TRUE(sheet->isTaken()) << "the next gate";
    board().finishGame(CloseCode::EnemyBook);
    wait(1);
    EXPECT_TRUE(sheet->isTaken()) << "the book";
    choose("shopgobutton.png");
    EXPECT_FALSE(sheet->isTaken()) << "the map";
}

// However many kinds the book holds, its pages run to the last one's, which leads nowhere.
TEST_F(FrontEnd, TheBookTurnsToItsLastKindAndNoFurther) {
    launch(1);
    choose(themeImage("vorgledict"));
    for (int page = 1; page <= bookPageCount(); ++page) {
        ASSERT_TRUE(shows("nextpage.png")) << page;
        choose("nextpage.png");
    }
    EXPECT_TRUE(shows(concat("vorgle/intro/introtxt", bookPageCount(), "_en.png")));
    EXPECT_FALSE(shows("nextpage.png"));
    EXPECT_TRUE(shows("prevpage.png"));
}

// Each kind stands in the sea of its frame, whole, and a little below the middle rather than high
// over bare water, whatever its size in the book.
TEST_F(FrontEnd, TheBookSetsEachFigureInTheSeaOfItsFrame) {
    launch(1);
    choose(themeImage("vorgledict"));
    int figures = 0;
    while (shows("nextpage.png")) {
        choose("nextpage.png");
        const Node* frame = findPicture("npcbg.png");
        ASSERT_TRUE(frame);
        const auto inFrame = [frame](const Node* node) {
            for (node = node->parent(); node; node = node->parent()) {
                if (node == frame) return true;
            }
            return false;
        };
        std::vector<Point> ink;
        for (const ShownNode& shown : shownNodes()) {
            const auto* sprite = dynamic_cast<const Sprite*>(shown.node);
            if (!sprite || !inFrame(sprite)) continue;
            for (const Point point : sprite->inkOutline()) ink.push_back(point);
        }
        if (ink.empty()) continue;
        ++figures;
        const Rect figure = boundsOf(ink);
        const Rect room = frame->worldBox();
        const std::string page = concat(figure.size.width, " x ", figure.size.height);
        EXPECT_GE(figure.left(), room.left()) << page;
        EXPECT_LE(figure.right(), room.right()) << page;
        EXPECT_GE(figure.bottom(), room.bottom()) << page;
        EXPECT_LE(figure.top(), room.top()) << page;
        EXPECT_LE(figure.center().y, room.center().y + 1) << page;
        EXPECT_NEAR(figure.center().x, room.center().x, room.size.width / 20) << page;
    }
    EXPECT_EQ(figures, bookPageCount());
}

TEST_F(FrontEnd, TheSharedPictureIsSaved) {
    launch(1);
    EXPECT_GT(std::filesystem::file_size(menu->getShareImg(false)), 10'000u);
}

class MapShape : public FrontEnd, public testing::WithParamInterface<Size> {
protected:
    MapShape() { settings.viewSize = GetParam(); }
};

// The map's buttons and its log's rope stand on the sand, never on the chart's frame: a narrow
// view shrinks the chart into the width that their column leaves, a wide one leaves it as it is.
TEST_P(MapShape, TheButtonsStandBesideTheChart) {
    launchToMap(45);
    const Rect chart = findPicture("vorgle/gate/gate1.png")->worldBox();
    EXPECT_GE(chart.left(), 0);
    for (const char* control : {"shopmenbutton.png", "shopgatebutton.png", "gprope.png"}) {
        EXPECT_FALSE(findPicture(control)->worldBox().intersects(chart)) << control;
    }
    // The gates keep to the chart they are drawn on.
    for (int gate = 41; gate <= 50; ++gate) {
        EXPECT_TRUE(chart.contains(gateButton(gate))) << gate;
    }
    // It stands in the middle, and what stands on it shrinks with it, so that the gates, the bar
    // and the ribbon stand as far apart as in any other shape.
    EXPECT_NEAR(chart.left(), GetParam().width - chart.right(), 1);
    // A view wide enough keeps the chart as large as its height allows.
    const Size natural = findPicture("vorgle/gate/gate1.png")->contentSize();
    if (GetParam().width * 3 > GetParam().height * 4) {
        EXPECT_NEAR(chart.size.height, GetParam().height * natural.height / (natural.height + 10),
                    1);
    }
    const float chartScale =
        chart.size.width / findPicture("vorgle/gate/gate1.png")->contentSize().width;
    for (const char* mark : {"gatebase.png", "maptitle.png", "barbg.png", "menuboat.png"}) {
        const Node* node = findPicture(mark);
        EXPECT_NEAR(node->worldBox().size.width / node->contentSize().width, chartScale, 0.01)
            << mark;
    }
    // The figures on them, the gates' numbers and the stamina count, shrink less where the chart
    // is narrowed, so that they stay legible.
    const float narrowing = chartScale * (natural.height + 10) / GetParam().height;
    const Node* number = nullptr;
    for (const ShownNode& shown : shownNodes()) {
        if (!number && shown.appearance.picture.starts_with("gatenum")) number = shown.node;
    }
    for (const Node* figure : {number, static_cast<const Node*>(findText("60/60"))}) {
        ASSERT_TRUE(figure);
        EXPECT_NEAR(figure->worldBox().size.height / figure->contentSize().height / chartScale,
                    std::min(1.3f, 1 / narrowing), 0.02)
            << figure->appearance().text;
    }
    // Taps that come faster than the boat's bump leave it at its own size.
    auto* boat = dynamic_cast<BoatMarker*>(findPicture("menuboat.png"));
    ASSERT_TRUE(boat);
    const float resting = boat->scaleX();
    boat->bump();
    wait(0.05f);
    boat->bump();
    wait(0.5f);
    EXPECT_FLOAT_EQ(boat->scaleX(), resting);
}

// The gates stand close on some pages, so that a gate's sign reaches towards the stars of the one
// before it. The stars are what the player reads their own result by: on every page and in every
// shape, nothing is drawn over them, and no sign comes near enough to them to be read as one of
// them.
TEST_P(MapShape, NothingCoversOrCrowdsTheStarsOfAGate) {
    for (int gate = 1; gate < 70; ++gate) store().setInt(concat("gate", gate), 3);
    launchToMap(70);
    const float naturalRatio = spriteFrames().find("star3.png")->size.height /
                               spriteFrames().find("gatebase.png")->size.height;
    std::set<std::string_view> signs{"bosssign.png"};
    for (const GameTypeRow& row : gameTypes::rows()) {
        if (row.mapSign) signs.insert(row.mapSign);
    }
    // Where a picture's ink lies, without the clear rim of its frame.
    const auto inkOf = [](const ShownNode& shown) {
        const SpriteFramePtr frame = spriteFrames().find(std::string(shown.appearance.picture));
        const float scale = shown.box.size.width / frame->size.width;
        return Rect{shown.box.origin + frame->place.origin * scale, frame->place.size * scale};
    };
    for (int page = 7; page >= 1; --page) {
        ASSERT_EQ(this->page(), page);
        const std::vector<ShownNode> shown = shownNodes();
        std::vector<Rect> gates;
        for (const ShownNode& node : shown) {
            if (node.appearance.picture == "gatebase.png") gates.push_back(node.box);
        }
        // Some ten pixels of sea at 1280x720, shrinking with the gates.
        const float margin = gates.front().size.height / 4.5f;
        int rows = 0;
        for (auto stars = shown.begin(); stars != shown.end(); ++stars) {
            if (stars->appearance.picture != "star3.png") continue;
            ++rows;
            const Rect ink = inkOf(*stars);
            for (const ShownNode& sign : shown) {
                if (!signs.contains(sign.appearance.picture)) continue;
                const Rect other = inkOf(sign);
                const float apart =
                    std::max({other.left() - ink.right(), ink.left() - other.right(),
                              other.bottom() - ink.top(), ink.bottom() - other.top()});
                EXPECT_GE(apart, margin)
                    << "page " << page << ": " << sign.appearance.picture << " at "
                    << sign.box.center().x << ", " << sign.box.center().y << " beside stars at "
                    << ink.center().x << ", " << ink.center().y;
            }
            // They hang from the foot of their gate, at its size.
            const Rect& row = stars->box;
            EXPECT_TRUE(std::ranges::any_of(
                gates,
                [&](const Rect& gate) {
                    return std::abs(row.top() - gate.bottom()) < 3 &&
                           row.center().x > gate.left() && row.center().x < gate.right() &&
                           std::abs(row.size.height / gate.size.height - naturalRatio) < 0.01f;
                }))
                << "page " << page << ": stars at " << row.center().x << ", " << row.center().y;
            for (auto over = stars + 1; over != shown.end(); ++over) {
                const Rect& a = stars->visiblePart;
                const Rect& b = over->visiblePart;
                const float width = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
                const float height = std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom());
                EXPECT_FALSE(width > 1 && height > 1)
                    << "page " << page << ": " << over->appearance.picture << " at "
                    << over->box.center().x << ", " << over->box.center().y;
            }
        }
        EXPECT_EQ(rows, page == 7 ? 9 : 10) << page;
        // Along the bottom, where no gate stands.
        const Point sand{GetParam().width * 0.4f, 30};
        drag(sand, sand + Point{300, 0});
        wait(0.6f);
    }
}

// The sand fills the view in every shape, and the shore stands at either side of it: the one
// drawn along the sand's sides, or where those are cut off, the one that dresses the view's edges.
TEST_P(MapShape, TheShoreStaysInSightBesideTheChart) {
    launchToMap(45);
    const Size view = GetParam();
    constexpr float kRounding = 0.5f;
    const auto expectCovering = [&](const Rect& box) {
        EXPECT_LE(box.left(), kRounding);
        EXPECT_GE(box.right(), view.width - kRounding);
        EXPECT_LE(box.bottom(), kRounding);
        EXPECT_GE(box.top(), view.height - kRounding);
    };
    const Rect sand = findPicture("vorgle/bg/bg0.jpg")->worldBox();
    expectCovering(sand);
    const Node* dressing = findPicture("vorgle/bg/shore43.png");
    // Of a view 550 high, the shore is some 90 wide.
    if ((sand.size.width - view.width) / 2 > 30 * view.height / 550) {
        ASSERT_TRUE(dressing);
        const Rect box = dressing->worldBox();
        expectCovering(box);
        EXPECT_LE((box.size.width - view.width) / 2, 30 * view.height / 550);
    } else {
        EXPECT_FALSE(dressing);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapShape,
                         testing::Values(Size{1024, 768}, Size{1280, 720}, Size{1400, 600}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return concat(shape.param.width, "x", shape.param.height);
                         });

}  // namespace
