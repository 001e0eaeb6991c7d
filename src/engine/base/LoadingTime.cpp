/*
 * Each timer adds its lifetime to a total kept per thread, which taking reads and resets to zero.
 */
#include "engine/base/LoadingTime.h"

#include <utility>

#include "engine/base/Clock.h"

namespace engine {
namespace {

thread_local double loadingSeconds = 0;

double now() {
    return SystemClock().monotonicSeconds();
}

}  // namespace

LoadingTimer::LoadingTimer() : m_start(now()) {}

LoadingTimer::~LoadingTimer() {
    loadingSeconds += now() - m_start;
}

double takeLoadingSeconds() {
    return std::exchange(loadingSeconds, 0);
}

}  // namespace engine
