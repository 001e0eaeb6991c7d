/*
 * Strikes one part of a role, wounds it and, if the role survives, shows the hit and a crackle.
 * The choice between body and head is made once, before the wound, while the part itself is looked
 * up anew at each use.
 */
#include "enemies/parts/Lightning.h"

#include "core/Resources.h"
#include "enemies/BasAnimRole.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleLife.h"

using namespace engine;

namespace {

constexpr int kCrackleZ = 10;
constexpr int kCrackleRounds = 4;

}  // namespace

void Lightning::strike(const Rect& area, int damage) {
    // The wound may put another picture in the struck part's place, and the crackle plays on that.
    const bool onBody = m_figure.touches(m_figure.body(), area);
    const auto struck = [this, onBody] { return onBody ? m_figure.body() : m_figure.head(); };
    if (!m_figure.mayTouch(area) || !struck()) return;
    m_life.setHitPoint(m_figure.boxOf(*struck()).center());
    m_life.woundBody(damage);
    // A role killed by the strike goes to the kill credit and gets no crackle.
    if (!m_numbers.isLive()) return m_life.creditKillIfDead();

    m_life.handleHitEffect();
    BasAnimSprite* crackle =
        struck()->addChild(animSprite("light_effect5"), kCrackleZ, BasAnimRole::kLightningTag);
    crackle->setPosition(struck()->contentSize().center());
    crackle->removeWhenFinished = true;
    crackle->playInLoop(kCrackleRounds);
}
