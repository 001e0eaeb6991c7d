#include <cmath>
#include <numbers>
#include <set>

#include "core/UserDataMgr.h"
#include "data/HelpSpriteInfo.h"
#include "engine/base/Strings.h"
#include "rewards/RewardsTest.h"
#include "rewards/wheel/DrawGiftWidget.h"
#include "rewards/wheel/PrizeDisplay.h"

using namespace engine;

namespace {

using Kind = WheelPrize::Kind;

class WheelTest : public RewardsTest {
protected:
    void waitForResult() {
        for (int i = 0; i < 400 && !shown("wonbigtxt") && !shown("losebigtxt"); ++i) wait(0.1f);
    }
    void spinToTheNextPrize() {
        tapOn("skull.png");
        waitForResult();
        wait(2.1f);
    }

    /// Looks at the drawn frame under the pointer, short of the rim; near a wedge's edge that is
    /// beside the wedge's plate. None on a wedge's outline.
    std::optional<bool> pointsAtGold() const {
        // The board, and the wheel on it, may be drawn smaller to leave the mermaid room.
        const Node* board = shown(HangingBoard::kPicture);
        const float scale = board->worldBox().size.width / board->contentSize().width;
        const Point spot =
            toView(shown("plateframe.png")->worldBox().center() + Point{0, 103 * scale});
        const Pixel pixel = drawFrame().at(static_cast<int>(spot.x), static_cast<int>(spot.y));
        // Either may be marked as where the last spin stopped: lit, or dimmed.
        if (pixel.r > 230 && pixel.b < 150) return true;
        if (pixel.b > pixel.r + 40 && pixel.r < 90) return false;
        return std::nullopt;
    }

    static int wealth() {
        int sum = wallet().getCurrCoin();
        for (WeaponId id : weapon::kBombs.ids()) sum += arsenal().getStock(id);
        return sum;
    }

    /// Each kind, with its amount, that many draws of this prize number gave.
    static std::set<std::pair<Kind, int>> offersFor(int number) {
        std::set<std::pair<Kind, int>> offers;
        for (int i = 0; i < 200; ++i) {
            const WheelPrize prize = WheelPrize::draw(number);
            offers.emplace(prize.kind, prize.amount);
        }
        return offers;
    }
};

TEST_F(WheelTest, ThePointerStopsOnAGoldenWedgeExactlyWhenTheSpinPays) {
    std::set<bool> outcomes;
    for (int spin = 0; spin < 24; ++spin) {
        auto* wheel = open<DrawGiftWidget>();
        const int before = wealth();
        const Point hub = shown("skull.png")->worldBox().center();
        drag(hub, hub + Point{(spin - 12) * 15, 0});
        waitForResult();
        const bool won = shown("wonbigtxt");
        wait(2.1f);
        EXPECT_EQ(wealth() > before, won);
        if (const auto gold = pointsAtGold()) {
            EXPECT_EQ(*gold, won) << shown("plateframe.png")->rotation();
            outcomes.insert(won);
        }
        wheel->removeFromParent();
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(WheelTest, EveryWedgeIsDrawnAsItPays) {
    open<DrawGiftWidget>();
    for (float edge = -360; edge < 0; edge += 24) {
        for (const float degrees : {edge + 2, edge + 22}) {
            shown("plateframe.png")->setRotation(degrees);
            EXPECT_EQ(pointsAtGold(), TurnPlateNodeDelegate::winsAt(degrees)) << degrees;
        }
    }
}

// Turned under the pointer, each picture of the prize on offer wins it.
TEST_F(WheelTest, ThePrizeOnOfferStandsOnEveryWedgeThatPays) {
    open<DrawGiftWidget>();
    const Node* rim = shown("plateframe.png");
    ASSERT_EQ(rim->children().size(), 5u);
    for (const Node* prize : rim->children()) {
        const Point offset = prize->position() - rim->contentSize().center();
        const float clockwiseFromTop =
            std::atan2(offset.x, offset.y) * 180 / std::numbers::pi_v<float>;
        EXPECT_TRUE(TurnPlateNodeDelegate::winsAt(-clockwiseFromTop)) << clockwiseFromTop;
    }
}

// Before a spin and after it, a prize of any shape stands upright on its wedge's plate, inside the
// plate's gold ring and large enough to make out; a god's wings included.
TEST_F(WheelTest, APrizeStandsUprightWithinItsPlateAfterASpin) {
    // In the rim's units: the plate's gold ring, and the least that a figure reads at.
    constexpr float kRing = 24;
    constexpr float kLegible = 28;
    for (const char* frame : {"evil_god_wait_1.png", "coin.png", "weaponicon2.png"}) {
        SCOPED_TRACE(frame);
        auto* plate =
            root->addChild(make<TurnPlateNodeDelegate>(CallBackDef<Swipe>{}), uilib::Place());
        plate->showPrize(frame);
        const Node* rim = shown("plateframe.png");
        const float scale = rim->worldBox().size.width / rim->contentSize().width;
        const auto expectUprightInside = [&] {
            // After a spin the rim also carries what marks the stop.
            std::vector<const Sprite*> prizes;
            for (const Node* node : rim->children()) {
                const auto* sprite = dynamic_cast<const Sprite*>(node);
                if (sprite && sprite->frame() && sprite->frame()->name == frame) {
                    prizes.push_back(sprite);
                }
            }
            ASSERT_EQ(prizes.size(), 5u);
            for (const Sprite* prize : prizes) {
                const float turned = rim->rotation() + prize->rotation();
                EXPECT_NEAR(turned - 360 * std::round(turned / 360), 0, 0.5f);
                const Point middle = prize->worldPosition();
                Point low = middle;
                Point high = middle;
                for (const Point& point : prize->inkOutline()) {
                    EXPECT_LE((point - middle).length(), kRing * scale);
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                }
                EXPECT_GE(std::max(high.x - low.x, high.y - low.y), kLegible * scale);
            }
        };
        expectUprightInside();
        bool stopped = false;
        plate->spin({.length = 250}, {root, [&](bool) { stopped = true; }});
        wait(30);
        ASSERT_TRUE(stopped);
        expectUprightInside();
        plate->removeFromParent();
    }
}

// Until the next spin the rim shows where the last one stopped, once the result's words have gone:
// the plate that paid lit, or the losing stretch under the pointer dimmed. Each is measured beside
// the pointer's tip against the same spot of the rim one fifth round, where the rim draws the same.
TEST_F(WheelTest, TheStopStaysMarkedUntilTheNextSpin) {
    // In the rim's units: beside the pointer's tip, on the wedges' outer band, where the plates do
    // not reach.
    constexpr float kRadius = 110;
    constexpr float kBeside = -4;
    auto* wheel = root->addChild(make<TurnPlateNodeDelegate>(CallBackDef<Swipe>{}),
                                 uilib::Place().centered());
    root->layout();
    wheel->showPrize("coin.png");
    const Node* rim = shown("plateframe.png");
    const Rect box = wheel->worldBox();
    const float scale = box.size.width / rim->contentSize().width;
    const auto brightness = [&](const Image& frame, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Point spot =
            toView(box.center() + Point{std::sin(radians), std::cos(radians)} * kRadius * scale);
        const Pixel pixel = frame.at(static_cast<int>(spot.x), static_cast<int>(spot.y));
        return pixel.r + pixel.g + pixel.b;
    };
    std::set<bool> outcomes;
    for (const float length : {100.f, 150.f, 200.f, 250.f, 300.f, 350.f, 400.f, 130.f, 270.f}) {
        std::optional<bool> won;
        wheel->spin({.length = length}, {root, [&](bool result) { won = result; }});
        EXPECT_EQ(rim->children().size(), 5u);
        wait(45);
        ASSERT_TRUE(won);
        // Near a wedge's edge the spot may lie on the wedge beside the pointer's.
        const float turned = -rim->rotation() + kBeside;
        const float phase = turned - 72 * std::floor(turned / 72);
        if (std::fmod(phase, 24.f) < 3 || std::fmod(phase, 24.f) > 21) continue;
        const Image frame = drawFrame();
        const int marked = brightness(frame, kBeside);
        const int unmarked = brightness(frame, kBeside + 72);
        SCOPED_TRACE(concat(length, " stopped at ", rim->rotation()));
        if (*won) {
            EXPECT_GT(marked, unmarked + 30);
        } else {
            EXPECT_LT(marked, unmarked - 60);
        }
        outcomes.insert(*won);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(WheelTest, TheFirstSpinIsFreeLaterOnesCostAndClosingSaves) {
    progress().addSeqWonNum();
    setDiamonds(0);
    open<DrawGiftWidget>();
    spinToTheNextPrize();
    EXPECT_EQ(progress().getSeqWonNum(), 0);

    setDiamonds(19);
    tapOn("skull.png");
    EXPECT_TRUE(shown("nocoin"));
    EXPECT_EQ(shown("plateframe.png")->actionCount(), 0);
    wait(1.5f);

    setDiamonds(27);
    tapOn("skull.png");
    tapOn("skull.png");
    EXPECT_TRUE(findText("x7"));
    waitForResult();
    wait(2.1f);
    tapOn("closebutton");
    wait(1);
    EXPECT_EQ(UserDataMgr::getInstance()->getInt("dia"), 7);
}

TEST_F(WheelTest, ASecondFingerNeitherSpinsAClosingWheelNorClosesASpinningOne) {
    const auto holdWhileTapping = [this](const char* held, const char* tapped) {
        touches().press(1, toView(shown(held)->worldBox().center()));
        tapOn(tapped);
        touches().release(1);
        wait(1);
    };
    progress().addSeqWonNum();
    open<DrawGiftWidget>();
    holdWhileTapping("skull.png", "closebutton");
    EXPECT_FALSE(shown("plateframe.png"));
    EXPECT_EQ(progress().getSeqWonNum(), 1);

    open<DrawGiftWidget>();
    holdWhileTapping("closebutton", "skull.png");
    EXPECT_TRUE(shown("plateframe.png"));
}

TEST_F(WheelTest, PrizesClimbTheLadderAndSkipWhatThePlayerHas) {
    using Offers = std::set<std::pair<Kind, int>>;
    const Offers low{{Kind::Weapon, 0}, {Kind::God, 1}, {Kind::HelpItems, 5}};
    const Offers middle{{Kind::God, 1}, {Kind::God, 5}, {Kind::HelpItems, 5}};
    EXPECT_EQ(offersFor(1), (Offers{{Kind::Diamonds, 20}, {Kind::Bombs, 5}}));
    EXPECT_EQ(offersFor(2), low);
    EXPECT_EQ(offersFor(4), low);
    EXPECT_EQ(offersFor(5), middle);
    EXPECT_EQ(offersFor(11), middle);
    EXPECT_EQ(offersFor(12), (Offers{{Kind::God, 10}}));

    // Winning everything, each prize shown on the way, leaves only what never runs out.
    auto* panel = root->addChild(make<uilib::BasWidget>(), uilib::Place().fill());
    for (const int number : {1, 2, 5, 12}) {
        for (int i = 0; i < 60; ++i) {
            const WheelPrize prize = WheelPrize::draw(number);
            addPrizeDisplay(panel, prize);
            prize.grant();
        }
    }
    for (GodKind god : kGodKinds) EXPECT_EQ(HelpSpriteInfo::getInstance()->getSpriteLevel(god), 10);
    for (const int number : {2, 5, 12}) {
        EXPECT_EQ(offersFor(number), (Offers{{Kind::Diamonds, 100}, {Kind::HelpItems, 5}}));
    }
    EXPECT_TRUE(arsenal().isWeaponUnlock(weapon::kPuffinAce));
    EXPECT_FALSE(arsenal().isWeaponUnlock(weapon::kFirePhoenix));
    EXPECT_FALSE(arsenal().isWeaponUnlock(weapon::kWakeUpCall));
}

}  // namespace
