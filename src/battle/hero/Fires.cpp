#include "battle/hero/Fires.h"

#include "battle/BattleMap.h"
#include "battle/FlameLook.h"
#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/Supplies.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr Size kFieldSize{150, 210};
/// Flames this near the ship burn behind it.
constexpr float kShipClearance = 150;

struct Column {
    float x;
    float frameDelay;
    float scale;
    int opacity;
};
constexpr Column kColumns[] = {{-50, 0.12f, 1, 180}, {0, 0.13f, 1.5f, 220}, {50, 0.15f, 1, 180}};
constexpr float kRows[] = {70, 0, -70};
/// A flame that stands on a figure it cannot take flares with the others, then chokes: it darkens
/// to smoke and goes out, and the figure shows whole through the rest of the burn.
constexpr float kFlareSeconds = 0.4f;
constexpr float kChokeSeconds = 1.2f;
constexpr Color kChoked{120, 96, 128};

/// How each flame of a field differs from its neighbours, so that nine of one picture burn as one
/// fire and not as a grid: turned round, played backwards, some frames late, redder or more golden,
/// leaning, and a little off its place in the grid. The middle flame stays on the field's point,
/// around which the field burns.
struct Look {
    FlameLook flame;
    /// Frames it starts after the others.
    int lateFrames;
    Point nudge;
};
constexpr Color kAmber = FlameLook::kAmber;
constexpr Color kEmber = FlameLook::kEmber;
constexpr Look kLooks[std::size(kColumns)][std::size(kRows)] = {
    {{{false, false, color::kWhite, -5}, 0, {-6, 9}},
     {{true, false, kAmber, 3}, 4, {-9, -4}},
     {{true, true, kEmber, 0}, 2, {-3, -11}}},
    {{{true, true, kEmber, 4}, 5, {4, 6}},
     {{false, false, color::kWhite, 0}, 0, {0, 0}},
     {{true, false, kAmber, -3}, 3, {-5, -8}}},
    {{{false, true, kAmber, 2}, 1, {8, 3}},
     {{false, false, kEmber, -6}, 4, {10, 7}},
     {{true, false, color::kWhite, 5}, 2, {5, -6}}},
};

Node* flame(const Column& column, const Look& look, float seconds) {
    BasAnimSprite* sprite = animSprite("bombfire");
    sprite->setFrameDelay(column.frameDelay);
    look.flame.dress(*sprite);
    sprite->setDelayTime(look.lateFrames * column.frameDelay);
    sprite->playInLoop(kForever);
    sprite->setScale(column.scale);
    sprite->setOpacity(column.opacity);
    sprite->run(sequence(scaleTo(0.3f, column.scale + 0.5f), scaleTo(0.1f, column.scale),
                         delay(seconds), fadeOut(0.1f), removeSelf()));
    return sprite;
}

}  // namespace

Point Fires::keptOnWater(Point point) {
    return {point.x, std::clamp(point.y, 120.0f, 280.0f)};
}

void Fires::addBombFire(Point center, float seconds, const std::vector<Rect>& spared) {
    const float shipEdge = m_board.harbor().getBoatPosition().x - kShipClearance;
    for (int c = 0; c < std::ssize(kColumns); ++c) {
        for (int r = 0; r < std::ssize(kRows); ++r) {
            const Point cell = center + Point{kColumns[c].x, kRows[r]};
            const Look& look = kLooks[c][r];
            Node* fire = putOnWater(flame(kColumns[c], look, seconds), cell + look.nudge);
            // A nudge moves the flame, not its depth among the enemies.
            fire->setZOrder(cell.x > shipEdge ? 0 : depthAt(cell));
            const Point standsOn = shownBox(*fire).center();
            if (std::ranges::any_of(spared,
                                    [standsOn](const Rect& box) { return box.contains(standsOn); }))
                fire->run(sequence(delay(kFlareSeconds), together(fadeTo(kChokeSeconds, 0),
                                                                  tintTo(kChokeSeconds, kChoked))));
            if (cell == center) m_fields.emplace_back(fire);
        }
    }
    schedule("burn", {.interval = 1}, [this] { checkBurnBombFire(); });
}

void Fires::checkBurnBombFire() {
    std::erase(m_fields, nullptr);
    if (m_fields.empty()) unschedule("burn");
    for (const Node* field : m_fields) {
        enemies().checkBombFire(Rect::around(field->position(), kFieldSize),
                                damageOf(weapon::kHotSauce));
    }
}
