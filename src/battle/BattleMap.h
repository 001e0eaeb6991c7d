// The measures of the battle's map, and the order in which things are drawn on it.
#pragma once

#include "engine/scene/Node.h"

inline constexpr engine::Size kMapSize{1032, 550};
/// The water ends here and the sky begins.
inline constexpr int kHorizon = 390;

/// The z of something on the water: the lower, the nearer.
constexpr int depthAt(engine::Point point) {
    return static_cast<int>(kMapSize.height - point.y);
}

constexpr engine::Rect squareAround(engine::Point center, float side) {
    return engine::Rect::around(center, {side, side});
}

/// Whether the points are no further apart than this, both across and up.
constexpr bool isWithin(engine::Point a, engine::Point b, float reach) {
    return squareAround(b, 2 * reach).contains(a);
}

namespace mapZ {
enum : int {
    kFarBoat = 15,
    kUnderWater = 18,
    kSurface = 19,
    kRoles = 20,
    kPieces = 21,
    kMagic = 22,
    /// Goo that a hit throws onto the glass: over the enemies, under the hero's crosshair, hand and
    /// combo plate, and under the HUD, whose numbers stay readable through it.
    kGoo = 24,
    kHero = 25,
    kSparks = 250,
    /// The stripes behind a banner's words.
    kBannerStripes = 300,
    /// Notices, call-outs and banners: their words are read over every craft, enemy, bubble and
    /// piece of goo.
    kNotice = 301,
};
}

namespace heroZ {
enum : int {
    kSky = 0,
    kCombo = 19,
    kFog = 298,
    kAir = 299,
    kHand = 300,
    /// Also for words that the gun must not hide.
    kCrosshair = 301,
    kFailText = 302,
    kTalk = 305,
    kRain = 400,
};
}

/// What is laid over the whole battle under the hero's hand, and so hides the enemies, is tagged:
/// a sheet of colour hides them by its opacity, the fog by less, as its picture is thin in places.
/// What the storm draws of the enemies again over its black is tagged too, so that glass over the
/// battle shows them as lit as the scene around it does.
namespace veil {
enum : int { kSheetTag = 7301, kFogTag = 7302, kLitTag = 7303 };
inline constexpr int kFogHides = 150;
}  // namespace veil

/// Adds a node at a point and returns it.
template <class T>
T* put(engine::Node& parent, T* node, engine::Point at, int z = 0) {
    node->setPosition(at);
    return parent.addChild(node, z);
}

/// For a handle that may be empty, or whose node may have gone by itself.
inline void discard(engine::Node* node) {
    if (node) node->removeFromParent();
}

inline void removeChildrenExcept(engine::Node& parent,
                                 std::initializer_list<const engine::Node*> kept) {
    for (engine::Node* child : parent.children()) {
        if (std::ranges::find(kept, child) == kept.end()) child->removeFromParent();
    }
}
