// A layer filled with its colour at its opacity: a veil or a flash. As large as the view at first.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = kOpaque);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Canvas& canvas, const Affine& toWorld) override;
};

}  // namespace engine
