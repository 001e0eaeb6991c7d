// The base of everything in the user interface. Beside the engine's tree a node belongs to a
// second, named one, in which it hangs on its parent or its siblings by anchors; `layout` turns
// those into places and sizes, and registers the subtree for touches so that a child is asked
// before its parent.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/base/CallBackDef.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "ui/layout/BasAnchor.h"
#include "ui/layout/SizePolicy.h"

namespace uilib {

class BasAreaSkin;
class TouchNode;

struct Click {
    TouchNode* sender = nullptr;
    /// A button's tag.
    int tag = engine::kNoTag;
    /// In the world.
    engine::Point location;
};
using ClickCB = engine::CallBackDef<const Click&>;

class TouchNode : public engine::Node,
                  public engine::TouchHandler,
                  public BasAnchor,
                  public SizePolicy {
public:
    static constexpr int kChildZ = 1;
    static constexpr int kDefaultPriority = -129;

    explicit TouchNode(TouchNode* parent = nullptr);

    // The tree

    /// A widget joins both trees, and is placed by the next layout.
    template <std::derived_from<TouchNode> T>
    T* addChild(T* child, int z = kChildZ) {
        adoptUiChild(child, z);
        return child;
    }
    template <std::derived_from<TouchNode> T>
    T* addChild(T* child, const Place& place, int z = kChildZ) {
        child->setPlace(place);
        return addChild(child, z);
    }
    /// Any other node is only an engine child, with an optional z and tag, placed by coordinates.
    template <class T, class... ZAndTag>
    requires(!std::derived_from<T, TouchNode>) T* addChild(T* child, ZAndTag... zAndTag) {
        return Node::addChild(child, zAndTag...);
    }
    /// Without clean-up the child only leaves this tree and stays on screen. `removeFromParent`
    /// takes a node out of both trees too.
    void delChild(TouchNode* child, bool cleanup = true);
    virtual void delAllChild();
    void setParent(TouchNode* parent);

    TouchNode* parent() const { return m_uiParent; }
    TouchNode* rootParent();
    /// A copy in order of adding, so the caller may add and remove while it walks.
    std::vector<TouchNode*> uiChildren() const { return m_uiChildren; }
    bool isParentOf(const TouchNode* node) const { return node && node->m_uiParent == this; }
    bool isChildOf(const TouchNode* node) const { return node && m_uiParent == node; }
    /// Whether the node's parent is this node or one of this node's ancestors.
    bool isAncestorOf(const TouchNode* node) const;

    const std::string& name() const { return m_name; }
    bool setName(const std::string& name);
    bool setChildName(TouchNode* child, const std::string& name);
    TouchNode* getChildByName(const std::string& name) const;
    bool hasChildByName(const std::string& name) const { return getChildByName(name); }
    /// The parent or sibling that a reference names, or null.
    TouchNode* getAnchorNode(const std::string& name) const;

    // Layout

    /// Lays out this node and its subtree, which replays every move-in in it. Without force, only
    /// when children have come or gone since the last time.
    virtual void layout(bool force = true);
    /// The centre that the last layout gave the node, in its parent.
    engine::Point layoutCenter() const { return m_layoutCenter; }
    bool checkChildLocationValid() const;
    void setSizeLimitedToParent();

    engine::Size getPreferedSize() const override;
    engine::Size adjustSize(engine::Size size) const override;
    engine::Size getRefSize(const std::string& name) const override;
    engine::Size getChildMaxPreferedSize() const override;
    /// Over the node and its siblings; 0 x 0 without a parent.
    engine::Size getSilbingMaxPreferedSize() const;
    void setAnchoredSize(engine::Size size) override;

    // Touches

    bool canTouch() const { return m_canTouch; }
    void setCanTouch(bool canTouch) { m_canTouch = canTouch; }
    /// While visible, a modal node claims every touch that reaches it.
    bool blockEvent() const { return m_blockEvent; }
    void setBlockEvent(bool block) { m_blockEvent = block; }
    /// Whether it stands over the screen as a board does, framed over part of it, so that the
    /// screen's own pieces under its frame give way while it is up.
    virtual bool standsOverTheScreen() const { return false; }
    /// Switches the whole subtree.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    /// A plain node clicks wherever the finger is lifted; a button only inside.
    void setClickCB(ClickCB listener) { m_clickCB = std::move(listener); }
    void resetClickCB() { m_clickCB = nullptr; }

    void resetTouchPriority();
    /// The earliest priority among the node and its ancestors.
    int getHighestAncestorPriority() const;
    bool containClickPosition(const engine::Touch& touch) const;
    bool containClickPosition(engine::Point inParent) const;
    /// The child at this point that is asked first.
    TouchNode* childAt(engine::Point point) const;
    bool hasFocus() const;
    /// Whether this node and all above it let the touch through to what they hold.
    virtual bool admitsTouch(const engine::Touch& touch) const;

    /// Raised on a parent by a child with `notifyParent`. True swallows the child's release.
    virtual void listenerPressEvent(const engine::Touch&) {}
    virtual void listenerMoveEvent(const engine::Touch&) {}
    virtual bool listenerReleaseEvent(const engine::Touch&) { return false; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Lower is asked earlier. A layout lowers it below the parent's if it is not there yet.
    int touchPriority = kDefaultPriority;
    bool notifyParent = false;

    // Transitions and effects

    /// Tell the subtree that a transition starts.
    virtual void moveInStart();
    virtual void moveOutStart();
    /// How long the node's own transitions last.
    virtual float moveInTime() const { return 0; }
    virtual float moveOutTime() const { return 0; }
    /// Runs the action in place of the transition that is under way.
    void runTransition(engine::Action action);
    bool isInTransition() const { return isActionRunning(m_transition); }
    virtual std::vector<BasAreaSkin*> getShowSprite() const { return {}; }

protected:
    ~TouchNode() override;

    void onEnter() override;
    void onExit() override;
    void onRemoved() override;

    /// The node has its place and size; its children have not yet.
    virtual void layoutCompleted();
    virtual void childLayoutStarted() {}
    virtual void childLayoutCompleted() {}
    /// Places the children, and then theirs.
    virtual void reLayout();
    virtual void setTouchPriorityFinished() {}

    virtual void touchPressEvent(const engine::Touch&) {}
    virtual void touchMoveInEvent(const engine::Touch&) {}
    virtual void touchMoveOutEvent(const engine::Touch&) {}
    virtual void touchMoveEvent(const engine::Touch&) {}
    /// Also raised for a cancelled touch, which counts as released outside.
    virtual void touchReleaseEvent(const engine::Touch& touch);

    bool isPressed() const { return m_pressed; }
    bool touchInside() const { return m_touchInside; }
    bool touchCancelled() const { return m_touchCancelled; }
    void click(const engine::Touch& touch, int clickTag = engine::kNoTag);

private:
    void adoptUiChild(TouchNode* child, int z);

    void invalidAllChild();
    /// False when some child can never be placed.
    bool doLayout(std::vector<TouchNode*> pending);
    bool tryToPlace();

    void registerBelowParent();
    bool isInside(const engine::Touch& touch) const;
    TouchNode* touchListener() const { return notifyParent ? m_uiParent : nullptr; }
    void release(const engine::Touch& touch, bool cancelled);

    std::string m_name;
    TouchNode* m_uiParent = nullptr;
    std::vector<TouchNode*> m_uiChildren;
    engine::Point m_layoutCenter;
    bool m_dirty = true;
    engine::ActionId m_transition = engine::ActionId::None;

    ClickCB m_clickCB;
    bool m_canTouch = false;
    bool m_blockEvent = false;
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_touchInside = false;
    bool m_touchCancelled = false;
};

}  // namespace uilib
