// Listeners that are told in the order in which they were added. One whose target is gone drops out
// by itself, and a listener may add or remove others while it is being told.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/CallBackDef.h"

template <class... Args>
class ListenerList {
public:
    using Listener = engine::CallBackDef<Args...>;

    void add(Listener listener) {
        std::erase_if(m_listeners, [](const Listener& known) { return !known; });
        m_listeners.push_back(std::move(listener));
    }

    /// The first listener of that target.
    void remove(const engine::Object* target) {
        const auto found = std::ranges::find(m_listeners, target, &Listener::target);
        if (found != m_listeners.end()) m_listeners.erase(found);
    }

    void notify(Args... args) const {
        const auto listeners = m_listeners;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> m_listeners;
};
