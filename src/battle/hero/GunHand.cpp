#include "battle/hero/GunHand.h"

#include "battle/BattleMap.h"
#include "battle/NpcMgr.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "data/GameCoreStatus.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Panes.h"
#include "engine/render/Canvas.h"

using namespace engine;

namespace {

/// Aiming high lifts the gun by this much at most.
constexpr float kMostLift = 20;
constexpr Point kLowered{0, -200 - kMostLift};
constexpr float kLevelAim = 255;
constexpr int kLargeFlash = 2;
/// Deep enough for the highest-held gun to leave the screen.
constexpr Point kAside{0, -260};
constexpr float kStepAsideSeconds = 0.6f;
constexpr float kStepBackSeconds = 0.3f;

/// Of an enemy's outline, the share that the gun must hide for the enemy's rim to be drawn over it.
constexpr float kMostlyHidden = 0.5f;
constexpr Color kRimLight{255, 238, 176};
constexpr float kRimWidth = 2.5f;
/// Under the light, so that it reads over a pale gun as over a dark one.
constexpr float kRimShadeWidth = 5;
constexpr int kRimShade = 150;

/// Over the gun, the outline of each enemy that it hides, or nearly, as a lit rim: the gun stays
/// one solid object, and the enemy still reads where it stands, as far as the veils let it.
class RimsOverGun : public Node {
public:
    explicit RimsOverGun(const Sprite& gun) : m_gun(gun) {}

protected:
    void draw(Canvas& canvas, const Affine&) override {
        if (!m_gun.isVisible() || !parent() || !parent()->parent()) return;
        const panes::Pane gun = panes::hull(m_gun.inkOutline());
        if (gun.size() < 3) return;
        const Rect around = boundsOf(gun);
        std::vector<panes::Pane> hidden;
        for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
            if (!box.intersects(around)) continue;
            const panes::Pane outline = panes::hull(shownOutline(*role));
            const float whole = panes::areaOf(outline);
            if (whole > 0 && panes::areaOf(panes::common(outline, gun)) >= kMostlyHidden * whole)
                hidden.push_back(outline);
        }
        if (hidden.empty()) return;
        const float shown = seeThrough::shownThroughVeils(*parent()->parent());
        if (shown <= 0) return;
        const auto opacity = [shown](int full) {
            return static_cast<int>(std::lround(full * shown));
        };
        canvas.pushClip(gun, {});
        for (const auto& [width, paint] :
             {std::pair{kRimShadeWidth, Paint{color::kBlack, opacity(kRimShade)}},
              std::pair{kRimWidth, Paint{kRimLight, opacity(kOpaque)}}}) {
            for (const panes::Pane& outline : hidden) {
                for (std::size_t i = 0; i < outline.size(); ++i)
                    edge(canvas, outline[i], outline[(i + 1) % outline.size()], width, paint);
            }
        }
        canvas.popClip();
    }

private:
    static void edge(Canvas& canvas, Point from, Point to, float width, const Paint& paint) {
        if (from == to) return;
        // Long enough at each end to close the corner with the next edge.
        const Point along = (to - from) * (width / 2 / distance(from, to));
        const Point side{-along.y, along.x};
        const std::array<Point, 4> band{from - along - side, to + along - side, to + along + side,
                                        from - along + side};
        canvas.fill(band, {}, paint);
    }

    const Sprite& m_gun;
};

}  // namespace

// The gun is drawn whole over whatever lies behind it: the player's own gun reads as one solid
// object, never blended with an enemy. An enemy that it hides, or nearly, shows as a rim over it.
GunHand::GunHand() = default;

void GunHand::hold(WeaponId id, const WeaponDef& def) {
    discard(m_picture);
    m_picture = put(*this, animSprite(GameCoreStatus::getWeaponAnim(id)), kLowered);
    m_picture->setRestoreFirstFrame(true);
    m_picture->setAnchorPoint(def.anchor);
    m_picture->setRotation(m_tilt);
    m_restFrame = m_picture->frame();
    discard(m_rims);
    m_rims = addChild(make<RimsOverGun>(*m_picture), 2);

    m_flash = put(*m_picture, animSprite(concat("fireeffect", def.ftype)),
                  m_picture->contentSize().at(def.atPoint.x, def.atPoint.y), 1);
    m_flash->setAnchorPoint({0.6f, 0.5f});
    m_flash->setRotation(def.feangle);
    m_flash->setVisible(false);
    m_flash->setAnimFinishCB({this, [](BasAnimSprite* flash) { flash->setVisible(false); }});
    m_flashScale = def.ftype == kLargeFlash ? 1.6f : 1.2f;
}

// Left of a turning point the gun slides along at half the crosshair's pace or so; right of it, it
// keeps beside the crosshair and tilts.
void GunHand::aimAt(Point target, const Rect& view) {
    const float turningPoint = view.right() - 200;
    const float beyond = target.x - turningPoint;
    const float slide =
        beyond > 0 ? beyond : beyond / std::max(turningPoint - view.left(), 1.0f) * 400;
    m_tilt = std::max(beyond, 0.0f) * m_picture->anchorPoint().y / 4;

    const float above = target.y - kLevelAim;
    const float lift = above > 0 ? std::min(above / 5, kMostLift) : above / 2;
    m_tilt += std::max(lift, 0.0f) / 2;

    m_aim = {turningPoint + 100 + slide, lift};
    if (!m_aside) setPosition(m_aim);
    m_picture->setRotation(m_tilt);
}

void GunHand::standAside(bool aside) {
    if (aside == m_aside) return;
    if (aside) m_aim = position();
    m_aside = aside;
    stopAllActions();
    if (aside) {
        run(eased(ease::in(2), moveTo(kStepAsideSeconds, m_aim + kAside)));
    } else {
        run(moveTo(kStepBackSeconds, m_aim));
    }
}

void GunHand::rest() {
    m_picture->stopAllActions();
    m_picture->setFrame(m_restFrame);
}

void GunHand::lower(std::function<void()> then) {
    rest();
    m_picture->run(sequence(moveTo(0.2f, kLowered), call(std::move(then))));
}

void GunHand::raise(float seconds, std::function<void()> then) {
    rest();
    m_picture->run(sequence(moveTo(seconds, {}), call(std::move(then))));
}

void GunHand::raiseAtOnce() {
    rest();
    m_picture->setPosition({});
}

void GunHand::wait(float seconds, std::function<void()> then) {
    rest();
    m_picture->run(sequence(delay(seconds), call(std::move(then))));
}

void GunHand::fire(std::function<void()> then) {
    raiseAtOnce();
    m_picture->setAnimFinishCB({this, std::move(then)});
    if (m_picture->getOnceLoopTime() > m_picture->getFrameDelay()) {
        m_picture->playInLoop(1);
    } else {
        const int extra = randomBelow(6);
        const Point recoil{5 + extra, -10 - extra};
        m_picture->runAnimAction(
            sequence(moveBy(0.01f, recoil), delay(0.04f), moveBy(0.04f, -recoil)));
    }
    showFireEffect();
}

void GunHand::showFireEffect() {
    if (m_flash->isVisible()) return;
    m_flash->setScale(m_flashScale - randomBetween(0, 0.7f));
    m_flash->setVisible(true);
    m_flash->playInLoop(1);
}

Point GunHand::pointOfGun(Point inPicture) const {
    return position() + m_picture->toParentTransform().apply(inPicture);
}
