/*
 * Puts roles through shots, bombs, fire, ice, wind and theft, and checks what they suffer, what
 * they report and what they leave behind. A test sets up gate and record, spawns roles on the
 * Pond, calls an effect directly on them and lets time run. It then reads hit points and positions
 * from the role, counts from told, and asks isBare whether the field was cleared. The counts add
 * up within a test until told is cleared, so later checks either build on earlier ones or start
 * after a clear.
 */
#include <functional>

#include "Pond.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

using namespace engine;
using enum NpcKind;

namespace {

using RoleTest = Pond;
using Role = BasMultiAnimRole;

TEST_F(RoleTest, EveryKindEndsEveryWayAndLeavesNothingBehind) {
    // Each entry must kill whatever kind it is given before it returns, since the loop below
    // checks for death at once.
    const std::map<std::string, std::function<void(Role&)>> ends{
        {"sweep", [](Role& role) { role.getHurt(kOverkill); }},
        {"bomb",
         [](Role& role) {
             // Some kinds lose a single point per bomb, however strong, so up to 1001 bombs are
             // allowed against 1000 hit points.
             for (int i = 0; i <= kLife && role.isLive(); ++i)
                 role.getBombHurt(kEverywhere, kOverkill);
         }},
        {"shots",
         [](Role& role) {
             for (int i = 0; i < 5000 && role.isLive(); ++i) {
                 // Scatters shots from 50 left to 49 right and from 50 below to 149 above the
                 // role's position, as kinds carry their vulnerable parts in different places.
                 role.getHurt(role.position() + Point{randomBelow(100) - 50, randomBelow(200) - 50},
                              kLife / 3);
                 // After every 200 shots a little time passes, so the next volley meets the parts
                 // in another pose.
                 if (i % 200 == 199) step(3);
             }
         }},
        {"lightning in ice",
         [](Role& role) {
             // The ice is set for far longer than the 8 seconds waited below, so a role that dies
             // frozen must still clear away.
             role.setFreeze(kEverywhere, 100);
             role.setElectric(kEverywhere, kOverkill);
         }},
        {"lightning in the wind",
         [](Role& role) {
             role.setTreeWind({100, 300}, 0.3f);
             role.setElectric(kEverywhere, kOverkill);
         }},
        {"evil god while burning",
         [](Role& role) {
             role.addBurn(kEverywhere, 5, 1);
             role.setEvilAttract({500, 300});
         }},
    };
    for (const NpcKind kind : allKinds()) {
        if (isCargo(kind)) continue;
        for (const auto& [name, end] : ends) {
            for (const bool laden : {false, true}) {
                SCOPED_TRACE(concat("kind ", kind, ", ", name, laden ? ", laden" : ""));
                // Starts far left of the view, so that it meets its end before it can reach the
                // boat and steal.
                Role* role = spawn(kind, {-400, 200});
                if (laden) role->addStolenGold();
                wait(0.6f);
                end(*role);
                ASSERT_FALSE(role->isLive());
                // Leaves time for the death to play out; after that neither the list nor the map
                // may hold anything.
                wait(8);
                ASSERT_TRUE(roles.empty());
                ASSERT_TRUE(isBare());
            }
        }
    }
    // The counts were never cleared, so one check here covers each combination that was run.
    EXPECT_EQ(told["stolen"], 0);
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(RoleTest, ShotsTakeEachKindsShare) {
    // A part is named by the animation it plays, and the offset leads from its middle to the point
    // that is shot.
    const struct {
        NpcKind kind;
        const char* part;
        Point offset;
        int damage;
    } shots[] = {
        {Swabby, "npc1_head", {0, 10}, 100},
        {Swabby, "boat", {0, -5}, 0},
        {KegHead, "npc2_head", {}, 25},
        {Dangler, "npc5_bird", {}, 60},
        {FogPuffer, "npc5_bird", {}, 200},
        {RivetShark, "npc10_body", {}, 60},
        {BaronFlyfish, "npc12_head", {0, 10}, 400},
        {BaronFlyfish, "boat3", {0, -5}, 100},
        {Inkbeard, "boat2", {0, -5}, 100},
        {Sirenling, "smallmermaid_move", {}, 60},
    };
    for (const auto& [kind, part, offset, damage] : shots) {
        Role* role = spawn(kind);
        // A hit that costs nothing still counts as a hit: a shot of 100 at Swabby's boat returns
        // true and leaves all 1000 points.
        EXPECT_TRUE(role->getHurt(middleOf(*role, part) + offset, 100)) << part;
        EXPECT_EQ(kLife - role->getHp(), damage) << part;
    }
    Role* flyer = spawn(RedEye);
    // A point 20 below the middle of the body already misses this flyer, so the shot is refused.
    EXPECT_FALSE(flyer->getHurt(middleOf(*flyer, "npc14_body") - Point{0, 20}, 100));
    EXPECT_FALSE(spawn(DiveWitch)->getHurt({0, 200}, 100)) << "under water";
}

TEST_F(RoleTest, BombsAndFireTakeEachKindsShare) {
    // Each row gives the points lost to a bomb of 10 and then to one burn. The pairs at 751 and
    // 750 stand on both sides of a change: Inkbeard loses 10 above it and 150 from there down.
    const struct {
        NpcKind kind;
        int hp;
        int bomb;
        int burn;
    } cases[] = {{Ducky, 1000, 10, 1},     {Dangler, 1000, 10, 4},  {Clanker, 1000, 200, 600},
                 {RedEye, 1000, 1, 1},     {Inkbeard, 751, 10, 0},  {Inkbeard, 750, 150, 0},
                 {SirenQueen, 300, 50, 0}, {SkyGulper, 751, 10, 0}, {SkyGulper, 750, 0, 0}};
    gate.srate = 0;
    record.speed = 0;
    for (const auto& [kind, hp, bomb, burn] : cases) {
        SCOPED_TRACE(concat("kind ", kind, " at ", hp));
        Role* role = spawn(kind);
        role->setHp(hp);
        role->getBombHurt(kEverywhere, 10);
        // The bomb's share is read before the fire starts, so that the burn can be told apart:
        // Clanker goes from 1000 to 800, then to 200.
        EXPECT_EQ(hp - role->getHp(), bomb);
        role->addBurn(kEverywhere, 5, 1);
        // Outlasts the burn, so that its whole cost is counted and the role must have stopped
        // burning.
        wait(6);
        EXPECT_EQ(hp - bomb - role->getHp(), burn);
        EXPECT_FALSE(role->isInBurn());
    }
}

// Ice is for the rider: a strip that meets only the boat, or a rider's body below his head, leaves
// him free.
TEST_F(RoleTest, IceTakesTheHeadElseTheBodyElseTheBoat) {
    const struct {
        NpcKind kind;
        const char* part;
        bool frozen;
    } cases[] = {{Swabby, "boat", false},
                 {Swabby, "npc1_body", false},
                 {Swabby, "npc1_head", true},
                 {Kaboomer, "npc7_body", true}};
    gate.srate = 0;
    record.speed = 0;
    for (const auto& [kind, part, frozen] : cases) {
        Role* role = spawn(kind, {300, 200});
        const Rect box = boxOf(*role, part);
        // A sliver along the bottom of the part, clear of whatever sits above it.
        role->setFreeze({box.left(), box.bottom(), box.size.width, 1}, 1);
        EXPECT_EQ(role->isInFreeze(), frozen) << part;
        // The role is still alive and would not leave by itself, so it is taken off the list and
        // then out of the tree by hand.
        removeNpc(role);
        role->removeFromParent();
    }
}

TEST_F(RoleTest, AThiefStealsOnceThoughALungeOrAWindEndsMeanwhile) {
    Role* role = spawn(Swabby, {880, 200});
    // Three things now overlap on one role close to the boat: a lunge, a theft and a short wind.
    // The end of the lunge or wind must not send it forward again to steal a second time.
    role->handlePushEffect();
    role->handleSteal();
    role->setTreeWind({880, 200}, 0.2f);
    for (int i = 0; i < 90; ++i) {
        EXPECT_FALSE(role->isGoForward());
        step();
    }
    const float turnedAt = role->position().x;
    wait(1);
    // Exactly one theft of the record's 5.
    EXPECT_EQ(told["stolen"], 5);
    EXPECT_TRUE(role->isGoBack() && role->isVisible() && role->isMirrored());
    // At a speed of 60 a second's walk home must cover more than 30, which shows that it really
    // leaves and has not merely turned round.
    EXPECT_LT(role->position().x, turnedAt - 30);
}

TEST_F(RoleTest, EdgesTriggerOnceAndOnlyOnTheLiving) {
    spawn(LassoLou);
    spawn(FogPuffer);
    wait(30);
    // The 5 are one role's theft; the load that was let fall adds nothing and is not counted as
    // killed.
    EXPECT_EQ(told["stolen"], 5);
    EXPECT_EQ(told["kill"], 0);
    ASSERT_EQ(roles.size(), 1u) << "the dropped load is gone with its fog";
    EXPECT_TRUE(roles[0]->isGoBack());

    // The second half counts afresh: a flyer killed in ice and a boss taken by the evil god must
    // trigger neither theft nor minions.
    told.clear();
    Role* flyer = spawn(RedEye, {59, 200});
    flyer->setFreeze(kEverywhere, 0.1f);
    flyer->getHurt(kOverkill);
    spawn(Inkbeard)->setEvilAttract({900, 200});
    wait(5);
    EXPECT_EQ(told["stolen"], 0);
    EXPECT_EQ(told["minion"], 0);
    // The counterpart: left alone, the same kind does take everything, so the zeros above are not
    // for want of a trigger.
    spawn(RedEye);
    wait(5);
    EXPECT_EQ(told["stolen"], 100);
}

// Past its edge the bird lets the fog puffer fall unhurt: it keeps its hit points through the
// fall, the sinking and the fog, and leaves no kill and nothing behind.
TEST_F(RoleTest, ALoadLetFallKeepsItsHitPointsUntilItsFogHasGone) {
    Role* puffer = spawn(FogPuffer);
    // Waits for the moment the bird lets go, with a limit so that a load which never falls fails
    // the next line instead of hanging.
    for (int i = 0; i < 3600 && puffer->isInPlay(); ++i) step();
    ASSERT_FALSE(puffer->isInPlay());

    float seconds = 0;
    // Only the pointer is compared here, before the role is touched, so its hit points are not
    // read once it has left the list.
    for (; std::ranges::count(roles, puffer) > 0 && seconds < 20; seconds += 0.1f) {
        ASSERT_EQ(puffer->getHp(), kLife);
        wait(0.1f);
    }
    EXPECT_GT(seconds, 6) << "gone before the fog has rolled over";
    EXPECT_TRUE(roles.empty());
    EXPECT_TRUE(isBare());
    // Compares the whole map, so a report of any counted sort fails; no single key may be read
    // before this.
    EXPECT_EQ(told, (std::map<std::string, int>{}));
}

TEST_F(RoleTest, WhatTheEvilGodTakesFinishesNothingAndStillPays) {
    Role* bomber = spawn(Kaboomer, {880, 200});
    Role* eater = spawn(Sirenling, {880, 200});
    Role* thrower = spawn(LassoLou, {500, 200});
    // The eater is 1.2 seconds and the bomber 0.4 seconds into its theft when the evil god takes
    // them, so both are caught halfway.
    eater->handleSteal();
    wait(0.8f);
    bomber->handleSteal();
    wait(0.4f);
    told.clear();
    for (Role* role : {bomber, eater, thrower}) role->setEvilAttract({100, 300});
    wait(3);
    // Three roles bring 300 gold, and the absence of other keys shows that no theft, blast or kill
    // was finished.
    EXPECT_EQ(told, (std::map<std::string, int>{{"gold", 300}}));
    EXPECT_TRUE(isBare());
}

TEST_F(RoleTest, BombersSetEachOtherOff) {
    gate.srate = 0;
    // A chain with steps of 70: the first blast reaches the second bomber, whose own reaches the
    // Ducky at 240. The bystander, 260 further on, is out of reach.
    Role* first = spawn(Kaboomer, {100, 200});
    spawn(Kaboomer, {170, 200});
    spawn(Ducky, {240, 200});
    Role* bystander = spawn(Ducky, {500, 200});
    first->getHurt(first->position(), kOverkill);
    wait(0.7f);
    // Only the first fell to the shot; the second bomber and the Ducky fell to blasts.
    EXPECT_EQ(told["kill"], 1);
    EXPECT_EQ(told["bomb kill"], 2);
    EXPECT_TRUE(bystander->isLive());
}

// A bomber that a bomb has exploded drifts on unseen, and its blast goes off where it has got to:
// so does the one next to it that this blast sets off.
TEST_F(RoleTest, AnExplodedBomberDriftsOnAndBlastsWhereItHasGot) {
    record.speed = 100;
    Role* first = spawn(Kaboomer, {100, 200});
    Role* second = spawn(Kaboomer, {140, 200});
    // Called on the first bomber alone, so the second can die only by the first one's blast,
    // whatever the area says.
    first->getBombHurt(kEverywhere, kOverkill);
    std::vector<Point> diedAt{first->position()};
    for (int i = 0; i < 120 && blasts.size() < 2; ++i) {
        step();
        // The first blast kills the second bomber within the same step, so its position now is
        // where it died. The size check keeps later steps from adding more.
        if (blasts.size() == 1 && diedAt.size() == 1) diedAt.push_back(second->position());
        for (const Role* bomber : roles) {
            // A dead bomber stays listed until its blast, and though it drifts it must count as
            // going neither forward nor back.
            EXPECT_TRUE(bomber->isLive() || !(bomber->isGoForward() || bomber->isGoBack()));
        }
    }
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_EQ(told["bomb kill"], 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(blasts[i].size, Size(120, 120));
        // The blast lies more than 10 ahead of the place of death, at the same height.
        EXPECT_GT(blasts[i].center().x, diedAt[i].x + 10) << i;
        EXPECT_EQ(blasts[i].center().y, diedAt[i].y) << i;
    }
    wait(1);
    EXPECT_TRUE(isBare());
    EXPECT_EQ(told["stolen"], 0);
}

TEST_F(RoleTest, AnAmbusherStealsWhenItsTimeIsUpUnlessKilled) {
    gate.type = GameType::Ambush;
    Role* wounded = spawn(Ducky);
    Role* killed = spawn(Ducky);
    for (Role* role : {wounded, killed}) role->startFadeInOut({300, 200});
    wait(5);
    // Nine hits of 100 against 1000 hit points leave this one alive.
    for (int i = 0; i < 9; ++i) wounded->getHurt(kLife / 10);  // Swaps the part that fades.
    killed->getHurt(kOverkill);
    wait(1.4f);
    // Nothing is stolen after 6.4 seconds. By 8.4 seconds there is one theft of 5, not 10, so the
    // killed one took nothing.
    EXPECT_EQ(told["stolen"], 0);
    wait(2);
    EXPECT_EQ(told["stolen"], 5);
    EXPECT_TRUE(isBare());
}

// However far it has faded in or out, a role dies whole.
TEST_F(RoleTest, AFadingAmbusherOrHunterDiesWhole) {
    for (const bool ambush : {true, false}) {
        SCOPED_TRACE(ambush ? "ambush" : "pumpkin hunt");
        Role* role = spawn(Ducky);
        ambush ? role->startFadeInOut({300, 200}) : role->startForPump();
        wait(ambush ? 5 : 0.7f);
        // Makes sure the role is caught in mid-fade; a fully opaque one would pass the next check
        // without proving anything.
        ASSERT_LT(role->opacity(), kOpaque);
        role->getHurt(kOverkill);
        EXPECT_EQ(role->opacity(), kOpaque);
        wait(8);
        EXPECT_TRUE(isBare());
    }
}

TEST_F(RoleTest, BossesAttackOnlyWhileTriggeredAndAliveAndPayOnlyWhenKilled) {
    record.speed = 0;
    Role* flying = spawn(SkyGulper);
    flying->setTriggered(false);
    wait(20);
    EXPECT_EQ(told["minion"], 0);
    flying->setTriggered(true);
    wait(70);
    // The boss makes exactly 8 calls and then leaves of its own accord, which clears the field but
    // pays no diamonds.
    EXPECT_EQ(told["minion"], 8);
    EXPECT_EQ(told["diamonds"], 0);
    EXPECT_TRUE(isBare());

    Role* mermaid = spawn(SirenQueen);
    wait(2.9f);
    mermaid->getHurt(mermaid->position(), kOverkill);
    wait(3);
    // Still the 8 of the first boss: the mermaid was killed before she called anyone.
    EXPECT_EQ(told["minion"], 8);
    EXPECT_EQ(told["head kill"], 1);
    EXPECT_GE(told["diamonds"], 1);
}

TEST_F(RoleTest, ALifeBarStaysWholeInSightAtTheEdgeOfTheView) {
    // A boss stands at the left edge, its head a little past it, and its bar is drawn larger.
    for (const auto& [kind, part] :
         {std::pair{Swabby, "npc1_head"}, {SirenQueen, "mermaid_stand"}}) {
        Role* role = spawn(kind, {10, 200});
        ASSERT_TRUE(role->getHurt(middleOf(*role, part), 10)) << part;
        wait(0.3f);
        const Node* box = nullptr;
        // The bar hangs under a child of the map and not under the role, so it is looked for by
        // its picture.
        for (const Node* node : map->children()) {
            for (const Node* part : node->children()) {
                if (part->appearance().picture == "life_box.png") box = part;
            }
        }
        ASSERT_TRUE(box) << static_cast<int>(kind);
        EXPECT_GE(box->worldBox().left(), getVisibleRect().left() - 0.01f)
            << static_cast<int>(kind);
        removeNpc(role);
    }
}

// It would never come back, and out of view it cannot be shot, so the gate could not end.
TEST_F(RoleTest, AStandingBossIsNotPushedAwayAfterAWind) {
    record.speed = 0;
    for (const NpcKind kind : {SirenQueen, SkyGulper}) {
        Role* boss = spawn(kind);
        wait(1);
        // Taken after a second, because these bosses place themselves and may not stand where they
        // were spawned.
        const Point stand = boss->position();
        boss->setTreeWind(stand, 0.2f);
        wait(0.5f);
        // The wind of 0.2 seconds is over by now, so this push comes after it and must not move
        // the boss at all.
        boss->handlePushEffect();
        wait(0.5f);
        EXPECT_EQ(boss->position(), stand);
    }
}

TEST_F(RoleTest, ARoleFlungFarOffTheMapStillHasAnOrder) {
    Role* role = spawn(Ducky);
    // The order grows as a role stands lower. So far down it would pass what an int can hold, so
    // it is capped at a million.
    role->setPosition({0, -3e9f});
    EXPECT_EQ(role->zOrder(), 1'000'000);
    role->setPosition({0, 100});
    // Within the map the order is the height of 550 less y, here 550 - 100.
    EXPECT_EQ(role->zOrder(), 450);
}

TEST_F(RoleTest, BookFiguresStayInPlaceAndDoNothing) {
    for (int page = 1; page <= bookPageCount(); ++page) {
        // The figures go straight into the batch and not into roles, so the Pond never steps them
        // as it does spawned roles.
        batch->addChild(createStandRole(kindOnBookPage(page), *this))->setPosition({540, 400});
    }
    wait(20);
    for (const Node* figure : batch->children()) EXPECT_EQ(figure->position(), Point(540, 400));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(createStandRole(Pumpkin, *this), nullptr);
    // A number that is no kind gives null, like a kind without a figure, but is also logged.
    EXPECT_EQ(createStandRole(NpcKind{-3}, *this), nullptr);
    EXPECT_TRUE(logged("unknown npc id=-3"));
}

}  // namespace
