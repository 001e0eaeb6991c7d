/*
 * Runs a leaping enemy as a ring of callbacks: surface plays the show picture, onAnimShowFinished
 * makes the body leap, onBodyFinished plays the hide picture, and onAnimHideFinished moves the
 * role on and surfaces again. Show, body and hide take turns being visible, and that visibility
 * also decides whether a shot can hit. addWave must come before startLeaping, since surfacing
 * plays the ripple.
 */
#include "enemies/kinds/BasLeapingRole.h"

#include "core/Resources.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kLeapHeight = 100;
constexpr float kSkip = 10;
/// The ripple that every leaper surfaces in, drawn once for them all.
constexpr char kWave[] = "npc13_wave";

}  // namespace

BasLeapingRole::BasLeapingRole(BattleField& field, float deathRoll)
    : BasMultiAnimRole(
          field, {.enrages = false,
                  .fire = RoleTraits::Fire::Smoulders,
                  .sinking = {.depth = 1.2f, .seconds = 0.6f, .splash = Sinking::Splash::Ripple}}),
      m_deathRoll(deathRoll) {}

// The cycle

void BasLeapingRole::addWave(Point at) {
    m_spray = addChild(animSprite(kWave), -1);
    m_spray->setPosition(at);
    m_spray->setAnimFinishCB({this, [](BasAnimSprite* wave) { wave->setVisible(false); }});
}

void BasLeapingRole::playWave(int loops) {
    m_spray->setVisible(true);
    m_spray->playInLoop(loops);
}

BasAnimSprite* BasLeapingRole::addPhase(const std::string& animation,
                                        void (BasLeapingRole::*next)()) {
    BasAnimSprite* phase = addChild(animSprite(animation));
    phase->setRestoreFirstFrame(true);
    phase->setAnimFinishCB({this, next});
    phase->setVisible(false);
    return phase;
}

void BasLeapingRole::startLeaping(const Pictures& pictures) {
    // Clears the old phases first, so that a restart in other pictures does not leave two cycles
    // running.
    stopLeaping();
    removePart(m_body);
    m_body = addPart(look(pictures.body), {});
    m_body->setVisible(false);
    m_show = addPhase(look(pictures.show), &BasLeapingRole::onAnimShowFinished);
    // With a lift of 0.6, a picture 100 high is drawn 60 up. The leap starts from this same place.
    m_show->setPosition(m_show->contentSize().at(0, pictures.showLift));
    m_hide = addPhase(look(pictures.hide), &BasLeapingRole::onAnimHideFinished);
    surface(2);
}

void BasLeapingRole::startForStand() {
    BasMultiAnimRole::startForStand();
    // The cycle opens under water; a page that showed it would be mostly froth and ripples.
    const Point aboveWater = m_show->position();
    stopLeaping();
    m_body->setPosition(aboveWater);
    m_body->setVisible(true);
    playWave(kForever);
}

// Each pending step hangs on one of these three sprites: the picture ends and the pause on the
// phases, the leap on the body. Clearing them all means that no callback can carry the cycle on.
void BasLeapingRole::stopLeaping() {
    removePart(m_show);
    removePart(m_hide);
    if (m_body) m_body->stopAllActions();
}

void BasLeapingRole::surface(int waveLoops) {
    m_show->setVisible(true);
    m_show->playInLoop(1);
    playWave(waveLoops);
}

void BasLeapingRole::onAnimShowFinished() {
    m_show->setVisible(false);
    m_body->setVisible(true);
    // The last leap left it turned by 80 degrees.
    m_body->setRotation(0);
    m_body->setPosition(m_show->position());
    // Up and down take 0.45 seconds and the turn 0.5, so the longer turn decides when
    // onBodyFinished comes. By then the body is back at the height it left.
    m_body->run(sequence(
        together(sequence(moveBy(0.25f, {0, kLeapHeight}), moveBy(0.2f, {0, -kLeapHeight})),
                 rotateBy(0.5f, 80)),
        call([this] { onBodyFinished(); })));
}

void BasLeapingRole::onBodyFinished() {
    m_body->setVisible(false);
    m_hide->setVisible(true);
    m_hide->setPosition(m_body->position());
    m_hide->playInLoop(1);
    playWave(2);
}

void BasLeapingRole::onAnimHideFinished() {
    m_hide->setVisible(false);
    m_hide->run(sequence(delay(0.3f), call([this] {
                             // With a heading of 1 the role skips 10 to the right. A figure that
                             // is only on display surfaces again on the spot.
                             if (!m_displayOnly) setPositionX(position().x + heading() * kSkip);
                             surface(1);
                         })));
}

// Hits

bool BasLeapingRole::getHurt(Point shot, int damage) {
    // The body is hidden except in the leap, so shots at the surfacing or diving pictures pass
    // through.
    if (!isVisible() || !m_body->isVisible() || !touches(m_body, {shot, {}})) return false;
    m_hitPoint = shot;
    hurtBody(damage);
    creditKillIfDead();
    return true;
}

bool BasLeapingRole::getBombHurt(const Rect& blast, int damage) {
    // Visibility is not asked here, so a blast also reaches the hidden body, at the place where it
    // was last set.
    if (!touches(m_body, blast)) return false;
    const Point center = boxOf(*m_body).center();
    hurtByBomb(damage);
    reelFromBomb(blast, center);
    return true;
}

void BasLeapingRole::setFreeze(const Rect& area, float seconds) {
    BasMultiAnimRole::setFreeze(area, seconds);
    // The base may refuse the ice, and then the cycle goes on untouched. Once frozen, the phase
    // pictures are hidden; they may be null after stopLeaping.
    if (!isInFreeze()) return;
    for (BasAnimSprite* phase : {m_show, m_hide}) {
        if (phase) phase->setVisible(false);
    }
}

void BasLeapingRole::dieForHp() {
    // Comes first, so that a leap under way cannot move the dying body or call the next phase.
    stopLeaping();
    m_body->end();
    m_body->run(together(rotateBy(0.1f, heading() * m_deathRoll), tintTo(0.15f, {20, 20, 20})));
    m_deaths.keelOver(delay(0.1f));
}

void BasLeapingRole::dieForBomb() {
    m_body->setColor(color::kBlack);
    dieForHp();
}
