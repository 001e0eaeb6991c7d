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
    std::vector<Node*> sources = m_sources();
    std::erase_if(sources, [](const Node* source) { return !source || !isShown(*source); });
    if (sources.empty()) return;
    const std::vector<Rect> windows = m_windows();
    canvas.pushFade(opacity());
    for (const Rect& window : windows) {
        canvas.pushClip(window.corners(), Affine{});
        for (Node* source : sources) {
            source->visit(canvas,
                          source->parent() ? source->parent()->toWorldTransform() : Affine{});
        }
        canvas.popClip();
    }
    canvas.popFade();
}

}  // namespace engine
