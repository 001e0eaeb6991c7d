// The table of the enemy kinds: which class plays each, where it comes in, and which game types
// will not have it.
#pragma once

#include "enemies/BasMultiAnimRole.h"

/// False also for a number that is no kind. The limit on bosses is the enemy manager's to keep.
bool isKindAdmitted(NpcKind kind, GameType type);

/// Those that take one of the three boss rows instead of sailing in.
constexpr bool standsInBossRow(NpcKind kind) {
    return kind == NpcKind::SkyGulper || kind == NpcKind::SirenQueen;
}

/// A place off the left of the view for a kind that sails in.
engine::Point randomEntryPoint(NpcKind kind, float visibleLeft);

/// A role with its parts and its merge rect. Add it, then `setInitPos`, then `start`, in which it
/// finds its own edges and the boat. Null, after one line in the log, for an unknown kind.
BasMultiAnimRole* createRole(NpcKind kind, BattleField& field);

/// A figure for the enemy book, scaled to its frame and already moving on the spot.
BasMultiAnimRole* createStandRole(NpcKind kind, BattleField& field);
