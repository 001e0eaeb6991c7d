// The combo counter: a plate that counts the hits in a row and fills a bar with them. A miss, or
// four idle seconds, starts it over.
#pragma once

#include <functional>
#include <vector>

#include "engine/drawing/ProgressBar.h"
#include "engine/drawing/Sprite.h"

class ComboShow : public engine::Sprite {
public:
    static constexpr int kFullCombo = 40;

    ComboShow();

    /// True for the hit after the bar is full, which starts the count over.
    bool addCombo();
    void clearCombo();
    /// World boxes the plate keeps clear of: those it must not cover at all, and the others, which
    /// it covers only when no spot is clear of them.
    struct Taken {
        std::vector<engine::Rect> firmly;
        std::vector<engine::Rect> rather;
    };
    /// Goes to the first of the spots where the plate covers none of the boxes, or else to the
    /// first where it covers none of those taken firmly, or else to the first spot.
    void placeClearOf(const std::vector<engine::Point>& spots, const Taken& taken);
    /// Looks now and then whether something has come over the plate where it shows, a banner that
    /// has settled on it for one, and then goes to the first of the spots clear of all that.
    void keepClearOf(std::function<std::vector<engine::Point>()> spots,
                     std::function<Taken()> taken);
    /// Goes to the bar and the digits too.
    void setOpacity(int opacity) override;

private:
    struct Digit {
        engine::Point slot;
        int value = -1;
        engine::Weak<engine::Node> sprite;
    };

    void showPlate();
    void showDigit(Digit& digit, int value);

    engine::ProgressBar* m_bar;
    Digit m_tens;
    Digit m_ones;
    int m_count = 0;
};
