// The bursts of sparks that celebrate a win.
#pragma once

#include "engine/scene/Node.h"

/// One burst at a random point of the area, which removes itself.
void addSparkles(engine::Node* parent, engine::Size area);
