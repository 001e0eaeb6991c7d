// Easing curves. Each maps even progress from 0 to 1 to eased progress; the elastic and back
// curves leave that range on the way.
#pragma once

#include <functional>

namespace engine::ease {

using Curve = std::function<float(float)>;

/// t to the power `rate`.
Curve in(float rate);
/// t to the power 1 / `rate`.
Curve out(float rate);
Curve inOut(float rate);

Curve elasticIn(float period = 0.3f);
Curve elasticOut(float period = 0.3f);
Curve elasticInOut(float period = 0.45f);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);

}  // namespace engine::ease
