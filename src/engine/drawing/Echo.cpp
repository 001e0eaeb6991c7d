#include "engine/drawing/Echo.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

bool isShown(const Node& node) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (!each->isVisible()) return false;
    }
    return node.isOnStage();
}

}  // namespace

void Echo::draw(Canvas& canvas, const Affine& /*toWorld*/) {
    if (opacity() <= 0 || !m_sources || !m_windows) return;
    std::vector<Pane> windows = m_windows();
    std::erase_if(windows, [](const Pane& pane) { return pane.size() < 3; });
    if (windows.empty()) return;
    // The windows of the rack seldom move, and cutting a soft edge into pieces is dear next to
    // drawing with it.
    if (windows != m_cutFor) {
        m_cuts.clear();
        for (const Pane& pane : windows) m_cuts.emplace_back(pane, m_feather);
        m_cutFor = windows;
    }
    std::vector<Rect> boxes;
    for (const Pane& pane : windows) boxes.push_back(boundsOf(pane));
    std::vector<Source> sources = m_sources(boxes);
    std::erase_if(sources,
                  [](const Source& source) { return !source.node || !isShown(*source.node); });

    // What is left of each source under the veils and lights that come after it. Each such layer
    // maps the share of a source's light that shows through it to a share a + b·shown, and those
    // after a source make one such map together.
    std::vector<int> kept(sources.size(), kOpaque);
    float times = 1;
    float plus = 0;
    for (std::size_t i = sources.size(); i-- > 0;) {
        const Source& source = sources[i];
        const float strength = static_cast<float>(source.node->opacity()) / kOpaque;
        if (source.veils != 0) {
            times *=
                1 - strength * static_cast<float>(std::clamp(source.veils, 0, kOpaque)) / kOpaque;
        } else if (source.lights != 0) {
            const float given =
                strength * static_cast<float>(std::clamp(source.lights, 0, kOpaque)) / kOpaque;
            plus += times * given;
            times *= 1 - given;
        } else {
            kept[i] = static_cast<int>(std::lround(kOpaque * std::clamp(times + plus, 0.0f, 1.0f)));
        }
    }

    canvas.pushFade(m_shadow > 0 ? kOpaque : opacity());
    // Source by source, each once, cut to all the windows it reaches at once: the windows do not
    // overlap, so each pixel still sees the sources in their order, and the sources' pictures
    // follow each other as they would for one window, with no change of picture between windows.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Source& source = sources[i];
        if (source.veils != 0 || source.lights != 0 || kept[i] <= 0) continue;
        ClipRegion reached;
        for (std::size_t k = 0; k < windows.size(); ++k) {
            if (source.box.intersects(boxes[k])) reached.join(m_cuts[k]);
        }
        if (reached.pieces().empty()) continue;
        canvas.pushClip(std::move(reached));
        canvas.pushFade(kept[i]);
        Node& node = *source.node;
        if (m_shadow > 0) canvas.pushShadow(m_shadow);
        node.visit(canvas, node.parent() ? node.parent()->toWorldTransform() : Affine{});
        if (m_shadow > 0) canvas.popShadow();
        canvas.popFade();
        canvas.popClip();
    }
    canvas.popFade();
}

}  // namespace engine
