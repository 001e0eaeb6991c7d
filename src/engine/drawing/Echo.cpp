#include "engine/drawing/Echo.h"

#include <algorithm>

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
    const std::vector<Rect> windows = m_windows();
    if (windows.empty()) return;
    std::vector<Source> sources = m_sources(windows);
    std::erase_if(sources,
                  [](const Source& source) { return !source.node || !isShown(*source.node); });
    if (sources.empty()) return;
    canvas.pushFade(opacity());
    // Source by source, each once, cut to all the windows it reaches at once: the windows do not
    // overlap, so each pixel still sees the sources in their order, and the sources' pictures
    // follow each other as they would for one window, with no change of picture between windows.
    std::vector<Rect> reached;
    for (const Source& source : sources) {
        reached.clear();
        std::ranges::copy_if(windows, std::back_inserter(reached), [&source](const Rect& window) {
            return source.box.intersects(window);
        });
        if (reached.empty()) continue;
        canvas.pushClip(reached);
        Node& node = *source.node;
        node.visit(canvas, node.parent() ? node.parent()->toWorldTransform() : Affine{});
        canvas.popClip();
    }
    canvas.popFade();
}

}  // namespace engine
