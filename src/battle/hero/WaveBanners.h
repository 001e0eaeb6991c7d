// The words that open a battle and its waves. A new player, who has the lessons, sees none.
#pragma once

#include <string>

#include "engine/scene/Node.h"

/// "Ready", and then the goal of the game type.
void showReadyBanners(engine::Node& parent);
/// `stem` names a picture with words.
void showWaveBanner(engine::Node& parent, const std::string& stem);
