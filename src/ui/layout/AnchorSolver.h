// Works out one node's box in its parent from its anchor rules. Each step moves edges, and a later
// step overrides an earlier one: ratios override `fill`, and an edge overrides a ratio.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "ui/layout/AnchorRules.h"

namespace uilib {

class TouchNode;

class AnchorSolver {
public:
    explicit AnchorSolver(const TouchNode& node);

    // None while a reference has not been placed, or when no anchor fixes an axis.
    std::optional<engine::Rect> doAbsoluateLayout();
    std::optional<engine::Rect> doRelativeLayout();

private:
    /// The node's two edges on one axis, and whether an anchor has fixed each.
    struct Span {
        float low = 0;
        float high = 0;
        bool lowFixed = false;
        bool highFixed = false;

        void fixLow(float edge, float length);
        void fixHigh(float edge, float length);
    };
    /// Which of a sibling's sizes its corner is measured by; only frames keep the two equal.
    enum class Extent { Content, Anchored };

    /// The reference's box; none when the step has nothing to do or, noted, has to wait.
    std::optional<engine::Rect> boxOf(const std::string& reference, std::string_view step,
                                      Extent extent = Extent::Content);
    std::optional<float> edgeOf(const AnchorRules::Edge& edge, std::string_view step);
    void handleCenterIn();
    void handleFill();
    void handleRatios();
    void handleEdges();
    void centerOn(engine::Point center);
    engine::Rect box() const;

    const TouchNode& m_node;
    engine::Size m_size;
    Span m_x, m_y;
    bool m_waiting = false;
};

}  // namespace uilib
