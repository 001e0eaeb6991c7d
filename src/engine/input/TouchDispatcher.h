// Routes fingers to handlers. A new finger is offered in ascending priority, to the last
// registered first among equals; whoever claims it gets its moves and its end. Handlers may come
// and go at any time, also in the middle of a dispatch.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Instance.h"

namespace engine {

/// One finger, in world coordinates.
struct Touch {
    int finger = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
    /// From the top left of the view, y down.
    Point viewLocation() const;
};

/// Whether claiming a finger keeps it from the handlers further down.
enum class Swallow { No, Yes };

class TouchHandler {
public:
    /// True claims the finger.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

protected:
    /// Unregisters.
    ~TouchHandler();
};

class TouchDispatcher {
public:
    /// Registering again changes the priority and keeps the fingers that the handler holds.
    void add(TouchHandler& handler, int priority, Swallow swallow = Swallow::Yes);
    void remove(TouchHandler& handler);
    bool isRegistered(const TouchHandler& handler) const;

    // For the host. Points are view coordinates: from the top left, y down.
    void press(int finger, Point viewPoint);
    void move(int finger, Point viewPoint);
    void release(int finger);
    void cancel(int finger);
    void cancelAll();

private:
    friend class TouchHandler;

    struct Registration {
        TouchHandler* handler;
        int priority;
        Swallow swallow;
    };
    struct Finger {
        Touch touch;
        std::vector<TouchHandler*> holders;
    };
    using Event = void (TouchHandler::*)(const Touch&);

    void forget(TouchHandler& handler);
    void tellHolders(Finger finger, Event event);
    void lift(int finger, Event event);

    std::vector<Registration> m_registrations;
    std::map<int, Finger> m_fingers;
};

inline TouchDispatcher& touches() {
    return instance<TouchDispatcher>();
}

}  // namespace engine
