/*
 * Runs a role's burning off the flame sprite itself: m_flame is both the picture and the on/off
 * state, and its finish callback counts the rounds. The start hurts once and slows the role, later
 * rounds hurt again while the flame is visible, and the last one removes it and restores the pace.
 */
#include "enemies/parts/Burning.h"

#include "core/Resources.h"
#include "enemies/BasAnimRole.h"
#include "enemies/parts/Ice.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "enemies/parts/Wind.h"

using namespace engine;

namespace {

constexpr int kFlameZ = 50;
constexpr int kFlameOpacity = 180;
constexpr float kBurningPace = 0.3f;

}  // namespace

void Burning::start(const Rect& area, int rounds, int damage) {
    const RoleTraits::Fire fire = m_figure.traits().fire;
    // A role already burning ignores a second fire, so neither its rounds nor its damage change.
    if (fire == RoleTraits::Fire::Immune || isOn() || m_ice.isOn() || m_wind.isOn()) return;
    if (!m_figure.mayTouch(area) || !m_figure.touches(m_figure.body(), area)) return;
    m_damage = damage;
    m_roundsLeft = rounds - 1;

    m_flame = m_role.addChild(animSprite("npcfired"), kFlameZ, BasAnimRole::kCoverTag);
    m_flame->setAnchorPoint({0.5f, 0.1f});
    m_flame->setPosition(m_figure.body()->toParentTransform().apply(m_figure.getBurnFirePositon()));
    m_flame->setOpacity(kFlameOpacity);
    // A smouldering role gets a hidden flame: it is hurt once at the start and stays slowed until
    // the rounds run out.
    m_flame->setVisible(fire == RoleTraits::Fire::Burns);
    m_flame->setAnimFinishCB({&m_role, [this] { onRoundFinished(); }});
    m_flame->playInLoop(1);

    tick();
    m_motion.travelAtShare(kBurningPace);
}

void Burning::tick() {
    m_life.hurtSurely(m_damage);
    if (!m_numbers.isLive()) m_field.addGameRecordBurnKilled(m_life.kind(), m_life.record().give);
}

void Burning::onRoundFinished() {
    if (!m_numbers.isLive()) return;
    if (--m_roundsLeft <= 0) {
        putOut();
        m_motion.travelAtShare(1);
        return;
    }
    m_flame->playInLoop(1);
    if (m_flame->isVisible()) tick();
}

void Burning::putOut() {
    m_role.removeChild(std::exchange(m_flame, nullptr));
}
