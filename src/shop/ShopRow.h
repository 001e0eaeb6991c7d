// The frame of every row in the shop's lists: a picture tile to tap at the left, and at the right a
// card that begins with the name.
#pragma once

#include <string>

#include "engine/drawing/Sprite.h"
#include "shop/Lettering.h"
#include "ui/scroll/ScrollWidget.h"

class ShopRow : public uilib::FSizeNodeDelegate {
public:
    void listenerPressEvent(const engine::Touch& touch) override;
    void listenerMoveEvent(const engine::Touch& touch) override;
    bool listenerReleaseEvent(const engine::Touch& touch) override;

protected:
    /// How far down the name and the first price stand.
    static constexpr float kHeadline = 0.2f;
    static constexpr float kPriceScale = 0.3f;
    static constexpr float kPriceSkew = 8;

    /// Joins the end of the list.
    ShopRow(uilib::ScrollWidget* list, const std::string& nameFrame);

    void setTileListener(uilib::ClickCB onClick) { m_tileWidget->setClickCB(std::move(onClick)); }

    /// Where the card's text begins.
    float textLeft() const { return m_tile->contentSize().width + 10; }
    /// Pins a picture's anchor to a point of the tile, given in fractions and an offset.
    engine::Sprite* addToTile(engine::Sprite* sprite, engine::Point fractions, engine::Point offset,
                              int z);
    /// Draws a picture no larger than the tile less a rim on every side, so that it stands inside
    /// the tile's frame; one that already fits keeps its size.
    engine::Sprite* fitToTile(engine::Sprite* picture, float rim) const;
    static uilib::BasWidget* priceIcon(const shop::Currency& currency);
    static uilib::BasWidget* priceTag(const std::string& text, const shop::Currency& currency);

    engine::Sprite* m_tile;
    engine::Sprite* m_card;
    uilib::BasWidget* m_nameWidget;

private:
    uilib::ScrollWidget* m_list;
    uilib::BasWidget* m_tileWidget;
    engine::Point m_pressPoint;
    bool m_dragged = false;
};
