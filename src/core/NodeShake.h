// An action that makes a node jitter about its place, more and more, and then puts it back.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

class NodeShake : public engine::Motion {
public:
    /// The strength is the farthest that it strays on each axis.
    static engine::Action create(float seconds, float strength);
    static engine::Action createWithStrength(float seconds, float strengthX, float strengthY);

    NodeShake(float seconds, engine::Point strength) : Motion(seconds), m_strength(strength) {}

    void start(engine::Playback& playback) override;
    void seek(engine::Playback& playback, double seconds) override;
    void finish(engine::Playback& playback) override;

private:
    engine::Point m_strength;
    engine::Point m_home;
};
