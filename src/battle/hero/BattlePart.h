// The base of the hero's concerns: the gun, the bombs, the weather and so on. A part is a node that
// draws nothing and is there to run timers and delayed steps. What it puts on the map needs no
// book-keeping: the board sweeps the map at the end of a battle. A part is handed its neighbours
// when it is made; only the battle's own parts, the dialogs, the result and the lessons, talk to
// the hero's face.
#pragma once

#include <functional>

#include "battle/BattleMap.h"

class GameBoard;
class GunActor;

class BattlePart : public engine::Node {
public:
    explicit BattlePart(GameBoard& board) : m_board(board) {}

    /// At the end of a battle: stops what is under way and forgets it.
    void clear();

protected:
    /// Puts the part's own state back.
    virtual void reset() {}

    GunActor& hero() const;
    engine::Node& map() const;
    /// Over the map, where the hero shows what it does.
    engine::Node& air() const;
    const engine::Rect& view() const;
    bool isBoardPaused() const;

    template <class T>
    T* putInAir(T* node, engine::Point at, int z = heroZ::kAir) const {
        return put(air(), node, at, z);
    }
    /// Among the enemies, at its depth.
    template <class T>
    T* putOnWater(T* node, engine::Point at) const {
        return put(water(), node, at, depthAt(at));
    }
    /// A sheet of colour over the whole battle, transparent at first.
    engine::Node* addVeil(engine::Color color, int z = heroZ::kSky) const;

    void after(float seconds, std::function<void()> step);

    GameBoard& m_board;

private:
    engine::Node& water() const;
};
