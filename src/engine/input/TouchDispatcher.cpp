/*
 * Turns the host's finger events into calls on handlers in two stages: press offers a new finger
 * to the registrations in order and records who claims it, and later events reach only these
 * holders. Points are flipped from view to world coordinates on entry. A handler may change
 * registrations or fingers during a call, so the loops run over copies and check that each handler
 * is still registered.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

Point flipVertically(Point point) {
    return {point.x, viewSize().height - point.y};
}

}  // namespace

Point Touch::viewLocation() const {
    return flipVertically(location);
}

TouchHandler::~TouchHandler() {
    touches().forget(*this);
}

void TouchDispatcher::add(TouchHandler& handler, int priority, Swallow swallow) {
    remove(handler);
    // The first place whose priority is not lower: with 0, 5, 5 registered, another 5 goes in at
    // index 1.
    const auto place =
        std::ranges::lower_bound(m_registrations, priority, {}, &Registration::priority);
    m_registrations.insert(place, {&handler, priority, swallow});
}

void TouchDispatcher::remove(TouchHandler& handler) {
    std::erase_if(m_registrations,
                  [&](const Registration& entry) { return entry.handler == &handler; });
}

bool TouchDispatcher::isRegistered(const TouchHandler& handler) const {
    return std::ranges::find(m_registrations, &handler, &Registration::handler) !=
           m_registrations.end();
}

void TouchDispatcher::forget(TouchHandler& handler) {
    remove(handler);
    // Left among the holders, the pointer could later match a new handler registered at the same
    // address.
    for (auto& [id, finger] : m_fingers) std::erase(finger.holders, &handler);
}

void TouchDispatcher::press(int finger, Point viewPoint) {
    cancel(finger);
    const Point location = flipVertically(viewPoint);
    const Touch touch{finger, location, location, location};
    m_fingers[finger].touch = touch;
    // A copy: those who register now are not offered this finger.
    for (const Registration& entry : std::vector(m_registrations)) {
        if (!isRegistered(*entry.handler) || !entry.handler->onTouchBegan(touch)) continue;
        m_fingers[finger].holders.push_back(entry.handler);
        if (entry.swallow == Swallow::Yes) break;
    }
}

void TouchDispatcher::move(int finger, Point viewPoint) {
    const auto found = m_fingers.find(finger);
    if (found == m_fingers.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, flipVertically(viewPoint));
    tellHolders(found->second, &TouchHandler::onTouchMoved);
}

void TouchDispatcher::release(int finger) {
    lift(finger, &TouchHandler::onTouchEnded);
}

void TouchDispatcher::cancel(int finger) {
    lift(finger, &TouchHandler::onTouchCancelled);
}

void TouchDispatcher::cancelAll() {
    while (!m_fingers.empty()) cancel(m_fingers.begin()->first);
}

void TouchDispatcher::lift(int finger, Event event) {
    // Out of the map before anyone is told, so a handler that cancels this finger again finds
    // nothing to lift.
    auto lifted = m_fingers.extract(finger);
    if (!lifted) return;
    // An end brings no new point, so its delta is zero.
    lifted.mapped().touch.previousLocation = lifted.mapped().touch.location;
    tellHolders(std::move(lifted.mapped()), event);
}

void TouchDispatcher::tellHolders(Finger finger, Event event) {
    for (TouchHandler* holder : finger.holders) {
        if (isRegistered(*holder)) (holder->*event)(finger.touch);
    }
}

}  // namespace engine
