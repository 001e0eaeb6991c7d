/*
 * Works its way out of any screen by trial: each try waits a second, fights a running battle if
 * the skill does so, then taps a random way out or the middle of the view. It ends only when no
 * way out shows and the menu has answered a touch; after 150 tries it throws.
 */
#include "drive/WayHome.h"

#include "drive/Errors.h"
#include "drive/Wayfinding.h"
#include "drive/bot/Fighter.h"
#include "engine/base/Random.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kMostTries = 150;
constexpr float kSecondsPerTry = 1;
constexpr const char* kWaysOut[] = {"closebutton",      "okbutton",          "backbutton.png",
                                    "shopgobutton.png", "shopmenbutton.png", "pausebutton.png",
                                    "flarebox"};

// A picture that shows twice as a button gives two places, and so gets two chances in the draw.
std::vector<Point> waysOut(const Screen& screen) {
    std::vector<Point> places;
    for (const char* name : kWaysOut) {
        for (const Sight& sight : screen.findAll(name)) {
            if (sight.isButton) places.push_back(sight.center);
        }
    }
    return places;
}

/// Something unseen could still swallow every touch, so it opens the settings and closes them.
bool doesMenuAnswer(Player& player) {
    if (!player.look().shows("menustart") || !player.look().shows("menuset")) return false;
    player.tap("menuset");
    player.wait(kSecondsPerTry);
    if (!player.look().shows("okbutton")) return false;
    player.tap("okbutton");
    player.wait(kSecondsPerTry);
    return !player.look().shows("okbutton");
}

}  // namespace

void findWayHome(Player& player, const Skill& skill) {
    // The fixed seed repeats the same draws on each call, so a run can be repeated.
    Random random(1);
    for (int tries = 0; tries < kMostTries; ++tries) {
        player.wait(kSecondsPerTry);
        // A closed door takes no tap, but it does use up a try.
        if (isDoorShowing(player)) continue;
        if (skill.fights && Glance(player).fireButton) Fighter(player, skill).fight();

        const std::vector<Point> ways = waysOut(player.look());
        // The menu is tested only when no way out is left, because the test itself opens a page.
        if (ways.empty() && doesMenuAnswer(player)) return;
        // The title, a talk and a notice have no button: a tap anywhere moves them on.
        const std::size_t choice = random.below(ways.size() + 1);
        player.tap(choice < ways.size() ? ways[choice] : player.letterbox().viewport().center());
    }
    throw Failure("there is no way back to the menu");
}

}  // namespace drive
