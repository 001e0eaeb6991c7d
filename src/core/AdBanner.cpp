/*
 * Forwards sharing and banner requests to the host by class and method name, so these strings must
 * match what the host offers.
 */
#include "core/AdBanner.h"

#include "core/SysHelper.h"
#include "engine/base/Instance.h"
#include "engine/scene/Director.h"

using namespace engine;

AdBanner* AdBanner::getInstance() {
    return &instance<AdBanner>();
}

void AdBanner::shareGame(const std::string& title, const std::string& text) {
    hostBridge().call(SysHelper::kHostClass, "shareGame", {title, text});
}

void AdBanner::showBanner() {
    hostBridge().call(SysHelper::kHostClass, "showBanner", {});
}
