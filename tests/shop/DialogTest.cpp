/*
 * Opens the shop's offers (a refill, a sale, a showcase), taps them as a player would and checks
 * purse, stock, reported purchases and layout. The fixture's open() builds an offer, hooks up a
 * listener that records the weapon's id in `closed`, shows the dialog and waits out its entrance,
 * so a test can tap at once. Stock and money live in the shared arsenal and purse, which a test
 * sets before it opens a dialog or between two taps. Tests that open several dialogs in a row
 * clear the root in between or wait until the last one has gone.
 */
#include <cmath>
#include <numbers>
#include <set>

#include "ShopTest.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/scene/ShownNodes.h"
#include "shop/BuyBulletWidget.h"
#include "shop/GunShowWidget.h"
#include "shop/SellWidget.h"
#include "support/Weapons.h"

using namespace engine;
using namespace weapon;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Waited out after a dialog is shown and after a tap that closes it, so that the next check meets
// it at rest or gone.
constexpr float kMoveSeconds = 0.6f;

class OfferTest : public ShopTest {
protected:
    // Arguments after the id go on to the dialog's constructor; a sale takes one more number,
    // which comes back in its purchase event as "at=12".
    template <class Dialog, class... More>
    void open(WeaponId id, More... more) {
        auto* dialog = make<Dialog>(root, id, more...);
        dialog->setCloseListener({root, [this](WeaponId closedId) {
                                      // An offer is still among the root's children when its
                                      // listener hears, so one child is expected here; the
                                      // showcase, tested at the end, is gone by then.
                                      EXPECT_EQ(root->uiChildren().size(), 1u);
                                      closed.push_back(closedId);
                                  }});
        dialog->show();
        wait(kMoveSeconds);
    }
    void openRefill(WeaponId id) { open<BuyBulletWidget>(id); }
    void openSale(WeaponId id) { open<SellWidget>(id, 12); }

    static void setSaleClock(WeaponId id, int seconds) {
        arsenal().getWeaponHalfSellTimeLeft(id);
        arsenal().setWeaponHalfSellTimeLeft(id, seconds);
    }

    std::vector<WeaponId> closed;
};

TEST_F(OfferTest, ARefillIsBoughtOnceOrEarnedByVideo) {
    // The amount bought in the first case, 7, comes from this record, so the test sets it rather
    // than lean on the weapon's own figure.
    arsenal().getWeaponById(WeaponType::Gun, kSharkRocket)->magavalue = 7;
    const struct {
        WeaponId id;
        const char* event;
        int bought;
        int earned;
    } cases[]{{kSharkRocket, "purchaseItem bullet:gun=2 ", 7, 3},
              {kCocoBoom, "purchaseItem bullet:bomb=26 ", 5, 1},
              {kSkyGalleon, "purchaseItem bullet:help=35 ", 5, 1}};
    for (const auto& [id, event, bought, earned] : cases) {
        SCOPED_TRACE(id);
        const int before = shop::getBulletNum(id);
        // 40 diamonds pay for two refills at 20, so a second charge could not hide behind an empty
        // purse.
        setPurse({100, 40});
        closed.clear();

        openRefill(id);
        tapThemed("buybutton");
        // Comes while the dialog is already closing and must count for nothing: 40 - 20 leaves 20,
        // and the stock grows by one refill.
        tapThemed("buybutton");
        wait(kMoveSeconds);
        EXPECT_EQ(shop::getBulletNum(id), before + bought);
        EXPECT_EQ(host->calls.back(), concat(event, bought, " 20"));

        openRefill(id);
        tapThemed("videoclip");
        EXPECT_EQ(host->calls.back(), "showFullScreenAds 5");
        finishVideo();
        wait(kMoveSeconds);
        EXPECT_EQ(shop::getBulletNum(id), before + bought + earned);
        // A refill earned by video reports a price of 0, so the purse still holds the 20 left by
        // the purchase.
        EXPECT_EQ(host->calls.back(), concat(event, earned, " 0"));
        EXPECT_EQ(purse(), (Price{100, 20}));
        EXPECT_THAT(closed, ElementsAre(id, id));
    }
}

TEST_F(OfferTest, ARefillWithoutTheDiamondsShowsATipAndIsDeafMeanwhile) {
    setPurse({0, 19});
    openRefill(kCocoBoom);
    tapPicture("bigframe.png");
    EXPECT_TRUE(findThemed("nocoin"));
    // The purse now covers the price, so a stock of 0 after the next tap shows that the tap was
    // ignored while the tip is up, not refused for want of money.
    setPurse({0, 20});
    tapThemed("buybutton");
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 0);

    wait(1.1f);
    tapPicture("bigframe.png");
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 5);
    EXPECT_EQ(purse(), Price{});
}

TEST_F(OfferTest, ASkippedOrLateVideoRefillsNothing) {
    openRefill(kCocoBoom);
    tapThemed("videoclip");
    // A skipped video leaves the dialog open, and its button can be tapped again.
    finishVideo(0);
    tapThemed("videoclip");
    tapThemed("closebutton");
    // This video ends after the close button was tapped: its reward must not arrive any more, and
    // the dialog must not report a second closing.
    finishVideo();
    wait(kMoveSeconds);
    EXPECT_EQ(arsenal().getStock(kCocoBoom), 0);
    EXPECT_THAT(closed, ElementsAre(kCocoBoom));
}

TEST_F(OfferTest, TheSaleChargesWhatItShowsOnce) {
    WeaponDef& gun = *arsenal().getWeaponById(WeaponType::Gun, kBambooRattler);
    gun.cost = 700;
    gun.coin = 90;
    setPurse({1000, 130});
    openSale(kBambooRattler);
    // The old prices and the sale's must both be on the board. 489 and 62 lie one below seven
    // tenths of 700 and 90, and the charge has to match them to the unit: 1000 - 489 = 511 and 130
    // - 62 = 68.
    for (const char* shown : {"700", "90", "489", "62"}) EXPECT_TRUE(findText(shown)) << shown;

    tapThemed("buybutton");
    // The 511 and 68 left by the first tap would pay the price again, so a second charge would
    // show as 22 and 6.
    tapPicture("bigframe.png");
    wait(kMoveSeconds);
    EXPECT_EQ(purse(), (Price{511, 68}));
    EXPECT_TRUE(arsenal().isWeaponUnlock(kBambooRattler));
    EXPECT_THAT(host->calls, Contains("purchaseItem Buy Weapon=5,at=12 1 62").Times(1));
    EXPECT_THAT(closed, ElementsAre(kBambooRattler));
    EXPECT_TRUE(root->uiChildren().empty());
}

// Each old price takes one stroke, which spans its digits and no more, however many there are: one
// that runs on past a single digit reads as a letter of its own, and none reaches back over the
// currency's icon. An old price of nothing is not struck, as a stroke through a lone "0" reads as
// "ø", and its line stands quieter than the one that offers something.
TEST_F(OfferTest, TheSaleCrossesOutItsOldPricesWhateverTheirLength) {
    struct Case {
        int gold, diamonds;
        const char* oldDiamonds;
    };
    for (const Case& c : {Case{170000, 5, "5"}, Case{100000, 0, "0"}}) {
        SCOPED_TRACE(c.diamonds);
        WeaponDef& gun = *arsenal().getWeaponById(WeaponType::Gun, kBambooRattler);
        gun.cost = c.gold;
        gun.coin = c.diamonds;
        openSale(kBambooRattler);
        std::vector<Rect> strokes;
        for (const ShownNode& shown : shownNodes()) {
            if (shown.appearance.picture == "blackcross.png") strokes.push_back(shown.box);
        }
        ASSERT_EQ(strokes.size(), c.diamonds > 0 ? 2u : 1u);
        const Node* goldNumber = findText(concat(c.gold));
        const Node* diamondNumber = findText(c.oldDiamonds);
        ASSERT_TRUE(goldNumber && diamondNumber);
        const Rect gold = goldNumber->worldBox();
        const Rect diamonds = diamondNumber->worldBox();
        int onGold = 0;
        for (const Rect& stroke : strokes) {
            // A stroke that touches the gold number belongs to it, and the rest are measured
            // against the diamonds; the count after the loop proves that just one lay on the gold.
            const bool isGold = stroke.intersects(gold);
            onGold += isGold;
            const Rect& digits = isGold ? gold : diamonds;
            EXPECT_NEAR(stroke.left(), digits.left(), 2.5f);
            EXPECT_NEAR(stroke.right(), digits.right(), 2.5f);
            EXPECT_GT(stroke.left(),
                      findPicture(isGold ? "goldicon.png" : "coin.png")->worldBox().right() - 5);
        }
        EXPECT_EQ(onGold, 1);
        EXPECT_EQ(diamondNumber->opacity() < goldNumber->opacity(), c.diamonds == 0);
        // Clears the board so that the next round's searches by picture and text cannot find nodes
        // of this one.
        root->removeAllChildren();
        wait(0.1f);
    }
}

// The weapon's captions and bars stand inside its show case as drawn, clear of the wood at its foot
// and at both sides, for three rows and for two; the weapon's picture and its glow have the upper
// half of the case to themselves, inside its top.
TEST_F(OfferTest, TheSalesBarsStandInsideTheShowCase) {
    for (const WeaponId id : {kBambooRattler, kCocoBoom}) {
        SCOPED_TRACE(static_cast<int>(id));
        openSale(id);
        wait(1.5f);
        const Node* showCase = findPicture("bigcardtall.png");
        ASSERT_TRUE(showCase);
        const Rect frame = showCase->worldBox();
        // The wood, and some air inside it.
        const float side = frame.size.width * 0.05f;
        const float foot = frame.size.height * 0.08f;
        int rows = 0;
        for (const ShownNode& shown : shownNodes()) {
            const std::string_view picture = shown.appearance.picture;
            if (!picture.starts_with("weaponprop") && !picture.starts_with("linenum")) continue;
            rows += picture.starts_with("weaponprop");
            EXPECT_GE(shown.box.bottom(), frame.bottom() + foot) << picture;
            EXPECT_LE(shown.box.right(), frame.right() - side) << picture;
            EXPECT_GE(shown.box.left(), frame.left() + side) << picture;
        }
        EXPECT_EQ(rows, weapon::isFirearm(id) ? 3 : 2);
        // Kept in a variable because the iterator found below points into it; with a temporary
        // list it would dangle.
        const auto glows = shownNodes();
        const auto glow =
            std::ranges::find(glows, std::string_view{"flarebox"},
                              [](const ShownNode& node) { return node.appearance.animation; });
        ASSERT_NE(glow, glows.end());
        // Heights grow upward: the glow may reach the frame's top but not pass it, and its middle
        // lies no lower than the frame's.
        EXPECT_LE(glow->box.top(), frame.top());
        EXPECT_GE(glow->box.center().y, frame.center().y);
        root->removeAllChildren();
        wait(0.1f);
    }
}

// The sticker beside the show case, on either side of it, keeps off its frame: a burst about as
// round as it is wide, whose middle stands at least half its width from the frame's side.
TEST_F(OfferTest, TheSalesStickerKeepsOffTheShowCase) {
    std::set<bool> sides;
    // The sticker's side is expected to vary between openings, so several are drawn, and both
    // sides must have turned up by the end.
    for (int draw = 0; draw < 8; ++draw) {
        openSale(kBambooRattler);
        wait(1.5f);
        const Node* showCase = findPicture("bigcardtall.png");
        ASSERT_TRUE(showCase);
        const Rect frame = showCase->worldBox();
        const Node* sticker = nullptr;
        for (const char* key : {"weapontip1", "weapontip2", "weapontip3"}) {
            if (!sticker) sticker = findThemed(key);
        }
        ASSERT_TRUE(sticker);
        const Rect box = sticker->worldBox();
        const Point middle = box.center();
        // The box holds the tilted square.
        const float turn = sticker->rotation() * std::numbers::pi_v<float> / 180;
        // A square of side s, once turned, fills a box s * (|cos| + |sin|) wide, so the division
        // gives the side back. A box 100 wide at 45 degrees holds a square of 100 / 1.414 = 70.7,
        // half of which is 35.4; untilted, the half is 50.
        const float halfWidth =
            box.size.width / (std::abs(std::cos(turn)) + std::abs(std::sin(turn))) / 2;
        const bool left = middle.x < frame.left();
        sides.insert(left);
        const float gap = left ? frame.left() - middle.x : middle.x - frame.right();
        EXPECT_GE(gap, halfWidth) << (left ? "left" : "right");
        root->removeAllChildren();
        wait(0.1f);
    }
    EXPECT_EQ(sides.size(), 2u);
}

// The price cards stand clear of the buttons below them, with a margin that reads as one, and of
// the clock's caption between them.
TEST_F(OfferTest, TheSalesPriceCardsStandClearOfTheButtonsAndTheClock) {
    openSale(kBambooRattler);
    wait(1.5f);
    std::vector<Rect> cards;
    for (const ShownNode& shown : shownNodes()) {
        if (shown.appearance.picture == "saletag.png") cards.push_back(shown.box);
    }
    ASSERT_EQ(cards.size(), 2u);
    const Rect caption = findThemed("lefttime")->worldBox();
    for (const char* key : {"closebutton", "buybutton"}) {
        const Rect button = findThemed(key)->worldBox();
        for (const Rect& card : cards) {
            EXPECT_FALSE(card.intersects(caption));
            // A card that shares no width with this button does not stand above it, so their
            // distance is not measured.
            if (card.right() < button.left() || card.left() > button.right()) continue;
            // Above a button 50 high the card's foot has to keep at least 5 of distance; an
            // overlap makes the difference negative and fails.
            EXPECT_GE(card.bottom() - button.top(), button.size.height * 0.1f) << key;
        }
    }
}

// The sale's last line, at the board's foot, keeps its words, descenders and all, above the
// parchment's dashed border, which runs 42 above the foot of the board's 480.
TEST_F(OfferTest, TheSalesSmallPrintKeepsAboveTheDashedBorder) {
    openSale(kBambooRattler);
    wait(1.5f);
    const Rect board = findPicture(HangingBoard::kPicture)->worldBox();
    const float border = board.bottom() + board.size.height * (42.f / 480) + 1;
    const Node* print = findThemed("costgone");
    ASSERT_TRUE(print);
    const SpriteFramePtr frame = spriteFrames().find(themeImage("costgone"));
    ASSERT_TRUE(frame);
    const Rect box = print->worldBox();
    // The picture can have empty rows under its drawn part, so the foot of the box is not that of
    // the ink. The frame's own units are scaled to the box: with place.bottom() at 4 in a frame 40
    // high, a box 20 high has its ink start 2 above its foot.
    const float ink = box.bottom() + frame->place.bottom() * box.size.height / frame->size.height;
    EXPECT_GE(ink, border + 2);
}

TEST_F(OfferTest, TheSaleNamesWhatIsShortAndHoldsItsClockMeanwhile) {
    const Price price = shop::getWeaponCost(kWakeUpCall).onSale();
    // With both currencies lacking, the tip names the diamonds; further down, gold that is short
    // by one gets a tip of its own.
    setPurse({});
    openSale(kWakeUpCall);
    tapThemed("buybutton");
    EXPECT_TRUE(findThemed("nocoin"));
    wait(1.4f);

    setPurse(price + Price{.gold = -1});
    tapThemed("buybutton");
    EXPECT_TRUE(findThemed("nogold"));
    wait(2.3f);
    // At least 0.6 + 1.4 + 2.3 = 4.3 seconds have gone by since the sale was shown, yet no full
    // second has come off the clock, as it stands still while a tip is up. The next 0.4 seconds
    // complete the first one.
    EXPECT_TRUE(findText("15:00"));
    wait(0.4f);
    EXPECT_TRUE(findText("14:59"));
    EXPECT_EQ(purse(), price + Price{.gold = -1});
    EXPECT_FALSE(arsenal().isWeaponUnlock(kWakeUpCall));
}

TEST_F(OfferTest, TheSaleClockIsKeptAndNeverSinksBelowExpired) {
    setSaleClock(kSwordfish, 61);
    openSale(kSwordfish);
    wait(2);
    // The clock runs from the showing on: 0.6 + 2 seconds take two full seconds off 61. Once
    // closed, the sale stops counting, and 59 stays stored.
    EXPECT_TRUE(findText("00:59"));
    tapThemed("closebutton");
    wait(2);
    EXPECT_EQ(arsenal().getWeaponHalfSellTimeLeft(kSwordfish), 59);

    // Whether the time has just run out, is already marked as expired or lies far below, the sale
    // shows 00:00, closes by itself and stores -1.
    for (const int left : {0, -1, -40}) {
        setSaleClock(kSwordfish, left);
        openSale(kSwordfish);
        EXPECT_TRUE(findText("00:00"));
        wait(1);
        EXPECT_TRUE(root->uiChildren().empty());
        EXPECT_EQ(arsenal().getWeaponHalfSellTimeLeft(kSwordfish), -1);
    }
}

TEST_F(OfferTest, AWeaponWithoutARecordCannotBeBought) {
    // 20 diamonds are enough for a refill, so the refusal has to come from the missing record.
    setPurse({0, 20});
    watchMissing(nullptr);
    openRefill(noWeaponNumber());
    tapThemed("buybutton");
    EXPECT_EQ(purse(), (Price{0, 20}));
    EXPECT_TRUE(logged(concat("no record for weapon ", noWeaponNumber())));
}

TEST_F(OfferTest, TheShowcaseIsGoneWhenItsListenerHears) {
    std::vector<std::size_t> dialogsLeft;
    auto* showcase = make<GunShowWidget>(root, kThunderEel);
    showcase->setCloseListener({root, [&] { dialogsLeft.push_back(root->uiChildren().size()); }});
    showcase->show();
    wait(kMoveSeconds);
    tapPicture("bigframe.png");
    wait(kMoveSeconds);
    tapThemed("okbutton");
    wait(kMoveSeconds);
    // A single entry of 0 means that the listener heard once, with no dialog left under the root.
    EXPECT_THAT(dialogsLeft, ElementsAre(0));
    EXPECT_FALSE(arsenal().isWeaponUnlock(kThunderEel));
}

}  // namespace
