/*
 * Chains the moves of a role that reaches the treasure, each stage ending in a call that starts
 * the next. Both ways in, steal and slipPast, begin with the same swerve, which halts the role
 * first. The field takes the loss midway, while the role is hidden or as it begins to shrink.
 */
#include "enemies/parts/Theft.h"

#include "enemies/BattleField.h"
#include "enemies/Chance.h"
#include "enemies/parts/Lunges.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kMidWater = 225;
constexpr int kSlipOpacity = 200;

}  // namespace

void Theft::stopForTreasure() {
    m_lunges.stopPushing();
    m_life.setStolened();
    m_motion.holdStill();
}

// The halt happens as the action is built, before the role runs it. At y 100 the swerve goes up,
// at y 300 down.
Action Theft::swerveToTreasure() {
    stopForTreasure();
    const int side = m_role.position().y < kMidWater ? 1 : -1;
    return moveBy(0.5f, {50, side * firstPlusRandomBelow(40, 40)});
}

void Theft::steal() {
    m_role.run(sequence(swerveToTreasure(), call([this] { onStealStage1Finished(); })));
}

void Theft::onStealStage1Finished() {
    m_role.setVisible(false);
    m_role.run(sequence(delay(0.2f), call([this] { onStealStage2Finished(); })));
    m_field.stealTreasure(m_life.record().steal, true);
}

void Theft::onStealStage2Finished() {
    m_life.addStolenGold();
    m_role.setVisible(true);
    m_role.setMirrored(true);
    const int side = randomSign();
    m_role.run(sequence(moveBy(0.5f, {-50, side * firstPlusRandomBelow(40, 40)}),
                        call([this] { onStealStage3Finished(); })));
}

// Ends the hold from stopForTreasure; the minus sends it back the way it came.
void Theft::onStealStage3Finished() {
    m_motion.goOn(-m_motion.baseSpeed() * m_life.record().rspeed);
    m_figure.replaceLifeBar();
}

void Theft::slipPast() {
    m_role.run(sequence(swerveToTreasure(), call([this] { onKillTypeStage1Finished(); })));
}

void Theft::onKillTypeStage1Finished() {
    m_role.setOpacity(kSlipOpacity);
    m_role.run(sequence(together(scaleTo(0.5f, 0.5f), moveBy(0.5f, {120, 0})),
                        call([this] { m_life.onDieFinished(); })));
    m_field.stealTreasure(m_life.record().give, true);
}
