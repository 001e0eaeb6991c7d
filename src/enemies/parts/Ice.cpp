#include "enemies/parts/Ice.h"

#include "enemies/BasAnimRole.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleMotion.h"
#include "engine/drawing/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr int kIceZ = 10;
constexpr char kIceFrame[] = "weapon36cover.png";

}  // namespace

void Ice::freeze(const Rect& area, float seconds) {
    if (m_figure.mayTouch(area) && reaches(area)) freezeSolid(m_figure.figureOutline(), seconds);
}

// Ice must reach the rider himself: a role is tested by its head, or by its body when it has no
// head, and only by its boat when it has neither.
bool Ice::reaches(const Rect& area) const {
    if (m_figure.head()) return m_figure.touches(m_figure.head(), area);
    if (m_figure.body()) return m_figure.touches(m_figure.body(), area);
    return m_figure.touchesBoat(area);
}

Size Ice::size() {
    const SpriteFramePtr ice = spriteFrames().find(kIceFrame);
    return ice ? ice->size : Size{1, 1};
}

void Ice::encase(Point center, float scale, float seconds) {
    m_cover = m_role.addChild(Sprite::fromFrame(kIceFrame), kIceZ, BasAnimRole::kCoverTag);
    m_cover->setPosition(center);
    m_cover->setScale(scale);
    m_timeLeft = seconds;
    m_motion.stopTravelling();
}

void Ice::freezeSolid(const Rect& box, float seconds) {
    encase(box.center(), 1.2f * box.size.height / size().height, seconds);
    m_figure.freezeAllAnim();
    m_field.addGameRecordFreeze();
}

void Ice::countDown(float seconds) {
    m_timeLeft -= seconds;
    if (m_timeLeft <= 0) thaw();
}

void Ice::thaw() {
    if (!isOn()) return;
    m_role.removeChild(std::exchange(m_cover, nullptr));
    m_motion.resumeMoving();
    m_figure.unfreezeAllAnim();
}
