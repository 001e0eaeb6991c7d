#include "shop/ShopCounter.h"

#include <algorithm>

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "dialogs/Digits.h"
#include "engine/base/Strings.h"
#include "shop/Lettering.h"

using namespace engine;
using namespace uilib;

namespace {

/// The diamond balance stands on white.
constexpr Color kDiamondInk{4, 59, 235};
constexpr float kBalanceScale = 0.62f;
/// Where each balance starts in the picture, and how wide its box is from there.
constexpr float kGoldLeft = 232;
constexpr float kGoldRoom = 160;
constexpr float kDiamondLeft = 452;
constexpr float kDiamondRoom = 130;
/// The width left to the loadout and the page's two buttons, for a counter in the page's middle.
constexpr float kSideRoom = 300;
/// On a narrow page the counter moves over to the go button's column instead, and grows into the
/// width that the menu button's column leaves to the loadout. In the frame's own units, how far
/// the plates reach out of it.
constexpr float kLoadoutReach = 145;
/// There the loadout plates are drawn this much smaller, so that the counter, and the words on its
/// rows, can be the larger.
constexpr float kNarrowPlateScale = 0.75f;
constexpr float kGoColumn = 58;
constexpr float kEdgeGap = 4;
/// With less height to spare than this, the counter hangs from the top instead of being centred.
constexpr float kSlack = 20;
constexpr float kHeaderY = 510;
constexpr float kPanelTop = 60;

/// How far the loadout plates reach over the frame picture's left edge: only into its clear margin,
/// so that each plate stands whole against the pillar's outer rim.
constexpr float kPlateTuck = 2;
constexpr float kPlateGap = 4;
constexpr float kFirstPlateHeight = 0.31f;

float centredScale(Size picture, Size page) {
    if (picture.width <= 0 || page.width <= kSideRoom) return 1;
    const float fullHeight = page.height / picture.height;
    const float fit = std::min(page.width / picture.width, fullHeight);
    return std::min(fit * (page.width - kSideRoom) / picture.width, fullHeight);
}

float besideScale(Size picture, Size page) {
    if (picture.width <= 0) return 0;
    const float room = page.width - kGoColumn - kEdgeGap;
    return std::min(page.height / picture.height,
                    room / (picture.width + kLoadoutReach * kNarrowPlateScale));
}

float fittingScale(Size picture, Size page) {
    return std::max(centredScale(picture, page), besideScale(picture, page));
}

}  // namespace

ShopCounter::ShopCounter(Size pageSize) : ShopCounter(Sprite::fromFile(kPicture), pageSize) {}

ShopCounter::ShopCounter(Sprite* frame, Size pageSize)
    : BasNodeDelegateWidget(frame, fittingScale(frame->contentSize(), pageSize)) {
    const float scale = node()->scaleX();
    const bool beside = scale > centredScale(frame->contentSize(), pageSize);
    m_plateScale = beside ? kNarrowPlateScale : 1;
    Place place = beside ? Place().left(kEdgeGap + kLoadoutReach * m_plateScale * scale)
                         : Place().horizontal(0.5f);
    const bool centred = pageSize.height - nodeSize().height > kSlack;
    setPlace(centred ? place.vertical(0.5f) : place.top());

    Sprite* title = frame->addChild(localizedSprite("vorgle/shop/bg/shopbg_title"));
    title->setAnchorPoint(anchor::kLeft);
    title->setPosition({35, kHeaderY});
    m_goldLabel = addBalance(kGoldLeft, shop::kGold.color);
    m_coinLabel = addBalance(kDiamondLeft, kDiamondInk);
    showBalances();
    addLoadout();
}

void ShopCounter::addPanel(BasNodeDelegateWidget* panel) {
    // A widget scales about its centre, so its top edge sinks by half of what it loses.
    const float scale = node()->scaleX();
    const float sunk = (1 - scale) * panel->nodeSize().height / 2;
    addChild(panel, Place().horizontal(0.5f).top(kPanelTop - sunk))->setScale(scale);
}

Label* ShopCounter::addBalance(float x, Color color) {
    Label* label = node()->addChild(shop::numberLabel("", color, 5));
    label->setAnchorPoint(anchor::kLeft);
    label->setPosition({x, kHeaderY});
    return label;
}

void ShopCounter::showBalances() {
    m_goldLabel->setText(concat(wallet().getCurrGold()));
    fitNumber(*m_goldLabel, kBalanceScale, kGoldRoom);
    m_coinLabel->setText(concat(wallet().getCurrCoin()));
    fitNumber(*m_coinLabel, kBalanceScale, kDiamondRoom);
}

void ShopCounter::addLoadout() {
    const TouchNode* above = nullptr;
    for (const WeaponType type : GameCoreStatus::kLoadoutTypes) {
        const int index = static_cast<int>(type);
        BasNodeDelegateWidget* plate = picture("shopitembg.png");
        // A widget scales about its centre: its laid-out box is moved by what the plate loses, so
        // that what shows keeps its gap and its edge against the pillar.
        const Size lost = plate->nodeSize() * ((1 - m_plateScale) / 2);
        // Smaller plates draw together towards the middle of the column, which stays put.
        const float drawnIn = (1 - m_plateScale) * (plate->nodeSize().height + kPlateGap) *
                              (std::ssize(GameCoreStatus::kLoadoutTypes) - 1) / 2;
        Place place =
            above ? Place().below(above, kPlateGap * m_plateScale - 2 * lost.height)
                  : Place().vertical(kFirstPlateHeight + drawnIn / node()->contentSize().height);
        addChild(plate, place.right(kParent, LEFT, -kPlateTuck - lost.width), -1);
        plate->setScale(m_plateScale);
        m_loadoutSlots[index] = plate->node();
        showLoadout(type);
        above = plate;
    }
}

void ShopCounter::showLoadout(WeaponType type) {
    Node* plate = m_loadoutSlots[static_cast<int>(type)];
    plate->removeAllChildren();
    const WeaponId id = arsenal().slot(type);
    // An empty plate shows the shape of what it holds, faintly, rather than bare glass.
    Sprite* icon = plate->addChild(
        id > weapon::kNone
            ? pictureSprite(GameCoreStatus::getWeaponIcon(id))
            : Sprite::fromFrame(concat("emptyslot", static_cast<int>(type) + 1, ".png")));
    icon->setPosition(plate->contentSize().at(0.42f, 0.5f));
    icon->setScale(0.8f);
}
