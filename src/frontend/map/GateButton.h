// One gate on the map: its number, a sign for its kind of battle, the stars won there, and a flag
// once it has been passed. The gate that comes next shows an indicator in place of number and flag.
#pragma once

#include "core/BasAnimSprite.h"
#include "data/GateInfo.h"
#include "ui/widgets/BasSpriteButton.h"

class GateButton : public uilib::BasSpriteButton {
public:
    /// The number is drawn `numberScale` times as large as the rest of the gate.
    GateButton(const GateInfo& gate, bool unlocked, float numberScale = 1);

    int number() const { return m_number; }
    bool isUnlocked() const { return m_unlocked; }
    void setUnlocked();

    void showGateIndicator();
    /// The gate has been passed: number and flag show.
    void delGateIndicator();
    /// Hides the number, for the boat that stands on it.
    void delGateSign() { m_digits->setVisible(false); }
    /// Whether the flag waves.
    void enableFlag(bool on);
    /// Shows the stars anew, and draws the eye to them.
    void updateStar();
    /// The stars stand on this layer from now on, rather than on the button's face: a layer as
    /// large as the button and over it, drawn after every gate of the page, so that no neighbour's
    /// sign hides them.
    void putStarsOn(engine::Node* layer);

private:
    void showStars();

    int m_number;
    bool m_unlocked;
    uilib::BasWidget* m_digits = nullptr;
    BasAnimSprite* m_flag = nullptr;
    engine::Weak<BasAnimSprite> m_indicator;
    engine::Weak<engine::Node> m_starLayer;
    engine::Weak<engine::Sprite> m_stars;
};
