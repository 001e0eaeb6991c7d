// Listeners that are told in the order in which they were added. One whose target is gone drops out
// by itself, and a listener may add or remove others while it is being told: one added then is
// first told next time, one removed then is not told any more.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/CallBackDef.h"

template <class... Args>
class ListenerList {
public:
    using Listener = engine::CallBackDef<Args...>;

    void add(Listener listener) {
        std::erase_if(m_entries, [](const Entry& known) { return !known.listener; });
        m_entries.push_back({std::move(listener), ++m_added});
    }

    /// The first listener of that target.
    void remove(const engine::Object* target) {
        const auto found = std::ranges::find(
            m_entries, target, [](const Entry& entry) { return entry.listener.target(); });
        if (found != m_entries.end()) m_entries.erase(found);
    }

    void notify(Args... args) const {
        std::vector<long> round;
        for (const Entry& entry : m_entries) round.push_back(entry.number);
        for (const long number : round) {
            const auto found = std::ranges::find(m_entries, number, &Entry::number);
            // A copy, as the listener may change the list.
            if (found != m_entries.end()) Listener(found->listener)(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        long number;
    };

    std::vector<Entry> m_entries;
    long m_added = 0;
};
