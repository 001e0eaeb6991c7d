// A worker thread that tells registered listeners of its events. They hear on whichever thread
// broadcasts. The game itself starts none.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "core/framework/BasEvent.h"

class BasThread {
public:
    /// A subclass calls `finish` in its own destructor, while `run` still has its members.
    virtual ~BasThread() { finish(); }

    /// The listener hears events whose type and level both meet its masks. False for null.
    bool registerListener(int id, int typeMask, int levelMask, BasListener* listener);
    /// The first registration of that listener.
    void unregisterListener(const BasListener* listener);
    void broadEvent(int level, const BasEvent& event, const std::any& data = {});

    /// Starts `run` and broadcasts whether that worked.
    void start();
    /// Waits for `run` to return.
    void finish();

protected:
    virtual void run() = 0;

private:
    struct Registration {
        int id;
        int typeMask;
        int levelMask;
        BasListener* listener;
    };

    std::vector<Registration> registrations();

    std::mutex m_mutex;
    std::vector<Registration> m_registrations;
    std::thread m_thread;
};
