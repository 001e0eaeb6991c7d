#include "shop/WeaponDisplay.h"

#include "core/Resources.h"
#include "data/GameCoreStatus.h"
#include "engine/action/Actions.h"
#include "engine/drawing/ProgressBar.h"
#include "shop/Catalogue.h"
#include "shop/Lettering.h"

using namespace engine;
using namespace uilib;

namespace {

/// Applied twice: to the frame's picture, and then to the frame with all it holds.
constexpr float kFrameScale = 1.2f;
constexpr float kIconScale = 0.7f;
constexpr float kFlareSqueeze = 0.65f;
// The name keeps a green cast, but light: the tint darkens the ribbon under the words as well, and
// a stronger green turns the ribbon green too, dark green words on dark green.
constexpr Color kNameTint{220, 255, 200};

struct PanelLayout {
    float scale;
    float captionLeft;
    float rowGap;
};

constexpr PanelLayout kThreeRows{1.1f, 15, 4};
constexpr PanelLayout kTwoRows{1, 6, 10};
constexpr float kFirstRowTop = 80;
constexpr float kBarLeft = 80;

Sprite* fillingBar(int level) {
    Sprite* track = shop::shadowedBar(1);
    auto* fill = track->addChild(make<ProgressBar>(Sprite::fromFrame(shop::levelBar(level))));
    fill->setAnchorPoint(anchor::kBottomLeft);
    fill->run(sequence(delay(0.7f), progressFromTo(*fill, 0.5f, 0, 100)));
    return track;
}

}  // namespace

WeaponDisplay::WeaponDisplay(HangingBoard* board, WeaponId id, float bottom, ClickCB onClick)
    : m_id(id), m_frame(pictureButton("bigframe.png", std::move(onClick), kFrameScale)) {
    board->addChild(this, Place().horizontal(0.5f).bottom(bottom));
    // Not the button's own scale, which a press would reset.
    setScale(kFrameScale);
    setNaturalSize(m_frame->buttonSize());
    addChild(m_frame, Place().centered());
    addCase();
    if (!shop::findItem(id)) return;
    addIcon();
    createWeaponPropPanel();
}

void WeaponDisplay::addName(Place place, float scale) {
    Sprite* name = shop::shadowedWords(GameCoreStatus::getWeaponName(m_id), kNameTint);
    parent()->addChild(wrap(name, scale), place.horizontal(0.5f));
}

// The frame keeps its size, which is what a tap finds and what its contents are placed by; the case
// drawn over its picture is wider, so that a caption near the frame's side is not pressed against
// the wood. It stands on the frame's foot.
void WeaponDisplay::addCase() {
    m_case = m_frame->face()->addChild(Sprite::fromFrame("bigcard.png"));
    standCase();
}

void WeaponDisplay::heightenCase() {
    m_case->setFrame("bigcardtall.png");
    standCase();
}

void WeaponDisplay::standCase() {
    m_case->setPosition(
        {m_frame->face()->contentSize().width / 2, m_case->contentSize().height / 2});
}

void WeaponDisplay::addIcon() {
    const Place place = Place().at(0.5f, 0.25f);
    m_frame->addChild(wrap(pictureSprite(GameCoreStatus::getWeaponIcon(m_id)), kIconScale), place);
    Sprite* flare = loopingSprite("flarebox");
    flare->setScaleY(kFlareSqueeze);
    m_frame->addChild(wrap(flare), place);
}

void WeaponDisplay::createWeaponPropPanel() {
    const PanelLayout& rows = weapon::isFirearm(m_id) ? kThreeRows : kTwoRows;
    auto* panel = m_frame->addChild(make<BasWidget>(), Place().fill());
    panel->setScale(rows.scale);
    const TouchNode* caption = nullptr;
    for (const auto& [key, level] : shop::getWeaponProp(m_id)) {
        Place place = caption ? Place().below(caption, rows.rowGap) : Place().top(kFirstRowTop);
        caption = panel->addChild(themedPicture(key), place.left(rows.captionLeft));
        panel->addChild(wrap(fillingBar(level)), Place().left(kBarLeft).verticalOf(caption, 0.5f));
    }
}
