#include "frontend/map/GateButton.h"

#include "core/Resources.h"
#include "data/GameTypeTable.h"
#include "data/GateMgr.h"
#include "dialogs/Digits.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kStarPulses = 33;
/// A gate not yet reached is greyed a little, so that the way ahead reads at a glance.
constexpr Color kLockedTint{185, 185, 200};

/// Null for the plain kind of battle.
const char* signOf(const GateInfo& gate) {
    if (gate.boss) return "bosssign.png";
    return gameTypes::rowOf(gate.type).mapSign;
}

}  // namespace

GateButton::GateButton(const GateInfo& gate, bool unlocked, float numberScale)
    : m_number(gate.id), m_unlocked(unlocked) {
    setButtonInfo(Sprite::fromFrame("gatebase.png"));
    if (!unlocked) face()->setColor(kLockedTint);
    m_flag = face()->addChild(animSprite("redflag"));
    m_flag->setAnchorPoint(anchor::kBottomRight);
    m_flag->setPosition({20, 15});
    m_flag->setVisible(unlocked);
    m_digits = addChild(twoDigitPicture("gatenum", m_number), Place().at(0.6f, 0.08f));
    m_digits->setScale(numberScale);
    // The sign's post stands on the button, behind the number, and is as long as the number
    // reaches above the button, so that the board on it clears the number and stays low, clear
    // of the stars of the gate above. A number drawn larger reaches over the board's rim from in
    // front.
    if (const char* sign = signOf(gate)) {
        addChild(picture(sign), Place().horizontal(0.5f).above(this, gate.boss ? 2 : 0), -1);
    }
    showStars();
}

void GateButton::setUnlocked() {
    m_unlocked = true;
    face()->setColor(color::kWhite);
}

void GateButton::showGateIndicator() {
    if (m_indicator) return;
    m_flag->setVisible(false);
    m_indicator = addChild(loopingSprite("gateindicator"));
    m_indicator->setPosition(buttonSize().at(1, 1) + Point{20, 50});
}

void GateButton::delGateIndicator() {
    removeChild(m_indicator);
    m_digits->setVisible(true);
    m_flag->setVisible(m_unlocked);
}

void GateButton::enableFlag(bool on) {
    on ? m_flag->playInLoop(kForever) : m_flag->end();
}

void GateButton::putStarsOn(Node* layer) {
    m_starLayer = layer;
    showStars();
}

void GateButton::showStars() {
    if (m_stars) m_stars->removeFromParent();
    const int stars = progress().getGateStar(m_number);
    if (stars == 0 || !m_unlocked) return;
    // The layer is as large as the button, whose face fills it.
    Node* holder = m_starLayer ? m_starLayer.get() : face();
    m_stars = holder->addChild(Sprite::fromFrame(concat("star", stars, ".png")));
    m_stars->setAnchorPoint(anchor::kTop);
    m_stars->setPosition({15, -2});
}

void GateButton::updateStar() {
    showStars();
    if (!m_stars) return;
    m_stars->run(sequence(delay(2),
                          repeat(kStarPulses, sequence(scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1)))));
}
