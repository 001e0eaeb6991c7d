// The little boat that marks the highest gate reached, and sails on when that gate has been won.
// The music rests while it sails. It moors beside its gate, whose button shows no number then, and
// carries that number on its sail.
#pragma once

#include <vector>

#include "engine/drawing/Sprite.h"
#include "frontend/map/GateButton.h"

class BoatMarker : public engine::Sprite {
public:
    enum class Music { Resumes, StaysOff };

    BoatMarker(GateButton& gate, engine::Point berth);

    /// The one it stands on, or is sailing to.
    GateButton& gate() const { return *m_gate; }

    void jumpTo(GateButton& gate, engine::Point berth);
    /// The route ends at the gate.
    void sailTo(GateButton& gate, const std::vector<engine::Point>& route);
    /// Cuts a voyage short by putting the boat where it was bound.
    void finishVoyage(Music music);

    void setRocking(bool on);
    void bump();
    /// The scale it stands at, and comes back to after a bump however quickly the taps come.
    void setRestingScale(float scale);

private:
    void setCourse(GateButton& gate, engine::Point berth);
    void moor();
    void paintSailNumber();

    GateButton* m_gate = nullptr;
    engine::Point m_berth;
    engine::ActionId m_voyage = engine::ActionId::None;
    engine::ActionId m_rocking = engine::ActionId::None;
    engine::Weak<engine::Node> m_sailNumber;
    float m_restingScale = 1;
};
