/*
 * Moves between title, menu, map and battle by tapping a button and then following the door that
 * closes and opens again. `passDoor` is the step that the journeys share, and `goToMenu` is the
 * common starting point for those that do not begin on the map. Nothing is remembered between
 * calls: where the player is gets read from the screen each time.
 */
#include "drive/Wayfinding.h"

#include "core/Resources.h"
#include "drive/Errors.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace drive {
namespace {

constexpr char kDoor[] = "vorgle/door/doorsword.png";
constexpr char kMap[] = "maptitle.png";

constexpr int kPageCount = 7;
constexpr int kGatesPerPage = 10;
/// The chapter titles follow this string id, page by page.
constexpr int kChapterStrings = 17;
/// Longer than a page takes to slide, or the start button to drop.
constexpr float kSettleSeconds = 0.6f;
/// Longer than the heart takes to fly across the map.
constexpr float kDoorPatience = 4;

bool isOnMap(const Player& player) {
    return player.look().shows(kMap);
}

// The door must be seen before its going is awaited. Right after a tap it does not show yet, so
// waiting only for it to be gone would succeed too early.
void passDoor(Player& player, const std::string& whereTo) {
    if (!player.waitFor([&] { return isDoorShowing(player); }, kDoorPatience))
        throw Failure("no door opens to " + whereTo);
    player.waitUntilGone(kDoor);
}

// Tells a battle by elimination: neither the map nor the menu shows.
void expectBattle(Player& player, const std::string& which) {
    if (isOnMap(player) || player.look().shows("menustart"))
        throw Failure("the door did not lead to " + which);
}

// The first title found wins. Page 1 has string 18 and page 7 has string 24; an empty string
// cannot tell a page and is skipped.
int pageInFront(const Player& player) {
    const Screen screen = player.look();
    for (int page = 1; page <= kPageCount; ++page) {
        const std::string title = langString(kChapterStrings + page);
        if (!title.empty() && screen.shows(concat('"', title, '"'))) return page;
    }
    throw Failure("the map does not show");
}

// Turns one page at a time and reads the page again after each swipe. From page 2 to page 4 it
// drags left twice, since a later page comes in from the right.
void swipeToPage(Player& player, int wanted) {
    player.wait(kSettleSeconds);
    for (int page = pageInFront(player); page != wanted;) {
        // Along the title ribbon, where there is no button.
        const Point ribbon = player.see(kMap).center;
        const float length = player.letterbox().viewport().size.width / 3;
        player.drag(ribbon, ribbon + Point{wanted > page ? -length : length, 0}, 0.1f);
        player.wait(kSettleSeconds);
        if (std::exchange(page, pageInFront(player)) == page)
            throw Failure("the map does not turn");
    }
}

}  // namespace

bool isDoorShowing(const Player& player) {
    return player.look().shows(kDoor);
}

void tapThroughDoor(Player& player, const Target& button) {
    player.tap(button);
    passDoor(player, "what is behind " + button.spelling);
}

// The checks run from the map to the menu, and each must fail before the next is tried. From the
// map the door does the waiting; otherwise the start button has to show and settle before a caller
// may tap it.
void goToMenu(Player& player) {
    player.waitUntilGone(kDoor);
    if (isOnMap(player)) {
        player.wait(kSettleSeconds);
        player.tap("shopmenbutton.png");
        return passDoor(player, "the menu");
    }
    if (player.look().shows("gamelogo")) return;
    if (!player.look().shows("signbutton")) {
        player.waitUntilShown("menuvs");
        player.wait(kSettleSeconds);
        player.tap("menuvs");
    }
    player.waitUntilShown("menustart");
    player.wait(kSettleSeconds);
}

void enterGate(Player& player, int gate) {
    const std::string name = concat("gate ", gate);
    // Checked before the first touch, so a wrong number leaves the game where it was. With 7 pages
    // of 10 the gates run from 1 to 70.
    if (gate < 1 || gate > kPageCount * kGatesPerPage) throw Failure("there is no " + name);
    player.waitUntilGone(kDoor);
    if (!isOnMap(player)) {
        goToMenu(player);
        player.tap("menustart");
        passDoor(player, "the map");
        // A new player is taken straight to the first gate.
        if (gate == 1 && !isOnMap(player)) return;
    }
    // Gates count from 1, pages from 1 and buttons from 0: gate 23 is on page 22 / 10 + 1 = 3, at
    // index 22 % 10 = 2.
    swipeToPage(player, (gate - 1) / kGatesPerPage + 1);
    const std::vector<Sight> buttons = player.look().findAll("gatebase.png");
    const std::size_t index = (gate - 1) % kGatesPerPage;
    // The index relies on `findAll` listing the gate buttons in gate order.
    if (index >= buttons.size()) throw Failure(name + " is not on the map");
    player.tap(buttons[index].center);
    passDoor(player, name);
    expectBattle(player, name);
}

void enterEndless(Player& player) {
    goToMenu(player);
    player.tap("endgame");
    passDoor(player, "the endless battle");
    expectBattle(player, "the endless battle");
}

}  // namespace drive
