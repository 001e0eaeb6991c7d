#include "battle/hero/WaveBanners.h"

#include "battle/BattleMap.h"
#include "battle/NpcTasker.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr Point kRise{0, 50};
constexpr float kReadyHold = 0.8f;

bool isNewPlayer() {
    return progress().getCurrGateNum() <= NpcTasker::kLastTutorialGate;
}

// A banner pops up, holds long enough to be read, and leaves upwards, fading out in the first half
// of its going: the goal grows in where the "ready" banner leaves, and only one of them should be
// read at a time. It lies over the crosshair, whose arms would otherwise print into its words as a
// stroke, and over the gun.
Node* showBanner(Node& parent, const std::string& stem, float wait, float scale, float hold) {
    Node* banner = put(parent, localizedSprite(stem), kMapSize.center() - kRise, heroZ::kCrosshair);
    banner->setScale(0.2f);
    banner->setVisible(false);
    banner->run(sequence(
        delay(wait), call([banner] {
            banner->setVisible(true);
            takeTheMiddle(*banner, MiddleWords::Banner);
        }),
        together(scaleTo(kPopSeconds, scale), moveBy(kPopSeconds, kRise)), delay(hold),
        together(scaleTo(kPopSeconds, 0.4f), moveBy(kPopSeconds, kRise), fadeOut(kPopSeconds / 2)),
        removeSelf()));
    return banner;
}

}  // namespace

// The goal settles in the middle, where the diamond boat lies in a game that guards it: that goal's
// picture parts around the boat.
void takeTheMiddle(Node& words, MiddleWords kind) {
    words.setTag(static_cast<int>(kind));
    const MiddleWords other =
        kind == MiddleWords::Banner ? MiddleWords::Helpers : MiddleWords::Banner;
    for (Node* shown : words.parent()->children()) {
        if (shown->tag() == static_cast<int>(other)) shown->setVisible(false);
    }
}

void showReadyBanners(Node& parent) {
    if (isNewPlayer()) return;
    constexpr float kWait = 0.2f;
    showBanner(parent, "ready1", kWait, 1.25f, kReadyHold);
    showBanner(parent, gameTypes::rowOf(waves().getGameType()).goalBanner,
               kWait + kPopSeconds + kReadyHold, 1, kReadyHold);
}

void showWaveBanner(Node& parent, const std::string& stem) {
    if (isNewPlayer()) return;
    playThrottled(SoundId::WaveBanner);
    showBanner(parent, stem, 0, 1.5f, 1.2f);
}
