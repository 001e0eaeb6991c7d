// A role's ice: a cover over its figure that holds its travel and every motion of its parts for a
// time of battle, then thaws. Ended early by the wind and the evil god.
#pragma once

#include "engine/base/Geometry.h"

class BattleField;
class RoleFigure;
class RoleMotion;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Ice {
public:
    /// The cover goes on the role's node.
    Ice(engine::Node& role, RoleFigure& figure, RoleMotion& motion, BattleField& field)
        : m_role(role), m_figure(figure), m_motion(motion), m_field(field) {}

    /// Freezes the role if the area reaches its head, or its body when it has no head, or else
    /// its boat.
    void freeze(const engine::Rect& area, float seconds);
    bool isOn() const { return m_cover; }
    /// Covers the role in ice of this scale, and stops its travel.
    void encase(engine::Point center, float scale, float seconds);
    /// Ice over this box of the role's space, which also holds its every motion.
    void freezeSolid(const engine::Rect& box, float seconds);
    /// One step of battle time; thaws at the end.
    void countDown(float seconds);
    void thaw();
    /// The size of the cover's picture.
    static engine::Size size();

private:
    bool reaches(const engine::Rect& area) const;

    engine::Node& m_role;
    RoleFigure& m_figure;
    RoleMotion& m_motion;
    BattleField& m_field;
    engine::Sprite* m_cover = nullptr;
    float m_timeLeft = 0;
};
