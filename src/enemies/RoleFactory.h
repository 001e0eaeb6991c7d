// The table of the enemy kinds: which class plays each, where it comes in, which game types will
// not have it, its page in the enemy book, and what the battle must know of it besides. A kind
// that is not in the table is no kind: the gate files and the endless stages may name any number.
#pragma once

#include <vector>

#include "enemies/BasMultiAnimRole.h"

/// In the table's order.
std::vector<NpcKind> allKinds();
bool isKnownKind(NpcKind kind);

/// False also for a number that is no kind. The limit on bosses is the enemy manager's to keep.
bool isKindAdmitted(NpcKind kind, GameType type);
/// Those that take one of the three boss rows instead of sailing in.
bool standsInBossRow(NpcKind kind);
/// The octopus, the flying boss and the mermaid, whether or not they take a boss row.
bool isBoss(NpcKind kind);
/// The player's own, which the enemies hunt.
bool isCargo(NpcKind kind);
/// Those that the crew's grunt sends lunging at the treasure.
bool lungesWithTheCrew(NpcKind kind);

/// The book's pages count from 1; a page beyond them shows `NpcKind::None`.
int bookPageCount();
NpcKind kindOnBookPage(int page);

/// A place off the left of the view for a kind that sails in.
engine::Point randomEntryPoint(NpcKind kind, float visibleLeft);

/// A role with its parts and its merge rect. Add it, then `setInitPos`, then `start`, in which it
/// finds its own edges and the boat. Null, after one line in the log, for an unknown kind.
BasMultiAnimRole* createRole(NpcKind kind, BattleField& field);

/// A figure for the enemy book, scaled to its frame and already moving on the spot. Null, after
/// one line in the log, for a kind without a page.
BasMultiAnimRole* createStandRole(NpcKind kind, BattleField& field);
