// Draws its children as if they were glass in some places: there they keep only a share of their
// opacity, so that what was drawn before them shows through as it is, and everywhere else they are
// whole. Whatever lies behind, and however much of it, the children keep that same share. A pane's
// edge may be soft, so that the glass fades in from it rather than starting at a line.
#pragma once

#include <functional>

#include "engine/drawing/GlassCut.h"
#include "engine/scene/Node.h"

namespace engine {

class Glass : public Node {
public:
    using Pane = GlassCut::Pane;
    /// Where the children give way, in the world, and what they keep of their opacity there.
    using GiveWay = GlassCut::GiveWay;

    /// Asked at every draw. Panes that overlap are taken as the outline around both.
    void setGiveWay(std::function<GiveWay()> giveWay) { m_giveWay = std::move(giveWay); }
    /// How far in from the panes' edges the glass fades in.
    void setFeather(float width) { m_cut.setFeather(width); }

protected:
    void drawSubtree(Canvas& canvas, const Affine& toWorld) override;

private:
    std::function<GiveWay()> m_giveWay;
    GlassCut m_cut;
};

}  // namespace engine
