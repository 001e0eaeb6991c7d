/*
 * Passes the node's updates on to the `Update` listener, and pauses all sound in the background
 * until the game returns to the foreground.
 */
#include "core/framework/ServerInterface.h"

#include "core/SoundMgr.h"

ServerInterface* ServerInterface::getInstance() {
    return &engine::instance<ServerInterface>();
}

ServerInterface::ServerInterface() {
    enterStage();
    scheduleUpdate();
}

void ServerInterface::update(float) {
    m_listeners[Topic::Update](this);
}

void ServerInterface::onEnterBackground() {
    SoundMgr::getInstance()->pauseAllSound();
}

void ServerInterface::onEnterForeground() {
    SoundMgr::getInstance()->resumeAllSound();
}
