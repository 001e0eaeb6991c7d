// The help item that fights from the water: a turtle rises before the ship, rakes the whole sea
// with his gun, swims out and leaves a ticking charge.
#pragma once

#include <optional>
#include <string>

#include "battle/hero/BattlePart.h"
#include "core/BasAnimSprite.h"
#include "engine/drawing/Panes.h"

class Charges;

class Swimmer : public BattlePart {
public:
    Swimmer(GameBoard& board, Charges& charges) : BattlePart(board), m_charges(charges) {}

    void surface();
    /// Around what shows of him and his gun above the water, in the world.
    std::optional<engine::Rect> figureBox() const;
    /// The close outlines round the ink of what shows of him and his gun above the water, in the
    /// world.
    std::vector<engine::panes::Pane> figureInk() const;

private:
    void reset() override;
    void rise();
    void openFire(engine::Point at);
    void swimOut();
    void dropCharge();
    /// Shows this animation in place of the last.
    BasAnimSprite* changeInto(const std::string& animation, engine::Point at);

    Charges& m_charges;
    engine::Weak<BasAnimSprite> m_wake;
    engine::Weak<engine::Node> m_figure;
};
