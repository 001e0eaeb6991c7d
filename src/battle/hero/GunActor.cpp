#include "battle/hero/GunActor.h"

#include <utility>

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/dialogs/BattleResult.h"
#include "battle/gods/GodAttacks.h"
#include "battle/gods/HelpGods.h"
#include "battle/hero/Blasts.h"
#include "battle/hero/Bombs.h"
#include "battle/hero/BonusBoxes.h"
#include "battle/hero/Charges.h"
#include "battle/hero/ComboShow.h"
#include "battle/hero/Fires.h"
#include "battle/hero/Gun.h"
#include "battle/hero/HelpItems.h"
#include "battle/hero/KillEffects.h"
#include "battle/hero/Notices.h"
#include "battle/hero/Scenery.h"
#include "battle/hero/Shots.h"
#include "battle/hero/SightBead.h"
#include "battle/hero/TalkScene.h"
#include "battle/hero/WaveBanners.h"
#include "battle/hero/Weather.h"
#include "battle/hud/PanelWidget.h"
#include "battle/lessons/Lessons.h"
#include "core/Shapes.h"
#include "enemies/Chance.h"

using namespace engine;

namespace {

constexpr Point kFirstAim{300, 250};

constexpr int kRainyStartPercent = 20;

/// Where the combo plate goes first: clear of the HUD's gold counter, also in a narrow window. Then
/// along the sky, then lower in it, under the HUD's bars, where the balances fill the row between
/// them in a narrow window; and at last just below the gods' seats, over the far water, which the
/// enemies come in by.
std::vector<Point> comboSpots(const Rect& view) {
    constexpr float kMargin = 100;
    constexpr float kStep = 20;
    const Point first{std::max(250.0f, view.left() + 200), 450};
    std::vector<Point> spots{first};
    for (const float y : {first.y, 420.0f, 310.0f}) {
        for (float x = view.left() + kMargin; x <= view.right() - kMargin; x += kStep) {
            spots.push_back({x, y});
        }
    }
    return spots;
}

}  // namespace

template <class Part, class... Neighbours>
Part* GunActor::addPart(Neighbours&... neighbours) {
    Part* part = m_partsNode->addChild(make<Part>(m_board, neighbours...));
    m_parts.push_back(part);
    return part;
}

GunActor::GunActor(GameBoard& board)
    : m_board(board),
      m_partsNode(addChild(make<Node>())),
      m_sightBead(put(*this, make<SightBead>(), kFirstAim, heroZ::kCrosshair)),
      m_comboShow(
          put(*this, make<ComboShow>(), comboSpots(board.visibleRect()).front(), heroZ::kCombo)),
      m_dialogs(addPart<BattleDialogs>()),
      m_lessons(addPart<Lessons>()),
      m_result(addPart<BattleResult>()),
      m_weather(addPart<Weather>()),
      m_blasts(addPart<Blasts>()),
      m_fires(addPart<Fires>()),
      m_charges(addPart<Charges>(*m_blasts, *m_weather)),
      m_killEffects(addPart<KillEffects>()),
      m_notices(addPart<Notices>(*m_killEffects)),
      m_scenery(addPart<Scenery>()),
      m_boxes(addPart<BonusBoxes>(*m_dialogs, static_cast<const HeldWeapon&>(*this))),
      m_shots(addPart<Shots>(*m_sightBead, *m_blasts, *m_boxes, std::as_const(*m_lessons))),
      m_gun(addPart<Gun>(*m_shots, *m_dialogs)),
      m_bombs(addPart<Bombs>(*m_gun, *m_sightBead, *m_blasts, *m_fires, *m_charges, *m_dialogs)),
      m_helpItems(addPart<HelpItems>(*m_notices, *m_weather, *m_blasts, *m_fires, *m_charges,
                                     *m_dialogs, *m_killEffects)),
      m_talk(addPart<TalkScene>(*m_gun, *m_weather)),
      m_godAttacks(addPart<GodAttacks>(*m_killEffects, *m_fires, *m_bombs)),
      m_gods(addPart<HelpGods>(*m_godAttacks)) {
    setContentSize(kMapSize);
    m_killEffects->setTurtle([this] { return m_helpItems->turtleInk(); });
    m_killEffects->setCrosshair([this] {
        return m_sightBead->isVisible() ? std::optional(shownBox(*m_sightBead)) : std::nullopt;
    });
    m_comboShow->keepClearOf([this] { return comboSpots(m_board.visibleRect()); },
                             [this] { return comboKeepsClearOf(); });
}

// The course of a battle

void GunActor::showLessonByGateNum() {
    m_lessons->showLessonByGateNum();
}

void GunActor::startWithDefaultWeapon() {
    m_gun->startWithDefaultWeapon();
    m_scenery->start();
    if (chance(kRainyStartPercent)) m_weather->startDropRain();
    m_gods->addHelpSprite();
}

void GunActor::updateAnim(float seconds) {
    m_gods->updateHelp(seconds);
}

void GunActor::clearAll() {
    for (BattlePart* part : m_parts) part->clear();
    removeChildrenExcept(*this, {m_partsNode, m_sightBead, m_comboShow});
    m_sightBead->stopAllActions();
    m_sightBead->setPosition(kFirstAim);
    m_sightBead->setVisible(true);
}

void GunActor::showSights(bool shown) {
    m_sightBead->setVisible(shown);
}

void GunActor::standGunAside(bool aside) {
    m_gun->standAside(aside);
}

// Aiming

void GunActor::moveSightBeadPostion(Point delta) {
    setSightBeadPostion(getSightBeadPostion() + delta);
}

void GunActor::setSightBeadPostion(Point point) {
    if (m_gun->isReloading() || isInTalking()) return;
    const Rect& view = m_board.visibleRect();
    m_sightBead->setPosition({std::clamp(point.x, view.left(), view.right()),
                              std::clamp(point.y, view.bottom(), view.top())});
    m_gun->changeWeaponShowStatus(getSightBeadPostion());
}

Point GunActor::getSightBeadPostion() const {
    return m_sightBead->position();
}

void GunActor::runOnSightBead(Action action) {
    m_sightBead->run(std::move(action));
}

// Weapons

void GunActor::userFingerPress() {
    if (!m_board.isGamePaused()) m_gun->press();
}

void GunActor::userFingerRelease() {
    m_gun->release();
}

void GunActor::changeCurrWeapon(WeaponType type, WeaponId id) {
    if (id == weapon::kNone || m_bombs->isInHand()) return;
    switch (type) {
        case WeaponType::Bomb: return m_bombs->choose(id);
        case WeaponType::Help: return m_helpItems->choose(id);
        default: return m_gun->choose(type, id);
    }
}

void GunActor::chooseFirearm(WeaponType type, WeaponId id) {
    m_gun->choose(type, id);
}

void GunActor::endAssistWeapon() {
    m_gun->endAssistWeapon();
}

WeaponId GunActor::getCurrWeapon() const {
    return m_gun->weaponId();
}

WeaponType GunActor::getCurrWeaponType() const {
    return m_gun->weaponType();
}

void GunActor::clearFireFlags() {
    m_gun->clearFireFlags();
}

void GunActor::fireForLesson(bool keepHeld) {
    m_gun->fireForLesson(keepHeld);
}

void GunActor::finishWeaponChange() {
    m_gun->finishChange();
}

void GunActor::fireAtNull(Point point) {
    m_scenery->shootCrow(point);
    m_boxes->checkWithBonus(point);
    m_shots->splashMiss(point);
}

// Boxes, kills and combos

void GunActor::addFloatBox(BonusType type, WeaponId gun, bool limited) {
    m_boxes->drop(type, gun, limited);
}

void GunActor::addFloatBoxAt(BonusType type, WeaponId gun, Point point) {
    m_boxes->addFloatBox(type, gun, point);
}

void GunActor::checkWithBonus(const Rect& blast, int damage) {
    m_boxes->checkWithBonus(blast, damage);
}

void GunActor::addHeadExplode(Point point) {
    m_killEffects->addHeadExplode(point);
}

void GunActor::addBodyExplode(Point point) {
    m_killEffects->addBodyExplode(point);
}

void GunActor::addScreenBlood(Point point) {
    m_killEffects->addScreenBlood(point);
}

void GunActor::addBlowHeadEffect(Point point) {
    m_killEffects->addBlowHeadEffect(point);
}

void GunActor::addMultiKillEffect(int kills, Point point) {
    m_killEffects->addMultiKillEffect(kills, point);
}

void GunActor::addDoubleHit(int kills) {
    m_notices->addDoubleHit(kills);
}

void GunActor::addHeadKilled() {
    m_notices->addHeadKilled();
}

void GunActor::addCombo(Point point) {
    placeCombo();
    if (m_comboShow->addCombo()) m_killEffects->triggerComboAttack(point);
}

void GunActor::placeCombo() {
    // A plate that shows stays where it is: nothing to measure for every hit of a combo.
    if (m_comboShow->isVisible()) return;
    m_comboShow->placeClearOf(comboSpots(m_board.visibleRect()), comboKeepsClearOf());
}

void GunActor::clearComboFor(const std::vector<Rect>& bosses) {
    if (!m_comboShow->isVisible()) return;
    const Rect plate = m_comboShow->worldBox();
    if (!intersectsAny(plate, bosses)) return;
    m_comboShow->placeClearOf(comboSpots(m_board.visibleRect()), comboKeepsClearOf());
}

std::optional<Rect> GunActor::comboBox() const {
    if (!m_comboShow->isVisible()) return std::nullopt;
    const Node& map = m_board.mapNode();
    return boundsOf(m_comboShow->worldBox().corners(),
                    [&map](Point world) { return map.toLocal(world); });
}

std::vector<Rect> GunActor::godFigureBoxes() const {
    return m_gods->figureBoxes();
}

ComboShow::Taken GunActor::comboKeepsClearOf() const {
    // The gods and the HUD, which sit in the sky where the plate does, and the bosses, always:
    // where the fight crowds every other spot, the plate stands over a minion rather than on the
    // HUD's figures or a boss's crown.
    ComboShow::Taken clearOf{.firmly = m_gods->figureBoxes(), .rather = {}};
    std::ranges::copy(m_board.panel().hud().partBoxes(), std::back_inserter(clearOf.firmly));
    std::ranges::copy(enemies().bossBoxes(), std::back_inserter(clearOf.firmly));
    std::vector<Rect>& taken = clearOf.rather;
    std::ranges::copy(m_killEffects->bannerBoxes(), std::back_inserter(taken));
    if (const std::optional<Rect> treasure = m_board.harbor().treasureBox()) {
        taken.push_back(*treasure);
    }
    // The enemies too, which come in at the edges of the view where the plate sits, and the turtle.
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) taken.push_back(box);
    if (const std::optional<Rect> turtle = m_helpItems->turtleBox()) taken.push_back(*turtle);
    // And the words that settle in the middle: the helpers' notice, a wave's banner.
    std::ranges::copy(middleWordsBoxes(*this), std::back_inserter(taken));
    // And a notice's card at the right, from when it slides in.
    if (const std::optional<Rect> card = m_notices->cardBox()) taken.push_back(*card);
    return clearOf;
}

void GunActor::clearCombo() {
    m_comboShow->clearCombo();
}

// Words

// The banners share the crosshair's depth and come after it: it is drawn after them again, so that
// the player's aim keeps all four arms over their words and cloth.
void GunActor::showReadyInfo() {
    showReadyBanners(*this, bannersMakeWay());
    m_sightBead->bringToFront();
}

void GunActor::showFirstWaveInfo() {
    showWaveBanner(*this, "firstwave", bannersMakeWay());
    m_sightBead->bringToFront();
}

void GunActor::showLastWaveInfo() {
    showWaveBanner(*this, "finalwave", bannersMakeWay());
    m_sightBead->bringToFront();
}

std::function<void(const Rect&)> GunActor::bannersMakeWay() {
    return [this](const Rect& settled) { m_killEffects->makeWayFor(settled); };
}

void GunActor::setTalkTips(const std::vector<int>& tips) {
    m_talk->setTalkTips(tips);
}

void GunActor::setTalkEnabled(bool enabled) {
    m_talk->setTalkEnabled(enabled);
}

bool GunActor::isInTalking() const {
    return m_talk->isInTalking();
}

bool GunActor::isTalkPendingOrTalking() const {
    return m_talk->isPendingOrTalking();
}

std::vector<Rect> GunActor::talkBarBoxes() const {
    return m_talk->barBoxes();
}

void GunActor::speedUpTalking() {
    m_talk->speedUpTalking();
}

void GunActor::addZarnWord(int word) {
    m_notices->addZarnWord(word);
}

void GunActor::clearNotice() {
    m_notices->clear();
}

// Weather and scenery

void GunActor::fogBoard() {
    m_weather->fogBoard();
}

void GunActor::removeFogBoard() {
    m_weather->removeFogBoard();
}

void GunActor::startDropRain() {
    m_weather->startDropRain();
}

void GunActor::lightBoard(int flashes) {
    m_weather->lightBoard(flashes);
}

void GunActor::addsceneBoat() {
    m_scenery->addsceneBoat();
}

// The result and the dialogs

void GunActor::startCheckResult() {
    m_result->startCheckResult();
}

void GunActor::showLostAllTreasureInfo() {
    m_result->showLostAllTreasureInfo();
}

void GunActor::showBlowupAllTreasure() {
    m_result->showBlowupAllTreasure();
}

void GunActor::showPauseDialog() {
    m_dialogs->showPauseDialog();
}

void GunActor::openShopDialog() {
    m_dialogs->openShopDialog();
}

// The gods

void GunActor::strikeAsGod(GodKind god, Point from) {
    m_godAttacks->strike(god, from);
}
