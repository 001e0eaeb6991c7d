// The bombs: the hand that takes the gun's place and throws one at the crosshair, its flight, and
// what it does where it lands, as its row in the weapon table says.
#pragma once

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"

class BattleDialogs;
class Blasts;
class Charges;
class Fires;
class Gun;
class SightBead;

class Bombs : public BattlePart {
public:
    Bombs(GameBoard& board, Gun& gun, const SightBead& sightBead, Blasts& blasts, Fires& fires,
          Charges& charges, BattleDialogs& dialogs)
        : BattlePart(board),
          m_gun(gun),
          m_sightBead(sightBead),
          m_blasts(blasts),
          m_fires(fires),
          m_charges(charges),
          m_dialogs(dialogs) {}

    /// Throws one, or offers more when there is none.
    void choose(WeaponId id);
    /// Until the throw has ended, no other weapon can be chosen.
    bool isInHand() const { return m_bombHand; }
    void onBombReachedDest(WeaponId id, engine::Point point);

private:
    void throwBomb(WeaponId id);
    void launch(WeaponId id, engine::Point from);
    void sinkKeg(WeaponId id, engine::Point point);
    void freezeAround(WeaponId id, engine::Point point);

    Gun& m_gun;
    const SightBead& m_sightBead;
    Blasts& m_blasts;
    Fires& m_fires;
    Charges& m_charges;
    BattleDialogs& m_dialogs;
    engine::Weak<engine::Node> m_bombHand;
};
