#pragma once

#include "support/Cache.h"
#include "support/Resources.h"

namespace bake {

// Turns the sources in `assets` into the game's resources. Throws a BakeError that names the
// source and the reason when one is faulty.
void bakeAll(const fs::path& assets, const Cache& cache, Resources& resources);

}  // namespace bake
