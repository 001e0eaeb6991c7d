// A looping effect on a widget that can be switched on and off. Effects.h has the four kinds.
#pragma once

#include "engine/base/CallBackDef.h"

namespace uilib {

class TouchNode;

class BasNodeEffectAction : public engine::Object {
public:
    void doAction(TouchNode& widget, bool on) {
        if (!prepare(widget) || std::exchange(m_running, on) == on) return;
        on ? start(widget) : stop(widget);
    }
    bool isRunning() const { return m_running; }

    /// For an effect that comes to an end of its own.
    void setFinishCB(engine::CallBackDef<> listener) { m_finishCB = std::move(listener); }
    void finished() const { m_finishCB(); }

private:
    /// False when the effect has nothing to show on this widget.
    virtual bool prepare(TouchNode&) { return true; }
    virtual void start(TouchNode& widget) = 0;
    virtual void stop(TouchNode& widget) = 0;

    engine::CallBackDef<> m_finishCB;
    bool m_running = false;
};

}  // namespace uilib
