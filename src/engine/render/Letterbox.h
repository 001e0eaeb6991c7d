// How the view lies in a window: as large as fits, centred, with bars on two sides. Window and
// view points are both measured from the top left.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/drawing/Image.h"

namespace engine {

struct Letterbox {
    Size view;
    PixelSize window;

    float scale() const { return std::min(window.width / view.width, window.height / view.height); }
    /// The view's place in the window, on whole pixels.
    Rect viewport() const {
        const Size size{std::round(view.width * scale()), std::round(view.height * scale())};
        return {{std::floor((window.width - size.width) / 2),
                 std::floor((window.height - size.height) / 2)},
                size};
    }

    /// A point on a bar gives the nearest point of the view.
    Point toView(Point windowPoint) const {
        const Point point = (windowPoint - viewport().origin) / scale();
        return {std::clamp(point.x, 0.f, view.width), std::clamp(point.y, 0.f, view.height)};
    }
    Rect worldToWindow(const Rect& world) const {
        const Point topLeft{world.left(), view.height - world.top()};
        return {viewport().origin + topLeft * scale(), world.size * scale()};
    }
};

}  // namespace engine
