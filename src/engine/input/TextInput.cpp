/*
 * Typing goes to one receiver at a time, held as a bare pointer that attach and detach switch.
 * With none attached, keystrokes are dropped. Keyboard announcements go to a separate list of
 * watchers, which join and leave it as they are constructed and destroyed.
 */
#include "engine/input/TextInput.h"

#include <algorithm>

namespace engine {

TextReceiver::~TextReceiver() {
    // Cleared without detach, which would call onKeyboardLost when the derived part is already
    // destroyed.
    if (textInput().isAttached(*this)) textInput().m_receiver = nullptr;
}

KeyboardWatcher::KeyboardWatcher() {
    textInput().m_watchers.push_back(this);
}

KeyboardWatcher::~KeyboardWatcher() {
    std::erase(textInput().m_watchers, this);
}

void TextInput::attach(TextReceiver& receiver) {
    // Switched first, so the old receiver already finds itself detached when it is told.
    TextReceiver* previous = std::exchange(m_receiver, &receiver);
    if (previous && previous != &receiver) previous->onKeyboardLost();
}

void TextInput::detach(TextReceiver& receiver) {
    if (isAttached(receiver)) std::exchange(m_receiver, nullptr)->onKeyboardLost();
}

bool TextInput::isAttached(const TextReceiver& receiver) const {
    return m_receiver == &receiver;
}

bool TextInput::isActive() const {
    return m_receiver != nullptr;
}

void TextInput::type(const std::string& text) {
    if (m_receiver) m_receiver->onTextTyped(text);
}

void TextInput::pressBackspace() {
    if (m_receiver) m_receiver->onBackspace();
}

void TextInput::pressReturn() {
    if (m_receiver) m_receiver->onReturn();
}

void TextInput::announceKeyboard(const Rect& begin, const Rect& end) {
    for (KeyboardWatcher* watcher : std::vector(m_watchers)) {
        if (std::ranges::count(m_watchers, watcher) > 0) watcher->onKeyboardWillShow(begin, end);
    }
}

}  // namespace engine
