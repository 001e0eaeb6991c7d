// What leaves the muzzle: tracers and their shells, pellets, rockets and gushes of water. A shot
// keeps what it was fired with, whatever is in the hand by the time it arrives.
#pragma once

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"

struct Shot {
    WeaponId weapon = weapon::kNone;
    int damage = 0;
    int accuracy = 0;
    engine::Point muzzle;
    /// The spent shell's picture number, 0 for none.
    int shell = 0;
    engine::Point shellStart;
};

class Blasts;
class BonusBoxes;
class Lessons;
class SightBead;

class Shots : public BattlePart {
public:
    Shots(GameBoard& board, SightBead& sightBead, Blasts& blasts, BonusBoxes& boxes,
          const Lessons& lessons)
        : BattlePart(board),
          m_sightBead(sightBead),
          m_blasts(blasts),
          m_boxes(boxes),
          m_lessons(lessons) {}

    /// It leaves a moment later, for wherever the crosshair is then.
    void fire(const Shot& shot);
    void splashMiss(engine::Point point);

private:
    struct Flight {
        std::string picture;
        float secondsPerUnit;
        float endScale;
    };

    void onRealFire(const Shot& shot);
    engine::Node* launch(const Flight& flight, engine::Point from, engine::Point to,
                         std::function<void()> onArrival);
    void fireBullet(const Shot& shot, engine::Point aim);
    void ejectShell(const Shot& shot);
    void firePellets(const Shot& shot, engine::Point aim, const char* splash);
    void onPelletArrived(const Shot& shot, engine::Point point, const char* splash);
    void fireRocket(const Shot& shot, engine::Point aim, float blastSide);
    void fireWater(const Shot& shot, engine::Point aim, float blastSide);

    SightBead& m_sightBead;
    Blasts& m_blasts;
    BonusBoxes& m_boxes;
    const Lessons& m_lessons;
};
