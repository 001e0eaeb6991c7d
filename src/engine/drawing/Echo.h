// Draws other nodes and their subtrees once more, where they are in the world, at the echo's own
// opacity and only inside its windows. Whatever is drawn between them and the echo then looks like
// glass where they lie behind it, and stays solid everywhere else.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Echo : public Node {
public:
    /// A node to draw again, and the box in the world that it draws in: it is drawn only in the
    /// windows that the box reaches into.
    struct Source {
        Node* node = nullptr;
        Rect box;
    };
    using Sources = std::function<std::vector<Source>(const std::vector<Rect>& windows)>;

    /// Asked at every draw, for rectangles in the world. Where two of them overlap the sources
    /// would show twice as strongly, so they should not.
    void setWindows(std::function<std::vector<Rect>()> windows) { m_windows = std::move(windows); }
    /// Asked at every draw that has windows, with them, for the sources in the order in which they
    /// are to be drawn. Those off stage or hidden are left out.
    void setSources(Sources sources) { m_sources = std::move(sources); }

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    Sources m_sources;
    std::function<std::vector<Rect>()> m_windows;
};

}  // namespace engine
