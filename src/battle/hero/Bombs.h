// The bombs: the hand that takes the gun's place and throws one at the crosshair, its flight, and
// what it does where it lands, as its row in the weapon table says.
#pragma once

#include "battle/hero/BattlePart.h"
#include "data/WeaponId.h"

class Bombs : public BattlePart {
public:
    using BattlePart::BattlePart;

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

    engine::Weak<engine::Node> m_bombHand;
};
