/*
 * Makes shadows and outlines by stacking tinted copies of the same picture or text as children of
 * one node. The caller gets the parent, so moving it moves the whole stack. The copies are made
 * once: changing the parent's text or colour later does not reach them.
 */
#include "core/Shadows.h"

using namespace engine;

namespace {

constexpr int kBehind = -1;

TrueTypeLabel* makeLabel(const std::string& text, const TextStyle& style, Color color) {
    auto* label = make<TrueTypeLabel>(text, style.font, style.size, style.box);
    label->setColor(color);
    return label;
}

void addCopy(TrueTypeLabel& base, const TextStyle& style, Color color, Point offset, int z) {
    // A child's place is measured from the parent's lower left corner, so the parent's centre plus
    // the offset shifts the copy by exactly that offset.
    base.addChild(makeLabel(base.text(), style, color), z)
        ->setPosition(base.contentSize().center() + offset);
}

}  // namespace

Sprite* createSpriteFrameWithShadow(const std::string& frame, Color color, Point offset) {
    Sprite* sprite = Sprite::fromFrame(frame);
    sprite->setColor(color);
    Sprite* shadow = sprite->addChild(Sprite::fromFrame(frame), kBehind);
    shadow->setColor(color::kBlack);
    // Anchored at the corner, the shadow would cover the sprite exactly at offset zero, so
    // `offset` is the whole shift.
    shadow->setAnchorPoint(anchor::kBottomLeft);
    shadow->setPosition(offset);
    return sprite;
}

TrueTypeLabel* createTextAddShadow(const std::string& text, const TextStyle& style, float offset) {
    TrueTypeLabel* shadow = makeLabel(text, style, color::kBlack);
    // The roles are swapped here: the returned label is the black shadow, and the coloured text is
    // its child in front. Offset 2 moves the text 2 left and 2 up, so the shadow shows at the
    // lower right. Recolouring the returned label changes the shadow, not the text.
    addCopy(*shadow, style, style.color, {-offset, offset}, 0);
    return shadow;
}

TrueTypeLabel* createTextAddStroke(const std::string& text, const TextStyle& style, float width) {
    TrueTypeLabel* label = makeLabel(text, style, style.color);
    // Four copies, one per side, form the outline; width 2 shifts them by 2 up, down, left and
    // right, with none on the diagonals.
    for (const Point side : {Point{0, 1}, Point{0, -1}, Point{-1, 0}, Point{1, 0}}) {
        addCopy(*label, style, color::kBlack, side * width, kBehind);
    }
    return label;
}

TrueTypeLabel* createTextAddOutlineAndShadow(const std::string& text, const TextStyle& style,
                                             float width, float shadowOffset) {
    TrueTypeLabel* label = createTextAddStroke(text, style, width);
    // Offset 3 puts this extra copy 3 right and 3 down. It must exceed the outline's width to show
    // clearly beyond it.
    addCopy(*label, style, color::kBlack, {shadowOffset, -shadowOffset}, kBehind);
    return label;
}
