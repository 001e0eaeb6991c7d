// The named tree. TouchNodeLayout.cpp and TouchNodeTouches.cpp hold the rest of the class.
#include "ui/TouchNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "ui/layout/NameGenerator.h"

using namespace engine;

namespace uilib {

TouchNode::TouchNode(TouchNode* parent) : m_name(NameGenerator::getUnusedName()) {
    setAnchorPoint(anchor::kCenter);
    if (parent) parent->addChild(this);
}

TouchNode::~TouchNode() {
    for (TouchNode* child : m_uiChildren) child->m_uiParent = nullptr;
}

void TouchNode::adoptUiChild(TouchNode* child, int z) {
    if (!child) return;
    child->removeFromParent(Cleanup::No);
    if (child->m_name.empty() || hasChildByName(child->m_name)) {
        child->m_name = NameGenerator::getUnusedName();
    }
    child->m_uiParent = this;
    m_uiChildren.push_back(child);
    m_dirty = true;
    Node::addChild(child, z);
}

void TouchNode::delChild(TouchNode* child, bool cleanup) {
    if (!isParentOf(child)) return;
    std::erase(m_uiChildren, child);
    child->m_uiParent = nullptr;
    m_dirty = true;
    if (cleanup) child->removeFromParent();
}

void TouchNode::delAllChild() {
    for (TouchNode* child : uiChildren()) {
        child->delAllChild();
        delChild(child);
    }
}

void TouchNode::onRemoved() {
    if (m_uiParent) m_uiParent->delChild(this, false);
}

void TouchNode::setParent(TouchNode* parent) {
    removeFromParent(Cleanup::No);
    if (parent) parent->addChild(this);
}

TouchNode* TouchNode::rootParent() {
    return m_uiParent ? m_uiParent->rootParent() : this;
}

bool TouchNode::isAncestorOf(const TouchNode* node) const {
    return isParentOf(node) || (m_uiParent && m_uiParent->isAncestorOf(node));
}

bool TouchNode::setName(const std::string& name) {
    if (name == kParent) {
        logLine("TouchNode::setName,error,parent is reserved by uilib");
        return false;
    }
    if (name == "child") {
        logLine("TouchNode::setName,error child is reserved by uilib");
        return false;
    }
    if (m_uiParent) return m_uiParent->setChildName(this, name);
    m_name = name;
    return true;
}

bool TouchNode::setChildName(TouchNode* child, const std::string& name) {
    if (name == child->m_name) return true;
    if (name == m_name) {
        logLine("TouchNode::setChildName,you can not set child name same with parent!");
        return false;
    }
    if (hasChildByName(name)) return false;
    child->m_name = name;
    return true;
}

TouchNode* TouchNode::getChildByName(const std::string& name) const {
    const auto found = std::ranges::find(m_uiChildren, name, &TouchNode::m_name);
    return found == m_uiChildren.end() ? nullptr : *found;
}

TouchNode* TouchNode::getAnchorNode(const std::string& name) const {
    if (!m_uiParent) return nullptr;
    if (name == kParent || name == m_uiParent->m_name) return m_uiParent;
    if (name == m_name) {
        logLine("TouchNode::getAnchorNode,can not anchor to self,please check!");
        return nullptr;
    }
    return m_uiParent->getChildByName(name);
}

void TouchNode::moveInStart() {
    for (TouchNode* child : uiChildren()) child->moveInStart();
}

void TouchNode::moveOutStart() {
    for (TouchNode* child : uiChildren()) child->moveOutStart();
}

void TouchNode::runTransition(Action action) {
    stopAction(m_transition);
    m_transition = run(std::move(action));
}

}  // namespace uilib
