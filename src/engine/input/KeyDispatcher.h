// Tells every registered handler of the device's back and menu keys.
#pragma once

#include <vector>

#include "engine/base/Instance.h"

namespace engine {

class KeyHandler {
public:
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

protected:
    /// Unregisters.
    ~KeyHandler();
};

class KeyDispatcher {
public:
    void add(KeyHandler& handler) { m_handlers.push_back(&handler); }
    void remove(KeyHandler& handler) { std::erase(m_handlers, &handler); }

    void pressBack() { tellAll(&KeyHandler::onBackKey); }
    void pressMenu() { tellAll(&KeyHandler::onMenuKey); }

private:
    void tellAll(void (KeyHandler::*event)());

    std::vector<KeyHandler*> m_handlers;
};

inline KeyDispatcher& keys() {
    return instance<KeyDispatcher>();
}

}  // namespace engine
