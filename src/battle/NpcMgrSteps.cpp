// The enemy manager: what happens each step.
#include "battle/BattleMap.h"
#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/GunActor.h"
#include "core/Shapes.h"
#include "core/SoundMgr.h"
#include "data/GameResultRecord.h"
#include "data/GameTypeTable.h"
#include "enemies/Chance.h"
#include "enemies/RoleFactory.h"

using namespace engine;

namespace {

/// Every so many steps go without a check.
constexpr unsigned kRestEvery = 10;
// How far outside the view a role is lost.
constexpr float kEscapeMargin = 100;
constexpr float kDiamondBoatMargin = 120;
constexpr float kPumpkinMargin = 50;

constexpr float kBoardingReach = 20;
constexpr float kSightOfDiamondBoat = 200;
constexpr int kSmashDamage = 10000;
constexpr int kLungePercent = 79;
constexpr int kCallOutCount = 4;
/// Between two life bars of a crowd, one over the other.
constexpr float kLifeBarGap = 2;
/// Between a boss's bar and the HUD, so that the bar does not read as a piece of it.
constexpr float kHudGap = 8;
/// How far down onto its figure a boss's bar may go, as a share of the figure's height: further
/// down it would lie across the face.
constexpr float kDeepestOnTheFigure = 0.4f;
/// Of an escort's figure, the upper share, where its head and face are.
constexpr float kHeadShare = 0.5f;

bool isOutside(const Rect& view, float margin, Point point) {
    return point.x < view.left() - margin || point.x > view.right() + margin;
}

}  // namespace

void NpcMgr::updateNpc(float seconds) {
    for (Role* role : m_roles.all()) role->updateAnim(seconds);
    for (Role* pumpkin : m_pumpkins.all()) pumpkin->updateAnim(seconds);
    keepLifeBarsApart();
    m_shown.forget();
}

void NpcMgr::keepLifeBarsApart() {
    struct Shown {
        Role* role;
        Rect box;
        float depth;
    };
    // The combo plate, drawn over the enemies, is one more piece of the HUD to the bars: one
    // under its edge would stick out from it and read as cut.
    std::vector<Rect> hud = hudRects();
    if (m_board) {
        if (const std::optional<Rect> combo = m_board->hero().comboBox()) hud.push_back(*combo);
    }
    std::vector<Shown> shown;
    for (Role* role : m_roles.live()) {
        if (const std::optional<Rect> box = role->lifeBarBox()) {
            shown.push_back({role, *box, mapPosition(*role).y});
        } else {
            role->tuckLifeBar(false);
            role->moveLifeBar({});
        }
    }
    // A fallen role's emptied bar stays where it fell for its moment, and a piece of the HUD or
    // a live role's bar may come over it there, as the combo plate does on a kill: it waits out
    // its moment unseen, rather than stick out from under them as a stray.
    const auto tuckTheFallen = [&](const std::vector<Rect>& placed) {
        for (Role* role : m_roles.all()) {
            if (const std::optional<Rect> fallen = role->fallenLifeBarBox())
                role->tuckLifeBar(intersectsAny(*fallen, hud) || intersectsAny(*fallen, placed));
        }
    };
    if (shown.empty()) {
        tuckTheFallen({});
        return;
    }
    const std::vector<Rect> gods =
        m_board ? inMap(m_board->hero().godFigureBoxes()) : std::vector<Rect>{};
    const Rect view = getVisibleRect();
    const Figures figures = figuresInMap();
    // A minion's bar across a boss's figure would read as the boss's own: it waits there too.
    std::vector<Rect> bosses;
    for (const auto& [role, figure] : figures) {
        if (role->isLive() && isBoss(role->getAnimId())) bosses.push_back(figure);
    }
    // The bosses' first, whose bars the others' give way to; then the nearest first: each bar
    // then needs to clear only those of roles in front of it.
    std::ranges::stable_sort(shown, {}, [](const Shown& one) {
        return std::pair{!isBoss(one.role->getAnimId()), one.depth};
    });
    std::vector<Rect> placed;
    // Round each boss's bar, a bar's height on every side: an escort's bar there, stacked on the
    // boss's, just under it or end to end with it, would make a heap or one broken bar in which
    // none reads as whose it is.
    std::vector<Rect> bossBars;
    for (auto& [role, box, depth] : shown) {
        const bool boss = isBoss(role->getAnimId());
        // A crowd comes in past the window's edge, and there the bars of all its wounded, drawn in
        // to be seen, would climb over each other into a column of bars over the heap. Such a bar
        // shows only where it is free, and else waits out of sight till its role has come in or
        // the bar in its way has gone. A boss's always shows.
        // Nor does the bar of one whose head is not yet far enough in for the bar to stand whole
        // over it: drawn in, it would stand over whoever is in front there, and a wave coming in
        // would line the edge with bars.
        const float home = role->lifeBarHome().x, half = box.size.width / 2;
        const bool waits =
            isCutByTheEdge(*role, figures) &&
            (home - half < view.left() || home + half > view.right() || intersectsAny(box, placed));
        role->tuckLifeBar(waits);
        if (waits) {
            role->moveLifeBar({});
            continue;
        }
        const Point own = box.origin;
        const std::optional<Rect> onOutline =
            boss ? placeBossLifeBar(*role, box, placed, hud, gods, figures) : std::nullopt;
        box = onOutline ? *onOutline : placeLifeBar(box, placed, hud);
        const bool acrossABoss =
            !boss && (intersectsAny(box, bosses) || intersectsAny(box, bossBars));
        role->tuckLifeBar(acrossABoss);
        if (acrossABoss) {
            role->moveLifeBar({});
            continue;
        }
        role->moveLifeBar(box.origin - own);
        placed.push_back(box);
        if (boss) {
            bossBars.push_back(box.grownBy(box.size.height));
        }
    }
    tuckTheFallen(placed);
}

NpcMgr::Figures NpcMgr::figuresInMap() const {
    Figures figures;
    if (!m_board) return figures;
    for (const ShownEnemies::Shown& one : m_shown.all())
        figures.emplace(one.role, inMap({one.box}).front());
    return figures;
}

bool NpcMgr::isCutByTheEdge(const Role& role, const Figures& figures) const {
    if (isBoss(role.getAnimId())) return false;
    const auto found = figures.find(&role);
    if (found == figures.end()) return false;
    const Rect view = getVisibleRect();
    return found->second.left() < view.left() || found->second.right() > view.right();
}

std::optional<Rect> NpcMgr::placeBossLifeBar(const Role& boss, const Rect& box,
                                             const std::vector<Rect>& placed,
                                             const std::vector<Rect>& hud,
                                             const std::vector<Rect>& gods,
                                             const Figures& figures) const {
    const auto shownInMap = [&figures](const Role& role) -> std::optional<Rect> {
        const auto found = figures.find(&role);
        if (found == figures.end()) return std::nullopt;
        return found->second;
    };
    const std::optional<Rect> own = shownInMap(boss);
    if (!own) return std::nullopt;
    // What the bar keeps clear of, over the figure and on it: the other bosses and the seated
    // gods, whose faces it would cross, and whose feet and seats on the figure's top would merge
    // with the bar and the head. Even drawn over its own figure in front of another boss, a bar
    // that lies on the other's figure as well reads as either's.
    std::vector<Rect> clearOf = gods, others, inFront;
    for (const Role* other : m_roles.live()) {
        if (other == &boss || !isBoss(other->getAnimId())) continue;
        const std::optional<Rect> figure = shownInMap(*other);
        if (!figure) continue;
        // Where its box just touches the other's, the bar stands by empty corners of the box.
        const Rect within = figure->grownBy(-kLifeBarGap);
        clearOf.push_back(within);
        others.push_back(within);
        if (other->zOrder() > boss.zOrder()) inFront.push_back(*figure);
    }
    // Best also clear of the escorts' heads along the top, where the bar would lie on their chins
    // and read as one of theirs; failing that, over them as before, rather than let down across
    // the boss's own face.
    std::vector<Rect> heads;
    for (const auto& [role, figure] : figures) {
        if (role == &boss || !role->isLive() || isBoss(role->getAnimId())) continue;
        const float high = figure.size.height * kHeadShare;
        heads.push_back({{figure.left(), figure.top() - high}, {figure.size.width, high}});
    }
    const auto andHeads = [&heads](std::vector<Rect> clearOf) {
        std::ranges::copy(heads, std::back_inserter(clearOf));
        return clearOf;
    };
    std::vector<Rect> hudApart;
    for (const Rect& part : hud) hudApart.push_back(part.grownBy(kHudGap));
    const auto isClear = [&](const Rect& at, const std::vector<Rect>& figures) {
        return !intersectsAny(at, hudApart) && !intersectsAny(at, placed) &&
               !intersectsAny(at, figures);
    };
    const Rect view = getVisibleRect();
    const float air = LifeBar::kAirAtTheEdge;
    // How far the bar may slide each way and still lie over the figure, rim and all, and in the
    // view.
    const float rim = boss.shownLifeBar() ? boss.shownLifeBar()->rimWidth() : 0;
    const float toTheRight = std::min(view.right() - air, own->right() - rim) - box.right();
    const float toTheLeft = box.left() - std::max(view.left() + air, own->left() + rim);
    const float reach = std::max({0.0f, toTheRight, toTheLeft});
    const float step = box.size.width / 4, stepDown = box.size.height + 2 * kLifeBarGap;
    // Along the top edge first, nearest the middle first and out to the figure's very ends, then
    // let down onto the figure's top a bar at a time, down to this depth.
    const auto placesAt = [&](float down) {
        std::vector<Rect> places;
        for (float aside = 0; aside <= reach;
             aside = aside < reach ? std::min(aside + step, reach) : reach + step) {
            for (const float side : {1.0f, -1.0f}) {
                const float room = side > 0 ? toTheRight : toTheLeft;
                const Rect at = box.movedBy({side * std::min(aside, room), -down});
                const bool over = at.left() >= std::max(view.left() + air, own->left()) &&
                                  at.right() <= std::min(view.right() - air, own->right());
                if (over) places.push_back(at);
                if (aside == 0) break;
            }
        }
        return places;
    };
    const auto along = [&](const std::vector<Rect>& above, const std::vector<Rect>& onTheFigure,
                           float deepest) -> std::optional<Rect> {
        for (float down = 0; down <= deepest; down += stepDown) {
            for (const Rect& at : placesAt(down)) {
                if (isClear(at, down == 0 ? above : onTheFigure)) return at;
            }
        }
        return std::nullopt;
    };
    // Where every place along the top meets the escorts' heads, the one that covers the least of
    // them, the nearest the middle of those.
    const auto leastOnTheHeads = [&]() -> std::optional<Rect> {
        const auto onTheHeads = [&heads](const Rect& at) {
            float covered = 0;
            for (const Rect& head : heads) {
                const Rect common = at.overlap(head);
                covered += std::max(0.0f, common.size.width) * std::max(0.0f, common.size.height);
            }
            return covered;
        };
        std::optional<Rect> least;
        for (const Rect& at : placesAt(0)) {
            if (isClear(at, clearOf) && (!least || onTheHeads(at) < onTheHeads(*least))) least = at;
        }
        return least;
    };
    // Beside the figure, at the height of its top down to the deepest, where the bar stands
    // plainly nearer its own figure than any other boss's.
    const auto gap = [](const Rect& one, const Rect& other) {
        const Rect common = one.overlap(other);
        return std::max({0.0f, -common.size.width, -common.size.height});
    };
    const auto beside = [&](float deepest) -> std::optional<Rect> {
        for (float down = 0; down <= deepest; down += stepDown) {
            for (const float x :
                 {own->right() + kLifeBarGap, own->left() - kLifeBarGap - box.size.width}) {
                const Rect at{{x, box.bottom() - down}, box.size};
                if (at.left() < view.left() + air || at.right() > view.right() - air) continue;
                const bool plain = std::ranges::all_of(others, [&](const Rect& other) {
                    return gap(at, other) >= gap(at, *own) + box.size.height;
                });
                if (plain && isClear(at, clearOf)) return at;
            }
        }
        return std::nullopt;
    };
    const float deepest = own->size.height * kDeepestOnTheFigure;
    if (std::optional<Rect> at = along(andHeads(clearOf), clearOf, 0)) return at;
    if (std::optional<Rect> at = leastOnTheHeads()) return at;
    if (std::optional<Rect> at = along(clearOf, clearOf, deepest)) return at;
    // A god whose figure fills the top down to the face: the bar lies just under the top, on
    // the figure, which it is drawn over, rather than over his face.
    if (std::optional<Rect> at = along(clearOf, others, stepDown)) return at;
    if (std::optional<Rect> at = beside(deepest)) return at;
    // Another boss over all of the top: further down its own figure, below the other's, where
    // only its own is round it.
    if (std::optional<Rect> at = along(clearOf, clearOf, box.bottom() - own->bottom())) return at;
    return along(clearOf, inFront, stepDown);
}

Rect NpcMgr::placeLifeBar(Rect box, const std::vector<Rect>& placed,
                          const std::vector<Rect>& hud) const {
    const auto firstOver = [](const Rect& bar,
                              const std::vector<Rect>& others) -> std::optional<Rect> {
        const auto found = std::ranges::find_if(
            others, [&bar](const Rect& other) { return other.intersects(bar); });
        if (found == others.end()) return std::nullopt;
        return *found;
    };
    // Up over the bars in front, where it still stands over its own role's head.
    Rect up = box;
    for (size_t pass = 0; pass <= placed.size(); ++pass) {
        const std::optional<Rect> covered = firstOver(up, placed);
        if (!covered) break;
        up.origin.y = covered->top() + kLifeBarGap;
    }
    const bool ownClearOfHud = !firstOver(box, hud);
    if (!firstOver(up, hud)) {
        if (up.top() <= getVisibleRect().top()) return up;
        // Lifted out of sight, a bar would be lost; over another, it is at least half seen.
        if (ownClearOfHud) return box;
    }
    // Under the HUD it would be lost as well, and would cloud the figures there: it goes down
    // instead, below the HUD and the bars in front.
    for (size_t pass = 0; pass <= placed.size() + hud.size(); ++pass) {
        std::optional<Rect> covered = firstOver(box, hud);
        if (!covered) covered = firstOver(box, placed);
        if (!covered) break;
        box.origin.y = covered->bottom() - kLifeBarGap - box.size.height;
    }
    return box;
}

void NpcMgr::checkNpc() {
    if (++m_checkCount % kRestEvery == 0) return;
    const GameTypeRow& rules = gameTypes::rowOf(getGameType());
    bool treasureReached = false;
    if (rules.atTheLine != AtTheLine::Nothing) {
        const bool steals = rules.atTheLine == AtTheLine::Steals;
        treasureReached =
            checkStealLine(m_roles, steals ? &Role::handleSteal : &Role::handleKillType);
    }
    if (rules.escapes != Escapes::Nobody) checkEscapes();
    if (rules.checksDiamondBoat) checkDiamondBoat();
    if (rules.carriesCargo) checkPumpkins();
    m_shown.forget();
    if (treasureReached) m_board->hero().addZarnWord(firstPlusRandomBelow(1, kCallOutCount));
}

bool NpcMgr::checkStealLine(const RoleList& roles, void (Role::*atLine)()) {
    bool reached = false;
    for (Role* role : roles.live()) {
        if (!role->isGoForward() || role->position().x <= m_board->stealLine()) continue;
        (role->*atLine)();
        reached = true;
    }
    return reached;
}

void NpcMgr::checkEscapes() {
    const float edge = getVisibleRect().left() - kEscapeMargin;
    const bool everyoneFlees = gameTypes::rowOf(getGameType()).escapes == Escapes::Everyone;
    // The dead do not get away, though an exploded bomber drifts on until its blast.
    for (Role* role : m_roles.live()) {
        if (!(everyoneFlees || role->isGoBack()) || mapPosition(*role).x > edge) continue;
        records().addRoundVorgleEscaped();
        dismiss(*role);
    }
}

void NpcMgr::checkDiamondBoat() {
    const Point boat = m_board->harbor().getDiaBoatPosition();
    for (Role* role : m_roles.live()) {
        const Point at = role->position();
        if (isOutside(getVisibleRect(), kDiamondBoatMargin, at)) {
            dismiss(*role);
        } else if (isWithin(at, boat, kBoardingReach)) {
            m_board->harbor().showDiaBoatEffect(true);
            m_board->stealAllTreasure();
            return;
        } else if (!role->isAttackDia() && std::abs(at.x - boat.x) <= kSightOfDiamondBoat) {
            role->handleForAttackDia(boat);
        }
    }
}

void NpcMgr::checkPumpkins() {
    for (Role* role : m_roles.live()) {
        if (isOutside(getVisibleRect(), kPumpkinMargin, role->position())) dismiss(*role);
    }
    checkStealLine(m_pumpkins, &Role::handleKillType);
    for (const Role* role : m_roles.live()) {
        if (role->isInFreeze()) continue;
        for (Role* pumpkin : m_pumpkins.live()) {
            const Point at = pumpkin->position();
            if (role->collWithRectCenter(at)) pumpkin->getHurt(at, kSmashDamage);
        }
    }
}

void NpcMgr::triggerBossNpc(bool on) {
    for (Role* boss : m_bosses.all()) boss->setTriggered(on);
}

// A pumpkin that went on under a pause would be delivered while nothing counts.
void NpcMgr::pauseAllNpc() {
    for (Role* role : m_roles.live()) role->freezeAllAnim();
    for (Role* pumpkin : m_pumpkins.all()) pumpkin->freezeAllAnim();
    m_shown.forget();
}

// One still in ice is let go by its own thaw.
void NpcMgr::resumeAllNpc() {
    for (RoleList* list : {&m_roles, &m_pumpkins}) {
        for (Role* role : list->all()) {
            if (!role->isLive() || !role->isInFreeze()) role->unfreezeAllAnim();
        }
    }
    m_shown.forget();
}

void NpcMgr::pushForwardNpc() {
    if (!gameTypes::rowOf(getGameType()).lunges) return;
    playEffect(sounds::kGrunt.any());
    for (Role* role : m_roles.live()) {
        const bool canLunge = role->isGoForward() && lungesWithTheCrew(role->getAnimId());
        if (chance(kLungePercent) && canLunge) role->handlePushEffect();
    }
    m_shown.forget();
}
