/*
 * Puts a playable board under the scene and lets tests start a battle, play it by touch and read
 * what it shows. A test fills `gate`, which start() hands to the board before the game begins, and
 * the board's four callbacks each add a word to `ends`. The lookups walk the scene tree and leave
 * out a hidden node with all below it. Whatever is reported missing meanwhile gathers in
 * `m_missing`, which must be empty at the end.
 */
#include "BattleTest.h"

#include "core/Resources.h"
#include "dialogs/DoorChange.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

void collect(Node& node, const std::string& name, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    const Appearance looks = node.appearance();
    if (looks.picture == name || looks.text == name || looks.animation == name)
        found.push_back(&node);
    for (Node* child : node.children()) collect(*child, name, found);
}

}  // namespace

void BattleTest::SetUp() {
    UiTest::SetUp();
    loadAllResources();
    // Set after the loading, so it records what is missed from here on. It holds `this`, so
    // TearDown must take it off again.
    watchMissing([this](auto kind, auto name) { m_missing.push_back(concat(kind, " ", name)); });
    DoorChange::setDoorParent(root);
    progress().setCurrGateNum(20);
    standing().setUserNick("Tester");
    equip(weapon::kOldBarnacle);
    equip(weapon::kTrustyFlint);

    board = scene().addChild(make<GameBoard>(), -1);
    const auto hear = [this](const char* end) { return [this, end] { ends.emplace_back(end); }; };
    board->setWonCB({board, hear("won")});
    board->setFailCB({board, hear("fail")});
    board->setQuitCB({board, hear("quit")});
    board->setRestartCB({board, hear("restart")});
}

void BattleTest::TearDown() {
    watchMissing(nullptr);
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

// Builds `gate` afresh, so the waves of an earlier call are gone. A kind listed twice gets two
// pool entries of 1 each.
void BattleTest::makeGate(GameType type, const std::vector<NpcKind>& kinds, int typenum) {
    gate = {.id = 12, .type = type, .typenum = typenum, .durations = {6}};
    NpcGenInfo& wave = gate.waves.emplace_back();
    for (const NpcKind kind : kinds) wave.pool.push_back({kind, 1});
}

void BattleTest::makeQuietGate(GameType type, int typenum) {
    makeGate(type, {}, typenum);
    // An empty wave would be cut short, so it sends enemies of no kind.
    gate.waves.front().pool = {{NpcKind{-1}, 100}};
    // Has to follow makeGate, which sets the durations to 6.
    gate.durations = {600};
}

void BattleTest::setUpGate() {
    waves().setGameType(gate.type);
    board->setGateInfo(&gate);
}

void BattleTest::start() {
    ends.clear();
    setUpGate();
    board->startGame();
    wait(0.2f);
}

void BattleTest::startQuiet(GameType type, int typenum) {
    makeQuietGate(type, typenum);
    start();
}

// The task "stay" keeps putting the role back at `at` while it lives, so a test that wants to move
// it must unschedule "stay" first. The default 500,000 hit points outlast small hits, but not one
// of kOverkill.
BattleTest::Role* BattleTest::addTarget(Point at, NpcKind kind, int hp) {
    Role* role = enemies().addNpc(kind);
    role->setHp(hp);
    role->setPosition(at);
    role->schedule("stay", {}, [role, at] {
        if (role->isLive()) role->setPosition(at);
    });
    return role;
}

void BattleTest::killAll() {
    for (Role* role : enemies().roles().live()) {
        role->getBombHurt(Rect::around(role->position(), {400, 400}), kOverkill);
        // Some shrug bombs off.
        if (role->isLive()) role->getHurt(kOverkill);
    }
}

// The HUD is told how much to take, not what to leave: with 100 in the gate, 30 takes 70. This
// counts from the gate's full treasure, so it holds only while nothing has been stolen.
void BattleTest::setTreasure(int treasure) {
    board->panel().hud().stealTreasure(static_cast<int>(gate.treasure) - treasure);
    wait(1.1f);
}

void BattleTest::equip(WeaponId id, int stock) {
    arsenal().setWeaponUnlock(id);
    arsenal().slot(GameCoreStatus::getWeaponPosType(id)) = id;
    if (!weapon::isFirearm(id)) arsenal().addStock(id, stock);
}

void BattleTest::aimAt(Point inMap) {
    const Point from{400, 300};
    // Drags half the way the sight has to go, as the sight moves two map units for each one
    // dragged: from (450, 300) to (850, 200) the drag is (200, -50).
    drag(from, from + (inMap - hero().getSightBeadPostion()) / 2, 1);
}

void BattleTest::holdFire() {
    touches().press(kThumb, toView(findAll("firebutton.png").at(0)->worldBox().center()));
}

void BattleTest::tapPicture(const std::string& name) {
    ASSERT_TRUE(waitFor(name)) << name;
    // Held weakly, since the node may be removed during the wait below.
    Weak<Node> node = findAll(name).back();
    if (dialogCount() > 0) wait(0.6f);
    ASSERT_TRUE(node) << name;
    tapOn(node);
}

void BattleTest::tapThemed(const std::string& key) {
    tapPicture(themeImage(key));
}

std::vector<Node*> BattleTest::findAll(const std::string& name) const {
    std::vector<Node*> found;
    collect(scene(), name, found);
    return found;
}

void BattleTest::drawingOrder(Node& node, std::vector<const Node*>& order) {
    if (!node.isVisible()) return;
    const std::vector<Node*> children = node.children();
    for (Node* child : children) {
        if (child->zOrder() < 0) drawingOrder(*child, order);
    }
    order.push_back(&node);
    for (Node* child : children) {
        if (child->zOrder() >= 0) drawingOrder(*child, order);
    }
}

int BattleTest::drawnAt(const std::string& name) const {
    std::vector<const Node*> order;
    drawingOrder(scene(), order);
    const auto found = std::ranges::find_if(order, [&name](const Node* node) {
        return node->appearance().picture == name || node->appearance().animation == name;
    });
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

BattleTest::SeenThrough BattleTest::seenThrough(const Rect& world, const Image& both,
                                                const Image& alone, const Image& neither,
                                                int drawnFrom) {
    const auto apart = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // The window's rows run down, so after toView bottom() is the upper row, and the loops count
    // up from it.
    const Rect box = boundsOf(world.corners(), [](Point at) { return toView(at); });
    SeenThrough seen;
    for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
        for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
            // With the default of 25, a pixel that goes from (10, 10, 10) to (20, 20, 20) differs
            // by 30 and is the piece's; one that differs by 24 is skipped.
            if (apart(alone.at(x, y), neither.at(x, y)) < drawnFrom) continue;
            ++seen.drawn;
            if (apart(both.at(x, y), alone.at(x, y)) > kTrace) ++seen.changed;
        }
    }
    return seen;
}

bool BattleTest::waitUntil(const std::function<bool()>& condition, float seconds) {
    constexpr int kStride = 3;
    // The condition is asked first, so one that already holds costs no time. After that it is
    // asked every third step, and a state shorter than that can slip by.
    for (float waited = 0; waited < seconds && !condition(); waited += kStride * kStepSeconds) {
        step(kStride);
    }
    return condition();
}

bool BattleTest::waitFor(const std::string& name, float seconds) {
    return waitUntil([&] { return shows(name); }, seconds);
}
