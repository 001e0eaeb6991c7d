/*
 * Records each node's opacity once and works out later fades from that record, not from the
 * opacity of the moment, so repeated fades do not compound. `fadeTo` runs timed actions on the
 * nodes, while `follow` sets them directly from another node.
 */
#include "engine/action/SubtreeFade.h"

#include <cmath>

#include "engine/action/Actions.h"

namespace engine {
namespace {

int shareOf(int own, float share) {
    return static_cast<int>(std::lround(static_cast<float>(own) * share));
}

}  // namespace

SubtreeFade::SubtreeFade(Node& top, Top self, std::optional<float> startAt) : m_top(&top) {
    std::vector<Node*> nodes;
    if (self == Top::Fades) {
        nodes.push_back(&top);
    } else {
        nodes = top.children();
    }
    while (!nodes.empty()) {
        Node* node = nodes.back();
        nodes.pop_back();
        for (Node* child : node->children()) nodes.push_back(child);
        const int own = node->opacity();
        // The value recorded is the one read before this change: 200 with a `startAt` of 0.5 shows
        // 100 but is kept as 200.
        if (startAt && own != 0) node->setOpacity(shareOf(own, *startAt));
        m_pieces.push_back({node, own});
    }
}

void SubtreeFade::fadeTo(float seconds, float share, std::optional<float> wait) const {
    for (const auto& [node, own] : m_pieces) {
        if (!node || own == 0) continue;
        Action fade = engine::fadeTo(seconds, shareOf(own, share));
        node->run(wait ? sequence(delay(*wait), std::move(fade)) : std::move(fade));
    }
}

void SubtreeFade::stop() const {
    for (const auto& [node, own] : m_pieces) {
        if (node) node->stopAllActions();
    }
}

void SubtreeFade::follow(const Node& leader) const {
    Node* top = m_top;
    if (!top) return;
    // The timer holds its own copy of the pieces, so it works on after this object is gone.
    const auto keep = [pieces = m_pieces, &leader] {
        const float share = static_cast<float>(leader.opacity()) / kOpaque;
        for (const auto& [node, own] : pieces) {
            if (node && own != 0) node->setOpacity(shareOf(own, share));
        }
    };
    // The timer first fires at a later step, so without this call the old opacities would show
    // until then.
    keep();
    top->schedule("followsItsLeader", {}, keep);
}

}  // namespace engine
