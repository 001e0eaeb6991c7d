// The wooden board on a rope that a dialog's content sits on, with the title plate and the corner
// buttons that most boards carry.
#pragma once

#include <string>
#include <vector>

#include "engine/drawing/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Widgets.h"

/// When a title is drawn a fifth larger. Chinese titles are short enough to take it.
enum class EnlargeTitle { InChinese, Always, Never };

class HangingBoard : public uilib::BasNodeDelegateWidget {
public:
    static constexpr char kPicture[] = "vorgle/bg/wonpage.png";
    /// The width of the common board picture, `kPicture`.
    static constexpr float kWidth = 660;
    /// For the buttons along the bottom.
    static constexpr float kButtonScale = 1.1f;
    static constexpr float kButtonBottom = 30;
    static constexpr float kButtonSide = 55;
    /// How far the title plate reaches above the board.
    static constexpr float kTitleRise = 20;
    /// How far the ropes stand out from the board's middle, and how far above its top they end.
    static constexpr float kRopeSpread = 200;
    static constexpr float kRopeRise = 115;

    explicit HangingBoard(const std::string& path = kPicture);

    /// The plate alone; returns its sprite.
    engine::Sprite* addTitlePlate(float topMargin = -kTitleRise);
    /// The plate with a language string on it. The label is a child of the plate's sprite.
    engine::BitmapLabel* addTitle(int stringId, EnlargeTitle enlarge = EnlargeTitle::InChinese,
                                  float topMargin = -kTitleRise);

    /// Lengthens both ropes upwards by at least `length`, in the board's own units, so that a board
    /// hung low still hangs from the top of the view. A second call replaces the first.
    void lengthenRopes(float length);

    /// Down and to the right of the board, on whatever lies behind the dialog: where that is a busy
    /// screen under a light veil, the shadow lifts the board off it.
    void castShadow();

    /// A themed button in a bottom corner.
    uilib::BasSpriteButton* addLeftButton(const std::string& key, uilib::ClickCB onClick);
    uilib::BasSpriteButton* addRightButton(const std::string& key, uilib::ClickCB onClick);

private:
    std::vector<engine::Sprite*> m_ropeLengths;
};
