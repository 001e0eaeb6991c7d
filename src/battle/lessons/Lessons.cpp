/*
 * Chooses by gate how a battle opens. Gates 1 to 3 give a starter gift once, then set the weapons,
 * start the battle, place enemies and open a lesson over the paused board. Gate 4 starts at once
 * and opens its lesson a little later, and other gates just start. The goodbye of a lesson resumes
 * the board.
 */
#include "battle/lessons/Lessons.h"

#include "battle/NpcMgr.h"
#include "battle/dialogs/OpenDialog.h"
#include "battle/hero/GunActor.h"
#include "battle/lessons/Lesson1Widget.h"
#include "battle/lessons/Lesson4Widget.h"
#include "battle/lessons/SupplyLessons.h"
#include "data/GateMgr.h"

using namespace engine;

namespace {

constexpr Point kLessonAim{630, 270};
constexpr float kTauntSeconds = 5;
constexpr float kBoxLessonDelay = 2.5f;

/// A lesson can be had again after its supplies have been used up.
void restock(WeaponId id, int amount) {
    // A stock of 0 grows by the amount; a stock of 3 is left as it is.
    if (arsenal().getStock(id) < 1) arsenal().addStock(id, amount);
}

}  // namespace

void Lessons::showLessonByGateNum() {
    switch (m_board.getGateInfo()->id) {
        case 1: return giveOnce(StarterGift::Guns, weapon::kOldBarnacle, &Lessons::onSend1Closed);
        case 2: return giveOnce(StarterGift::Bombs, weapon::kCocoBoom, &Lessons::onSend2Closed);
        case 3:
            return giveOnce(StarterGift::HelpItems, weapon::kPelicanPost, &Lessons::onSend3Closed);
        case 4: return startGate4();
        default: return m_board.startGame();
    }
}

void Lessons::giveOnce(StarterGift gift, WeaponId firstWeapon, void (Lessons::*next)()) {
    // The first weapon stands for the whole gift: once it is unlocked the dialog is skipped and
    // the next step runs at once.
    if (arsenal().isWeaponUnlock(firstWeapon)) return (this->*next)();
    openDialog<NewSendWidget>(m_board, this, next, gift);
}

template <class Lesson>
Lesson* Lessons::open() {
    hero().clearFireFlags();
    m_board.pauseGame();
    auto* lesson = make<Lesson>(m_board);
    lesson->show(PanelWidget::kDialogPriority);
    return lesson;
}

void Lessons::onSend1Closed() {
    arsenal().p1 = weapon::kOldBarnacle;
    arsenal().p2 = weapon::kTrustyFlint;
    startBattle();
    // Placed before the lesson opens, since a tip is fitted to the enemies that are live when it
    // is said.
    addExtra(NpcKind::Swabby, {550, 220});
    addExtra(NpcKind::Swabby, {550, 270}, 1);
    open<Lesson1Widget>();
}

void Lessons::onSend2Closed() {
    if (!arsenal().hasWeapon()) arsenal().p1 = weapon::kAnchorBow;
    arsenal().p3 = weapon::kCocoBoom;
    restock(weapon::kCocoBoom, 5);
    startBattle();
    addExtra(NpcKind::KegHead, {550, 250}, 2);
    open<Lesson2Widget>();
}

void Lessons::onSend3Closed() {
    if (!arsenal().hasWeapon()) arsenal().p1 = weapon::kOldBarnacle;
    arsenal().p3 = weapon::kTikiInferno;
    arsenal().p4 = weapon::kPelicanPost;
    restock(weapon::kPelicanPost, 2);
    startBattle();
    addExtra(NpcKind::BaronFlyfish, {550, 250}, 3);
    addExtra(NpcKind::KegHead, {640, 250});
    addExtra(NpcKind::Cookie, {550, 130});
    addExtra(NpcKind::BaronFlyfish, {640, 130});
    open<Lesson3Widget>();
}

void Lessons::startGate4() {
    m_board.startGame();
    addExtra(NpcKind::BaronFlyfish, {290, 220});
    // The first try comes after 2.5 seconds and repeats while the board is paused: opening then
    // would let this lesson's goodbye end a pause that was not its own.
    schedule("open", {.interval = kStepSeconds, .delay = kBoxLessonDelay}, [this] {
        if (isBoardPaused()) return;
        unschedule("open");
        m_boxLesson = open<Lesson4Widget>();
    });
}

void Lessons::startBattle() {
    m_board.panel().triggerWeapon();
    m_board.startGame();
    hero().finishWeaponChange();
    hero().setSightBeadPostion(kLessonAim);
}

void Lessons::addExtra(NpcKind kind, Point place, int word) {
    BasMultiAnimRole* role = enemies().addNpc(kind);
    // Without a role the lesson goes on with one enemy fewer.
    if (!role) return;
    role->setPosition(place);
    if (word > 0) role->showVorgleWord(word, kTauntSeconds);
}
