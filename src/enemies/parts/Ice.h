// A role's ice: a cover over its figure that holds its travel and every motion of its parts for a
// time of battle, then thaws. Ended early by the wind and the evil god.
#pragma once

#include "engine/base/Geometry.h"

class BasMultiAnimRole;

namespace engine {
class Sprite;
}

class Ice {
public:
    explicit Ice(BasMultiAnimRole& role) : m_role(role) {}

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

    BasMultiAnimRole& m_role;
    engine::Sprite* m_cover = nullptr;
    float m_timeLeft = 0;
};
