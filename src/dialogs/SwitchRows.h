// How a board lays out rows that each hold a switch, as the settings and the pause boards do: the
// caption at a fixed place from the board's left, on a plate that starts just left of it, and
// bunting in the band between the title and the rows.
#pragma once

namespace switchRows {

inline constexpr float kCaptionLeft = 150;
inline constexpr float kPlateLeft = kCaptionLeft - 22;
inline constexpr char kPlate[] = "settingrow.png";
inline constexpr float kBuntingTop = 66;
inline constexpr char kBunting[] = "boardbunting.png";

}  // namespace switchRows
