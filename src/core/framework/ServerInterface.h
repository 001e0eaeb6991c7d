// The front end for a game server's messages: one listener for each part of the game that they
// could concern. The game has no server, so only the update listener is ever called.
#pragma once

#include <map>

#include "core/framework/LocalMsgHandler.h"
#include "engine/base/CallBackDef.h"
#include "engine/scene/Node.h"

class ServerInterface : public engine::Node, public LocalMsgHandler {
public:
    enum class Topic { MainMenu, Hall, Room, Game, Start, SellBuy, HeadSetting, Update };
    using Listener = engine::CallBackDef<ServerInterface*>;

    static ServerInterface* getInstance();
    ServerInterface();

    void setListener(Topic topic, Listener listener) { m_listeners[topic] = std::move(listener); }
    void update(float seconds) override;

    void onEnterBackground();
    void onEnterForeground();

private:
    std::map<Topic, Listener> m_listeners;
};
