/*
 * Stacks the bar out of pictures and keeps it in sight for as long as asked. One flag holds
 * whether it is shown, another whether it is tucked away, so either changes without losing the
 * other. The countdown runs as an action on the bar itself, while the black cover moves by actions
 * of its own.
 */
#include "enemies/LifeBar.h"

#include "engine/action/Actions.h"

using namespace engine;

namespace {

// The first bound that fits wins, so they must go upwards. Each is exclusive: 49 gives the darkest
// red, 50 is still green.
Color colorOf(int percent) {
    if (percent < 20) return color::kRed;
    if (percent < 30) return {200, 0, 0};
    if (percent < 40) return {160, 0, 0};
    if (percent < 50) return {128, 0, 0};
    return color::kGreen;
}

/// The rim: so wide round the frame, in the bar's own units, and so dark, and solid, so that it
/// looks the same over whatever lies under it.
constexpr float kRimWidth = 1.5f;
constexpr Color kRimColor{28, 20, 36};

}  // namespace

LifeBar::LifeBar(bool rimmed) {
    if (rimmed) {
        // The frame's own picture, darkened and a little larger, behind it.
        Sprite* rim = addChild(Sprite::fromFrame("life_box.png"));
        const Size size = rim->contentSize();
        // Each axis has its own factor, so that the rim is equally wide all round: a frame 60 wide
        // is scaled by 63 / 60 = 1.05.
        rim->setScale((size.width + 2 * kRimWidth) / size.width,
                      (size.height + 2 * kRimWidth) / size.height);
        rim->setColor(kRimColor);
        m_rim = kRimWidth;
    }
    m_box = addChild(Sprite::fromFrame("life_box.png"));
    m_fill = addChild(Sprite::fromFrame("life_bg.png"));
    m_lost = addChild(
        make<ProgressBar>(Sprite::fromFrame("life_black.png"), ProgressBar::Grows::Leftwards));
}

void LifeBar::setTint(Color color) {
    m_box->setColor(color);
    m_lost->setColor(color);
}

void LifeBar::show(int percent, float seconds) {
    m_shown = true;
    setVisible(!m_tucked);
    m_fill->setColor(colorOf(percent));
    m_lost->stopAllActions();
    // The cover stands for what is lost: at 30 percent of life it runs to 70.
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

float LifeBar::rimWidth() const {
    return m_rim * scaleX();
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
    // Drops the earlier countdown, so that the latest call alone decides when the bar goes.
    stopAllActions();
    run(sequence(delay(seconds), call([this] {
                     m_shown = false;
                     setVisible(false);
                 })));
}
