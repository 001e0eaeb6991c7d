/*
 * Keeps the input a layer wants in its own fields and registers it with the dispatchers while it
 * is on stage, so a wish made off stage takes effect on entering.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchorPoint(anchor::kCenter);
    setContentSize(viewSize());
}

void Layer::listenToTouches(int priority, Swallow swallow) {
    m_wantsTouches = true;
    m_touchPriority = priority;
    m_swallow = swallow;
    if (isOnStage()) touches().add(*this, priority, swallow);
}

void Layer::ignoreTouches() {
    m_wantsTouches = false;
    touches().remove(*this);
}

void Layer::setKeysEnabled(bool enabled) {
    m_wantsKeys = enabled;
    // Taken out first even when enabling, so a repeated call does not add a layer that is already
    // registered.
    keys().remove(*this);
    if (enabled && isOnStage()) keys().add(*this);
}

void Layer::onEnter() {
    if (m_wantsTouches) touches().add(*this, m_touchPriority, m_swallow);
    if (m_wantsKeys) keys().add(*this);
}

void Layer::onExit() {
    touches().remove(*this);
    keys().remove(*this);
}

}  // namespace engine
