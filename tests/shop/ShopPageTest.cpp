/*
 * Drives the shop page by taps, drags and finished videos and checks what this does to the
 * arsenal, the gods, the purse and the video counts, and how the page is laid out on views of
 * different widths. The fixture opens the page under the root and keeps a weak pointer to it, so a
 * test can tell whether it has gone. Rows are reached through reveal(), which opens a tab and
 * scrolls, and are then searched and tapped by picture or text. Unlocks, gates and levels are set
 * before open(); the purse may also change between taps.
 */
#include "shop/ShopPage.h"

#include "ShopTest.h"
#include "data/HelpSpriteInfo.h"
#include "engine/text/TrueTypeLabel.h"
#include "shop/ShopCounter.h"
#include "shop/ShopTabs.h"

using namespace engine;
using namespace weapon;
using testing::ElementsAre;

namespace {

// Tint expected on the right-hand plate of a row whose item has just been equipped.
constexpr Color kEquipped{100, 220, 100};
constexpr float kDoorSeconds = 4;

// Searches depth first, a node before its children, and returns the first match by picture, text
// or animation. A hidden node ends the search of its branch, so null means that nothing of the
// kind is shown, though it may still exist.
Node* findIn(Node* node, const std::string& shown) {
    if (!node->isVisible()) return nullptr;
    const Appearance looks = node->appearance();
    if (looks.picture == shown || looks.text == shown || looks.animation == shown) return node;
    for (Node* child : node->children()) {
        if (Node* found = findIn(child, shown)) return found;
    }
    return nullptr;
}

// Unlike findIn(), this goes into hidden nodes too, so one call gathers the rows of the closed
// tabs along with those of the open one; a caller that wants just the shown ones has to filter.
void collect(Node* node, const std::string& picture, std::vector<Node*>& found) {
    if (node->appearance().picture == picture) found.push_back(node);
    for (Node* child : node->children()) collect(child, picture, found);
}

class ShopPageTest : public ShopTest {
protected:
    void open() {
        page = make<ShopPage>(root);
        page->setDoorParent(root);
        page->setOwner({.onBackToMenu = note("menu"), .onGo = note("go")});
        page->show();
    }

    // The listener looks at the page when it is called, not when it is made: an event is recorded
    // as "go" while the page still exists and as "go when gone" once it has been destroyed.
    CallBackDef<> note(const std::string& event) {
        return {root, [this, event] { heard.push_back(page ? event : event + " when gone"); }};
    }

    /// Opens the tab and drags the list until the row with that name lies in its window.
    Node* reveal(WeaponType tab, const std::string& name) {
        // The tabs' theme keys are numbered one above the enum, so a type of value 2 opens
        // "shoptitle3".
        tapThemed(concat("shoptitle", static_cast<int>(tab) + 1));
        // The named picture lies two levels below its row, and the row is what the other helpers
        // search and tap.
        Node* row = findPicture(name)->parent()->parent();
        const Point middle = findPicture(ShopTabs::kPicture)->worldBox().center();
        // Drags by at most 100 against the row's offset, lets the list come to rest and measures
        // again. If the list follows the finger exactly, a row 260 above the middle is pulled to
        // 160 and then to 60, which is inside the window. After twenty tries the row is returned
        // wherever it stands.
        for (int tries = 0; tries < 20; ++tries) {
            const float away = row->worldBox().center().y - middle.y;
            if (away > -150 && away < 125) break;
            drag(middle, middle - Point{0, std::clamp(away, -100.f, 100.f)}, 30);
            wait(1.5f);
        }
        return row;
    }
    Node* rowOf(WeaponId id) {
        return reveal(GameCoreStatus::getWeaponPosType(id), GameCoreStatus::getWeaponName(id));
    }
    Node* godRow(const std::string& key) { return reveal(WeaponType::Help, themeImage(key)); }

    // ASSERT_TRUE needs a void function and ends just this helper: the test itself goes on after
    // the failure is recorded.
    static void tapIn(Node* row, const std::string& picture) {
        const Node* node = findIn(row, picture);
        ASSERT_TRUE(node) << picture;
        tapOn(node);
    }
    static void tapUnlock(Node* row) { tapIn(row, themeImage("shopunlockbutton")); }
    static void tapTile(Node* row) { tapIn(row, "shopitemleft.png"); }
    static void watchVideo(Node* row) {
        tapIn(row, "watchbutton.png");
        finishVideo();
    }
    // Needs a row whose plate is shown, as findIn() gives null for a hidden one.
    static Color tintOf(Node* row) { return findIn(row, "shopitemright.png")->color(); }

    // Weak, so that it turns null when the page is destroyed; note() and the tests of leaving rely
    // on that.
    Weak<ShopPage> page;
    std::vector<std::string> heard;
};

TEST_F(ShopPageTest, UnlockingTakesBothPricesOrNothing) {
    open();
    for (const WeaponId id : {kThunderEel, kPufferPuff, kWakeUpCall, kSkyGalleon}) {
        SCOPED_TRACE(id);
        const Price price = shop::getWeaponCost(id);
        // Unlocking an item that is no firearm brings one piece with it; a firearm's stock stays
        // as it was.
        const int stock = arsenal().getStock(id) + (isFirearm(id) ? 0 : 1);
        Node* row = rowOf(id);
        // One gold short, then one diamond short: neither currency may be taken while the other
        // does not suffice, and a tap on the tile must not equip a locked item.
        for (const Price tooLittle : {price + Price{-1, 0}, price + Price{0, -1}}) {
            setPurse(tooLittle);
            tapUnlock(row);
            tapTile(row);
            EXPECT_EQ(purse(), tooLittle);
            EXPECT_FALSE(arsenal().isWeaponUnlock(id) || arsenal().isEquipped(id));
        }

        // The surplus has to be left over to the unit, and its digits are what the page must then
        // show as balances.
        setPurse(price + Price{4321, 987});
        tapUnlock(row);
        EXPECT_EQ(purse(), (Price{4321, 987}));
        EXPECT_TRUE(findText("4321") && findText("987"));
        EXPECT_TRUE(arsenal().isWeaponUnlock(id) && arsenal().isEquipped(id));
        EXPECT_EQ(arsenal().getStock(id), stock);
        EXPECT_TRUE(findIn(row, concat(stock)));
        EXPECT_FALSE(findIn(row, "weaponlocker.png") ||
                     findIn(row, themeImage("shopunlockbutton")));
    }
}

TEST_F(ShopPageTest, ATapEquipsButADragOnlyScrolls) {
    arsenal().setWeaponUnlock(kSharkRocket);
    arsenal().setWeaponUnlock(kOldBarnacle);
    arsenal().p1 = kOldBarnacle;
    open();
    Node* rocket = rowOf(kSharkRocket);
    Node* musket = rowOf(kOldBarnacle);
    EXPECT_EQ(tintOf(musket), color::kWhite);

    const Point tile = findIn(rocket, "shopitemleft.png")->worldBox().center();
    const float heightBefore = rocket->worldBox().center().y;
    // Starts on the tile as a tap would, but 40 units of travel have to make it a drag, which
    // moves the row up and equips nothing.
    drag(tile, tile + Point{0, 40}, 30);
    wait(1.5f);
    EXPECT_GT(rocket->worldBox().center().y, heightBefore);
    EXPECT_EQ(arsenal().p1, kOldBarnacle);

    // The later tap decides: the rocket ends up equipped and tinted, the musket white.
    tapTile(musket);
    tapTile(rocket);
    EXPECT_EQ(arsenal().p1, kSharkRocket);
    EXPECT_EQ(tintOf(rocket), kEquipped);
    EXPECT_EQ(tintOf(musket), color::kWhite);
    EXPECT_TRUE(findIn(findPicture("shopitembg.png"), GameCoreStatus::getWeaponIcon(kSharkRocket)));
}

TEST_F(ShopPageTest, BombsComeInPacksOfFive) {
    arsenal().setWeaponUnlock(kCocoBoom);
    // Enough for one pack at 20000 but one gold short of two: 39999 - 20000 = 19999. The second
    // tap therefore changes nothing.
    setPurse({39999, 3});
    open();
    Node* row = rowOf(kCocoBoom);
    tapIn(row, themeImage("buybomb"));
    tapIn(row, themeImage("buybomb"));
    EXPECT_EQ(purse(), (Price{19999, 3}));
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 5);
    EXPECT_TRUE(findIn(row, "5"));
}

TEST_F(ShopPageTest, ItemsBlinkFromTheirGateUntilTheyAreUnlocked) {
    progress().setCurrGateNum(5);
    // With the gate at 5, a level of 6 keeps the other bombs from blinking. Otherwise the tab
    // could go on blinking for one of them after the one under test is unlocked.
    for (const WeaponId id : kBombs.ids()) arsenal().getBombById(id)->level = 6;
    arsenal().getBombById(kCocoBoom)->level = 5;
    setPurse(shop::getWeaponCost(kCocoBoom));
    open();
    EXPECT_FALSE(findIn(rowOf(kHotSauce), "infoblink"));
    Node* row = rowOf(kCocoBoom);
    Node* tab = findThemed("shoptitle3");
    EXPECT_TRUE(findIn(row, "infoblink") && findIn(tab, "infoblink"));
    tapUnlock(row);
    EXPECT_FALSE(findIn(row, "infoblink") || findIn(tab, "infoblink"));
}

TEST_F(ShopPageTest, EnoughVideosUnlockForFree) {
    setPurse({7, 1});
    open();
    // The weapon, the number its button passes to the ad call, and how many videos unlock it.
    const std::tuple<WeaponId, const char*, int> cases[]{{kSharkRocket, "6", 15},
                                                         {kAnchorBow, "7", 8},
                                                         {kTopBanana, "12", 8},
                                                         {kLongLook, "13", 8},
                                                         {kFirePhoenix, "8", 10}};
    for (const auto& [id, slot, needed] : cases) {
        SCOPED_TRACE(id);
        Node* row = rowOf(id);
        tapIn(row, "watchbutton.png");
        EXPECT_EQ(host->calls.back(), concat("showFullScreenAds ", slot));
        // A skipped video adds nothing, so the loop still starts at 0 of the goal.
        finishVideo(0);
        // The count is read before the video is watched: a goal of 8 shows 0/8 up to 7/8, and the
        // eighth video unlocks the weapon.
        for (int watched = 0; watched < needed; ++watched) {
            EXPECT_TRUE(findIn(row, concat(watched, "/", needed)));
            watchVideo(row);
        }
        EXPECT_TRUE(arsenal().isWeaponUnlock(id) && arsenal().isEquipped(id));
        EXPECT_FALSE(findIn(row, "watchbutton.png") || findIn(row, "yellowrect.png"));
    }
    EXPECT_EQ(purse(), (Price{7, 1}));
}

TEST_F(ShopPageTest, TwoBombsGoOnEarningStockByVideo) {
    arsenal().setWeaponUnlock(kSnowGlobe);
    open();
    Node* sauce = rowOf(kHotSauce);
    // The first video reaches the goal of one and unlocks the bomb; the second finds it unlocked,
    // leaves the count at 1/1 and still adds stock, which makes 3 in all.
    watchVideo(sauce);
    watchVideo(sauce);
    EXPECT_TRUE(findIn(sauce, "1/1") && findIn(sauce, "3"));
    EXPECT_EQ(arsenal().getStock(kHotSauce), 3);
    watchVideo(rowOf(kSnowGlobe));
    EXPECT_EQ(arsenal().getStock(kSnowGlobe), 1);
}

TEST_F(ShopPageTest, ABombBoughtOnThePageStillCountsItsVideo) {
    setPurse(shop::getWeaponCost(kHotSauce));
    open();
    Node* sauce = rowOf(kHotSauce);
    tapUnlock(sauce);
    // The purchase has already unlocked the bomb, yet its first video still brings the count to
    // 1/1 and adds stock.
    watchVideo(sauce);
    EXPECT_TRUE(findIn(sauce, "1/1") && findIn(sauce, "3"));
}

TEST_F(ShopPageTest, ACountBeyondTheGoalStillUnlocks) {
    // Twenty is far past this weapon's goal of 8. The page has to ask for at least the goal: with
    // a test for equality, the 21st video would leave the weapon locked.
    for (int i = 0; i < 20; ++i) progress().addVideoTime(kTopBanana);
    open();
    watchVideo(rowOf(kTopBanana));
    EXPECT_TRUE(arsenal().isWeaponUnlock(kTopBanana));
}

TEST_F(ShopPageTest, AVideoThatEndsAfterThePurchaseOrTheExitCountsForNothing) {
    // Seven of the eight videos needed, so one more that counted would reach the goal.
    for (int i = 0; i < 7; ++i) progress().addVideoTime(kTopBanana);
    setPurse(shop::getWeaponCost(kTopBanana));
    open();
    Node* row = rowOf(kTopBanana);
    tapIn(row, "watchbutton.png");
    tapUnlock(row);
    // This video was started before the purchase and ends after it, so the count must stay at 7.
    finishVideo();
    EXPECT_EQ(purse(), Price{});
    EXPECT_EQ(progress().getVideoTime(kTopBanana), 7);

    tapIn(rowOf(kHotSauce), "watchbutton.png");
    tapPicture("shopmenbutton.png");
    // One video is enough to unlock this bomb. If the one that ends after the exit still counted,
    // the last check would find the bomb unlocked.
    finishVideo();
    EXPECT_FALSE(arsenal().isWeaponUnlock(kHotSauce));
}

TEST_F(ShopPageTest, AGodIsRaisedForGoldAndThenForDiamonds) {
    progress().setCurrGateNum(24);
    open();
    Node* row = godRow("firegod");
    EXPECT_FALSE(findThemed("lightgod"));
    const auto level = [] { return HelpSpriteInfo::getInstance()->getSpriteLevel(GodKind::Fire); };

    // 20000 unlock the god and 95000 pay for ten upgrades, so the gold runs out exactly there. The
    // diamonds are one short of the 630 that the ten later upgrades take together.
    setPurse({20000 + 95000, 629});
    tapUnlock(row);
    EXPECT_TRUE(findIn(row, "x5000") && findIn(row, "NextLevel:at 11.9 Sec"));
    for (int i = 0; i < 10; ++i) tapIn(row, themeImage("upbutton"));
    EXPECT_EQ(purse(), (Price{0, 629}));
    // Nine steps paid in diamonds raise the level from 10 to 19 and leave one diamond less than
    // the twentieth costs.
    for (int i = 0; i < 9; ++i) tapIn(row, themeImage("upbutton"));
    EXPECT_EQ(level(), 19);

    setPurse(purse() + Price{.diamonds = 1});
    tapIn(row, themeImage("upbutton"));
    EXPECT_EQ(level(), 20);
    EXPECT_EQ(purse(), Price{});
    const Node* maxed = findIn(row, "Max-Level");
    ASSERT_TRUE(maxed);
    EXPECT_FALSE(maxed->worldBox().intersects(findIn(row, "Throw burning-bomb!")->worldBox()));
    EXPECT_FALSE(findIn(row, themeImage("upbutton")));
}

TEST_F(ShopPageTest, AThirdGodReplacesTheFirst) {
    using enum GodKind;
    HelpSpriteInfo& gods = *HelpSpriteInfo::getInstance();
    progress().setCurrGateNum(15);
    // The fire god is left locked, so the tap on its tile below selects nothing.
    for (const GodKind god : {Light, Tree, Evil}) gods.setSpriteUnlock(god);
    open();
    // The order of the taps decides the result: light and tree fill the two places, then evil
    // takes the first one from light, and tree stays in the second.
    for (const char* key : {"firegod", "lightgod", "treegod", "evilgod"}) tapTile(godRow(key));
    EXPECT_THAT(gods.getSelectIndex(), ElementsAre(Evil, Tree));
    EXPECT_FALSE(findIn(godRow("lightgod"), "checked.png"));
    EXPECT_TRUE(findIn(godRow("evilgod"), "checked.png"));
    // A tap on a god that is already selected takes it out and leaves None in its place.
    tapTile(godRow("treegod"));
    EXPECT_THAT(gods.getSelectIndex(), ElementsAre(Evil, None));
}

TEST_F(ShopPageTest, GoNeedsAWeaponAndTheOwnerHearsBehindTheDoor) {
    // Without a weapon the go button does nothing: after the full time for the door the page is
    // still there, and the owner has heard nothing.
    arsenal().p1 = arsenal().p2 = kNone;
    open();
    tapPicture("shopgobutton.png");
    wait(kDoorSeconds);
    EXPECT_TRUE(page);

    arsenal().p2 = kTrustyFlint;
    tapPicture("shopgobutton.png");
    wait(kDoorSeconds);
    // The first page has left through the door by now, so a second one is opened to leave by the
    // menu button.
    open();
    tapPicture("shopmenbutton.png");
    wait(kDoorSeconds);
    // Neither entry carries "when gone": the owner is told while the page still exists, and the
    // page is destroyed after that.
    EXPECT_THAT(heard, ElementsAre("go", "menu"));
    EXPECT_TRUE(root->uiChildren().empty());
}

TEST_F(ShopPageTest, InBattleItMovesOutAndThenTellsOnce) {
    // Built here rather than with open(), as in battle the page is given neither a door nor an
    // owner, just a listener for its closing.
    page = make<ShopPage>(root);
    page->setInGame(note("closed"));
    page->show();
    wait(0.6f);
    EXPECT_FALSE(findPicture("shopmenbutton.png"));
    tapPicture("shopgobutton.png");
    tapPicture("shopgobutton.png");
    wait(1);
    // Two taps give one event, and its "when gone" shows that the page was destroyed before the
    // listener was called, the reverse of the way out through the door.
    EXPECT_THAT(heard, ElementsAre("closed when gone"));
}

// A row that runs under the rail at the list's foot goes under the fade; scrolled to its end, the
// list shows its last row whole above the fade.
TEST_F(ShopPageTest, TheListFadesAtItsFootAndEndsAboveTheFade) {
    open();
    wait(1);
    const Rect fade = findPicture("shoplistfade.png")->worldBox();
    std::vector<Node*> plates;
    collect(&scene(), "shopitemright.png", plates);
    // The open tab's rows, lowest first.
    const auto shownPlates = [&] {
        std::vector<Rect> shown;
        // A plate counts as shown if it and its ancestors are visible. Its own flag would not be
        // enough, since a hidden ancestor hides it as well.
        for (const Node* plate : plates) {
            bool visible = true;
            for (const Node* node = plate; node; node = node->parent())
                visible &= node->isVisible();
            if (visible) shown.push_back(plate->worldBox());
        }
        // Sorted by rising bottom edge, so front() is the lowest row.
        std::ranges::sort(shown, {}, &Rect::bottom);
        return shown;
    };
    // True if the two overlap in height. Edges that merely touch do not count, which lets the last
    // row end right at the fade's top.
    const auto underTheFade = [&](const Rect& plate) {
        return plate.bottom() < fade.top() && plate.top() > fade.bottom();
    };
    EXPECT_TRUE(std::ranges::any_of(shownPlates(), underTheFade));

    const Point middle = findPicture(ShopTabs::kPicture)->worldBox().center();
    // These drags have to bring the list to its end, and any beyond that must not pull its last
    // row away from the fade.
    for (int drags = 0; drags < 12; ++drags) {
        drag(middle, middle + Point{0, 150}, 30);
        wait(1.5f);
    }
    EXPECT_NEAR(shownPlates().front().bottom(), fade.top(), 1);
    EXPECT_FALSE(std::ranges::any_of(shownPlates(), underTheFade));
}

// The tile's corners carry the new-item mark and the lock: every item of the four tabs, the widest
// included, is drawn inside the tile with room to spare, none cut by its edge.
TEST_F(ShopPageTest, EveryItemStandsInsideItsTile) {
    progress().setCurrGateNum(70);
    open();
    std::vector<Node*> tiles;
    collect(&scene(), "shopitemleft.png", tiles);
    int items = 0;
    for (const Node* tile : tiles) {
        const Rect frame = tile->worldBox();
        for (const Node* child : tile->children()) {
            if (!child->appearance().picture.starts_with("weaponicon")) continue;
            ++items;
            const Rect icon = child->worldBox();
            // The rim is taken from the tile's height for all four sides: a tile 100 high keeps 8
            // free on each.
            const float rim = 0.08f * frame.size.height;
            EXPECT_GE(icon.left(), frame.left() + rim) << child->appearance().picture;
            EXPECT_LE(icon.right(), frame.right() - rim) << child->appearance().picture;
            EXPECT_GE(icon.bottom(), frame.bottom() + rim) << child->appearance().picture;
            EXPECT_LE(icon.top(), frame.top() - rim) << child->appearance().picture;
        }
    }
    // Without this count the test would pass if no icon were found. The four tabs hold 32 items,
    // and those of the closed tabs are included because collect() does not ask for visibility.
    EXPECT_EQ(items, 10 + 10 + 7 + 5);
}

class WideShopPageTest : public ShopPageTest {
protected:
    // Set in the constructor because GoogleTest runs that before SetUp().
    WideShopPageTest() { settings.viewSize = {1400, 550}; }
};

TEST_F(WideShopPageTest, TheCounterStaysOnScreen) {
    open();
    const Rect counter = findPicture(ShopCounter::kPicture)->worldBox();
    EXPECT_NEAR(counter.size.height, 550, 0.5f);
    EXPECT_NEAR(counter.center().y, 275, 0.5f);
}

TEST_F(ShopPageTest, LongBalancesKeepToTheirBoxes) {
    Wallet& player = wallet();
    // Adding the difference to the current balance lands exactly on the wanted figure, whatever
    // the player starts with.
    player.buyGold(123'456'789 - player.getCurrGold());
    player.buyCoin(98'765'432 - player.getCurrCoin());
    open();
    const Rect frame = findPicture(ShopCounter::kPicture)->worldBox();
    const Rect gold = findText("123456789")->worldBox();
    const Rect diamonds = findText("98765432")->worldBox();
    // The diamond's icon and the end of the gold box lie between the two.
    EXPECT_LT(gold.right() + 0.075f * frame.size.width, diamonds.left());
    EXPECT_LT(diamonds.right(), frame.right() - 0.015f * frame.size.width);
}

class NarrowShopPageTest : public ShopPageTest {
protected:
    // A view of about 4 to 3, where the counter, the loadout and the buttons compete for the
    // width.
    NarrowShopPageTest() { settings.viewSize = {733, 550}; }
};

TEST_F(NarrowShopPageTest, TheCounterGrowsIntoTheHeightAndClearsTheButtons) {
    // A full loadout, the dragon gun and the whale among the widest icons.
    for (const WeaponId id : {kLavaDragon, kTidalWhale, kDepthKeg, kSergeantShell}) {
        arsenal().setWeaponUnlock(id);
    }
    arsenal().p1 = kLavaDragon;
    arsenal().p2 = kTidalWhale;
    arsenal().p3 = kDepthKeg;
    arsenal().p4 = kSergeantShell;
    open();
    wait(1);
    const Rect counter = findPicture(ShopCounter::kPicture)->worldBox();
    // Nearly as tall as on a wide page, where it stands the full height, so that the words on its
    // rows are drawn nearly as large: the loadout gives up some of its size for that.
    EXPECT_GT(counter.size.height, 0.93f * 550);
    EXPECT_LE(counter.right(), findPicture("shopgobutton.png")->worldBox().left());
    std::vector<Node*> plates;
    collect(&scene(), "shopitembg.png", plates);
    // Four weapons are equipped, so four plates must be there; with fewer, the loop below would
    // check less than the full loadout.
    ASSERT_EQ(plates.size(), 4u);
    for (const Node* plate : plates) {
        EXPECT_GE(plate->worldBox().left(), 0);
        EXPECT_FALSE(plate->worldBox().intersects(findPicture("shopmenbutton.png")->worldBox()));
        // The plate stands whole beside the pillar: it reaches only into the frame picture's
        // clear margin, a few of its 750 units, and what it holds stays on it.
        EXPECT_LE(plate->worldBox().right(), counter.left() + 0.004f * counter.size.width);
        // Stricter than for the plate: an icon has to end short of the counter's box, without the
        // small overlap allowed above.
        for (const Node* icon : plate->children()) {
            EXPECT_LT(icon->worldBox().right(), counter.left()) << icon->appearance().picture;
        }
    }
}

}  // namespace

// The words expected on the fire god's card in one language. They serve as search keys, so they
// must match the shown text to the letter.
struct GodCard {
    Language language;
    const char* description;
    const char* currentLevel;
    const char* nextLevel;
    /// Whether the card's words are rimmed, and the level lines in the even weight.
    bool rimmed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// GodCard. Without it a failing case would be described by the bytes of the struct.
void PrintTo(const GodCard& card, std::ostream* out) {
    *out << card.description;
}

class GodCardTest : public ShopPageTest, public testing::WithParamInterface<GodCard> {
protected:
    GodCardTest() { settings.language = GetParam().language; }
};

// The words on an unlocked god's card stand in from its edges and clear of each other: the
// description above the level lines, the second line above the card's lower edge.
TEST_P(GodCardTest, TheWordsKeepInsideTheCard) {
    progress().setCurrGateNum(24);
    // The expected level lines, 12.2 seconds now and 11.9 next, are those of a god just unlocked
    // and not yet upgraded.
    HelpSpriteInfo::getInstance()->setSpriteUnlock(GodKind::Fire);
    open();
    Node* row = godRow("firegod");
    const Rect card = findIn(row, "shopitemright.png")->worldBox();
    const Node* description = findIn(row, GetParam().description);
    const Node* current = findIn(row, GetParam().currentLevel);
    const Node* next = findIn(row, GetParam().nextLevel);
    ASSERT_TRUE(description && current && next);
    // Four percent of the card's height, so 4 on a card 100 high. Half of it is asked for at the
    // left and is the overlap allowed between description and level line; the whole is asked for
    // at the foot.
    const float margin = 0.04f * card.size.height;
    const Rect name = findPicture(themeImage("firegod"))->worldBox();
    for (const Node* line : {description, current, next}) {
        EXPECT_GE(line->worldBox().left() - name.left(), margin / 2) << line->appearance().text;
    }
    EXPECT_GE(description->worldBox().bottom(), current->worldBox().top() - margin / 2);
    // The description's line starts under the name, and its letters stand clear below it, off the
    // card's dark band.
    const auto* words = dynamic_cast<const TrueTypeLabel*>(description);
    ASSERT_TRUE(words);
    const Rect line = words->worldBox();
    // Turns the label's own units into those of the world: a label 40 high in its own units and 20
    // high in the world gives 0.5.
    const float scale = line.size.height / words->contentSize().height;
    const float lettersTop = line.bottom() + words->font().lineHeight() * 16 * scale;
    EXPECT_GE(name.bottom() - lettersTop, 0.05f * card.size.height);
    EXPECT_EQ(words->outlineWidth() > 0, GetParam().rimmed);
    EXPECT_GE(next->worldBox().bottom() - card.bottom(), margin);
    // Latin level lines mix words with heavy figures and are lettered in the weight that evens the
    // two out, rimmed as the description is; small hanzi close up in that weight and in a rim, so
    // they keep their own lettering, unrimmed.
    const TrueTypeFont& lettering = *TrueTypeFont::named(
        GetParam().rimmed ? TrueTypeFont::kEvenWeight : std::string(font::kDefault));
    for (const Node* line : {current, next}) {
        const auto* label = dynamic_cast<const TrueTypeLabel*>(line);
        ASSERT_TRUE(label);
        // Compares addresses, not names, so it relies on named() handing out the same font object
        // for the same name.
        EXPECT_EQ(&label->font(), &lettering) << line->appearance().text;
        EXPECT_EQ(label->outlineWidth() > 0, GetParam().rimmed) << line->appearance().text;
    }
}

// The empty first argument leaves the suite without a prefix. The English case expects the rim and
// the even weight, the Chinese one neither.
INSTANTIATE_TEST_SUITE_P(
    , GodCardTest,
    testing::Values(GodCard{Language::English, "Throw burning-bomb!", "CurrLevel:at 12.2 Sec",
                            "NextLevel:at 11.9 Sec", true},
                    GodCard{Language::Chinese, "每隔一段时间扔出燃烧瓶", "当前等级:间隔12.2秒",
                            "下一等级:间隔11.9秒", false}));
