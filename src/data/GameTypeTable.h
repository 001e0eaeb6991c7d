// The game types' table: one row for each type of gate, holding every rule that differs between
// them. What the treasure bar counts and how the gate is won or lost, where the enemies come from,
// what the enemy manager checks each step and whether the enemies lunge, what shows in the harbor,
// the signs on the map, the HUD and the banners, and the smaller allowances of each type are read
// from here and nowhere else. Endless battles are played as the first type.
#pragma once

#include <span>

#include "data/GameCoreStatus.h"

/// The theme keys of the HUD's picture of the type and of the words before its target.
struct TypeSigns {
    const char* type;
    const char* target = nullptr;
};

/// What the treasure bar stands for, and what empties it.
enum class BarCounts {
    /// The ship's treasure, which thieves carry off and boxes refill.
    Treasure,
    /// The gold still to be won back from the robbers, by share of the target.
    GoldToRob,
    /// The events of the target, a share each: enemies that pass, fade away or crush a pumpkin.
    Events,
    /// Nothing: the gate is lost in one stroke.
    Nothing,
};

/// Where a new enemy starts, besides its kind's own entry point.
enum class Arrival {
    FromLeft,
    /// From the right, laden with the player's gold.
    RobbersFromRight,
    /// About half of them from the right.
    BothSides,
    /// Somewhere in view, to fade in and out again.
    FadeInAndOut,
    /// Somewhere in view, to hunt the pumpkins.
    PumpkinHunters,
};

/// What reaching the line before the harbor does to an enemy.
enum class AtTheLine { Nothing, Steals, Counts };

/// Which enemies the escape check lets go at the left edge.
enum class Escapes { Nobody, ThoseLeaving, Everyone };

/// What guards the right of the board.
enum class Hoard { Nothing, Ship, DiamondBoat };

struct GameTypeRow {
    GameType type;
    TypeSigns signs;
    /// The gate's sign on the map; null for none.
    const char* mapSign;
    /// The stem of the banner that names the goal at the start.
    const char* goalBanner;
    /// The frame of the cloth under the goal's words where they are a picture of their own; null
    /// where the banner's cloth and words are one picture.
    const char* goalCloth = nullptr;
    /// The stem of the words of defeat.
    const char* failText;

    BarCounts bar;
    /// The bar is a target worked off to win, rather than a store that must last.
    bool barIsTarget = false;
    /// Losing the last of the bar ends the battle at once.
    bool emptyBarLoses = false;
    Hoard hoard = Hoard::Nothing;
    /// The hole in the water where enemies or pumpkins pass.
    bool waterHole = false;

    Arrival arrival = Arrival::FromLeft;
    AtTheLine atTheLine = AtTheLine::Nothing;
    Escapes escapes = Escapes::Nobody;
    bool checksDiamondBoat = false;
    /// The player's pumpkins cross the board: the battle lasts while they are at sea, the manager
    /// checks them each step, and the gate's speed rate is theirs rather than the hunters'.
    bool carriesCargo = false;
    /// Whether the enemies lunge forward while the hero reloads.
    bool lunges = true;
    /// Waves come at an even pace, rather than in bursts.
    bool steadyWaves = false;
    /// The hunters travel by actions, which a paused board must stop itself.
    bool pauseStopsEnemies = false;

    /// The enemies taunt now and then.
    bool enemiesTaunt = false;
    /// The kinds that react on nearing the left edge do so.
    bool leftEdgeReactions = false;
    /// The enemies show their word bubbles.
    bool enemiesTalk = true;
    /// Storms may darken the sky.
    bool storms = true;
    /// Boxes bring treasure and bullets too, not only weapons.
    bool suppliesInBoxes = false;
    /// The tree god would have nothing to guard.
    bool treeGodStaysHome = false;
    /// A defeat offers a revival rather than a better weapon.
    bool offersRevival = false;
};

namespace gameTypes {

std::span<const GameTypeRow> rows();
/// Null for a number that is no game type.
const GameTypeRow* findRow(GameType type);
/// A number that is no game type plays as the first.
const GameTypeRow& rowOf(GameType type);
/// The signs of the endless voyage, which is played as the first type.
inline constexpr TypeSigns kEndlessSigns{"gametype4"};

}  // namespace gameTypes
