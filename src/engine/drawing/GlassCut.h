// The clip that lets whatever is drawn under it give way as glass in some places of the world:
// there it keeps only a share of its opacity, so that what was drawn before it shows through as it
// is, and everywhere else it is whole. Whatever lies behind, and however much of it, it keeps that
// same share. A pane's edge may be soft, so that the glass fades in from it rather than starting
// at a line.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/drawing/Panes.h"
#include "engine/render/ClipRegion.h"

namespace engine {

class Canvas;

class GlassCut {
public:
    using Pane = panes::Pane;

    /// Where it gives way, in the world, and what is kept of the opacity there, out of `kOpaque`.
    struct GiveWay {
        std::vector<Pane> panes;
        int kept = kOpaque;
    };

    /// How far in from the panes' edges the glass fades in.
    void setFeather(float width) {
        m_feather = width;
        m_cutFor.clear();
    }
    /// Panes that overlap are taken as the outline around both. Tells whether it pushed a clip,
    /// which the caller pops after drawing; it pushes none where nothing gives way.
    bool push(Canvas& canvas, GiveWay giveWay);

private:
    float m_feather = 0;
    /// What the last push gave way to, and the clip that does it.
    std::vector<Pane> m_cutFor;
    int m_keptFor = kOpaque;
    ClipRegion m_cut;
};

}  // namespace engine
