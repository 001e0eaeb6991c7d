// A kind that travels under water and shows itself in a cycle: it surfaces, leaps, dives and skips
// a little way on. Shots hit it only during the leap; bombs reach it at any time.
#pragma once

#include "enemies/BasMultiAnimRole.h"

class BasLeapingRole : public BasMultiAnimRole {
public:
    bool getHurt(engine::Point shot, int damage) override;
    bool getBombHurt(const engine::Rect& blast, int damage) override;
    void setFreeze(const engine::Rect& area, float seconds) override;
    /// The book's pose: out of the water from the first moment, over its ripple, without the cycle.
    void startForStand() override;

protected:
    /// The kind's own pictures, by what follows its stem.
    struct Pictures {
        const char* body;
        const char* show;
        const char* hide;
        /// How far up the surfacing is drawn, in its own heights.
        float showLift = 0.6f;
    };

    /// Killed, its body rolls by so many degrees.
    BasLeapingRole(BattleField& field, float deathRoll);

    void addWave(engine::Point at);
    /// Begins the cycle, or begins it anew in other pictures.
    void startLeaping(const Pictures& pictures);
    /// Ends the cycle with the body where it is.
    void stopLeaping();

private:
    void surface(int waveLoops);
    void onAnimShowFinished();
    void onBodyFinished();
    void onAnimHideFinished();
    void playWave(int loops);
    BasAnimSprite* addPhase(const std::string& animation, void (BasLeapingRole::*next)());

    void dieForHp() override;
    void dieForBomb() override;

    float m_deathRoll;
    Part m_show;
    Part m_hide;
};
