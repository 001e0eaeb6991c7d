/*
 * Walks the scene in the order Node draws it and lists the nodes whose picture or text still
 * covers some of the view. Each call of collect works on its own copy of the surroundings, so the
 * transform, clip and button state of one subtree do not reach its siblings.
 */
#include "engine/scene/ShownNodes.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// What a node hands down to its children.
struct Surroundings {
    Affine toWorld;
    Rect window;
    bool inButton = false;
    bool mirrored = false;
    bool clipped = false;
};

void collect(const Node& node, Surroundings around, std::vector<ShownNode>& shown) {
    if (!node.isVisible()) return;
    Appearance looks = node.appearance();
    looks.isButton = around.inButton |= looks.isButton;
    around.toWorld = around.toWorld * node.toParentTransform();
    // A mirrored node inside a mirrored one faces the usual way again.
    around.mirrored ^= node.isMirrored();
    around.clipped |= !looks.window.empty();
    // The clip is narrowed by the upright box around the polygon, so a turned window lets through
    // more than its exact shape.
    if (!looks.window.empty())
        around.window = around.window.overlap(around.toWorld.apply(boundsOf(looks.window)));

    const std::vector<Node*> children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collect(**child, around, shown);
    // Full transparency hides this node alone; its children are still collected.
    if (node.opacity() > 0 && !(looks.picture.empty() && looks.text.empty())) {
        const Rect box = around.toWorld.apply(Rect{{}, node.contentSize()});
        const Rect part = box.overlap(around.window);
        if (part.size.width > 0 && part.size.height > 0)
            shown.push_back({&node, looks, box, part, around.mirrored, around.clipped});
    }
    for (; child != children.end(); ++child) collect(**child, around, shown);
}

}  // namespace

Point ShownNode::viewCenter() const {
    return Touch{.location = visiblePart.center()}.viewLocation();
}

std::vector<ShownNode> shownNodes() {
    std::vector<ShownNode> shown;
    if (const Node* scene = director().scene())
        collect(*scene, {.window = {{}, viewSize()}}, shown);
    return shown;
}

}  // namespace engine
