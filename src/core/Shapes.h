// Tests and combinations of rectangles and circles, beyond what `engine::Rect` does itself.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

/// The smallest rectangle that holds both.
engine::Rect getMergeRect(const engine::Rect& a, const engine::Rect& b);
std::optional<engine::Rect> getIntersectRect(const engine::Rect& a, const engine::Rect& b);
/// The rectangle between the world positions of the node's lower left and upper right corners.
engine::Rect getWorldRect(const engine::Node& node);
/// Around the node and all it holds that shows, in world space; a point where it is when nothing
/// shows.
engine::Rect shownBox(const engine::Node& node);
/// The convex outline in the world around what the node and its visible children draw, closer than
/// their box where they are turned or lie in a slant.
std::vector<engine::Point> shownOutline(const engine::Node& node);
bool careClickPoint(const engine::Node& node, engine::Point world);
/// The middle of something so wide, moved across only as far as it takes to keep it wholly inside
/// the rectangle; where it cannot fit, it stays.
engine::Point keptAcross(engine::Point middle, float width, const engine::Rect& inside);

/// Errs towards true: centres within a square of the larger radius always count.
bool isCircleConflictFast(engine::Point a, engine::Point b, float radiusA, float radiusB);
/// The distance between the points when it is less than the radius.
std::optional<float> isCircleConflict(engine::Point a, engine::Point b, float radius);
