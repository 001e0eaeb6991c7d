// The layout passes and the sizes they ask for. Hooks may add and remove children in the middle of
// a pass, so every walk goes over a copy and checks that the child is still there.
#include <algorithm>

#include "engine/base/Log.h"
#include "ui/TouchNode.h"
#include "ui/layout/AnchorSolver.h"

using namespace engine;

namespace uilib {

void TouchNode::layout(bool force) {
    if (!force && !m_dirty) return;
    invalidAllChild();
    const Size lastSize = anchoredSize();
    const bool sizedByParent = m_uiParent && lastSize.width > 0 && lastSize.height > 0;
    if (!m_uiParent) m_layoutCenter = position();
    setAnchoredSize(sizedByParent ? lastSize : getPreferedSize());
    setAnchored(true);
    layoutCompleted();
    reLayout();
    resetTouchPriority();
    m_dirty = false;
}

void TouchNode::invalidAllChild() {
    for (TouchNode* child : m_uiChildren) {
        child->setAnchored(false);
        child->m_dirty = true;
        child->invalidAllChild();
    }
}

void TouchNode::reLayout() {
    childLayoutStarted();
    std::vector<TouchNode*> pending;
    bool allValid = true;
    for (TouchNode* child : uiChildren()) {
        if (!isParentOf(child)) continue;
        if (!child->isValidLocation()) {
            logLine("TouchNode::reLayout,no valid layout info for node ", child->m_name);
            allValid = false;
        } else if (!child->isAbsoluteLocation() || !child->tryToPlace()) {
            pending.push_back(child);
        }
    }
    if (!allValid) {
        checkChildLocationValid();
        return;
    }
    if (doLayout(std::move(pending))) {
        for (TouchNode* child : uiChildren()) {
            if (isParentOf(child) && child->isAnchored()) child->reLayout();
        }
    }
    childLayoutCompleted();
}

bool TouchNode::doLayout(std::vector<TouchNode*> pending) {
    while (!pending.empty()) {
        std::vector<TouchNode*> waiting;
        for (TouchNode* child : pending) {
            if (isParentOf(child) && !child->tryToPlace()) waiting.push_back(child);
        }
        if (waiting.size() == pending.size()) {
            logLine("TouchNode::doLayout,no Node layout success in this loop why?");
            return false;
        }
        pending = std::move(waiting);
    }
    return true;
}

bool TouchNode::tryToPlace() {
    AnchorSolver solver(*this);
    const auto box = isAbsoluteLocation() ? solver.doAbsoluateLayout() : solver.doRelativeLayout();
    if (!box) return false;
    setAnchoredSize(box->size);
    m_layoutCenter = box->center();
    layoutCompleted();
    setAnchored(true);
    return true;
}

void TouchNode::layoutCompleted() {
    if (!m_uiParent) return;
    setAnchorPoint(anchor::kCenter);
    setPosition(m_layoutCenter);
}

bool TouchNode::checkChildLocationValid() const {
    const auto invalid = std::ranges::find_if_not(m_uiChildren, &TouchNode::isValidLocation);
    if (invalid == m_uiChildren.end()) return true;
    logLine("TouchNode::checkChildLocationValid: child ", (*invalid)->m_name,
            " has invalid location,please check");
    return false;
}

// Sizes

void TouchNode::setSizeLimitedToParent() {
    setMaxWidthRefSize(kParent, 1);
    setMaxHeightRefSize(kParent, 1);
}

Size TouchNode::getPreferedSize() const {
    if (hasExplicitSize()) return {getWidth(), getHeight()};
    return withExplicitSides(SizePolicy::getPreferedSize());
}

Size TouchNode::adjustSize(Size size) const {
    return SizePolicy::adjustSize(withExplicitSides(size));
}

Size TouchNode::getRefSize(const std::string& name) const {
    const TouchNode* reference = name.empty() ? nullptr : getAnchorNode(name);
    if (!reference) return {};
    if (reference->isAnchored()) return reference->anchoredSize();
    if (hasExplicitSize()) return {getWidth(), getHeight()};
    // Such a parent is asking its children for their sizes right now.
    if (reference == m_uiParent && reference->prefersChildMax()) return {};
    return reference->getPreferedSize();
}

Size TouchNode::getChildMaxPreferedSize() const {
    Size largest{-1, -1};
    for (const TouchNode* child : m_uiChildren) {
        const Size size = child->isAnchored() ? child->anchoredSize() : child->getPreferedSize();
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

Size TouchNode::getSilbingMaxPreferedSize() const {
    return m_uiParent ? m_uiParent->getChildMaxPreferedSize() : Size{};
}

void TouchNode::setAnchoredSize(Size size) {
    BasAnchor::setAnchoredSize(size);
    if (hasExplicitSize()) setScale(size.width / getWidth(), size.height / getHeight());
}

}  // namespace uilib
