#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `work` with 0 to count - 1 on all cores. A failure does not stop the others: the error
// thrown in the end lists them all, so one run shows every source that needs mending.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
