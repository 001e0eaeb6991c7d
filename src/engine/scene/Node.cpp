/*
 * Keeps a tree of owned children, a cached transform, and the tasks that the scheduler runs for
 * the node. adopt and removeChild change the parent link, the child list and the stage state
 * together. enterStage and leaveStage spread down the tree and call hooks that may change it, so
 * they walk a copy of the children. Setters just mark the order or the transform stale;
 * sortChildren and toParentTransform do the work when next asked, and visit relies on both.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Instance.h"

namespace engine {

// Stopping a task has to take it out of m_tasks, or the first loop would not end.
Node::~Node() {
    while (!m_tasks.empty()) m_tasks.back()->stop();
    // A child with another owner outlives this node, so its parent link is cleared before its exit
    // hook could follow it.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->leaveStage();
    }
}

// The tree

void Node::adopt(Node* child) {
    if (!child) return;
    // Cleanup::No lets a node that changes parents keep its actions and timers.
    child->removeFromParent(Cleanup::No);
    child->m_parent = this;
    child->m_arrival = ++m_arrivalCount;
    m_children.emplace_back(child);
    m_orderStale = true;
    if (m_onStage) child->enterStage();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) return;
    // Leaves the stage while still linked, so its exit hook can reach the parent.
    child->leaveStage();
    if (cleanup == Cleanup::Yes) child->cleanUp();
    if (child->m_parent != this) return;  // Its exit hook has moved it already.
    child->m_parent = nullptr;
    std::erase(m_children, child);
    child->onRemoved();
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    removeChild(childByTag(tag), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : children()) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

std::vector<Node*> Node::children() const {
    sortChildren();
    return {m_children.begin(), m_children.end()};
}

Node* Node::childByTag(int tag) const {
    sortChildren();
    const auto found =
        std::ranges::find_if(m_children, [tag](Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    if (std::exchange(m_zOrder, z) != z && m_parent) m_parent->m_orderStale = true;
}

void Node::bringToFront() {
    if (!m_parent || m_arrival == m_parent->m_arrivalCount) return;
    m_arrival = ++m_parent->m_arrivalCount;
    m_parent->m_orderStale = true;
}

// Orders by z, then by arrival. Children with z 0, 0 and -1 and arrivals 1, 2 and 3 come out as
// arrivals 3, 1, 2. Arrival numbers differ within a parent, so the unstable sort has no ties to
// shuffle.
void Node::sortChildren() const {
    if (!std::exchange(m_orderStale, false)) return;
    std::ranges::sort(m_children, [](const Node* a, const Node* b) {
        return std::pair(a->m_zOrder, a->m_arrival) < std::pair(b->m_zOrder, b->m_arrival);
    });
}

// A child is gone when one owner is left and its parent is gone too; the question climbs until a
// node without a parent asks Object.
bool Node::isGone() const {
    return m_parent ? ownerCount() == 1 && m_parent->isGone() : Object::isGone();
}

// The stage. Hooks may add and remove nodes, so both walks check each child again.

void Node::enterStage() {
    // The flag is set before the hook, so a child that onEnter adds is entered by adopt at once,
    // and the walk below finds it on stage and passes over it.
    if (std::exchange(m_onStage, true)) return;
    m_paused = false;
    onEnter();
    for (Node* child : children()) {
        if (m_onStage && child->m_parent == this) child->enterStage();
    }
}

void Node::leaveStage() {
    if (!std::exchange(m_onStage, false)) return;
    for (Node* child : children()) {
        if (!m_onStage && child->m_parent == this) child->leaveStage();
    }
    onExit();
}

// Geometry

void Node::setPosition(Point position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchorPoint(Point fractions) {
    m_anchorPoint = fractions;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setSkew(float degreesX, float degreesY) {
    m_skew = {degreesX, degreesY};
    m_transformStale = true;
}

void Node::setMirrored(bool mirrored) {
    m_mirrored = mirrored;
    m_transformStale = true;
}

void Node::placeByCorner() {
    m_placedByCorner = true;
    m_transformStale = true;
}

// The right factor of a product applies first: skew, then scale and mirror, then rotation.
Affine Node::computeTransform() const {
    Affine map{.a = m_mirrored ? -m_scale.x : m_scale.x, .d = m_scale.y};
    if (m_rotation != 0) {
        const float cos = std::cos(toRadians(m_rotation));
        const float sin = std::sin(toRadians(m_rotation));
        map = Affine{cos, -sin, sin, cos} * map;
    }
    if (m_skew != Point{}) {
        map = map * Affine{1, std::tan(toRadians(m_skew.y)), std::tan(toRadians(m_skew.x)), 1};
    }
    const Point pivot = anchorOffset();
    // With size 100 by 50, anchor (0.5, 0.5), scale 2 and position (10, 10), the pivot (50, 25)
    // maps to (100, 50), so the corner is (-90, -40) and the pivot lands on (10, 10). Placed by
    // corner, the corner is (-40, -15) and the pivot stays at (60, 35) whatever the scale.
    const Point corner = m_position + ((m_placedByCorner ? pivot : Point{}) - map.apply(pivot));
    map.tx = corner.x;
    map.ty = corner.y;
    return map;
}

const Affine& Node::toParentTransform() const {
    if (std::exchange(m_transformStale, false)) m_transform = computeTransform();
    return m_transform;
}

// Worked out up the tree on each call, since a parent's change does not mark its children stale.
Affine Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, kOpaque);
}

// Time

Task* Node::findTask(Task::Kind kind, std::string_view name) const {
    const auto found = std::ranges::find_if(
        m_tasks, [&](const Task* task) { return task->kind == kind && task->name == name; });
    return found == m_tasks.end() ? nullptr : *found;
}

Task* Node::findAction(ActionId id) const {
    const auto found = std::ranges::find(m_tasks, id, &Task::id);
    return id == ActionId::None || found == m_tasks.end() ? nullptr : *found;
}

void Node::stopTasks(Task::Kind kind) {
    // Backwards, because a stopped task leaves m_tasks and moves the ones after it down.
    for (std::size_t i = m_tasks.size(); i-- > 0;) {
        if (m_tasks[i]->kind == kind) m_tasks[i]->stop();
    }
}

ActionId Node::run(Action action) {
    return action ? instance<Scheduler>().addAction(*this, std::move(action)) : ActionId::None;
}

void Node::stopAction(ActionId id) {
    if (Task* task = findAction(id)) task->stop();
}

void Node::stopAllActions() {
    stopTasks(Task::Kind::Action);
}

bool Node::isActionRunning(ActionId id) const {
    return findAction(id) != nullptr;
}

int Node::actionCount() const {
    return static_cast<int>(std::ranges::count(m_tasks, Task::Kind::Action, &Task::kind));
}

void Node::schedule(std::string_view name, Timing timing, std::function<void()> function) {
    if (Task* timer = findTask(Task::Kind::Timer, name)) return timer->setInterval(timing.interval);
    instance<Scheduler>().addTimer(*this, std::string(name), timing, std::move(function));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> function) {
    schedule(name, {.repeat = 0, .delay = delay}, std::move(function));
}

void Node::unschedule(std::string_view name) {
    if (Task* timer = findTask(Task::Kind::Timer, name)) timer->stop();
}

bool Node::isScheduled(std::string_view name) const {
    return findTask(Task::Kind::Timer, name) != nullptr;
}

void Node::scheduleUpdate() {
    if (!findTask(Task::Kind::Update)) instance<Scheduler>().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    stopTasks(Task::Kind::Update);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    stopTasks(Task::Kind::Timer);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children) child->cleanUp();
}

// Drawing

void Node::visit(Canvas& canvas, const Affine& parentToWorld) {
    if (m_visible) drawSubtree(canvas, parentToWorld * toParentTransform());
}

void Node::drawSubtree(Canvas& canvas, const Affine& toWorld) {
    // The loops run over m_children itself, so a draw must not add or remove children here. With z
    // -1, 0 and 2, the first is drawn before the node and the others after it.
    sortChildren();
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(canvas, toWorld);
    draw(canvas, toWorld);
    for (; child != m_children.end(); ++child) (*child)->visit(canvas, toWorld);
}

}  // namespace engine
