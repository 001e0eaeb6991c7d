// How a HUD piece gives way to what stands behind it: it lets that show through, and its own words
// and figures still read. The HUD and the panel share the measure.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "battle/BattleMap.h"
#include "battle/NpcMgr.h"
#include "core/Shapes.h"
#include "engine/base/Color.h"
#include "engine/drawing/Echo.h"
#include "engine/drawing/Glass.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Node.h"

namespace seeThrough {

/// What a piece that gives way keeps of its opacity.
inline constexpr int kOpacity = 140;
/// In world units, which are pixels: boxes that only graze each other have nothing but air in
/// common.
inline constexpr float kLeastCover = 16;
/// How often a piece looks for enemies behind it.
inline constexpr float kLookSeconds = 0.2f;

/// Any overlap at all, where boxes that only touch still have nothing in common.
inline constexpr float kAnyCover = std::numeric_limits<float>::min();

inline bool coversAny(const engine::Rect& box, const std::vector<engine::Rect>& behind,
                      float least = kLeastCover) {
    return std::ranges::any_of(behind, [&box, least](const engine::Rect& other) {
        const std::optional<engine::Rect> common = getIntersectRect(box, other);
        return common && std::min(common->size.width, common->size.height) >= least;
    });
}

/// Of the pictures that a node and its shown children draw, in the world: the close outline round
/// the ink of each, or the pieces of each that have ink.
enum class Ink { Outlines, Pieces };
inline std::vector<engine::panes::Pane> inkOf(const engine::Node& node, Ink ink = Ink::Outlines) {
    std::vector<engine::panes::Pane> drawn;
    std::vector<const engine::Node*> nodes{&node};
    while (!nodes.empty()) {
        const engine::Node* each = nodes.back();
        nodes.pop_back();
        if (!each->isVisible() || each->opacity() == 0) continue;
        for (const engine::Node* child : each->children()) nodes.push_back(child);
        const auto* picture = dynamic_cast<const engine::Sprite*>(each);
        if (!picture) continue;
        if (ink == Ink::Pieces) {
            std::ranges::move(picture->inkPieces(), std::back_inserter(drawn));
        } else if (engine::panes::Pane outline = picture->inkOutline(); outline.size() >= 3) {
            drawn.push_back(std::move(outline));
        }
    }
    return drawn;
}

/// Of a pane, the share that the others cover together, told at points spread over it: where they
/// overlap, what they cover counts once.
inline float shareCovered(const engine::panes::Pane& pane,
                          const std::vector<engine::panes::Pane>& over) {
    constexpr int kAcross = 12;
    const auto inside = [](const engine::panes::Pane& convex, engine::Point at) {
        for (std::size_t i = 0; i < convex.size(); ++i) {
            const engine::Point from = convex[i];
            const engine::Point to = convex[(i + 1) % convex.size()];
            if ((to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x) < 0)
                return false;
        }
        return true;
    };
    if (pane.size() < 3 || over.empty()) return 0;
    const engine::Rect box = engine::boundsOf(pane);
    std::vector<const engine::panes::Pane*> near;
    for (const engine::panes::Pane& other : over) {
        if (other.size() >= 3 && engine::boundsOf(other).intersects(box)) near.push_back(&other);
    }
    if (near.empty()) return 0;
    int points = 0, covered = 0;
    for (int i = 0; i < kAcross; ++i) {
        for (int k = 0; k < kAcross; ++k) {
            const engine::Point at{box.left() + box.size.width * (i + 0.5f) / kAcross,
                                   box.bottom() + box.size.height * (k + 0.5f) / kAcross};
            if (!inside(pane, at)) continue;
            ++points;
            covered += std::ranges::any_of(
                near, [&](const engine::panes::Pane* other) { return inside(*other, at); });
        }
    }
    return points ? static_cast<float>(covered) / static_cast<float>(points) : 0;
}

/// Whether the figures and words of a piece fade with it, or stay solid over whatever shows
/// through the rest of it, however busy.
enum class Words { Fade, Stay };

/// To every node of the piece, each from its own opacity: a node may hand its new opacity on to its
/// children, as a pieced box does to its pieces, which would otherwise fade twice. Words are the
/// nodes that show text.
inline void scaleOpacity(engine::Node& node, int numerator, int denominator, Words words) {
    if (words == Words::Stay && !node.appearance().text.empty()) return;
    std::vector<int> own;
    for (const engine::Node* child : node.children()) own.push_back(child->opacity());
    node.setOpacity(std::min(node.opacity() * numerator / denominator, engine::kOpaque));
    auto kept = own.begin();
    for (engine::Node* child : node.children()) {
        child->setOpacity(*kept++);
        scaleOpacity(*child, numerator, denominator, words);
    }
}

/// A piece comes back with the words it faded with, and from what it kept.
inline void fade(engine::Node& piece, Words words = Words::Fade, int kept = kOpacity) {
    scaleOpacity(piece, kept, engine::kOpaque, words);
}

inline void restore(engine::Node& piece, Words words = Words::Fade, int kept = kOpacity) {
    scaleOpacity(piece, engine::kOpaque, kept, words);
}

/// The veils that the air, the hero's layer, lays over the battle under the hand, in the order in
/// which they are drawn, and what the storm lights of the enemies again over its black.
inline std::vector<engine::Echo::Source> veilsUnderTheHand(const engine::Node& air) {
    std::vector<engine::Echo::Source> veils;
    for (engine::Node* layer : air.children()) {
        if (layer->zOrder() >= heroZ::kHand) continue;
        if (layer->tag() == veil::kSheetTag) veils.push_back({layer, {}, engine::kOpaque});
        if (layer->tag() == veil::kFogTag) veils.push_back({layer, {}, veil::kFogHides});
        if (layer->tag() == veil::kLitTag) veils.push_back({layer, {}, 0, engine::kOpaque});
    }
    std::ranges::stable_sort(
        veils, {}, [](const engine::Echo::Source& source) { return source.node->zOrder(); });
    return veils;
}

/// Of the enemies' own light, the share that the scene shows through the veils under the hand.
inline float shownThroughVeils(const engine::Node& air) {
    float shown = 1;
    for (const auto& [layer, box, veils, lights] : veilsUnderTheHand(air)) {
        const float opacity = static_cast<float>(layer->opacity()) / engine::kOpaque;
        shown *= 1 - opacity * static_cast<float>(veils) / engine::kOpaque;
        const float given = opacity * static_cast<float>(lights) / engine::kOpaque;
        shown += (1 - shown) * given;
    }
    return std::clamp(shown, 0.0f, 1.0f);
}

/// What a piece that gives way by `kept` keeps over what lies under the veils under the hand: where
/// nothing of it shows through the veils, the piece stays whole.
inline int keptThroughVeils(const engine::Node& air, int kept = kOpacity) {
    return engine::kOpaque -
           static_cast<int>(std::lround((engine::kOpaque - kept) * shownThroughVeils(air)));
}

/// How a piece over the battle gives way where live enemies lie behind its outline: there it
/// keeps `kept` of its opacity, however many of them lie behind. It gives way only as far as the
/// veils under the hand let them show: where nothing of them shows through the veils, it stays
/// whole.
inline engine::Glass::GiveWay givingWay(const engine::Glass::Pane& outline, const engine::Node& air,
                                        int kept = kOpacity) {
    engine::Glass::GiveWay way;
    const engine::Rect around = engine::boundsOf(outline);
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
        if (!box.intersects(around)) continue;
        engine::Glass::Pane behind = engine::panes::common(shownOutline(*role), outline);
        if (behind.size() >= 3) way.panes.push_back(std::move(behind));
    }
    if (!way.panes.empty()) way.kept = keptThroughVeils(air, kept);
    return way;
}

/// The same over a box in the world.
inline engine::Glass::GiveWay givingWay(const engine::Rect& box, const engine::Node& air,
                                        int kept = kOpacity) {
    return givingWay(engine::panes::ofBox(box), air, kept);
}

/// The same, where other figures that must show as much as the enemies lie behind the box, a
/// helper at work among them: over them it keeps what it keeps over an enemy.
inline engine::Glass::GiveWay givingWay(const engine::Rect& box, const engine::Node& air,
                                        const std::vector<engine::Rect>& figures,
                                        int kept = kOpacity) {
    engine::Glass::GiveWay way = givingWay(box, air, kept);
    for (const engine::Rect& figure : figures) {
        if (figure.intersects(box)) way.panes.push_back(engine::panes::ofBox(figure));
    }
    if (!way.panes.empty()) way.kept = keptThroughVeils(air, kept);
    return way;
}

}  // namespace seeThrough
