#include "enemies/parts/WaterLine.h"

#include "core/Resources.h"
#include "enemies/RoleTraits.h"
#include "enemies/parts/RoleFigure.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ClippingNode.h"

using namespace engine;

namespace {

constexpr int kSplashZ = 19;
/// In world units, how far above the line a craft fades into the water as it goes under: cut at a
/// hard straight line, it read as sliced rather than sinking.
constexpr float kWaterFeather = 18;

}  // namespace

void WaterLine::dive() {
    const Sinking& sinking = m_figure.traits().sinking;
    const Rect figure = m_figure.figureOutline().movedBy(m_role.position());
    const auto [width, height] = figure.size;
    m_outline = {figure.left() - width, figure.bottom(), 3 * width, height};

    // The container lies at the map's origin, so the role keeps its coordinates inside it.
    const Rect aboveWater{m_outline.left(), m_outline.bottom() + sinking.waterLine, 3 * width,
                          2 * height - sinking.waterLine};
    ClippingNode* container = make<ClippingNode>(aboveWater);
    container->setFeather(kWaterFeather);
    m_figure.keepOnMap(container, sinking.z);
    m_container = container;
    m_container->addChild(&m_role);

    if (sinking.splash == Sinking::Splash::None) return;
    addSplash();
    if (BasAnimSprite* spray = m_figure.spray()) spray->setVisible(false);
}

void WaterLine::addSplash() {
    const Sinking::Splash style = m_figure.traits().sinking.splash;
    const bool pulsing = style == Sinking::Splash::Pulsing;
    const bool ripple = style == Sinking::Splash::Ripple;
    BasAnimSprite* splash = loopingSprite(ripple ? "npc13_wave" : "dropwater1");
    m_figure.keepOnMap(splash, pulsing ? kSplashZ : 0);
    m_splash = splash;
    m_splash->setAnchorPoint({0.5f, ripple ? 0 : pulsing ? 0.25f : 0.4f});
    m_splash->setPosition({m_outline.center().x, m_outline.bottom() - (ripple ? 20 : 0)});
    if (pulsing) m_splash->run(sequence(scaleTo(0.2f, 1.3f, 1), scaleTo(0.4f, 1)));
}
