/*
 * Keeps a stack of destroyers and runs them newest first, one per call.
 */
#include "engine/base/Instance.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<std::function<void()>> destroyers;

}  // namespace

void atEndOfRun(std::function<void()> destroy) {
    destroyers.push_back(std::move(destroy));
}

bool destroyNewestInstance() {
    if (destroyers.empty()) return false;
    // Taken off the list before it runs, so that it may register another.
    const auto destroy = std::move(destroyers.back());
    destroyers.pop_back();
    destroy();
    return true;
}

}  // namespace engine::detail
