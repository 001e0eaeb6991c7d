// The words that open a battle and its waves. A new player, who has the lessons, sees none.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// "Ready", and then the goal of the game type. The goal lets what it names show through it where
/// that lies behind it: `hoard`, in the parent's units.
void showReadyBanners(engine::Node& parent, std::optional<engine::Rect> hoard = std::nullopt);
/// `stem` names a picture with words.
void showWaveBanner(engine::Node& parent, const std::string& stem);
