/*
 * Kills a role at once, draws it to the evil god over a time set by the distance, and then pays
 * and ends it. The taken flag stays set, so that the treasure eaters' own ending leaves the role
 * to pay().
 */
#include "enemies/parts/EvilPull.h"

#include <algorithm>

#include "data/HelpSpriteInfo.h"
#include "enemies/BasRoleAttr.h"
#include "enemies/BattleField.h"
#include "enemies/Chance.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// From this level the evil god pays a diamond for each enemy, below it gold.
constexpr int kEvilDiamondLevel = 16;
constexpr int kEvilGold = 100;
constexpr float kSecondsPerUnit = 0.008f;
constexpr float kLongestPull = 1.5f;

}  // namespace

void EvilPull::pull(Point evilGod) {
    m_numbers.setDead();
    m_taken = true;
    m_life.onKilled();
    m_motion.stopTravelling();
    if (chance(49)) m_life.playUmmm();

    // At 100 units the pull lasts 0.8 seconds; from 187.5 units on it is held at 1.5.
    const float seconds =
        std::min(kSecondsPerUnit * distance(m_role.position(), evilGod), kLongestPull);
    m_role.run(
        sequence(together(moveTo(seconds, evilGod), scaleTo(seconds, 0.5f), skewTo(seconds, 40, 0)),
                 call([this] { pay(); })));
}

void EvilPull::pay() {
    if (HelpSpriteInfo::getInstance()->getSpriteLevel(GodKind::Evil) >= kEvilDiamondLevel) {
        m_field.addEvilDiamod(1);
    } else {
        m_field.addGoldStarFromWorldPos(m_role.toWorld({}));
        m_field.addGameRecordRoundGold(kEvilGold);
    }
    // Comes last, because the gold star above still needs the role's place.
    m_life.onDieFinished();
}
