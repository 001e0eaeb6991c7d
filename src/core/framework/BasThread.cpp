/*
 * Runs a subclass's `run` on its own thread and passes events to the listeners whose masks match.
 * The mutex guards the list of registrations and nothing else. A broadcast works on a copy of that
 * list, and `start` reports its outcome through the same broadcast.
 */
#include "core/framework/BasThread.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr int kStartLevel = 1;

}  // namespace

bool BasThread::registerListener(int id, int typeMask, int levelMask, BasListener* listener) {
    if (!listener) return false;
    const std::scoped_lock lock(m_mutex);
    m_registrations.push_back({id, typeMask, levelMask, listener});
    return true;
}

void BasThread::unregisterListener(const BasListener* listener) {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_registrations, listener, &Registration::listener);
    if (found != m_registrations.end()) m_registrations.erase(found);
}

std::vector<BasThread::Registration> BasThread::registrations() {
    const std::scoped_lock lock(m_mutex);
    // Copied under the lock, so that listeners are called without it and may register or
    // unregister from `onEvent`. A listener removed during a broadcast can still be called from
    // the copy, so it must outlive that round.
    return m_registrations;
}

void BasThread::broadEvent(int level, const BasEvent& event, const std::any& data) {
    for (const auto& [id, typeMask, levelMask, listener] : registrations()) {
        // Each mask needs one bit in common: a type mask of 12 accepts both thread (4) and network
        // (8) events.
        if ((event.type() & typeMask) && (level & levelMask)) listener->onEvent(id, event, data);
    }
}

void BasThread::start() {
    // Assigning to a `std::thread` that is still joinable ends the program, so an earlier run is
    // waited for first.
    finish();
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        broadEvent(kStartLevel, ThreadEvent(ThreadEvent::kFailedToStart));
        return;
    }
    // Sent from the caller's thread, so `run` may already be at work, or done, when listeners hear
    // of the start.
    broadEvent(kStartLevel, ThreadEvent(ThreadEvent::kStarted));
}

void BasThread::finish() {
    // Must not be reached from `run`, as a thread cannot join itself.
    if (m_thread.joinable()) m_thread.join();
}
