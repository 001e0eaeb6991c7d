// The shop's way of writing: slanted prices in the colour of their currency, and pictures lifted
// off the board by a shadow.
#pragma once

#include <string>

#include "engine/drawing/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Widgets.h"

namespace shop {

struct Currency {
    const char* icon;
    engine::Color color;
};

inline constexpr Currency kGold{"goldicon.png", {248, 215, 80}};
/// A deep blue, which reads on the cards' cream beside the pale diamond.
inline constexpr Currency kDiamonds{"coin.png", {4, 59, 235}};

engine::BitmapLabel* numberLabel(const std::string& text, engine::Color color, float skew = 0);
/// For figures that stand on the cards' cream at a third of the font's size, where the font's own
/// outline thins to nothing: rimmed in ink, as the art is outlined.
engine::BitmapLabel* inkedNumberLabel(const std::string& text, engine::Color color, float skew = 0);
/// For dark figures on the cream: an ink rim would run into them, so they are rimmed in white, as a
/// sticker is, and keep their shape on the card.
engine::BitmapLabel* paperedNumberLabel(const std::string& text, engine::Color color,
                                        float skew = 0);

/// A frame with its shadow to the lower right.
engine::Sprite* shadowedWords(const std::string& frame, engine::Color tint = {});
/// The bar of a property level, with its shadow below.
engine::Sprite* shadowedBar(int level);

/// Right of a sibling, and level with its middle.
uilib::Place beside(const uilib::TouchNode* sibling, float gap);

}  // namespace shop
