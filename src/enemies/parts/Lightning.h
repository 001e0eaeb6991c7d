// Lightning on a role, from the light god and the combo: it strikes the body if the area reaches
// it, and otherwise jumps to the head wherever that is. A crackle plays on what it struck; the
// role's death takes it away.
#pragma once

#include "engine/base/Geometry.h"

class BasMultiAnimRole;

class Lightning {
public:
    explicit Lightning(BasMultiAnimRole& role) : m_role(role) {}

    void strike(const engine::Rect& area, int damage);

private:
    BasMultiAnimRole& m_role;
};
