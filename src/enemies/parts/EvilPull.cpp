#include "enemies/parts/EvilPull.h"

#include <algorithm>

#include "data/HelpSpriteInfo.h"
#include "enemies/BasMultiAnimRole.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

/// From this level the evil god pays a diamond for each enemy, below it gold.
constexpr int kEvilDiamondLevel = 16;
constexpr int kEvilGold = 100;
constexpr float kSecondsPerUnit = 0.008f;
constexpr float kLongestPull = 1.5f;

}  // namespace

void EvilPull::pull(Point evilGod) {
    BasMultiAnimRole& role = m_role;
    role.setDead();
    m_taken = true;
    role.onKilled();
    role.m_moveController.setRunning(false);
    if (chance(49)) role.playUmmm();

    const float seconds =
        std::min(kSecondsPerUnit * distance(role.position(), evilGod), kLongestPull);
    role.run(
        sequence(together(moveTo(seconds, evilGod), scaleTo(seconds, 0.5f), skewTo(seconds, 40, 0)),
                 call([this] { pay(); })));
}

void EvilPull::pay() {
    BattleField& field = m_role.m_field;
    if (HelpSpriteInfo::getInstance()->getSpriteLevel(GodKind::Evil) >= kEvilDiamondLevel) {
        field.addEvilDiamod(1);
    } else {
        field.addGoldStarFromWorldPos(m_role.toWorld({}));
        field.addGameRecordRoundGold(kEvilGold);
    }
    m_role.onDieFinished();
}
