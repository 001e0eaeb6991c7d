/*
 * Each key event goes to a snapshot of the handlers, skipping those that an earlier one has
 * removed.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

namespace engine {

KeyHandler::~KeyHandler() {
    keys().remove(*this);
}

void KeyDispatcher::tellAll(void (KeyHandler::*event)()) {
    for (KeyHandler* handler : std::vector(m_handlers)) {
        if (std::ranges::count(m_handlers, handler) > 0) (handler->*event)();
    }
}

}  // namespace engine
