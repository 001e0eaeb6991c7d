// A layer around one text field. It tells taps on the field from taps elsewhere without taking them
// from anyone, and lifts its content when the on-screen keyboard is about to cover the field.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TextField.h"

class KeyboardAwareLayer : public engine::Layer, public engine::KeyboardWatcher {
public:
    /// Empty while the placeholder shows.
    const std::string& getText() const { return m_field->text(); }
    bool isEditing() const { return m_field->isEditing(); }
    /// The layer hears of a touch before any dialog does, so it must be told of one above it.
    void setCovered(bool covered);

    bool onTouchBegan(const engine::Touch&) override { return !m_covered; }
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyboardWillShow(const engine::Rect& begin, const engine::Rect& end) override;

protected:
    explicit KeyboardAwareLayer(engine::TextField* field);

    engine::TextField& field() const { return *m_field; }
    /// In the world.
    virtual engine::Rect fieldBox() const = 0;
    virtual void onFieldTapped(bool inside) = 0;

private:
    engine::TextField* m_field;
    bool m_covered = false;
};
