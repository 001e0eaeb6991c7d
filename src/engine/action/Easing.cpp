/*
 * Builds the easing curves from a few rising ones. Two helpers turn a rising curve into its mirror
 * image or into a symmetric pair of halves, and most of the out and in-out forms come from them.
 */
#include "engine/action/Easing.h"

#include "engine/base/Geometry.h"

namespace engine::ease {
namespace {

template <class In>
float backwards(const In& curve, float t) {
    return 1 - curve(1 - t);
}

// Both halves meet at 0.5 if the curve ends at 1. Squaring gives 0.125 at 0.25 and 0.875 at 0.75.
template <class In>
float thereAndBack(const In& curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

constexpr float kOvershoot = 1.70158f;

// Below 0 until t passes overshoot / (overshoot + 1), about 0.63 for kOvershoot, and exactly 1 at
// the end.
float backSwing(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

Curve in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve out(float rate) {
    // The inverse power, not the mirror image; a rate of 0 or less gives a straight line.
    return in(rate > 0 ? 1 / rate : 1);
}

Curve inOut(float rate) {
    return [curve = in(rate)](float t) { return thereAndBack(curve, t); };
}

Curve elasticIn(float period) {
    return [period](float t) {
        return -exponentialIn(t) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
    };
}

Curve elasticOut(float period) {
    return [curve = elasticIn(period)](float t) { return backwards(curve, t); };
}

Curve elasticInOut(float period) {
    return [curve = elasticIn(period)](float t) { return thereAndBack(curve, t); };
}

float exponentialIn(float t) {
    // The formula alone would start at about 0.001.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float exponentialOut(float t) {
    return backwards(exponentialIn, t);
}
float exponentialInOut(float t) {
    return thereAndBack(exponentialIn, t);
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return backwards(sineIn, t);
}
float sineInOut(float t) {
    return thereAndBack(sineIn, t);
}

float bounceOut(float t) {
    // Four parabolas that meet at 1, each dipping less than the last.
    const auto hop = [x = t * 2.75f](float middle, float low) {
        return (x - middle) * (x - middle) + low;
    };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}
float bounceIn(float t) {
    return backwards(bounceOut, t);
}
float bounceInOut(float t) {
    return thereAndBack(bounceIn, t);
}

float backIn(float t) {
    return backSwing(t, kOvershoot);
}
float backOut(float t) {
    return backwards(backIn, t);
}
float backInOut(float t) {
    // Halving would make the dip shallower; the wider overshoot keeps it near backIn's 0.1.
    return thereAndBack([](float u) { return backSwing(u, kOvershoot * 1.525f); }, t);
}

}  // namespace engine::ease
