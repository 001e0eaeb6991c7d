/*
 * Sends the game's requests to the host class by method name and brings its answers back. Calls go
 * through one of three helpers: `offer` ignores a failed call, `request` logs it, and `ask` logs
 * it and falls back to a given answer. Names and argument order have to match the host's methods,
 * as they are only resolved at run time. Video results travel the other way, through
 * `videoFinished`.
 */
#include "core/SysHelper.h"

#include "engine/base/Instance.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr char kNoSuchMethod[] = "no such method";

/// For a method that a host may well lack.
bool offer(const char* method, const std::vector<HostArgument>& arguments = {}) {
    // The outcome is handed back so that `request` can log a failure; direct callers drop it.
    return hostBridge().call(SysHelper::kHostClass, method, arguments);
}

void request(const char* method) {
    if (!offer(method)) logLine(kNoSuchMethod);
}

bool ask(const char* method, bool fallback) {
    const auto answer = hostBridge().ask(SysHelper::kHostClass, method);
    if (!answer) logLine(kNoSuchMethod);
    // No answer and an answer of false stay distinct: only the former gives the fallback.
    return answer.value_or(fallback);
}

}  // namespace

SysHelper* SysHelper::getInstance() {
    return &instance<SysHelper>();
}

// The result is captured by value, because this returns before the posted step runs. The callback
// is looked up in that step, so one set in the meantime gets the result.
void SysHelper::videoFinished(int result) {
    // Taken first, because the callback may ask for the next video.
    postToMainThread([result] { std::exchange(getInstance()->m_videoCallback, {})(result); });
}

void SysHelper::preloadBannerAds() {
    request("preloadBannerAds");
}

void SysHelper::showBannerAds(int kind) {
    offer("showBannerAds", {kind});
}

void SysHelper::closeBannerAds() {
    request("closeBannerAds");
}

void SysHelper::preloadFullScreenAds() {
    offer("preloadFullScreenAds");
}

void SysHelper::showFullScreenAds(const std::string& slot) {
    offer("showFullScreenAds", {slot});
}

void SysHelper::preloadVideoAds() {
    request("preloadVideoAds");
}

// Returns without a result; the callback for it should be set with `setFullScreenCB` beforehand.
void SysHelper::showVideoAds(int kind) {
    offer("showVideoAds", {kind});
}

void SysHelper::closeVideoAds() {
    request("closeVideoAds");
}

void SysHelper::startAnalytics() {
    request("startAnalytics");
}

void SysHelper::startGameInGate(int gate) {
    // The gate goes out as text, 12 as "12", unlike the plain numbers of `showBannerAds`.
    offer("startGameInGate", {concat(gate)});
}

void SysHelper::failGameInGate(int gate) {
    offer("failGameInGate", {concat(gate)});
}

void SysHelper::completeGameInGate(int gate) {
    offer("completeGameInGate", {concat(gate)});
}

void SysHelper::useItem(const std::string& item, int count) {
    offer("useItem", {item, count});
}

void SysHelper::purchaseItem(const std::string& event, int count, int price) {
    offer("purchaseItem", {event, count, price});
}

void SysHelper::firstPageComplete() {
    request("firstPageComplete");
}

void SysHelper::gamePaused() {
    request("gamePaused");
}

void SysHelper::linkToGameScore() {
    request("linkToGameScore");
}

void SysHelper::linkToMoreGame() {
    request("linkToMoreGame");
}

void SysHelper::openMoreGameForPelk() {
    // The host's name for this differs from the method's, and is not the one that `linkToMoreGame`
    // calls.
    request("openMoreGame");
}

void SysHelper::exitGameForPelk() {
    request("exitGame");
}

bool SysHelper::hasNetwork() {
    // The host's method is spelled with a capital W. Without an answer the game counts as offline.
    return ask("hasNetWork", false);
}

bool SysHelper::isMusicOpened() {
    // Without an answer music counts as on.
    return ask("isMusicOpened", true);
}

std::string SysHelper::getWritableDir() const {
    return writablePath();
}

std::string SysHelper::getScreenShotName() const {
    // No separator is put in, so the folder's path has to end with one.
    return getWritableDir() + "ss.jpg";
}
