/*
 * Counts hits and shows them on a plate that hides itself. From the second hit on, addCombo fills
 * the bar, renews the plate through showPlate and swaps the digits that changed. Each renewal
 * restarts the wait that ends in hiding the plate and clearing the count. Apart from that, the
 * timer set by keepClearOf moves a visible plate through placeClearOf when something overlaps it.
 */
#include "battle/hero/ComboShow.h"

#include <optional>

#include "battle/BattleMap.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr int kShortestCombo = 2;
constexpr float kHoldSeconds = 3;
/// A new digit swoops in from this far and this large: enough to catch the eye, not so much that it
/// covers the HUD or a god beside the plate.
constexpr Point kSwoopFrom{20, 20};
constexpr float kSwoopScale = 2.5f;
/// Often enough to leave a banner before its words have come down.
constexpr float kLookSeconds = 0.1f;

}  // namespace

ComboShow::ComboShow()
    : m_bar(put(*this, make<ProgressBar>(Sprite::fromFrame("combofg.png")), {69, 37})) {
    // The frame comes first, because the digits' slots are measured from the plate's size.
    setFrame("combobg.png");
    setVisible(false);
    m_tens.slot = contentSize().center() + Point{5, -10};
    m_ones.slot = contentSize().center() + Point{25, -10};
}

bool ComboShow::addCombo() {
    // Hits 1 to 40 fill the bar. The 41st returns true and leaves the count at 0, so it is not
    // itself part of the next combo.
    if (++m_count > kFullCombo) {
        clearCombo();
        return true;
    }
    if (m_count >= kShortestCombo) {
        m_bar->setPercentage(100.0f * m_count / kFullCombo);
        showPlate();
        // Both digits are always drawn: 7 shows as 0 and 7.
        showDigit(m_tens, m_count / 10);
        showDigit(m_ones, m_count % 10);
    }
    return false;
}

void ComboShow::clearCombo() {
    // The plate and its digits stay as they are until the next shown hit or the end of the fade.
    m_count = 0;
    m_bar->setPercentage(0);
}

void ComboShow::placeClearOf(const std::vector<Point>& spots, const Taken& taken) {
    if (spots.empty()) return;
    // Measured at full size, as the plate may be in the middle of its pop.
    setScale(1);
    std::optional<Point> firmlyClear;
    for (const Point spot : spots) {
        // The plate is really moved to each spot to get its world box, so returning from the loop
        // leaves it where it fits.
        setPosition(spot);
        const Rect plate = worldBox();
        if (intersectsAny(plate, taken.firmly)) continue;
        if (!intersectsAny(plate, taken.rather)) return;
        if (!firmlyClear) firmlyClear = spot;
    }
    setPosition(firmlyClear.value_or(spots.front()));
}

void ComboShow::keepClearOf(std::function<std::vector<Point>()> spots,
                            std::function<Taken()> taken) {
    // Both functions are asked again at later looks, so they may follow a changing scene. A plate
    // that is already clear stays put, even if an earlier spot has become free.
    schedule("keepClear", {.interval = kLookSeconds},
             [this, spots = std::move(spots), taken = std::move(taken)] {
                 if (!isVisible()) return;
                 const Taken boxes = taken();
                 const Rect plate = worldBox();
                 if (intersectsAny(plate, boxes.firmly) || intersectsAny(plate, boxes.rather))
                     placeClearOf(spots(), boxes);
             });
}

void ComboShow::setOpacity(int opacity) {
    Sprite::setOpacity(opacity);
    for (Node* child : children()) child->setOpacity(opacity);
}

void ComboShow::showPlate() {
    // Drops the pending hide, and the next lines undo a fade or pop it was caught in.
    stopAllActions();
    setOpacity(kOpaque);
    setScale(1);
    // Must come before setVisible, since only a plate that was hidden pops.
    if (!isVisible()) run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
    setVisible(true);
    run(sequence(delay(kHoldSeconds), fadeOut(1), call([this] {
                     setVisible(false);
                     clearCombo();
                 })));
}

void ComboShow::showDigit(Digit& digit, int value) {
    // An unchanged digit stays still: from 12 to 13 only the ones move. The initial -1 makes the
    // first value count as new.
    if (std::exchange(digit.value, value) == value) return;
    if (Node* old = digit.sprite) {
        // The old digit may still be swooping in, so it is set down in its slot before it rises
        // and fades.
        old->stopAllActions();
        old->setPosition(digit.slot);
        old->setScale(1);
        old->run(sequence(together(moveBy(0.2f, {0, 50}), fadeOut(0.2f)), removeSelf()));
    }
    // The handle passes to the new digit at once, while the old one finishes leaving and removes
    // itself.
    digit.sprite =
        put(*this, Sprite::fromFrame(concat("combo_", value, ".png")), digit.slot + kSwoopFrom);
    digit.sprite->setAnchorPoint(anchor::kBottomLeft);
    digit.sprite->setScale(kSwoopScale);
    digit.sprite->run(eased(ease::backInOut, together(moveTo(0.3f, digit.slot), scaleTo(0.3f, 1))));
}
