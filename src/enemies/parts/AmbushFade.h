// The ambush: a role that rises out of a whirlwind where it stands, lingers, and fades away again
// with its share of the treasure unless it is killed first.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class BasMultiAnimRole;

class AmbushFade {
public:
    explicit AmbushFade(BasMultiAnimRole& role) : m_role(role) {}

    void start(engine::Point position);
    /// Stops the fading and shows the role whole, as a death must.
    void end();

private:
    BasMultiAnimRole& m_role;
    engine::ActionId m_fading = engine::ActionId::None;
};
