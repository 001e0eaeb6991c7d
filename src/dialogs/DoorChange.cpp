/*
 * Runs a door through shutting, waiting and opening, each stage started by the end of the one
 * before. start() slides the pieces in and times onMoveInFinished(), which saves if asked, then
 * polls the loader or goes straight to finishShutting(). From there either end() opens the door at
 * once, or the move-in listener takes over and has to call end() itself. The wait flags and
 * listeners are read only when their stage comes, so they can be set until then.
 */
#include "dialogs/DoorChange.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameDataMgr.h"
#include "data/GateMgr.h"
#include "dialogs/Banners.h"
#include "engine/action/Actions.h"
#include "ui/layout/Stretch.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr char kUpperHalf[] = "vorgle/door/door1.png";
constexpr char kLowerHalf[] = "vorgle/door/door2.png";

constexpr float kShutSeconds = 0.2f;
constexpr float kOpenSeconds = 0.4f;
constexpr float kSwordDelay = 0.1f;
constexpr float kSwordSeconds = 0.5f;
/// How long the finished door is shown before anything happens behind it.
constexpr float kShutHold = 0.5f;

/// The halves are a little too large and overlap a little, so that no seam shows.
constexpr float kExtraScale = 0.02f;
constexpr float kOverlap = 0.008f;

constexpr int kSwordZ = 5;
constexpr int kCircleZ = 10;
constexpr float kRight = 1;
constexpr float kLeft = -1;

// The right sword's poses; the left one mirrors them.
constexpr float kSwordSpread = 0.04f;
constexpr float kCrossedAngle = 20;
constexpr float kAwayAngle = -40;

Point swordAway(float side) {
    return {500 * side, -200};
}

Action swing(Point target, float degrees) {
    return together(moveTo(kSwordSeconds, target), rotateTo(kSwordSeconds, degrees));
}

// Reads the sword's position at the moment of the call, so it belongs after the sword has come to
// rest in its crossed pose.
Action withdraw(const Node& sword, float side) {
    return swing(sword.position() + swordAway(side), kAwayAngle * side);
}

struct DoorParent {
    Weak<BasWidget> widget;
};

}  // namespace

void DoorChange::setDoorParent(BasWidget* parent) {
    instance<DoorParent>().widget = parent;
}

BasWidget* DoorChange::getDoorParent() {
    return instance<DoorParent>().widget;
}

DoorChange* DoorChange::pass(CallBackDef<> whileShut, const DoorOptions& options) {
    auto* door = make<DoorChange>(options.parent ? options.parent : getDoorParent());
    door->setAutoClose(false);
    door->setCheckLoadingData(options.waitForResources);
    door->setCheckLoadingNpc(options.waitForData);
    // end() only starts the opening moves, so the halves still cover the view while `whileShut`
    // swaps the screen within the same call.
    door->setMoveInListener({door, [door, whileShut] {
                                 door->end();
                                 whileShut();
                                 // Before the next screen's pictures are drawn, the last one's go.
                                 releaseUnusedPictures();
                             }});
    door->start(options.save);
    return door;
}

DoorChange::DoorChange(TouchNode* parent) {
    touchPriority = kPriority;
    setBlockEvent(true);
    parent->addChild(this, Place().fill());
    parent->layout(true);
}

// Shutting

void DoorChange::start(bool save) {
    m_save = save;
    playThrottled(save ? SoundId::SavingDoor : SoundId::Door);
    const Size box = parent()->anchoredSize();
    m_upperHalf = addHalf(kUpperHalf, kOverlap, box.height);
    m_lowerHalf = addHalf(kLowerHalf, 1 - kOverlap, 0);
    // The plain stretch factor, without the extra that hides the seam.
    const float ornamentScale = m_lowerHalf->scaleX() - kExtraScale;

    m_circle = addChild(Sprite::fromFile("vorgle/door/doorcircle.png"), kCircleZ);
    m_circle->setScale(ornamentScale);
    m_circle->setPosition(box.at(0.5f, 0));
    m_circle->run(moveBy(kShutSeconds, box.at(0, 0.5f)));

    m_rightSword = addSword(kRight, ornamentScale);
    m_leftSword = addSword(kLeft, ornamentScale);
    // 0.1 + 0.5 + 0.5 = 1.1 s: the swords are the last to arrive, and the hold counts from then.
    run(sequence(delay(kSwordDelay + kSwordSeconds + kShutHold),
                 call([this] { onMoveInFinished(); })));
}

Sprite* DoorChange::addHalf(const char* path, float anchorY, float startY) {
    const Size box = parent()->anchoredSize();
    Sprite* half = addChild(Sprite::fromFile(path), 0);
    stretch(*half, half->contentSize(), {box.width, box.height / 2});
    half->setScale(half->scaleX() + kExtraScale, half->scaleY() + kExtraScale);
    // The upper half's anchor lies 0.008 of its height above its lower edge, the lower half's as
    // far below its upper edge. Both anchors end on the centre, so each half reaches a little past
    // the middle line.
    half->setAnchorPoint({0.5f, anchorY});
    half->setPosition({box.width / 2, startY});
    half->run(moveTo(kShutSeconds, box.center()));
    return half;
}

Sprite* DoorChange::addSword(float side, float scale) {
    const Point crossed = parent()->anchoredSize().at(0.5f + kSwordSpread * side, 0.5f);
    Sprite* sword = addChild(Sprite::fromFile("vorgle/door/doorsword.png"), kSwordZ);
    sword->setScale(scale);
    sword->setFlipX(side == kLeft);
    sword->setPosition(crossed + swordAway(side));
    sword->setRotation(kAwayAngle * side);
    sword->run(sequence(delay(kSwordDelay), swing(crossed, kCrossedAngle * side)));
    return sword;
}

// Shut

void DoorChange::onMoveInFinished() {
    if (m_save) GateMgr::getInstance()->saveUserInfo();
    isLoading() ? waitForLoading() : finishShutting();
}

bool DoorChange::isLoading() const {
    // With both waits asked for, only the data queue counts.
    if (m_waitForData) return !GameDataMgr::getInstance()->isLoadingFinished();
    return m_waitForResources && !GameDataMgr::getInstance()->isLoadingWeaponFinished();
}

void DoorChange::waitForLoading() {
    if (!m_waitForData) GameDataMgr::getInstance()->setLoadWeaponTime(0);
    const Point place{m_circle->contentSize().width / 2, 20};
    showSplitBanner(m_circle, place, {.z = 1, .hold = kForever});
    Sprite* label = m_circle->addChild(themeSprite("loaddatatxt"), 2);
    label->setPosition(place);
    label->run(fadeIn(0.3f));
    // Looks first after 1 s, then every 0.5 s. The words go when loading ends, while the banner,
    // held for ever, stays on the circle and leaves with it.
    schedule("poll", {.interval = 0.5f, .delay = 1}, [this, label] {
        if (isLoading()) return;
        label->removeFromParent();
        unschedule("poll");
        finishShutting();
    });
}

void DoorChange::finishShutting() {
    m_autoClose || !m_moveInListener ? end() : m_moveInListener(this);
}

// Opening

void DoorChange::end() {
    // There is nothing to open before start(), and a second call must not add a second set of
    // moves.
    if (!m_circle || std::exchange(m_opening, true)) return;
    const Size box = anchoredSize();
    m_upperHalf->run(moveBy(kOpenSeconds, box.at(0, 0.5f)));
    m_lowerHalf->run(moveBy(kOpenSeconds, box.at(0, -0.5f)));
    // The circle's centre is at mid-height: a fall of 0.5 would leave its upper part in view,
    // while 0.7 takes the centre 0.2 of the height below the edge.
    m_circle->run(moveBy(kOpenSeconds, box.at(0, -0.7f)));
    m_rightSword->run(sequence(delay(kSwordDelay), withdraw(*m_rightSword, kRight)));
    // The left sword sets off without the delay and takes 0.5 s, longer than the 0.4 s of the
    // halves, so its end marks the door as open.
    m_leftSword->run(
        sequence(withdraw(*m_leftSword, kLeft), call([this] { onMoveOutFinished(); })));
}

void DoorChange::onMoveOutFinished() {
    m_moveOutListener(this);
    removeFromParent();
    // The door's own large halves, and whatever only the last screen showed.
    releaseUnusedPictures();
}
