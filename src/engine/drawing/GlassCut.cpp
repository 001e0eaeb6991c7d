/*
 * Turns the panes into a dimming clip and pushes it, keeping the clip between draws until the
 * panes, the share kept or the feather change.
 */
#include "engine/drawing/GlassCut.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Farther than anything drawn under the clip reaches from the panes.
constexpr float kReach = 100'000;

}  // namespace

bool GlassCut::push(Canvas& canvas, GiveWay giveWay) {
    std::erase_if(giveWay.panes, [](const Pane& pane) { return pane.size() < 3; });
    if (giveWay.panes.empty() || giveWay.kept >= kOpaque) return false;

    std::vector<Pane> panes = panes::apart(std::move(giveWay.panes));
    // The panes are compared as they come out of `apart`, the form stored below. They are never
    // empty here, so the list that `setFeather` clears cannot match and forces a new cut.
    if (panes != m_cutFor || giveWay.kept != m_keptFor) {
        std::vector<Point> corners;
        for (const Pane& pane : panes) std::ranges::copy(pane, std::back_inserter(corners));
        const Rect bounds = boundsOf(corners);
        m_cut = ClipRegion::dimmedIn(panes, m_feather,
                                     static_cast<float>(std::max(giveWay.kept, 0)) / kOpaque,
                                     bounds.grownBy(kReach));
        m_cutFor = std::move(panes);
        m_keptFor = giveWay.kept;
    }
    canvas.pushClip(m_cut);
    return true;
}

}  // namespace engine
