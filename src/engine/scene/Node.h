// The building block of everything on screen: a place in a tree, a transform, and the actions and
// timers that change it. A plain node draws nothing, has size 0 and anchors at (0, 0). Children
// sit in their parent's unscaled space, measured from its lower left corner.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Scheduler.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Canvas;

inline constexpr int kNoTag = -1;

/// Whether a removed subtree loses its actions and timers, or keeps them for when it is added
/// again.
enum class Cleanup { No, Yes };

/// What a node shows, in the names that scripts and tests know it by.
struct Appearance {
    std::string_view picture;
    std::string_view animation;
    std::string_view text;
    /// The polygon outside which nothing of the subtree shows; empty when there is none.
    std::span<const Point> window;
    bool isButton = false;
};

class Node : public Object {
public:
    Node() = default;

    // The tree

    /// Adopts a node, taking it from any other parent, and returns it. Null is ignored.
    template <class T>
    T* addChild(T* child, int z, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, z);
    }
    template <class T>
    T* addChild(T* child, int z) {
        if (child) child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(T* child) {
        adopt(child);
        return child;
    }
    /// Null, or a node that is not a child, is ignored.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const { return m_parent; }
    /// A copy in drawing order, so the caller may add and remove while it walks.
    std::vector<Node*> children() const;
    Node* childByTag(int tag) const;
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_zOrder; }
    void setZOrder(int z);
    /// Draws it after every sibling of the same z, as if it had just been added; nothing for a
    /// node without a parent.
    void bringToFront();

    /// A removed node's descendants are gone with it, unless something else owns them.
    bool isGone() const override;

    // The stage

    bool isOnStage() const { return m_onStage; }
    /// Lets a node without a parent run its actions and timers, until `leaveStage`.
    void enterStage();
    void leaveStage();

    // Geometry

    Point position() const { return m_position; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    /// The point, in fractions of the content size, that sits at the position.
    Point anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(Point fractions);
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    /// Clockwise degrees, also when mirrored.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    float skewX() const { return m_skew.x; }
    float skewY() const { return m_skew.y; }
    void setSkew(float degreesX, float degreesY);
    /// A half turn about the vertical axis through the anchor, for the node and its subtree.
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    const Affine& toParentTransform() const;
    Affine toWorldTransform() const;
    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect{{}, m_contentSize}); }
    Rect worldBox() const { return toWorldTransform().apply(Rect{{}, m_contentSize}); }
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverse().apply(world); }
    /// Where the node's position lies in the world.
    Point worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    /// The anchor in the node's own space.
    Point anchorOffset() const { return m_contentSize.at(m_anchorPoint.x, m_anchorPoint.y); }

    // Looks. Visibility passes to children; tint and opacity do not.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    int opacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    virtual Appearance appearance() const { return {}; }

    // Time. Actions and timers wait while the node is off stage or paused.

    ActionId run(Action action);
    /// Stopping fires no callback. An action that has ended is ignored.
    void stopAction(ActionId id);
    void stopAllActions();
    bool isActionRunning(ActionId id) const;
    int actionCount() const;

    /// Starts a named timer. When one of that name is running, only its interval changes.
    void schedule(std::string_view name, Timing timing, std::function<void()> function);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> function);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// Has `update` called every step.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// The timers and the update.
    void unscheduleAll();
    virtual void update(float /*seconds*/) {}

    /// Holds this node's own actions and timers, not its children's. Entering the stage resumes.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// Stops the actions and timers of the whole subtree.
    void cleanUp();

    // Drawing

    /// Draws the subtree: children with negative z, the node, the other children.
    void visit(Canvas& canvas, const Affine& parentToWorld);

protected:
    ~Node() override;

    /// Called when the node has come on stage, before its children do.
    virtual void onEnter() {}
    /// Called when the node has left the stage, after its children have.
    virtual void onExit() {}
    /// Called when the node has been taken from its parent, on stage or not.
    virtual void onRemoved() {}

    virtual void draw(Canvas&, const Affine& /*toWorld*/) {}
    /// Overridden to put something, such as a clip, around the node and its children.
    virtual void drawSubtree(Canvas& canvas, const Affine& toWorld);

    /// The position then means the lower left corner; the anchor is only turned and scaled about.
    void placeByCorner();

private:
    friend class Scheduler;
    friend class Task;

    void adopt(Node* child);
    void sortChildren() const;
    Affine computeTransform() const;
    Task* findTask(Task::Kind kind, std::string_view name = {}) const;
    Task* findAction(ActionId id) const;
    void stopTasks(Task::Kind kind);

    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    std::vector<Task*> m_tasks;
    unsigned long m_arrival = 0;
    unsigned long m_arrivalCount = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;

    Point m_position;
    Point m_anchorPoint;
    Point m_scale{1, 1};
    Point m_skew;
    Size m_contentSize;
    float m_rotation = 0;
    mutable Affine m_transform;

    Color m_color;
    int m_opacity = kOpaque;
    bool m_visible = true;
    bool m_mirrored = false;
    bool m_placedByCorner = false;
    bool m_onStage = false;
    bool m_paused = false;
    mutable bool m_transformStale = false;
    mutable bool m_orderStale = false;
};

/// A container that says "these are drawn together". The renderer batches by itself, so it takes
/// any children at any depth.
using BatchNode = Node;

}  // namespace engine
