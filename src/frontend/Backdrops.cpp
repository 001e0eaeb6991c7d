#include "frontend/Backdrops.h"

#include <cmath>

#include "engine/drawing/TileMap.h"
#include "engine/scene/Director.h"
#include "frontend/Painting.h"

using namespace engine;

namespace {

/// The two drawings of the harbour, by their widths in design units; both are as high as the view.
constexpr float kDesignHeight = 550;
constexpr float kWideHarbourWidth = 1032;
constexpr float kNarrowHarbourWidth = 734;
constexpr char kWideHarbour[] = "vorgle/bg/bg0.jpg";
constexpr char kNarrowHarbour[] = "vorgle/bg/shore43.jpg";

Node* covering(Node* scenery, Size box) {
    const Size size = scenery->contentSize();
    if (size != Size{})
        scenery->setScale(std::max(box.width / size.width, box.height / size.height));
    scenery->setAnchorPoint(anchor::kCenter);
    scenery->setPosition(box.center());
    return scenery;
}

}  // namespace

Node* makeSeaBackdrop() {
    return covering(make<TileMap>("vorgle/bg/bgmap0.tmx"), viewSize());
}

Node* makeHarbourBackdrop(Size page) {
    return covering(make<Painting>(kWideHarbour), page);
}

Node* makeChartBackdrop(Size page) {
    if (page.height <= 0) return makeHarbourBackdrop(page);
    // The drawing whose shape is the nearer to the page's loses the least of its edges.
    const float width = page.width * kDesignHeight / page.height;
    const bool narrow = std::abs(width - kNarrowHarbourWidth) < std::abs(width - kWideHarbourWidth);
    return covering(make<Painting>(narrow ? kNarrowHarbour : kWideHarbour), page);
}
