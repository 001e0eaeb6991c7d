// The actions a node can run. Durations are seconds, angles clockwise degrees. Each reads its
// start state when it starts; moves and jumps add their own change each step, so several can run
// on one node at once.
//
//     banner->run(sequence(together(scaleTo(0.2f, 1.5f), moveBy(0.2f, {0, 50})),
//                          delay(1.2f), removeSelf()));
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/CallBackDef.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point target, float height, int jumps = 1);
Action jumpBy(float seconds, Point offset, float height, int jumps = 1);
/// All three points are in the parent's space.
Action bezierTo(float seconds, Point control1, Point control2, Point target);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Takes the short way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX, float degreesY);
Action skewBy(float seconds, float degreesX, float degreesY);

Action tintTo(float seconds, Color color);
/// From 0, whatever the node's opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);

/// A custom action: `apply` gets the progress each step, and exactly 1 at the end.
Action tween(float seconds, std::function<void(float progress)> apply);

Action delay(float seconds);
/// For code of the running node itself or of an owner that outlasts it.
Action call(std::function<void()> function);
/// For anyone else: does nothing once the target is gone. Takes a member or a lambda.
template <class Target, class Function>
Action call(Target* target, Function function) {
    return call(CallBackDef<>(target, std::move(function)));
}
/// Removes the node from its parent with clean-up.
Action removeSelf();

Action sequence(std::vector<Action> members);
/// Lasts as long as its longest member.
Action together(std::vector<Action> members);
Action repeat(int times, Action action);
Action repeatForever(Action action);
Action eased(ease::Curve curve, Action action);

template <class... Members>
std::vector<Action> actionList(Members... members) {
    std::vector<Action> list;
    list.reserve(sizeof...(members));
    (list.push_back(std::move(members)), ...);
    return list;
}

template <class... Members>
Action sequence(Action first, Members... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Members>
Action together(Action first, Members... rest) {
    return together(actionList(std::move(first), std::move(rest)...));
}

}  // namespace engine
