// Fog, rain, thunderstorms and the flash of a great blast. None of it touches play. The player's
// weather switch keeps rain and storms away.
#pragma once

#include <optional>

#include "battle/hero/BattlePart.h"
#include "engine/drawing/Echo.h"

class Weather : public BattlePart {
public:
    using BattlePart::BattlePart;

    void fogBoard();
    void removeFogBoard() { discard(m_fog); }
    void whiteBoard();

    void startDropRain();
    void endDropRain();
    /// While the bars of a talk are down the rain falls only in the band between them, so that it
    /// never crosses them. Nothing keeps it in.
    void keepRainWithin(std::optional<engine::Rect> band);
    /// Darkens the sky until so many flashes of lightning have come. A running storm gets them
    /// added.
    void lightBoard(int flashes);

private:
    class RainSky;

    void reset() override;
    void addRainSheet(float angle, float frameDelay);
    void addDropRain();
    void checkLightFlashing();
    void endStorm();
    void lightTheRaiders();
    engine::Node* addBlack();
    /// How much of the view the storm's sheets of black hide now, from 0 to 1.
    float darkness() const;

    engine::Weak<engine::Node> m_fog;
    engine::Weak<RainSky> m_rain;
    std::optional<engine::Rect> m_rainBand;
    engine::Weak<engine::Node> m_stormShade;
    /// The storm's shade, also while it fades away, and the black of each flash of lightning, while
    /// it lasts.
    std::vector<engine::Weak<engine::Node>> m_blacks;
    /// Draws what can be shot once more over the storm's black, as if the lightning lit it.
    engine::Weak<engine::Echo> m_raidersLit;
    int m_lightningLeft = 0;
};
