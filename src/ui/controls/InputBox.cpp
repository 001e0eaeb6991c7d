#include "ui/controls/InputBox.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "ui/skins/BorderImageSkin.h"

using namespace engine;

namespace uilib {

InputBox::InputBox()
    : m_editNode(make<EditBoxDelegate>(this, CallBackDef<>(this, [this] { m_onReturned(); }))) {
    m_editNode->setPlace(Place().fill());
}

void InputBox::setTheme(const std::string& key) {
    if (!getSkin()) setSkin(BorderImageSkin::create({}, key));
}

void InputBox::setFontColor(Color color) {
    m_editNode->set(&Edit::Settings::textColor, color);
    m_editNode->set(&Edit::Settings::placeholderColor, color);
}

float InputBox::longestAbove(float (TouchNode::*time)() const) const {
    float longest = 0;
    for (const TouchNode* above = parent(); above; above = above->parent()) {
        longest = std::max(longest, (above->*time)());
    }
    return longest;
}

void InputBox::layoutCompleted() {
    BasWidget::layoutCompleted();
    initEditBox();
}

void InputBox::initEditBox() {
    stopAction(m_arrival);
    m_arrival =
        run(sequence(delay(getParentMoveInTime()), call([this] { m_editNode->moveInStart(); })));
}

void InputBox::moveOutStart() {
    stopAction(m_arrival);
    m_editNode->moveOutStart();
}

}  // namespace uilib
