// Aiming, firing, reloading and changing weapons.
#include "BattleTest.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/WoodTag.h"
#include "core/PiecedBox.h"
#include "core/Resources.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace weapon;

namespace {

// Plays the fire button, the weapon slots and the crosshair as a finger would, then reads the
// outcome from the weapon in hand, the bullet counts, the pictures on show and the open dialogs.
// The fixture starts a quiet battle with chosen bullet counts, puts an enemy under the crosshair
// or hands over an assist weapon. Weapons live in the shared arsenal and not in the battle, so
// tests that loop end one battle before they start the next and set up again what the last round
// changed. Many tests depend on timing: two taps with no wait between them are meant to overlap.
class WeaponTest : public BattleTest {
protected:
    static WeaponDef& rockets() { return *arsenal().getWeaponById(WeaponType::Gun, kSharkRocket); }

    void startWithRockets(int magazine, int spare) {
        equip(kSharkRocket);
        startQuiet();
        // Set once the battle has begun, so that nothing done at its start can alter the counts.
        rockets().magazine = magazine;
        rockets().spare = spare;
    }

    /// An enemy under the crosshair.
    Role* aimAtTarget() {
        // The crosshair sits 25 above the point where the enemy is placed.
        aimAt(kOpenWater + Point{0, 25});
        return addTarget(kOpenWater, NpcKind::Ducky);
    }

    /// With this many bullets in all.
    void takeAssistWeapon(WeaponId id, int bullets) {
        board->addAssistWeapon(id, 0);
        arsenal().getAssistWeapon()->magazine = bullets;
        tapSlot(id);
        // Lets the change of weapon finish, so that the next shot comes from the assist weapon.
        wait(0.4f);
    }
};

TEST_F(WeaponTest, EachFingerDragsTheCrosshairByTwiceItsOwnMove) {
    startQuiet();
    const Point before = hero().getSightBeadPostion();
    touches().press(0, {200, 400});
    touches().press(1, {600, 300});
    touches().move(0, {210, 400});
    touches().move(1, {600, 285});
    // The moves of both fingers add up. The first goes 10 to the right, which gives 20; the second
    // goes from 300 to 285, which gives 30 upwards, since touches count y from the top and the
    // board counts it from the bottom.
    EXPECT_EQ(hero().getSightBeadPostion(), before + Point(20, 30));

    // Far beyond the view on both axes, so the crosshair stops in the lower left corner.
    touches().move(0, {-2000, 2000});
    EXPECT_EQ(hero().getSightBeadPostion(), board->visibleRect().origin);

    board->pauseGame();
    // A finger that moves under a pause leaves the crosshair where it was.
    touches().move(0, {200, 400});
    EXPECT_EQ(hero().getSightBeadPostion(), board->visibleRect().origin);
}

TEST_F(WeaponTest, ThePanelIsHiddenUntilTheBattleStarts) {
    makeQuietGate();
    setUpGate();
    EXPECT_FALSE(shows("firebutton.png"));
    board->startGame();
    EXPECT_TRUE(shows("firebutton.png"));
}

TEST_F(WeaponTest, OnlyAFilledSlotHasAMountAndItsBraceReachesWhatHoldsIt) {
    equip(kCocoBoom);
    startQuiet();
    // The starter gun and pistol, and the bomb; the help item's and the assist's slots are empty.
    EXPECT_EQ(findAll("slotmount.png").size(), 3u);
    EXPECT_EQ(findAll("slotbrace.png").size(), 3u);
    // Five slots in all, three of them filled.
    EXPECT_EQ(findAll("weaponnobg.png").size(), 2u);

    equip(kPelicanPost);
    board->panel().triggerWeapon();
    board->addAssistWeapon(kTidalWhale, 0);
    wait(0.1f);
    const std::vector<Node*> mounts = findAll("slotmount.png");
    ASSERT_EQ(mounts.size(), 5u);
    EXPECT_FALSE(shows("weaponnobg.png"));
    // Its far end lies inside the fire button or another slot's mount, never in the open.
    std::vector<Rect> holders{findAll("firebutton.png").front()->worldBox()};
    for (const Node* mount : mounts) holders.push_back(mount->worldBox());
    for (const Node* brace : findAll("slotbrace.png")) {
        const Size size = brace->contentSize();
        // A brace may be turned, so its ends are taken along its own length and then carried into
        // the world.
        const Point end = brace->toWorld({size.width, size.height / 2});
        const Point start = brace->toWorld({0, size.height / 2});
        // The holder must contain the far end but not the near one. This rules out the slot's own
        // mount, where the brace begins, which would otherwise let a brace that is too short pass.
        EXPECT_TRUE(std::ranges::any_of(
            holders,
            [&](const Rect& holder) { return holder.contains(end) && !holder.contains(start); }))
            << end.x << " " << end.y;
    }
}

// An empty socket is not left afloat: a slim arm joins it to what holds it, the fire button, a
// filled slot's mount or the next empty socket, and ends inside that.
TEST_F(WeaponTest, AnEmptySocketIsJoinedToWhatHoldsIt) {
    // The pass without a bomb comes first, because nothing in the loop takes the bomb out of its
    // slot again.
    for (const bool bomb : {false, true}) {
        SCOPED_TRACE(bomb ? "a bomb" : "no bomb");
        if (bomb) equip(kCocoBoom);
        startQuiet();
        const std::vector<Node*> sockets = findAll("weaponnobg.png");
        ASSERT_EQ(sockets.size(), bomb ? 2u : 3u);
        const auto inSocket = [](const Node& socket, Point at) {
            const Rect box = socket.worldBox();
            // The point must lie close to the middle: in a box 100 wide, within 17.5 of the
            // centre. The box is the whole place of the slot, and the socket drawn in it is
            // smaller.
            return distance(at, box.center()) < 0.35f * box.size.width / 2;
        };
        std::vector<Rect> mounts{findAll("firebutton.png").front()->worldBox()};
        for (const Node* mount : findAll("slotmount.png")) mounts.push_back(mount->worldBox());
        const std::vector<Node*> arms = findAll("socketbrace.png");
        ASSERT_EQ(arms.size(), sockets.size());
        for (const Node* arm : arms) {
            const Size size = arm->contentSize();
            const Point start = arm->toWorld({0, size.height / 2});
            const Point end = arm->toWorld({size.width, size.height / 2});
            // The near end tells which socket an arm belongs to.
            const auto own = std::ranges::find_if(
                sockets, [&](const Node* socket) { return inSocket(*socket, start); });
            ASSERT_NE(own, sockets.end()) << start.x << " " << start.y;
            const bool held =
                std::ranges::any_of(mounts, [&](const Rect& m) { return m.contains(end); }) ||
                std::ranges::any_of(sockets, [&](const Node* socket) {
                    // An arm that ends in the socket it came from holds nothing, so its own socket
                    // does not count.
                    return socket != *own && inSocket(*socket, end);
                });
            EXPECT_TRUE(held) << end.x << " " << end.y;
        }
        board->failGame();
        wait(3);
    }
}

// An idle slot is drawn smaller about its centre, smaller still in a 4:3 view, and an empty socket
// smaller again, so that they leave the play and the gun in sight; a slot grows whole under the
// finger and while its weapon is in hand, and it takes a tap anywhere in its place.
/// In a 16:9 window and a 4:3 one.
class IdleSlotTest : public WeaponTest, public testing::WithParamInterface<Size> {
protected:
    // GoogleTest runs the constructor before SetUp, so the size is in place by then.
    IdleSlotTest() { settings.viewSize = GetParam(); }
};

TEST_P(IdleSlotTest, AnIdleSlotIsDrawnSmallAboutItsPlaceAndWholeWhilePressedOrInHand) {
    // Of its whole size.
    const bool narrow = GetParam().width / GetParam().height < 1.5f;
    // 1280 by 720 gives 1.78 and counts as wide, 1024 by 768 gives 1.33 and counts as narrow. The
    // idle ranges leave some room on either side of the exact scale.
    const float idleFrom = narrow ? 0.5f : 0.65f;
    const float idleTo = narrow ? 0.6f : 0.75f;
    startQuiet();
    // The icon's parent is the button, and the button's parent is the slot, whose box keeps its
    // size while the face shrinks. The icon is looked up afresh on each call, so no pointer is
    // kept across a change of weapon.
    const auto faceOf = [this](WeaponId id) {
        return findAll(GameCoreStatus::getWeaponIcon(id)).at(0)->parent();
    };
    const auto slotOf = [](const Node* face) { return face->parent()->worldBox(); };
    // Of the drawn face against its place, which it keeps centred.
    const auto drawn = [&](WeaponId id) {
        // The cast is to a reference, so a parent that is no such button throws and fails the
        // test.
        const auto& button = dynamic_cast<const uilib::BasSpriteButton&>(*faceOf(id));
        const Rect box = button.face()->worldBox();
        const Rect place = slotOf(faceOf(id));
        EXPECT_LT(distance(box.center(), place.center()), 1) << id;
        return box.size.width / place.size.width;
    };
    const WeaponId gun = arsenal().p1, pistol = arsenal().p2;
    ASSERT_EQ(hero().getCurrWeapon(), gun);
    EXPECT_NEAR(drawn(gun), 1, 0.05);
    EXPECT_GT(drawn(pistol), idleFrom);
    EXPECT_LT(drawn(pistol), idleTo);
    for (const Node* socket : findAll("weaponnobg.png"))
        EXPECT_LT(socket->worldBox().size.width, 0.6f * slotOf(socket->parent()).size.width);

    // Near the rim of its place, well outside what it draws.
    const Rect place = slotOf(faceOf(pistol));
    // An idle face is at most 0.75 of its place wide and so ends 0.375 from the centre. At 0.45
    // the finger is outside the face but still inside the place.
    const Point rim = place.center() + Point{0.45f * place.size.width, 0};
    touches().press(0, toView(rim));
    // As every button, it grows a little more while pressed.
    EXPECT_GE(drawn(pistol), 1);
    touches().release(0);
    // Time for the weapons to change and for both faces to settle at their new size.
    wait(0.6f);
    ASSERT_EQ(hero().getCurrWeapon(), pistol);
    EXPECT_NEAR(drawn(pistol), 1, 0.05);
    EXPECT_GT(drawn(gun), idleFrom);
    EXPECT_LT(drawn(gun), idleTo);
}

INSTANTIATE_TEST_SUITE_P(Shapes, IdleSlotTest, testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) {
                             // GoogleTest accepts just letters, digits and underscores here, which
                             // a name like 1280x720 meets.
                             return concat(info.param.width, "x", info.param.height);
                         });

// A wooden tag is a pieced box, which hands its opacity to its pieces: a piece that gives way
// fades each of them once, as far as any other part of it, and brings them back whole.
TEST_F(WeaponTest, APiecedBoxInAPieceThatGivesWayFadesOnce) {
    Node* piece = make<Node>();
    Node* tag = piece->addChild(make<PiecedBox>(woodTag::kFamily, Size{60, 20}));
    seeThrough::fade(*piece);
    // The pieces are read rather than the tag, as they are what shows on the screen. One that was
    // faded twice would not match.
    for (const Node* part : tag->children()) EXPECT_EQ(part->opacity(), seeThrough::kOpacity);
    seeThrough::restore(*piece);
    for (const Node* part : tag->children()) EXPECT_EQ(part->opacity(), kOpaque);
}

TEST_F(WeaponTest, EveryFirearmHurtsWhatItIsAimedAt) {
    for (const WeaponRange range : {kGuns, kPistols}) {
        for (const WeaponId id : range.ids()) {
            // Empties the main slot of the last round's gun, so that a pistol's round does not
            // open with that gun in hand.
            arsenal().p1 = kNone;
            equip(id);
            startQuiet();
            const Role* target = aimAtTarget();
            const int hp = target->getHp();
            holdFire();
            // The button stays down for up to three seconds, which leaves time for slow shots to
            // arrive and for weapons that need several.
            EXPECT_TRUE(waitUntil([&] { return target->getHp() < hp; }, 3)) << id;
            releaseFire();
            board->failGame();
        }
    }
}

TEST_F(WeaponTest, AnEmptyMagazineReloadsFromAnySpare) {
    // Pulling the trigger on an empty magazine and tapping the slot of the gun in hand must both
    // start a reload.
    const std::function<void()> ways[] = {[this] { tapFire(); }, [this] { tapSlot(kSharkRocket); }};
    for (const auto& askForReload : ways) {
        startWithRockets(0, 2);
        askForReload();
        const Point aim = hero().getSightBeadPostion();
        aimAt(kOpenWater);
        // The crosshair does not follow while the gun reloads.
        EXPECT_EQ(hero().getSightBeadPostion(), aim);
        // Two spare rockets go in even though they do not fill the magazine: 0/2 becomes 2/0, and
        // no refill is offered.
        EXPECT_TRUE(waitFor("2/0", 4));
        EXPECT_EQ(dialogCount(), 0);
        board->failGame();
    }
}

TEST_F(WeaponTest, RunningDryOffersARefillAndThenTakesThePistol) {
    startWithRockets(1, 0);
    // The trigger is not released anywhere in this test. The offer opens under the held finger,
    // and the pistol that follows must not fire by itself.
    holdFire();
    tapThemed("closebutton");
    wait(1.5f);
    EXPECT_EQ(hero().getCurrWeapon(), kTrustyFlint);
    EXPECT_FALSE(waitFor("jiqiangzidan.png", 1)) << "the dialog has let go of the trigger";
}

TEST_F(WeaponTest, WithoutAPistolTheDryGunStaysInHand) {
    // With no pistol to fall back on, closing the offer leaves the empty gun where it is.
    arsenal().p2 = kNone;
    startWithRockets(0, 0);
    tapFire();
    tapThemed("closebutton");
    wait(1);
    EXPECT_EQ(hero().getCurrWeapon(), kSharkRocket);
}

TEST_F(WeaponTest, AFingerLiftedUnderAPauseStopsTheFire) {
    startWithRockets(6, 0);
    holdFire();
    board->pauseGame();
    // The lift arrives while the board is paused. If it were lost, the gun would go on firing
    // after the resume; one rocket of six may be gone, no more.
    releaseFire();
    board->resumeGame();
    wait(3);
    EXPECT_EQ(rockets().magazine, 5);
}

TEST_F(WeaponTest, AShotOutlivesAChangeOfWeaponAndIsPaidFor) {
    startWithRockets(6, 0);
    const Role* target = aimAtTarget();
    const int hp = target->getHp();
    tapFire();
    // The rocket is still on its way when the pistol is called. It must do its full damage once,
    // and its magazine must still drop from 6 to 5.
    tapSlot(kTrustyFlint);
    wait(1.5f);
    EXPECT_EQ(hp - target->getHp(), rockets().damavalue);
    EXPECT_EQ(rockets().magazine, 5);
}

TEST_F(WeaponTest, LessonShotsThatCutEachOtherShortStopAtTheEmptyMagazine) {
    struct Case {
        int spare;
        int magazineAfter;
        int dialogsAfter;
    };
    // Both cases begin with two rockets in the magazine. Four spare ones are loaded afterwards,
    // which gives a magazine of 4 and no dialog; with none to load it stays at 0 and one offer
    // opens.
    for (const Case& c : {Case{4, 4, 0}, Case{0, 0, 1}}) {
        startWithRockets(2, c.spare);
        aimAt(kOpenWater);
        std::size_t inFlight = 0;
        for (int step = 0; step < 10; ++step) {
            // Three shots 0.05 seconds apart for two rockets, so the third meets an empty
            // magazine.
            if (step < 3) hero().fireForLesson(true);
            wait(0.05f);
            // The highest count is kept, because a rocket may have landed by the next look.
            inFlight = std::max(inFlight, findAll("rocketbomb.png").size());
        }
        EXPECT_EQ(inFlight, 2) << c.spare;
        EXPECT_FALSE(logged("useOneBullet")) << c.spare;
        wait(2);
        EXPECT_EQ(rockets().magazine, c.magazineAfter) << c.spare;
        EXPECT_EQ(dialogCount(), c.dialogsAfter) << c.spare;
        board->failGame();
    }
}

TEST_F(WeaponTest, ABombInTheMiddleOfAChangeBringsBackTheNewWeapon) {
    equip(kCocoBoom);
    startQuiet();
    tapSlot(kTrustyFlint);
    // Tapped while the hand is still changing. What comes back after the throw must be the weapon
    // asked for, not the one being put away.
    tapSlot(kCocoBoom);
    wait(1);
    EXPECT_TRUE(shows(GameCoreStatus::getWeaponAnim(kTrustyFlint)));
    EXPECT_FALSE(shows(GameCoreStatus::getWeaponAnim(kOldBarnacle)));
    tapFire();
    EXPECT_TRUE(waitFor("jiqiangzidan.png", 0.3f));
}

// The reload runs on behind a bomb, whichever of the two ends first, and the gun is then ready.
TEST_F(WeaponTest, ABombThrownDuringAReloadLetsItFinishAndTheGunFiresAfter) {
    // At 0 the bomb is thrown as the reload begins, so the throw can end first; at 1.9 the reload
    // is far along and can end during the throw.
    for (const float before : {0.0f, 1.9f}) {
        equip(kCocoBoom);
        startWithRockets(0, 2);
        tapFire();
        ASSERT_TRUE(shows("load_bg.png"));
        wait(before);
        tapSlot(kCocoBoom);
        EXPECT_TRUE(waitFor("2/0", 4)) << before;
        EXPECT_FALSE(shows("load_bg.png")) << before;
        // Leaves time for the throw to finish and the gun to return to the hand.
        wait(1);
        tapFire();
        EXPECT_TRUE(waitFor("rocketbomb.png", 0.5f)) << before;
        board->failGame();
    }
}

TEST_F(WeaponTest, ASlotsNumbersAreWrittenToThatSlotAlone) {
    startWithRockets(4, 9);
    board->panel().updateBulletInfo(WeaponType::Gun);
    board->addAssistWeapon(kSwordfish, 0);
    // The assist's numbers are written last. Had they gone to the gun's slot, 4/9 would be gone.
    board->panel().updateBulletInfo(WeaponType::Assist);
    EXPECT_TRUE(shows("4/9"));
}

TEST_F(WeaponTest, AnOwnedAssistWeaponHandsBackWhenItIsDry) {
    // An unlocked weapon is handed back without an offer once its two bullets are spent, and the
    // starter gun returns.
    arsenal().setWeaponUnlock(kSwordfish);
    startQuiet();
    takeAssistWeapon(kSwordfish, 2);
    holdFire();
    wait(1);
    EXPECT_EQ(hero().getCurrWeapon(), kOldBarnacle);
    EXPECT_EQ(arsenal().assistWeaponId, kNone);
}

TEST_F(WeaponTest, ABorrowedGunIsOfferedWhenItIsDryAndKeptIfBought) {
    wallet().buyGold(10'000'000);
    // Money for the purchase. This gun is not unlocked, so running dry brings up the offer to buy
    // it.
    wallet().buyCoin(10'000);
    startQuiet();
    takeAssistWeapon(kSwordfish, 1);
    tapFire();
    tapThemed("buybutton");
    ASSERT_TRUE(waitUntil([this] { return dialogCount() == 0; }));
    // Buying moves the gun from the assist slot to the main one, where it goes straight into a
    // reload.
    EXPECT_EQ(arsenal().p1, kSwordfish);
    EXPECT_EQ(arsenal().assistWeaponId, kNone);
    EXPECT_EQ(hero().getCurrWeaponType(), WeaponType::Gun);
    EXPECT_TRUE(waitFor(themeImage("loadtext"), 1));
}

TEST_F(WeaponTest, AnAssistWeaponSpentByABombThrowIsHandedBack) {
    equip(kCocoBoom);
    startQuiet();
    takeAssistWeapon(kSwordfish, 1);
    tapFire();
    // The throw starts right after the last bullet, before the weapon has been handed back. When
    // it ends, the hand must hold the starter gun and not the spent one.
    tapSlot(kCocoBoom);
    wait(1.5f);
    EXPECT_EQ(hero().getCurrWeapon(), kOldBarnacle);
    EXPECT_TRUE(shows(GameCoreStatus::getWeaponAnim(kOldBarnacle)));
}

TEST_F(WeaponTest, TheShopInBattleChangesTheWeaponInHand) {
    startQuiet();
    board->showShopDialog();
    // Stands for a choice made in the open shop; closing the shop puts the new gun in hand and
    // ends the pause.
    equip(kSwordfish);
    tapPicture("shopgobutton.png");
    wait(1.5f);
    EXPECT_EQ(hero().getCurrWeapon(), kSwordfish);
    EXPECT_FALSE(board->isGamePaused());
}

TEST_F(WeaponTest, AShotKillsSixAtMostAndIsPraisedOnTheSpot) {
    startQuiet();
    // Eight ducks on one spot and a blow that would kill them all: six die and two are spared.
    for (int i = 0; i < 8; ++i) addTarget(kOpenWater, NpcKind::Ducky);
    board->fireAt(kOpenWater, kOverkill);
    EXPECT_EQ(records().getRoundKilled(), 6);
    EXPECT_TRUE(shows(themeImage("killinfo_hit6")));

    const int gold = records().getRoundGetGold();
    // A second multiple kill pays no gold while the notice of the first is still up.
    hero().addDoubleHit(2);
    EXPECT_EQ(records().getRoundGetGold(), gold) << "while the notice shows";

    wait(0.4f);
    std::vector<Point> praises;
    // The banner comes in one of three pictures, so all three are searched. Exactly one banner may
    // show, at the place of the shot.
    for (const int look : {1, 2, 3}) {
        for (const Node* banner : findAll(concat("effect1_", look, "_en.png"))) {
            praises.push_back(banner->position());
        }
    }
    ASSERT_EQ(praises.size(), 1u);
    EXPECT_LT(distance(praises[0], kOpenWater), 0.1f);
}

TEST_F(WeaponTest, TheFortyFirstHitInARowCallsLightning) {
    startQuiet();
    const Role* target = addTarget(kOpenWater, NpcKind::Ducky);
    const auto hit = [this](int times) {
        for (int i = 0; i < times; ++i) board->fireAt(kOpenWater, 1);
    };
    hit(30);
    // A shot into empty water breaks the run. Without that, the 30 hits before it and the 40 after
    // would make 70, well past the mark of 41.
    board->fireAt({200, 500}, 1);
    hit(40);
    EXPECT_FALSE(shows("lianji"));
    hit(1);
    // Read after the last hit, so that the 800 lost is the lightning's work alone.
    const int hp = target->getHp();
    wait(1);
    EXPECT_EQ(hp - target->getHp(), 800);
}

}  // namespace
