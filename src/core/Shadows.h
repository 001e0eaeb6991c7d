// Sprites and TrueType labels with a black shadow or outline.
#pragma once

#include <string>

#include "engine/drawing/Sprite.h"
#include "engine/text/TrueTypeLabel.h"

struct TextStyle {
    std::string font;
    float size = 0;
    engine::Color color;
    engine::Size box;
};

engine::Sprite* createSpriteFrameWithShadow(const std::string& frame, engine::Color color,
                                            engine::Point offset);

/// The black label, which carries the coloured one up and to the left of it.
engine::TrueTypeLabel* createTextAddShadow(const std::string& text, const TextStyle& style,
                                           float offset);
engine::TrueTypeLabel* createTextAddStroke(const std::string& text, const TextStyle& style,
                                           float width);
engine::TrueTypeLabel* createTextAddOutlineAndShadow(const std::string& text,
                                                     const TextStyle& style, float width,
                                                     float shadowOffset);
