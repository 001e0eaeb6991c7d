// The enemy manager: shots, blasts and the gods' pulls.
#include "battle/BattleMap.h"
#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/PanelWidget.h"
#include "data/GameResultRecord.h"

using namespace engine;

namespace {

/// No role is larger than this, so a shot need not ask those further off.
constexpr float kShotReach = 400;
// The shot stops looking for victims at this many dead, so it also caps the multi-kill count.
constexpr int kMostKillsOfAShot = 6;
constexpr float kHitRock = 2;
constexpr int kBurnRounds = 5;
constexpr float kEvilReach = 300;
constexpr float kWindReach = 200;
constexpr float kNearTarget = 300;

}  // namespace

bool NpcMgr::getShoot(Point point, int damage) {
    // Leaves before the combo is touched, so a shot on a paused board does not count as a miss.
    if (m_board->isGamePaused()) return false;
    bool hit = false;
    int kills = 0;
    for (Role* role : m_roles.live()) {
        // Measured from the drawn figure, since a boss set aside is hit there and not where it
        // stands.
        if (!isWithin(drawnAt(*role), point, kShotReach)) continue;
        hit |= role->getHurt(point, damage);
        // The loop meets live roles, so one that is dead after its blow was killed by this shot.
        if (!role->isLive() && ++kills == kMostKillsOfAShot) break;
    }
    // The remembered boxes date from before the blows.
    m_shown.forget();

    GunActor& hero = m_board->hero();
    if (hit) {
        m_board->rockBoard(kHitRock);
        hero.addCombo(point);
    } else {
        hero.clearCombo();
    }
    if (kills > 1) {
        hero.addMultiKillEffect(kills, point);
        hero.addDoubleHit(kills);
        // The shot is in map units, but the HUD takes a world point.
        m_board->panel().hud().addGoldStarFromWorldPos(getBoardBgNode()->toWorld(point));
    }
    return hit;
}

void NpcMgr::getShootFromRight(float x, int damage) {
    if (m_board->isGamePaused()) return;
    for (Role* role : m_roles.live()) {
        // Both ends are left out: a role exactly on the view's left edge or at x is spared.
        if (role->position().x <= getVisibleRect().left() || role->position().x >= x) continue;
        role->getHurt(damage);
        if (role->isLive()) continue;
        records().addKill(role->getAnimId(), weapon::kSergeantShell, role->getAnimPackSize());
    }
    m_shown.forget();
}

// Hands every live role to the strike, which passes the area on for the role to judge, and counts
// those that die of it. Two or more make a multi-kill.
void NpcMgr::strikeAll(const std::function<void(Role&)>& strike) {
    if (m_board->isGamePaused()) return;
    int kills = 0;
    for (Role* role : m_roles.live()) {
        strike(*role);
        if (!role->isLive()) ++kills;
    }
    m_shown.forget();
    if (kills > 1) m_board->hero().addDoubleHit(kills);
}

void NpcMgr::getBomb(const Rect& area, int damage) {
    strikeAll([&](Role& role) { role.getBombHurt(area, damage); });
}

void NpcMgr::getHelpSpriteElectric(const Rect& area, int damage) {
    strikeAll([&](Role& role) { role.setElectric(area, damage); });
}

void NpcMgr::checkBombFire(const Rect& area, int damage) {
    if (m_board->isGamePaused()) return;
    for (Role* role : m_roles.live()) role->addBurn(area, kBurnRounds, damage);
    m_shown.forget();
}

// Has its own loop because strikeAll gives up on a paused board, where frost must still take hold.
void NpcMgr::checkIceBound(const Rect& area, float seconds) {
    for (Role* role : m_roles.live()) role->setFreeze(area, seconds);
    m_shown.forget();
}

// Only asks and changes no role, so the remembered boxes may stay.
bool NpcMgr::checkFloatBombColl(const Rect& mine) const {
    const auto touchesMine = [&mine](const Role* role) { return role->collWithRect(mine); };
    return !m_board->isGamePaused() && std::ranges::any_of(m_roles.live(), touchesMine);
}

void NpcMgr::checkEvilAttract(Point ring) {
    for (Role* role : m_roles.live()) {
        if (isWithin(role->position(), ring, kEvilReach)) role->setEvilAttract(ring);
    }
    m_shown.forget();
}

void NpcMgr::checkTreeWindAttract(Point wind, float seconds) {
    for (Role* role : m_roles.live()) {
        // A role already caught keeps its first wind and time, however often this is called.
        if (!role->isTreeWind() && isWithin(role->position(), wind, kWindReach)) {
            role->setTreeWind(wind, seconds);
        }
    }
    m_shown.forget();
}

std::vector<Point> NpcMgr::positionsInView() const {
    const Rect view = getVisibleRect();
    std::vector<Point> positions;
    for (const Role* role : m_roles.live()) {
        const Point at = drawnAt(*role);
        // Only the place across the water is tested, and both edges count as in view.
        if (at.x >= view.left() && at.x <= view.right()) positions.push_back(at);
    }
    return positions;
}

std::optional<Point> NpcMgr::getNearestPosByX(float x) const {
    const std::vector<Point> positions = positionsInView();
    // Taking the minimum of an empty list is undefined, so this must come first. On a tie the
    // earlier role wins.
    if (positions.empty()) return std::nullopt;
    return std::ranges::min(positions, {}, [x](Point at) { return std::abs(at.x - x); });
}

std::vector<Point> NpcMgr::getNearestPosByXY(Point from, int count) const {
    std::vector<Point> positions = positionsInView();
    // Moves the near ones to the front without sorting them by distance. From x 500, enemies at
    // 900, 700 and 450 become 700, 450, 900, and a count of 2 then drops the one at 900.
    std::ranges::stable_partition(
        positions, [from](Point at) { return std::abs(at.x - from.x) < kNearTarget; });
    // With fewer enemies than asked for, the list is simply shorter, and far ones fill the places
    // that near ones leave.
    if (std::ssize(positions) > count) positions.resize(count);
    return positions;
}
