/*
 * Settles a box's contents once, in the constructor, and then only wears its health down: both
 * getHurt methods test the picture's box and pass the damage to takeDamage. The scene holds the
 * pictures and the box keeps weak handles, so the animation must be placed before a hit or
 * breakOpen, which uses its parent. At zero health the owner has to call breakOpen, since
 * takeDamage does not.
 */
#include "battle/hero/BonusBox.h"

#include "battle/BattleMap.h"
#include "battle/NpcMgr.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "shop/ShopPage.h"

using namespace engine;

namespace {

constexpr int kMostLentBullets = 100;
constexpr int kBulletsForWeaponBox = 5;
constexpr int kBulletsForOtherBoxes = 4;
/// A box's bar is framed as the box is banded, the iron box's in its gold straps and the crate's
/// in its light wood, so that it reads as the box's and not as an enemy's near it.
constexpr Color kStrapGold{242, 193, 78};
constexpr Color kLightWood{232, 182, 130};

}  // namespace

BonusBox::BonusBox(BonusType type, WeaponId gun) : m_type(type), m_gun(gun) {
    // Settled first, because the lines below go by the final type. Random never becomes a weapon
    // box.
    if (type == BonusType::Random) {
        m_type = randomBelow(2) == 0 ? BonusType::Treasure : BonusType::Bullets;
    }
    if (holdsWeapon()) packWeapon();
    if (m_type == BonusType::Treasure) m_capacity = firstPlusRandomBelow(10, 40);

    // Without a record the health stays 1. The floor of 1 also keeps takeDamage from dividing by
    // zero.
    if (const NpcData* record = enemies().getNpcDataByName(holdsWeapon() ? "box1" : "box2")) {
        m_hp = m_maxHp = std::max(record->life, 1);
    }
    m_animation = animSprite(holdsWeapon() ? "floatbox1" : "floatbox2");
    m_animation->setRestoreFirstFrame(false);
    m_animation->playInLoop(1);
}

void BonusBox::packWeapon() {
    // A gun named by the caller wins, then the shop's suggestion, then a random one.
    if (m_gun == weapon::kNone) m_gun = ShopPage::getSuggestShootWeapon();
    if (m_gun == weapon::kNone) m_gun = weapon::kGuns.ids()[randomBelow(weapon::kGuns.size())];
    if (const WeaponDef* def = arsenal().getWeaponById(WeaponType::Gun, m_gun)) {
        // Half a magazine, up to the limit: 60 gives 30, and 300 gives 100 rather than 150.
        m_capacity = std::min(def->magavalue / 2, kMostLentBullets);
    }
}

bool BonusBox::getHurt(Point bullet) {
    if (!m_animation->boundingBox().contains(bullet)) return false;
    const int bullets = holdsWeapon() ? kBulletsForWeaponBox : kBulletsForOtherBoxes;
    // Rounded up so that the count holds: 101 health over 5 bullets takes 21 a hit, and the fifth
    // empties the box, where 20 would leave 1.
    takeDamage((m_maxHp + bullets - 1) / bullets);
    return true;
}

bool BonusBox::getHurt(const Rect& blast, int damage) {
    if (!m_animation->boundingBox().intersects(blast)) return false;
    takeDamage(damage);
    return true;
}

void BonusBox::takeDamage(int damage) {
    m_hp = std::max(m_hp - damage, 0);
    playThrottled(holdsWeapon() ? sounds::kMetalHit.any() : SoundId::WoodHit);
    // The bar is made at the first hit, so an untouched box shows none.
    if (!m_lifeBar) {
        const Rect box = m_animation->boundingBox();
        m_lifeBar = put(*enemies().getBoardBgNode(), make<LifeBar>(), {box.center().x, box.top()},
                        mapZ::kRoles);
        m_lifeBar->setTint(holdsWeapon() ? kStrapGold : kLightWood);
    }
    m_lifeBar->show(m_hp * 100 / m_maxHp, Motion::kEndless);
}

void BonusBox::breakOpen() {
    // Place and parent are read while the animation still exists, as the splinters take over both.
    const Point at = m_animation->position();
    put(*m_animation->parent(),
        Sprite::fromFrame(holdsWeapon() ? "floatbox1_broken.png" : "floatbox2_broken.png"), at,
        depthAt(at))
        ->run(sequence(fadeOut(0.2f), removeSelf()));
    discard(m_animation);
    discard(m_lifeBar);
}
