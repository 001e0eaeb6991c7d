#include "enemies/parts/WaterLine.h"

#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ClippingNode.h"

using namespace engine;

namespace {

constexpr int kSplashZ = 19;

}  // namespace

void WaterLine::dive() {
    BasMultiAnimRole& role = m_role;
    const Sinking& sinking = role.m_traits.sinking;
    const Rect figure = role.partsOutline().movedBy(role.position());
    const auto [width, height] = figure.size;
    m_outline = {figure.left() - width, figure.bottom(), 3 * width, height};

    // The container lies at the map's origin, so the role keeps its coordinates inside it.
    const Rect aboveWater{m_outline.left(), m_outline.bottom() + sinking.waterLine, 3 * width,
                          2 * height - sinking.waterLine};
    m_container = role.leaveOnMap(make<ClippingNode>(aboveWater), sinking.z);
    m_container->addChild(&role);

    if (sinking.splash == Sinking::Splash::None) return;
    addSplash();
    if (role.m_spray) role.m_spray->setVisible(false);
}

void WaterLine::addSplash() {
    const Sinking::Splash style = m_role.m_traits.sinking.splash;
    const bool pulsing = style == Sinking::Splash::Pulsing;
    const bool ripple = style == Sinking::Splash::Ripple;
    m_splash = m_role.leaveOnMap(loopingSprite(ripple ? "npc13_wave" : "dropwater1"),
                                 pulsing ? kSplashZ : 0);
    m_splash->setAnchorPoint({0.5f, ripple ? 0 : pulsing ? 0.25f : 0.4f});
    m_splash->setPosition({m_outline.center().x, m_outline.bottom() - (ripple ? 20 : 0)});
    if (pulsing) m_splash->run(sequence(scaleTo(0.2f, 1.3f, 1), scaleTo(0.4f, 1)));
}
