// Where the fire button and the five weapon slots lie. The panel puts its buttons there, and the
// lessons their highlights.
#pragma once

#include <cmath>
#include <optional>

#include "data/GameCoreStatus.h"
#include "engine/base/Geometry.h"
#include "ui/layout/Place.h"

namespace controls {

inline constexpr float kFireSide = 120;
inline constexpr float kSlotSide = 75;
inline constexpr std::array kSlotTypes{WeaponType::Gun, WeaponType::Pistol, WeaponType::Bomb,
                                       WeaponType::Help, WeaponType::Assist};

/// Of the fire button, from the lower right corner of the screen.
inline constexpr engine::Point kFireMargin{40, 10};

inline uilib::Place firePlace() {
    return uilib::Place().right(kFireMargin.x).bottom(kFireMargin.y);
}

/// Of each slot's lower right corner from the fire button's. Three slots lie on an arc around the
/// fire button, and two more continue the row to the left.
inline constexpr engine::Point slotOffset(WeaponType slot) {
    constexpr float kArc = 140;
    constexpr float kDiagonal = 98.98f;
    constexpr float kStep = kSlotSide + 20;
    constexpr engine::Point kOffsets[] = {
        {kArc, 0}, {kDiagonal, kDiagonal}, {0, kArc}, {kArc + kStep, 0}, {kArc + 2 * kStep, 0}};
    return kOffsets[static_cast<int>(slot)];
}

inline uilib::Place slotPlace(WeaponType slot) {
    const engine::Point margin = kFireMargin + slotOffset(slot);
    return uilib::Place().right(margin.x).bottom(margin.y);
}

/// A filled slot is braced to what holds it: the slots of the arc to the fire button, those of the
/// row to their right-hand neighbour. The beam runs from the slot's centre, y up, and ends just
/// inside the other's mount, drawn at `holderDrawn` of its whole size.
struct Brace {
    engine::Point direction;
    float length;
};

/// What holds a slot of the row; the slots of the arc are held by the fire button.
inline std::optional<WeaponType> holderOf(WeaponType slot) {
    if (slot == WeaponType::Help) return WeaponType::Gun;
    if (slot == WeaponType::Assist) return WeaponType::Help;
    return std::nullopt;
}

/// The radius of a filled slot's mount, drawn whole.
inline constexpr float kSlotMount = 41;

inline Brace braceOf(WeaponType slot, float holderDrawn = 1) {
    constexpr float kFireMount = 64.5f;
    constexpr float kOverlap = 4;
    // Centres from the lower right corner of the screen, leftwards and upwards.
    const auto slotCentre = [](WeaponType type) {
        return kFireMargin + slotOffset(type) + engine::Point{kSlotSide / 2, kSlotSide / 2};
    };
    const engine::Point fireCentre = kFireMargin + engine::Point{kFireSide / 2, kFireSide / 2};
    const std::optional<WeaponType> neighbour = holderOf(slot);
    const bool inRow = neighbour.has_value();
    const engine::Point to = inRow ? slotCentre(*neighbour) : fireCentre;
    const engine::Point from = slotCentre(slot);
    // Leftwards is positive in these margins, so the way to the right flips x.
    const engine::Point way{from.x - to.x, to.y - from.y};
    const float distance = std::hypot(way.x, way.y);
    const float reach = inRow ? kSlotMount * holderDrawn : kFireMount;
    return {way * (1 / distance), distance - reach + kOverlap};
}

}  // namespace controls
