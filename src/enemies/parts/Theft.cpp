#include "enemies/parts/Theft.h"

#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kMidWater = 225;
constexpr int kSlipOpacity = 200;

}  // namespace

void Theft::stopForTreasure() {
    m_role.m_lunges.stopPushing();
    m_role.m_stolen = true;
    m_role.holdStill();
}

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
    m_role.m_field.stealTreasure(m_role.getStealGold(), true);
}

void Theft::onStealStage2Finished() {
    BasMultiAnimRole& role = m_role;
    role.addStolenGold();
    role.setVisible(true);
    role.setMirrored(true);
    const int side = randomSign();
    role.run(sequence(moveBy(0.5f, {-50, side * firstPlusRandomBelow(40, 40)}),
                      call([this] { onStealStage3Finished(); })));
}

void Theft::onStealStage3Finished() {
    m_role.goOn(-m_role.m_baseSpeedX * m_role.m_npcData.rspeed);
    m_role.placeLifeBar();
}

void Theft::slipPast() {
    m_role.run(sequence(swerveToTreasure(), call([this] { onKillTypeStage1Finished(); })));
}

void Theft::onKillTypeStage1Finished() {
    BasMultiAnimRole& role = m_role;
    role.setOpacity(kSlipOpacity);
    role.run(sequence(together(scaleTo(0.5f, 0.5f), moveBy(0.5f, {120, 0})),
                      call([this] { m_role.onDieFinished(); })));
    role.m_field.stealTreasure(role.getGiveGold(), true);
}
