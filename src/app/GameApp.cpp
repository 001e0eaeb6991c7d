#include "app/GameApp.h"

#include "engine/scene/Scene.h"

using namespace engine;

bool GameApp::onLaunch() {
    director().runScene(make<Scene>());
    return true;
}

void GameApp::onEnterBackground() {
    director().stopFrameLoop();
}

void GameApp::onEnterForeground() {
    director().startFrameLoop();
}

void GameApp::onClose() {}
