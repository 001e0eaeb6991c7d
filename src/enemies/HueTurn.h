// A figure in other colours than its pictures': each colour turned round the colour wheel, its
// lightness kept, so that two of a kind side by side read as two.
#pragma once

#include <memory>

#include "engine/drawing/Shader.h"

/// For a sprite, to draw with in place of the ordinary shader; its tint and opacity still apply.
std::shared_ptr<engine::Shader> hueTurnShader(float degrees);
