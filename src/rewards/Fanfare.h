// How the reward pages celebrate.
#pragma once

#include <string>

#include "dialogs/Banners.h"
#include "dialogs/HangingBoard.h"

/// Over the board's pictures and buttons.
inline constexpr int kSparkleZ = 100;

/// One burst at a random point of the area, which removes itself.
void addSparkles(engine::Node* parent, engine::Size area);

/// The reward show in the middle of a board, this far above its bottom edge. The prize lies on a
/// plate, which keeps it and its amount apart from whatever the board shows; a board crowded
/// around the show draws the plate smaller, and the amount stays on its face.
engine::Node* showPrize(HangingBoard* board, const std::string& iconFrame, int amount,
                        const RewardStyle& style = {}, float height = 220, float plateScale = 1);
