// The actions that change one property of a node.
#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// `Begin` reads the node at the start and returns what applies a progress to it. That is kept as
/// what it is, within the tween, as it runs every step.
template <class Begin>
class Tween : public Motion {
public:
    Tween(float seconds, Begin begin) : Motion(seconds), m_begin(std::move(begin)) {}

    // Reads the node afresh at each start, so an action that runs again begins from where the node
    // is then. `emplace` builds the new applier in place, as a lambda with captures cannot be
    // assigned to.
    void start(Playback& playback) override { m_apply.emplace(m_begin(*playback.node)); }
    void seek(Playback&, double seconds) override {
        (*m_apply)(static_cast<float>(seconds / duration()));
    }
    // Passes exactly 1, whatever progress the last step reached, so that `blend` can return its
    // end value untouched.
    void finish(Playback&) override { (*m_apply)(1); }

private:
    Begin m_begin;
    std::optional<std::invoke_result_t<Begin&, Node&>> m_apply;
};

template <class Begin>
Action makeTween(float seconds, Begin begin) {
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

float blend(float from, float to, float t) {
    // The sum can miss `to` by rounding: from 100000000 to 1, `to - from` rounds to -100000000 and
    // the result would be 0. An exact end therefore needs its own case.
    return t == 1 ? to : from + (to - from) * t;
}

Point blend(Point from, Point to, float t) {
    return {blend(from.x, to.x, t), blend(from.y, to.y, t)};
}

std::uint8_t blendByte(int from, int to, float t) {
    // Clamped before the cast, which would wrap: a target of 300 ends at 255 rather than 44.
    return static_cast<std::uint8_t>(std::clamp(std::lround(blend(from, to, t)), 0L, 255L));
}

/// Follows `path(start, progress)`, shifted by whatever else has moved the node meanwhile.
template <class Path>
Action follow(float seconds, Path path) {
    return makeTween(seconds, [path](Node& node) {
        return [&node, path, start = node.position(), last = node.position(),
                shift = Point{}](float t) mutable {
            // Whatever moved the node since the last call is added to `shift` and kept to the end.
            // If the node was left at x = 10 and is now at 13, the rest of the path lies 3 further
            // right. Two moves on one node thus add up instead of overwriting each other.
            shift += node.position() - last;
            last = path(start, t) + shift;
            node.setPosition(last);
        };
    });
}

Point hop(float height, int jumps, float t) {
    // The fraction of the current jump that is done. With 2 jumps, t = 0.25 gives a phase of 0.5
    // and so 4 * 0.5 * 0.5 = 1 times the height. At t = 1 a whole number of jumps gives phase 0,
    // so the node lands.
    const float phase = t * jumps - std::floor(t * jumps);
    return {0, height * 4 * phase * (1 - phase)};
}

/// `Target` gives the end value for a start value, here and below.
template <class Target>
Action scale(float seconds, Target target) {
    return makeTween(seconds, [target](Node& node) {
        return [&node, target, from = Point{node.scaleX(), node.scaleY()}](float t) {
            const Point now = blend(from, target(from), t);
            node.setScale(now.x, now.y);
        };
    });
}

template <class Target>
Action rotate(float seconds, Target target) {
    return makeTween(seconds, [target](Node& node) {
        // The end is worked out once, from the rotation at the start.
        return [&node, from = node.rotation(), to = target(node.rotation())](float t) {
            node.setRotation(blend(from, to, t));
        };
    });
}

template <class Target>
Action skew(float seconds, Target target) {
    return makeTween(seconds, [target](Node& node) {
        return [&node, target, from = Point{node.skewX(), node.skewY()}](float t) {
            const Point now = blend(from, target(from), t);
            node.setSkew(now.x, now.y);
        };
    });
}

auto fadeFromCurrent(Node& node, int to) {
    // `from` is read when this is called, so whatever the caller sets on the node first is where
    // the fade begins.
    return [&node, from = node.opacity(), to](float t) { node.setOpacity(blendByte(from, to, t)); };
}

}  // namespace

Action moveTo(float seconds, Point target) {
    // A height of 0 keeps `hop` at zero for any number of jumps, which leaves a straight line.
    return jumpTo(seconds, target, 0);
}

Action moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Point target, float height, int jumps) {
    return follow(seconds, [=](Point start, float t) {
        return blend(start, target, t) + hop(height, jumps, t);
    });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return follow(seconds,
                  [=](Point start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Point control1, Point control2, Point target) {
    return follow(seconds, [=](Point start, float t) {
        const float u = 1 - t;
        // The control points are positions, like the target, not offsets from the start. The four
        // weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 1 only the target
        // is left.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               target * (t * t * t);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return scale(seconds, [=](Point) { return Point{scaleX, scaleY}; });
}

Action scaleBy(float seconds, float factor) {
    return scale(seconds, [=](Point from) { return from * factor; });
}

Action rotateTo(float seconds, float degrees) {
    return rotate(seconds, [=](float from) {
        const float turn = degrees - from;
        // Takes the shorter way round. From 10 to 350 the turn is 340, whose remainder is -20, so
        // the node ends at -10: the same direction as 350, but a different number to read back.
        return std::abs(turn) <= 180 ? degrees : from + std::remainder(turn, 360.f);
    });
}

Action rotateBy(float seconds, float degrees) {
    // Not shortened as in `rotateTo`: 720 is two full turns.
    return rotate(seconds, [=](float from) { return from + degrees; });
}

Action skewTo(float seconds, float degreesX, float degreesY) {
    return skew(seconds, [=](Point) { return Point{degreesX, degreesY}; });
}

Action skewBy(float seconds, float degreesX, float degreesY) {
    return skew(seconds, [=](Point from) { return from + Point{degreesX, degreesY}; });
}

Action tintTo(float seconds, Color to) {
    return makeTween(seconds, [to](Node& node) {
        return [&node, from = node.color(), to](float t) {
            node.setColor({blendByte(from.r, to.r, t), blendByte(from.g, to.g, t),
                           blendByte(from.b, to.b, t)});
        };
    });
}

Action fadeIn(float seconds) {
    return makeTween(seconds, [](Node& node) {
        // Must come before `fadeFromCurrent` reads the opacity, or the fade would begin at the
        // node's present value.
        node.setOpacity(0);
        return fadeFromCurrent(node, kOpaque);
    });
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action fadeTo(float seconds, int opacity) {
    return makeTween(seconds, [opacity](Node& node) { return fadeFromCurrent(node, opacity); });
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Each start gets a fresh copy of `apply`, so state kept inside the function does not carry
    // over from one run to the next.
    return makeTween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

}  // namespace engine
