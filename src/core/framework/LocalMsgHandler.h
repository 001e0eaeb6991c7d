// A queue of messages that any thread may add to.
#pragma once

#include <any>
#include <array>
#include <deque>
#include <mutex>
#include <string>

struct LocalEventPackage {
    int eventId = 0;
    std::array<std::any, 2> payload;
    int argumentCount = 0;
    std::string arguments;
};

class LocalMsgHandler {
public:
    void addLocalEvent(LocalEventPackage package) {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back(std::move(package));
    }

    /// Hands over what was queued, oldest first.
    std::deque<LocalEventPackage> clearLocalEvent() {
        std::deque<LocalEventPackage> taken;
        const std::scoped_lock lock(m_mutex);
        taken.swap(m_queue);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::deque<LocalEventPackage> m_queue;
};
