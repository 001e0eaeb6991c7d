// What the player defends, as it lies on the water: the treasure ship, the whirlpool that takes its
// place in some game types, or the diamond boat. It shows their suffering; the treasure itself is
// counted by the HUD.
#pragma once

#include <optional>

#include "data/GameCoreStatus.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Node.h"

class Harbor {
public:
    /// `water` is the node that holds the enemies.
    Harbor(engine::Node& water, float visibleRight);

    void showFor(GameType type);
    /// Takes everything else off the water too.
    void clear();

    engine::Point getBoatPosition() const { return m_boat->position(); }
    engine::Point getDiaBoatPosition() const;
    /// In the world, around the diamond boat while it is on the water.
    std::optional<engine::Rect> diamondBoatBox() const;
    /// In the world, around the heap of gold and the chest on the treasure ship's deck while the
    /// ship shows.
    std::optional<engine::Rect> treasureBox() const;

    // A flash, perhaps with a lasting flame. Nothing happens to a boat that is not shown.
    void showStealBoatEffect(bool fire);
    void showDiaBoatEffect(bool fire);
    void charBoat();
    void resumeBoardBoat();

private:
    void addDiamondBoat();

    engine::Node& m_water;
    engine::Sprite* m_boat;
    engine::Node* m_emblem;
    engine::Node* m_waterHole;
    engine::Weak<engine::Node> m_diamondBoat;
    std::size_t m_flamesLit = 0;
};
