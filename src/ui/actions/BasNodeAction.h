// A transition: it brings widgets from outside their parent's box, or from nothing, to the place
// their layout gave them, or takes them away again. A widget keeps one of each and reuses it.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/CallBackDef.h"
#include "engine/base/Geometry.h"

namespace uilib {

class TouchNode;

/// Where a widget comes from, or goes to.
enum class MoveKind {
    Right = 0,
    Left = 1,
    /// Of several widgets, every other one takes the other side.
    RightAndLeft = 2,
    Top = 3,
    Bottom = 4,
    BottomAndTop = 5,
    Zoom = 6,
    ZoomWidth = 7,
    ZoomHeight = 8,
    /// Only puts the widget at its place, and never reports that it has finished.
    None = 9,
    /// For a move-in only.
    TopAndZoom = 14,
};

enum class EaseType {
    Linear = 0,
    In = 1,
    Out = 2,
    InOut = 3,
    ExponentialIn = 4,
    ExponentialOut = 5,
    ExponentialInOut = 6,
    SineIn = 7,
    SineOut = 8,
    SineInOut = 9,
    ElasticIn = 11,
    ElasticOut = 12,
    ElasticInOut = 13,
    BounceIn = 15,
    BounceOut = 16,
    BounceInOut = 17,
    BackIn = 18,
    BackOut = 19,
    BackInOut = 20,
};

struct MoveTiming {
    float duration = 0.5f;
    float startDelay = 0;
    /// The curve spans the delay and the motion together.
    EaseType easeType = EaseType::Linear;
    /// For `In`, `Out` and `InOut`, which at 1 are linear.
    float easeRate = 1;
    /// The further delay of each next widget.
    float delayStep = 0.05f;
};

class BasNodeAction : public engine::Object, public MoveTiming {
public:
    explicit BasNodeAction(MoveKind moveKind = MoveKind::Right, const MoveTiming& timing = {})
        : MoveTiming(timing), kind(moveKind) {}

    /// Starts on each node, in place of any transition the node is in.
    void doAction(const std::vector<TouchNode*>& nodes);
    /// Called when the last node has arrived.
    void setFinishCB(engine::CallBackDef<> listener) { m_finishCB = std::move(listener); }
    void finished() const { m_finishCB(); }

    MoveKind kind;

protected:
    /// Puts the node at its start and gives its motion, or none. `first` is true for every other
    /// node, beginning with the first.
    virtual engine::Action prepare(TouchNode& node, engine::Size parentBox, bool first) const = 0;

    /// The node's centre beyond the side of the box that `kind` names, with `rise` of its height
    /// between its centre and a top or bottom edge.
    engine::Point outside(const TouchNode& node, engine::Size parentBox, bool first,
                          float rise) const;
    bool isSlide() const { return kind <= MoveKind::BottomAndTop; }
    bool isZoom() const { return kind >= MoveKind::Zoom && kind <= MoveKind::ZoomHeight; }

private:
    /// Empty for even progress.
    engine::ease::Curve createEaseAction() const;

    engine::CallBackDef<> m_finishCB;
};

class MoveInNodeAction : public BasNodeAction {
public:
    using BasNodeAction::BasNodeAction;

private:
    engine::Action prepare(TouchNode& node, engine::Size parentBox, bool first) const override;
};

class MoveOutNodeAction : public BasNodeAction {
public:
    using BasNodeAction::BasNodeAction;

private:
    engine::Action prepare(TouchNode& node, engine::Size parentBox, bool first) const override;
};

}  // namespace uilib
