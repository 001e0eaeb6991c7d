// What the nodes that draw ask for again and again while one picture of the scene is drawn, worked
// out once for it: the value stands until the next drawing begins. Nothing moves while a picture
// is drawn, so every reader in it sees what a fresh look would find. Only for readers that draw:
// a step may change what the value was worked out from.
#pragma once

#include <optional>

#include "engine/scene/Director.h"

namespace engine {

template <class T>
class OncePerDrawing {
public:
    template <class Work>
    const T& get(Work work) const {
        const long drawing = director().drawingCount();
        if (!m_value || m_drawing != drawing) {
            m_value = work();
            m_drawing = drawing;
        }
        return *m_value;
    }

private:
    mutable std::optional<T> m_value;
    mutable long m_drawing = 0;
};

}  // namespace engine
