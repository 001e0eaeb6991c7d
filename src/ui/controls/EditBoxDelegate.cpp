#include "ui/controls/EditBoxDelegate.h"

using namespace engine;

namespace uilib {
namespace {

constexpr int kEditBoxZ = 10000;
/// How far below the node's centre the edit box sits.
constexpr float kDrop = 5;

/// Where the layout has put the node's centre in its root, whatever transition is under way.
Point restingCenter(const TouchNode& node) {
    Point center = node.layoutCenter();
    for (const TouchNode* above = node.parent(); above->parent(); above = above->parent()) {
        center += above->layoutCenter() - above->anchoredSize().center();
    }
    return center;
}

}  // namespace

EditBoxDelegate::EditBoxDelegate(TouchNode* parent, CallBackDef<> onReturned)
    : NullFrame(parent), m_onReturned(std::move(onReturned)) {
    setCanTouch(true);
}

void EditBoxDelegate::setText(const std::string& text) {
    m_text = text;
    if (m_editBox) m_editBox->setText(text);
}

void EditBoxDelegate::setVisible(bool visible) {
    if (m_editBox) m_editBox->setVisible(visible);
}

void EditBoxDelegate::moveInStart() {
    if (!m_editBox) initEditBox();
    setVisible(true);
}

void EditBoxDelegate::initEditBox() {
    Node* top = this;
    while (top->parent()) top = top->parent();
    const Affine rootToWorld = rootParent()->toWorldTransform();
    m_editBox = top->addChild(make<EditBox>(anchoredSize()), kEditBoxZ);
    m_editBox->setPosition(rootToWorld.apply(restingCenter(*this)) - Point{0, kDrop});
    m_editBox->setScale(rootToWorld.a, rootToWorld.d);
    m_editBox->setText(m_text);
    m_editBox->setSettings(m_settings);
    m_editBox->setReturnListener(m_onReturned);
}

void EditBoxDelegate::moveOutStart() {
    m_text.clear();
    if (m_editBox) m_editBox->removeFromParent();
}

void EditBoxDelegate::onExit() {
    NullFrame::onExit();
    if (m_editBox) m_editBox->removeFromParent();
}

void EditBoxDelegate::touchReleaseEvent(const Touch& touch) {
    if (m_editBox && !touchCancelled()) m_editBox->onTouchEnded(touch);
}

}  // namespace uilib
