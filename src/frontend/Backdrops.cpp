#include "frontend/Backdrops.h"

#include "engine/drawing/TileMap.h"
#include "engine/scene/Director.h"
#include "frontend/Painting.h"

using namespace engine;

namespace {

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
