// Lightning on a role, from the light god and the combo: it strikes the body if the area reaches
// it, and otherwise jumps to the head wherever that is. A crackle plays on what it struck; the
// role's death takes it away.
#pragma once

#include "engine/base/Geometry.h"

class BasRoleAttr;
class RoleFigure;
class RoleLife;

class Lightning {
public:
    Lightning(RoleFigure& figure, RoleLife& life, const BasRoleAttr& numbers)
        : m_figure(figure), m_life(life), m_numbers(numbers) {}

    void strike(const engine::Rect& area, int damage);

private:
    RoleFigure& m_figure;
    RoleLife& m_life;
    const BasRoleAttr& m_numbers;
};
