// Draws other nodes and their subtrees once more, where they are in the world, at the echo's own
// opacity and only inside its windows. Whatever is drawn between them and the echo then looks like
// glass where they lie behind it, and stays solid everywhere else. The windows' edges may be soft,
// so that the glass fades into the solid rather than ending at a line.
#pragma once

#include <functional>
#include <vector>

#include "engine/drawing/Panes.h"
#include "engine/render/ClipRegion.h"
#include "engine/scene/Node.h"

namespace engine {

class Echo : public Node {
public:
    /// Convex, in the world.
    using Pane = panes::Pane;

    /// A node to draw again, and the box in the world that it draws in: it is drawn only in the
    /// windows that the box reaches into. Or a veil: a layer drawn over those before it, which
    /// hides them by a share of its opacity. Or a light: a layer that draws those before it again
    /// over the veils, and so gives them back a share of what the veils hid, by its opacity. Veils
    /// and lights are not drawn again; the echo shows each source once, as little or as much as
    /// the layers after it let it show, so that the glass shows no more than the scene does around
    /// it.
    struct Source {
        Node* node = nullptr;
        Rect box;
        /// Out of `kOpaque`, what the veil hides at its full opacity; 0 for any other.
        int veils = 0;
        /// Out of `kOpaque`, what the light gives back at its full opacity; 0 for any other.
        int lights = 0;
    };
    using Sources = std::function<std::vector<Source>(const std::vector<Rect>& windows)>;

    /// Asked at every draw, for panes that do not overlap: where two did, the sources would show
    /// twice as strongly.
    void setWindows(std::function<std::vector<Pane>()> windows) { m_windows = std::move(windows); }
    /// Asked at every draw that has windows, with the boxes around them, for the sources in the
    /// order in which they are drawn. Those off stage or hidden are left out.
    void setSources(Sources sources) { m_sources = std::move(sources); }
    /// For an echo over black: it draws its sources whole, the nearer over the farther as in the
    /// scene, each piece followed by its black shadow at this opacity, so that where sources or
    /// their parts overlap none shows through another as they would drawn faded. Its own opacity
    /// is then not drawn with; it still tells glass that looks at the echo how much the echo gives
    /// back. 0 for the ordinary way.
    void setShadow(int opacity) { m_shadow = opacity; }
    /// How far in from the windows' edges the echo fades in.
    void setFeather(float width) {
        m_feather = width;
        m_cutFor.clear();
    }

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;

private:
    Sources m_sources;
    std::function<std::vector<Pane>()> m_windows;
    float m_feather = 0;
    int m_shadow = 0;
    /// The windows of the last draw, and the clip of each, soft edge and all.
    std::vector<Pane> m_cutFor;
    std::vector<ClipRegion> m_cuts;
};

}  // namespace engine
