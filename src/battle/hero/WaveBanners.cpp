#include "battle/hero/WaveBanners.h"

#include "battle/BattleMap.h"
#include "battle/NpcTasker.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"
#include "engine/action/SubtreeFade.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr Point kRise{0, 50};
constexpr float kReadyHold = 0.8f;

bool isNewPlayer() {
    return progress().getCurrGateNum() <= NpcTasker::kLastTutorialGate;
}

// A goal that settles in the middle of the lanes lays its cloth under its words as a picture of its
// own. The cloth is solid, as the words are, over the enemies it comes down on: one showing through
// it would be a ghost behind the words, which then read poorly, and the goal holds for a second
// only. It moves and grows with the words, and as a node's opacity does not reach its children, it
// keeps to theirs as they fade.
void layCloth(Node& words, const char* frame) {
    Sprite* cloth = put(words, Sprite::fromFrame(frame), words.contentSize().center(), -1);
    SubtreeFade(*cloth).follow(words);
}

// A banner pops up, holds long enough to be read, and leaves upwards, fading out in the first half
// of its going: the goal grows in where the "ready" banner leaves, and only one of them should be
// read at a time. It lies over the gun, and under the crosshair, which its flags would otherwise
// cut down to a tick or two.
Node* showBanner(Node& parent, const std::string& stem, const MakeWay& makeWay, float wait,
                 float scale, float hold, const char* cloth = nullptr) {
    Node* banner = put(parent, localizedSprite(stem), kMapSize.center() - kRise, heroZ::kCrosshair);
    if (cloth) layCloth(*banner, cloth);
    banner->setScale(0.2f);
    banner->setVisible(false);
    const Rect settled = parent.toWorldTransform().apply(
        Rect::around(kMapSize.center(), banner->contentSize() * scale));
    banner->run(sequence(
        delay(wait), call([banner, makeWay, settled] {
            banner->setVisible(true);
            takeTheMiddle(*banner, MiddleWords::Banner);
            makeWay(settled);
        }),
        together(scaleTo(kPopSeconds, scale), moveBy(kPopSeconds, kRise)), delay(hold),
        together(scaleTo(kPopSeconds, 0.4f), moveBy(kPopSeconds, kRise), fadeOut(kPopSeconds / 2)),
        removeSelf()));
    return banner;
}

}  // namespace

void takeTheMiddle(Node& words, MiddleWords kind) {
    words.setTag(static_cast<int>(kind));
    const MiddleWords other =
        kind == MiddleWords::Banner ? MiddleWords::Helpers : MiddleWords::Banner;
    for (Node* shown : words.parent()->children()) {
        if (shown->tag() == static_cast<int>(other)) shown->setVisible(false);
    }
}

std::vector<Rect> middleWordsBoxes(const Node& middle) {
    std::vector<Rect> boxes;
    for (const Node* words : middle.children()) {
        const int tag = words->tag();
        const bool inTheMiddle = tag == static_cast<int>(MiddleWords::Banner) ||
                                 tag == static_cast<int>(MiddleWords::Helpers);
        if (inTheMiddle && words->isVisible() && words->opacity() > 0)
            boxes.push_back(words->worldBox());
    }
    return boxes;
}

Rect helpersWords(const Node& notice) {
    const Rect box = notice.worldBox();
    return {{box.left(), box.center().y}, {box.size.width, box.size.height / 2}};
}

void makeWayForAPraise(Node& middle, const Rect& settled) {
    for (Node* shown : middle.children()) {
        if (!shown->isVisible()) continue;
        if (shown->tag() == static_cast<int>(MiddleWords::Helpers)) {
            if (helpersWords(*shown).intersects(settled)) shown->setVisible(false);
        } else if (shown->tag() == static_cast<int>(MiddleWords::Banner)) {
            if (shown->worldBox().intersects(settled)) shown->setVisible(false);
        }
    }
}

void showReadyBanners(Node& parent, const MakeWay& makeWay) {
    if (isNewPlayer()) return;
    constexpr float kWait = 0.2f;
    showBanner(parent, "ready1", makeWay, kWait, 1.25f, kReadyHold);
    const GameTypeRow& row = gameTypes::rowOf(waves().getGameType());
    showBanner(parent, row.goalBanner, makeWay, kWait + kPopSeconds + kReadyHold, 1, kReadyHold,
               row.goalCloth);
}

void showWaveBanner(Node& parent, const std::string& stem, const MakeWay& makeWay) {
    if (isNewPlayer()) return;
    playThrottled(SoundId::WaveBanner);
    showBanner(parent, stem, makeWay, 0, 1.5f, 1.2f);
}
