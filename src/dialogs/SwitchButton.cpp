/*
 * Keeps a flag and its picture in step: the constructor picks the starting frame, and each click
 * changes both.
 */
#include "dialogs/SwitchButton.h"

using namespace engine;

namespace {

const char* frameFor(bool on) {
    return on ? "seton.png" : "setoff.png";
}

}  // namespace

SwitchButton::SwitchButton(bool on, CallBackDef<bool> onSwitched)
    : m_picture(Sprite::fromFrame(frameFor(on))), m_on(on) {
    setButtonInfo(m_picture);
    pressScaleDelta = 0;
    setClickCB({this, [this, onSwitched] {
                    m_on = !m_on;
                    m_picture->setFrame(frameFor(m_on));
                    // Called last, so that a listener asking `isOn()` gets the value it is passed.
                    onSwitched(m_on);
                }});
}
