/*
 * Runs two kinds of floating explosive. Mines share one timer that looks for enemies touching
 * them, while a charge goes off when its animation has finished its loops. Two counters tie the
 * charges together: m_tickingCharges keeps one ticking sound going for them all, and
 * m_afterBlastSeconds is above zero while after-blasts are running.
 */
#include "battle/hero/Charges.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/Blasts.h"
#include "battle/hero/Supplies.h"
#include "battle/hero/Weather.h"
#include "core/Resources.h"

using namespace engine;

namespace {

constexpr float kMineCheckSeconds = 3;
constexpr int kFuseLoops = 7;
constexpr int kAfterBlastSeconds = 6;

}  // namespace

void Charges::reset() {
    if (std::exchange(m_tickingCharges, 0) > 0)
        SoundMgr::getInstance()->stopEffect(SoundId::Ticking);
    // Were this left above zero, the next charge would take the after-blasts for still running and
    // would neither start them nor hit the sea.
    m_afterBlastSeconds = 0;
}

void Charges::layMine(Point point) {
    m_mines.emplace_back(put(map(), loopingSprite("weapon35float"), point, mapZ::kSurface));
    // The timer lasts as long as there are mines; checkFloatBomb ends it once the list is empty.
    schedule("mines", {.interval = kMineCheckSeconds}, [this] { checkFloatBomb(); });
}

void Charges::checkFloatBomb() {
    for (Node* mine : m_mines) {
        // An entry is null once its mine has left the scene.
        if (!mine || !enemies().checkFloatBombColl(mine->boundingBox())) continue;
        mine->removeFromParent();
        m_board.shakeBoard(Blasts::kShake);
        m_blasts.addWaterBlowUp(mine->position(), 0.6f);
        m_blasts.hitSoon(mine->position(), blastSideOf(weapon::kUrchinMine),
                         damageOf(weapon::kUrchinMine), SoundId::MineBlast);
    }
    // Dropped after the loop, since erasing inside it would upset the iteration.
    std::erase(m_mines, nullptr);
    if (m_mines.empty()) unschedule("mines");
}

void Charges::layCharge(Point point, float scale) {
    // The loop starts with the first charge and stops with the last, so overlapping charges do not
    // stack the sound.
    if (m_tickingCharges++ == 0) playEffect(SoundId::Ticking, {.loop = true, .remember = true});
    BasAnimSprite* charge = put(map(), animSprite("weapon37float"), point, mapZ::kSurface);
    charge->setScale(scale);
    charge->setAnimFinishCB({this, [this, charge] { blowUpCharge(*charge); }});
    charge->playInLoop(kFuseLoops);
}

void Charges::blowUpCharge(Node& charge) {
    if (--m_tickingCharges == 0) SoundMgr::getInstance()->stopEffect(SoundId::Ticking);
    playEffect(SoundId::ChargeBlast);
    charge.removeFromParent();

    m_weather.whiteBoard();
    m_blasts.addFireball(charge.position(), 1.5f, "bombeffect4", 3.2f)->setOpacity(230);
    m_blasts.addGlare(charge.position().x, 2, 4);
    // Comes after addFireball, which asks for the lighter shake.
    m_board.shakeBoard(Blasts::kHeavyShake);

    // A charge that goes off amid another's after-blasts only prolongs them.
    if (std::exchange(m_afterBlastSeconds, kAfterBlastSeconds) > 0) return;
    startAfterBlasts();
    // The hit on the whole view comes once per series, from the charge that starts it.
    m_board.bombAt(view(), damageOf(weapon::kWakeUpCall));
}

void Charges::startAfterBlasts() {
    // Counts 6 down to 0 in whole seconds and then stops both timers. A charge going off with 2
    // left sets it back to 6.
    schedule("countdown", {.interval = 1}, [this] {
        if (--m_afterBlastSeconds > 0) return;
        unschedule("countdown");
        unschedule("afterBlast");
    });
    schedule("afterBlast", {.interval = 0.5f},
             [this] { m_blasts.addAfterBlast(damageOf(weapon::kWakeUpCall), 60, 0.2f); });
}
