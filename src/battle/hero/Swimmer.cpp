/*
 * Runs the turtle's attack as a chain in which each step starts the next once its animation,
 * movement or time is over: surface, rise, fire, swim out, drop the charge. One wake lasts through
 * the whole chain, while the figure is replaced at each change of pose. The box and the ink cover
 * only what stands above the water.
 */
#include "battle/hero/Swimmer.h"

#include "battle/NpcMgr.h"
#include "battle/hero/Charges.h"
#include "battle/hero/Supplies.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "core/SoundMgr.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ClippingNode.h"

using namespace engine;

namespace {

constexpr float kBurstSeconds = 0.3f;
constexpr float kSwimSeconds = 4;
constexpr Point kSwim{-300, 0};

// Gun and bullet are children of the body, so they move with it and the water line cuts them too.
void arm(Node& body, bool firing) {
    const auto sprite = firing ? loopingSprite : animSprite;
    put(body, sprite("help1_gun"), {8, 72}, -2);
    put(body, sprite("help1_bullet"), {30, 44}, -1);
}

}  // namespace

void Swimmer::reset() {
    discard(m_wake);
    discard(m_figure);
}

void Swimmer::surface() {
    m_wake = put(map(), animSprite("help1_water"), {view().right() - 250, 225}, mapZ::kSurface);
    m_wake->setAnimFinishCB({this, &Swimmer::rise});
    m_wake->playInLoop(2);
}

void Swimmer::rise() {
    m_wake->playInLoop(kForever);
    Node* body = animSprite("help1_body");
    arm(*body, false);

    // Only what is above the water line shows.
    const auto [width, height] = body->contentSize();
    // The clip's lower edge lies at the wake, so a body that starts a full height below it appears
    // bit by bit as it climbs.
    m_figure = put(map(), make<ClippingNode>(Rect{-2 * width, 0, 4 * width, 2 * height}),
                   m_wake->position(), mapZ::kUnderWater);
    // The clipping node stands at the wake, so the wake's position plus this same offset puts the
    // firing figure where the rise ended.
    const Point afloat{0, height / 2};
    put(*m_figure, body, {0, -height})->run(sequence(moveTo(2, afloat), call([=, this] {
                                                         openFire(m_wake->position() + afloat);
                                                     })));
}

std::optional<Rect> Swimmer::figureBox() const {
    const Node* figure = m_figure;
    if (!figure) return std::nullopt;
    const Rect shown = shownBox(*figure);
    // While he rises, the water line at the wake cuts him off.
    if (!dynamic_cast<const ClippingNode*>(figure)) return shown;
    const float waterLine = figure->worldPosition().y;
    if (shown.top() <= waterLine) return std::nullopt;
    // With the water at 225, a box from 200 to 260 becomes 225 to 260, 35 high.
    return Rect{{shown.left(), std::max(shown.bottom(), waterLine)},
                {shown.size.width, shown.top() - std::max(shown.bottom(), waterLine)}};
}

std::vector<panes::Pane> Swimmer::figureInk() const {
    const Node* figure = m_figure;
    const std::optional<Rect> above = figureBox();
    if (!figure || !above) return {};
    std::vector<panes::Pane> ink = seeThrough::inkOf(*figure);
    for (panes::Pane& pane : ink) panes::keepWhere(pane, {0, 1}, above->bottom());
    // Fewer than three points enclose no area, so nothing of that outline shows.
    std::erase_if(ink, [](const panes::Pane& pane) { return pane.size() < 3; });
    return ink;
}

BasAnimSprite* Swimmer::changeInto(const std::string& animation, Point at) {
    discard(m_figure);
    BasAnimSprite* figure = put(map(), loopingSprite(animation), at, mapZ::kUnderWater);
    m_figure = figure;
    return figure;
}

void Swimmer::openFire(Point at) {
    arm(*changeInto("help1_body", at), true);
    schedule("fire", {.interval = kBurstSeconds}, [at] {
        playThrottled(SoundId::SwimmerGun);
        enemies().getShootFromRight(at.x, damageOf(weapon::kSergeantShell));
    });
    after(durationOf(weapon::kSergeantShell), [this] { swimOut(); });
}

void Swimmer::swimOut() {
    // The bursts repeat until this stops them; without it he would shoot on while he swims.
    unschedule("fire");
    m_wake->run(moveBy(kSwimSeconds, kSwim));
    // The position is read from the firing figure before changeInto() discards it.
    changeInto("help1_swim", m_figure->position() - Point{0, 25})
        ->run(sequence(moveBy(kSwimSeconds, kSwim), call([this] { dropCharge(); })));
}

void Swimmer::dropCharge() {
    const Point at = m_figure->position() - Point{20, 0};
    // Keeps the place by value, as reset() discards the figure before the charge is laid.
    const auto dive = [this, at] {
        reset();
        m_charges.layCharge(at - Point{30, 20}, 1.5f);
    };
    BasAnimSprite* figure = changeInto("help1_dropbomb", at);
    figure->setAnimFinishCB({this, dive});
    figure->playInLoop(1);
}
