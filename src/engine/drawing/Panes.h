// Convex outlines in the world, made to follow the pieces that an echo's windows lie behind: a
// round, the outline around a cloud of points, what two have in common, and what is left of one
// beyond a line or a box.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine::panes {

using Pane = std::vector<Point>;

/// The box's own outline, as its corners run.
Pane ofBox(const Rect& box);
/// Inside the circle, with its corners on it, counter-clockwise.
Pane round(Point centre, float radius, int corners = 16);
/// Inside the ellipse of these half widths across and up, likewise.
Pane oval(Point centre, Size half, int corners = 16);
/// The smallest convex outline around the points, counter-clockwise.
Pane hull(std::vector<Point> points);
/// Leaves of the pane what lies where `across`·p >= `least`.
void keepWhere(Pane& pane, Point across, float least);
/// Of a counter-clockwise pane; none for fewer than three corners.
float areaOf(const Pane& pane);
/// What two panes, both counter-clockwise, have in common; fewer than three corners when they do
/// not overlap.
Pane common(Pane pane, const Pane& other);
/// The panes, counter-clockwise, with each two that overlap taken together as the outline around
/// both, until no two do.
std::vector<Pane> apart(std::vector<Pane> panes);
/// The panes, each two that overlap cut back along one line across their overlap, so that they
/// only touch there and each stays convex: for pieces that overlap only at their rims.
std::vector<Pane> divided(std::vector<Pane> panes);
/// Cuts the box off the pane along the box's side that faces the pane's middle, so that what is
/// left stays convex: of a pane that a box overlaps near its rim, little more than the overlap
/// goes.
void cutAway(Pane& pane, const Rect& box);

}  // namespace engine::panes
