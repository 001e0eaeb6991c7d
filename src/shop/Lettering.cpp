#include "shop/Lettering.h"

#include "core/Resources.h"
#include "core/Shadows.h"
#include "shop/Catalogue.h"

using namespace engine;
using namespace uilib;

namespace shop {
namespace {

constexpr Color kInk{43, 29, 58};
/// In the font's units: about 1.5 units of the board at the size the cards show prices at.
constexpr float kInkRim = 5.f;
constexpr float kPaperRim = 5.f;

}  // namespace

BitmapLabel* numberLabel(const std::string& text, Color color, float skew) {
    auto* label = make<BitmapLabel>(text, font::kBig);
    label->setColor(color);
    label->setSkew(skew, 0);
    return label;
}

BitmapLabel* inkedNumberLabel(const std::string& text, Color color, float skew) {
    BitmapLabel* label = numberLabel(text, color, skew);
    label->setRim(kInk, kInkRim);
    return label;
}

BitmapLabel* paperedNumberLabel(const std::string& text, Color color, float skew) {
    BitmapLabel* label = numberLabel(text, color, skew);
    label->setRim(color::kWhite, kPaperRim);
    return label;
}

Sprite* shadowedWords(const std::string& frame, Color tint) {
    // Whoever came up with no name has reported it.
    return frame.empty() ? make<Sprite>() : createSpriteFrameWithShadow(frame, tint, {1, -1});
}

Sprite* shadowedBar(int level) {
    return createSpriteFrameWithShadow(levelBar(level), color::kWhite, {0, -1});
}

Place beside(const TouchNode* sibling, float gap) {
    return Place().rightOf(sibling, gap).verticalOf(sibling, 0.5f);
}

}  // namespace shop
