#include "enemies/parts/Lightning.h"

#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"

using namespace engine;

namespace {

constexpr int kCrackleZ = 10;
constexpr int kCrackleRounds = 4;

}  // namespace

void Lightning::strike(const Rect& area, int damage) {
    BasMultiAnimRole& role = m_role;
    const BasAnimRole::Part& struck = role.touches(role.m_body, area) ? role.m_body : role.m_head;
    if (!role.mayTouch(area) || !struck) return;
    role.m_hitPoint = role.boxOf(*struck).center();
    role.hurtBody(damage);
    if (!role.isLive()) return role.creditKillIfDead();

    role.handleHitEffect();
    BasAnimSprite* crackle =
        struck->addChild(animSprite("light_effect5"), kCrackleZ, BasAnimRole::kLightningTag);
    crackle->setPosition(struck->contentSize().center());
    crackle->removeWhenFinished = true;
    crackle->playInLoop(kCrackleRounds);
}
