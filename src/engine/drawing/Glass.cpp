/*
 * Wraps the drawing of the whole subtree in the clip, popping only what was pushed.
 */
#include "engine/drawing/Glass.h"

#include "engine/render/Canvas.h"

namespace engine {

void Glass::drawSubtree(Canvas& canvas, const Affine& toWorld) {
    const bool cut = m_giveWay && m_cut.push(canvas, m_giveWay());
    Node::drawSubtree(canvas, toWorld);
    if (cut) canvas.popClip();
}

}  // namespace engine
