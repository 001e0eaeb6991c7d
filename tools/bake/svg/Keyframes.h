#pragma once

// Samples the subset of SVG's animation elements that the sources use.

#include "svg/Element.h"

namespace bake {

bool isKeyframes(const Element& element);

// Gives `target` the value that the keyframes have at `moment`, 0 to 1 over the whole animation.
void applyKeyframes(const Element& keyframes, double moment, Element& target);

}  // namespace bake
