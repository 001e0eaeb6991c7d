// The water line that a dead role sinks behind: a clipping node at the lowest point of its figure,
// three times as wide, which the role moves into, and the splash where it went under.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class BasAnimSprite;
class RoleFigure;

namespace engine {
class Node;
}

class WaterLine {
public:
    /// The role's node is what goes behind the line.
    WaterLine(engine::Node& role, RoleFigure& figure) : m_role(role), m_figure(figure) {}

    /// Puts the role behind the line, and the splash on the water unless its kind makes none.
    void dive();
    /// Three times as wide as the sinking role, in map units.
    const engine::Rect& outline() const { return m_outline; }
    /// Null until the role has dived.
    engine::Node* container() const { return m_container; }
    BasAnimSprite* splash() const { return m_splash; }

private:
    void addSplash();

    engine::Node& m_role;
    RoleFigure& m_figure;
    engine::Rect m_outline;
    engine::Weak<engine::Node> m_container;
    engine::Weak<BasAnimSprite> m_splash;
};
