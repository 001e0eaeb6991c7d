#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drawing/Panes.h"

using namespace engine;

namespace {

bool inside(const panes::Pane& pane, Point at) {
    for (std::size_t i = 0; i < pane.size(); ++i) {
        const Point along = pane[(i + 1) % pane.size()] - pane[i];
        if (cross(along, at - pane[i]) < -1e-3f) return false;
    }
    return true;
}

// A brace that runs into its mount, or two mounts that overlap at their rims: divided, they only
// touch, so that glass over them would neither show twice there nor take the two as one outline.
TEST(PanesTest, PanesThatOverlapAreDividedSoThatTheyOnlyTouch) {
    const panes::Pane left = panes::round({0, 0}, 10);
    const panes::Pane right = panes::round({18, 0}, 10);
    const panes::Pane apart = panes::round({0, 40}, 10);
    const std::vector<panes::Pane> divided = panes::divided({left, right, apart});
    ASSERT_EQ(divided.size(), 3u);
    EXPECT_EQ(panes::apart(divided).size(), 3u);
    EXPECT_EQ(panes::apart({left, right, apart}).size(), 2u);
    // Each keeps its own side, and the one that overlapped neither is as it was.
    for (const Point at : {Point{-9, 0}, Point{0, 0}, Point{8, 0}})
        EXPECT_TRUE(inside(divided[0], at));
    for (const Point at : {Point{27, 0}, Point{18, 0}, Point{10, 0}})
        EXPECT_TRUE(inside(divided[1], at));
    EXPECT_FALSE(inside(divided[0], {10, 0}));
    EXPECT_EQ(divided[2], apart);
}

}  // namespace
