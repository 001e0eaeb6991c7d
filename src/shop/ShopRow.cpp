/*
 * Lays out a shop row and shares the touches on its tile with the list around it. A press notes
 * where the finger went down, moves decide whether it has become a drag, and the release reports
 * the verdict. The remaining helpers place and scale pictures and prices for the derived rows.
 */
#include "shop/ShopRow.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace uilib;

namespace {

constexpr Size kRowSize{510, 99};
constexpr float kPriceIconScale = 0.8f;
/// In view pixels.
constexpr float kTapSlack = 12;

Node* blankRow() {
    auto* row = make<Node>();
    row->setContentSize(kRowSize);
    return row;
}

}  // namespace

ShopRow::ShopRow(ScrollWidget* list, const std::string& nameFrame)
    : FSizeNodeDelegate(blankRow()),
      m_tile(Sprite::fromFrame("shopitemleft.png")),
      m_card(node()->addChild(Sprite::fromFrame("shopitemright.png"))),
      m_list(list) {
    list->addFixedSizeWidget(this);
    m_card->setAnchorPoint(anchor::kRight);
    m_card->setPosition(kRowSize.at(1, 0.5f));

    m_tileWidget = addChild(wrap(m_tile), Place().left().vertical(0.5f));
    m_tileWidget->setCanTouch(true);
    m_tileWidget->notifyParent = true;

    // `textLeft` measures `m_tile`, so the tile must already be made.
    m_nameWidget = addChild(wrap(shop::shadowedWords(nameFrame)),
                            Place().left(textLeft()).vertical(kHeadline));
}

// A drag that starts on the tile scrolls the list, and is no tap. The list alone would miss one
// that goes straight up or down.

void ShopRow::listenerPressEvent(const Touch& touch) {
    m_pressPoint = touch.location;
    m_dragged = false;
    m_list->listenerPressEvent(touch);
}

void ShopRow::listenerMoveEvent(const Touch& touch) {
    // Once set, the mark stays until the next press, even if the finger returns. Pressed at 100, a
    // move to 112 is still a tap, and one to 113 is a drag.
    m_dragged |= std::abs(touch.location.y - m_pressPoint.y) > kTapSlack;
    m_list->listenerMoveEvent(touch);
}

bool ShopRow::listenerReleaseEvent(const Touch& touch) {
    // The list is asked first so that it hears every release; with the operands swapped, a drag
    // would skip the call.
    return m_list->listenerReleaseEvent(touch) || m_dragged;
}

Sprite* ShopRow::addToTile(Sprite* sprite, Point fractions, Point offset, int z) {
    // The same fractions serve the sprite and the tile: (1, 1) lays corner on corner before the
    // offset.
    sprite->setAnchorPoint(fractions);
    sprite->setPosition(m_tile->contentSize().at(fractions.x, fractions.y) + offset);
    return m_tile->addChild(sprite, z);
}

Sprite* ShopRow::fitToTile(Sprite* picture, float rim) const {
    const Size tile = m_tile->contentSize();
    const Size size = picture->contentSize();
    // In a tile 100 square with a rim of 10, a picture 160 by 80 gets the smaller of 0.5 and 1.
    // The rim must stay under half the tile's shorter side.
    const float room = std::min((tile.width - 2 * rim) / std::max(size.width, 1.0f),
                                (tile.height - 2 * rim) / std::max(size.height, 1.0f));
    picture->setScale(std::min(1.0f, room));
    return picture;
}

BasWidget* ShopRow::priceIcon(const shop::Currency& currency) {
    return picture(currency.icon, kPriceIconScale);
}

BasWidget* ShopRow::priceTag(const std::string& text, const shop::Currency& currency) {
    return wrap(shop::numberLabel(text, currency.color, kPriceSkew), kPriceScale);
}
