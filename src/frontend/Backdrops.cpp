#include "frontend/Backdrops.h"

#include <cmath>

#include "engine/drawing/TileMap.h"
#include "engine/scene/Director.h"
#include "frontend/Painting.h"

using namespace engine;

namespace {

/// The harbour and its dressing for a narrow page, by their widths in design units; both are as
/// high as the view.
constexpr float kDesignHeight = 550;
constexpr float kHarbourWidth = 1032;
constexpr float kDressingWidth = 734;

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
    return covering(make<Painting>("vorgle/bg/bg0.jpg"), page);
}

Node* makeShoreDressing(Size page) {
    if (page.height <= 0) return nullptr;
    // The dressing is drawn for the shape that it is nearer to.
    const float width = page.width * kDesignHeight / page.height;
    if (std::abs(width - kDressingWidth) >= std::abs(width - kHarbourWidth)) return nullptr;
    return covering(make<Painting>("vorgle/bg/shore43.png"), page);
}
