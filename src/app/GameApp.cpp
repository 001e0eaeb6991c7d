/*
 * At launch seeds the random numbers from the wall clock and shows the first scene; on the way to
 * the background silences the sound, saves the profile and stops the frames, in that order.
 */
#include "app/GameApp.h"

#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "engine/base/Random.h"
#include "frontend/EntryScene.h"

using namespace engine;

bool GameApp::onLaunch() {
    seedRandom(timeSource().wallSeconds());
    director().runScene(make<EntryScene>());
    return true;
}

void GameApp::onEnterBackground() {
    SoundMgr::getInstance()->pauseAllSound();
    // The system may end a program in the background without another word.
    profile().saveOnLeaving();
    director().stopFrameLoop();
}

void GameApp::onEnterForeground() {
    SoundMgr::getInstance()->resumeAllSound();
    director().startFrameLoop();
}

void GameApp::onClose() {
    profile().saveOnLeaving();
}
