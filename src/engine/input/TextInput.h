// Carries typing from the host to the one receiver that has the keyboard.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Instance.h"

namespace engine {

class TextReceiver {
public:
    virtual void onTextTyped(const std::string& text) = 0;
    virtual void onBackspace() = 0;
    virtual void onReturn() = 0;
    /// The keyboard has closed or gone to another receiver.
    virtual void onKeyboardLost() {}

protected:
    ~TextReceiver();
};

/// Hears of the on-screen keyboard for as long as it exists. A physical keyboard tells nothing.
class KeyboardWatcher {
public:
    /// The rectangles are in world coordinates.
    virtual void onKeyboardWillShow(const Rect& begin, const Rect& end) = 0;

protected:
    KeyboardWatcher();
    ~KeyboardWatcher();
};

class TextInput {
public:
    void attach(TextReceiver& receiver);
    void detach(TextReceiver& receiver);
    bool isAttached(const TextReceiver& receiver) const;

    // For the host.
    bool isActive() const;
    void type(const std::string& text);
    void pressBackspace();
    void pressReturn();
    void announceKeyboard(const Rect& begin, const Rect& end);

private:
    friend class TextReceiver;
    friend class KeyboardWatcher;

    TextReceiver* m_receiver = nullptr;
    std::vector<KeyboardWatcher*> m_watchers;
};

inline TextInput& textInput() {
    return instance<TextInput>();
}

}  // namespace engine
