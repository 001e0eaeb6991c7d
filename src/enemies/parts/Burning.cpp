#include "enemies/parts/Burning.h"

#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"

using namespace engine;

namespace {

constexpr int kFlameZ = 50;
constexpr int kFlameOpacity = 180;
constexpr float kBurningPace = 0.3f;

}  // namespace

void Burning::start(const Rect& area, int rounds, int damage) {
    BasMultiAnimRole& role = m_role;
    if (role.m_traits.fire == RoleTraits::Fire::Immune || isOn() || role.isInFreeze() ||
        role.isTreeWind())
        return;
    if (!role.mayTouch(area) || !role.touches(role.m_body, area)) return;
    m_damage = damage;
    m_roundsLeft = rounds - 1;

    m_flame = role.addChild(animSprite("npcfired"), kFlameZ, BasAnimRole::kCoverTag);
    m_flame->setAnchorPoint({0.5f, 0.1f});
    m_flame->setPosition(role.m_body->toParentTransform().apply(role.getBurnFirePositon()));
    m_flame->setOpacity(kFlameOpacity);
    m_flame->setVisible(role.m_traits.fire == RoleTraits::Fire::Burns);
    m_flame->setAnimFinishCB({&role, [this] { onRoundFinished(); }});
    m_flame->playInLoop(1);

    tick();
    role.m_moveController.setSpeedX(role.facing() * kBurningPace * role.m_baseSpeedX);
}

void Burning::tick() {
    m_role.getHurt(m_damage);
    if (!m_role.isLive())
        m_role.m_field.addGameRecordBurnKilled(m_role.getAnimId(), m_role.getGiveGold());
}

void Burning::onRoundFinished() {
    if (!m_role.isLive()) return;
    if (--m_roundsLeft <= 0) {
        putOut();
        m_role.m_moveController.setSpeedX(m_role.facing() * m_role.m_baseSpeedX);
        return;
    }
    m_flame->playInLoop(1);
    if (m_flame->isVisible()) tick();
}

void Burning::putOut() {
    m_role.removeChild(std::exchange(m_flame, nullptr));
}
