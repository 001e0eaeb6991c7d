/*
 * Fills the rectangle of the layer's content size with its colour and opacity, carried through the
 * node's map.
 */
#include "engine/drawing/ColorLayer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

// The view's size is taken once, at construction.
ColorLayer::ColorLayer(Color color, int opacity) : ColorLayer(color, opacity, viewSize()) {}

ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    setColor(color);
    setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Affine& toWorld) {
    canvas.fill(Rect{{}, contentSize()}.corners(), toWorld, {color(), opacity()});
}

}  // namespace engine
