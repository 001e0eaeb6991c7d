#include "enemies/LifeBar.h"

#include "engine/action/Actions.h"

using namespace engine;

namespace {

Color colorOf(int percent) {
    if (percent < 20) return color::kRed;
    if (percent < 30) return {200, 0, 0};
    if (percent < 40) return {160, 0, 0};
    if (percent < 50) return {128, 0, 0};
    return color::kGreen;
}

}  // namespace

LifeBar::LifeBar() {
    m_box = addChild(Sprite::fromFrame("life_box.png"));
    m_fill = addChild(Sprite::fromFrame("life_bg.png"));
    m_lost = addChild(
        make<ProgressBar>(Sprite::fromFrame("life_black.png"), ProgressBar::Grows::Leftwards));
}

void LifeBar::show(int percent, float seconds) {
    m_shown = true;
    setVisible(!m_tucked);
    m_fill->setColor(colorOf(percent));
    m_lost->stopAllActions();
    m_lost->run(progressTo(*m_lost, 0.2f, 100 - percent));
    hideAfter(seconds);
}

void LifeBar::showEmpty() {
    m_lost->stopAllActions();
    m_lost->setPercentage(100);
    hideAfter(0.5f);
}

void LifeBar::hide() {
    stopAllActions();
    m_shown = false;
    setVisible(false);
}

float LifeBar::halfWidth() const {
    return m_box->contentSize().width * scaleX() / 2;
}

Rect LifeBar::boxAt(Point place) const {
    const Size size = m_box->contentSize();
    return Rect::around(place, {size.width * scaleX(), size.height * scaleY()});
}

void LifeBar::setTucked(bool tucked) {
    m_tucked = tucked;
    setVisible(m_shown && !tucked);
}

void LifeBar::hideAfter(float seconds) {
    stopAllActions();
    run(sequence(delay(seconds), call([this] {
                     m_shown = false;
                     setVisible(false);
                 })));
}
