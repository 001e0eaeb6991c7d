// Where the fire button and the five weapon slots lie. The panel puts its buttons there, and the
// lessons their highlights.
#pragma once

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

/// Three slots lie on an arc around the fire button, and two more continue the row to the left.
inline uilib::Place slotPlace(WeaponType slot) {
    constexpr float kArc = 140;
    constexpr float kDiagonal = 98.98f;
    constexpr float kStep = kSlotSide + 20;
    constexpr engine::Point kOffsets[] = {
        {kArc, 0}, {kDiagonal, kDiagonal}, {0, kArc}, {kArc + kStep, 0}, {kArc + 2 * kStep, 0}};
    const engine::Point margin = kFireMargin + kOffsets[static_cast<int>(slot)];
    return uilib::Place().right(margin.x).bottom(margin.y);
}

}  // namespace controls
