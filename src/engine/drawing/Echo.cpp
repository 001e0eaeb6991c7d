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
    for (const Rect& window : windows) {
        // A source is drawn again only where it can show: cut to a window that it does not reach,
        // it would cost the clipping and leave nothing.
        const auto reaches = [&window](const Source& source) {
            return source.box.intersects(window);
        };
        if (std::ranges::none_of(sources, reaches)) continue;
        canvas.pushClip(window.corners(), Affine{});
        for (const Source& source : sources) {
            if (!reaches(source)) continue;
            Node& node = *source.node;
            node.visit(canvas, node.parent() ? node.parent()->toWorldTransform() : Affine{});
        }
        canvas.popClip();
    }
    canvas.popFade();
}

}  // namespace engine
