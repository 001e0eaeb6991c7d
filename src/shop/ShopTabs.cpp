#include "shop/ShopTabs.h"

#include "core/Lookup.h"
#include "core/Resources.h"

using namespace engine;
using namespace uilib;

namespace {

/// Where a tab's mark, its picture when it is shown, sits along the top of the panel.
enum class MarkPlace {
    AtLeft,
    /// Just right of the tab before.
    Following,
    AtRight,
};

struct TabRow {
    WeaponType type;
    const char* mark;
    /// The theme's key of the title.
    const char* title;
    /// Where across the panel the title stands.
    float titleColumn;
    MarkPlace markPlace;
};

/// From left to right; the guns' is shown first.
constexpr TabRow kTabRows[] = {
    {WeaponType::Gun, "shop1_selected.png", "shoptitle1", 0.13f, MarkPlace::AtLeft},
    {WeaponType::Pistol, "shop2_selected.png", "shoptitle2", 0.37f, MarkPlace::Following},
    {WeaponType::Bomb, "shop3_selected.png", "shoptitle3", 0.625f, MarkPlace::Following},
    {WeaponType::Help, "shop4_selected.png", "shoptitle4", 0.865f, MarkPlace::AtRight},
};
constexpr float kMarkGap = 1;
constexpr int kTitleZ = 2;
constexpr float kRowGap = 15;
/// How far the lists stop short of the panel's foot, where the rail runs.
constexpr float kListFoot = 20;
constexpr float kBadgeScale = 0.75f;
constexpr Point kBadgeOffset{-6, 2};

}  // namespace

ShopTabs::ShopTabs() : BasNodeDelegateWidget(Sprite::fromFile(kPicture)) {
    for (const TabRow& row : kTabRows) addTab(row.type);
    // Over the lists: a row going under the rail fades out instead of being cut off, and scrolled
    // to its end a list shows its last row whole above the fade.
    auto* fade = addChild(picture("shoplistfade.png"), Place().horizontal(0.5f).bottom(kListFoot));
    for (Tab& each : m_tabs) each.list->itemContainer()->trail = fade->nodeSize().height;
    triggerCurrType(m_currType);
}

ShopTabs::Tab& ShopTabs::tab(WeaponType type) {
    return *findElement(m_tabs, type, &Tab::type);
}

void ShopTabs::addTab(WeaponType type) {
    const TabRow& row = *findElement(kTabRows, type, &TabRow::type);
    Place markPlace = row.markPlace == MarkPlace::AtLeft ? Place().left()
                      : row.markPlace == MarkPlace::AtRight
                          ? Place().right()
                          : Place().rightOf(m_tabs.back().selectedMark, kMarkGap);
    Tab& added = m_tabs.emplace_back(Tab{type});
    added.list =
        addChild(make<VerScrollWidget>(), Place().left(2).top(65).right(2).bottom(kListFoot));
    added.list->setGap(kRowGap);
    added.selectedMark = addChild(picture(row.mark), markPlace.top());

    auto* button = themedButton(row.title, {this, [this, type] { triggerCurrType(type); }});
    addChild(button, Place().horizontal(row.titleColumn).top(20), kTitleZ);
    added.title = button->face();
}

void ShopTabs::triggerCurrType(WeaponType type) {
    m_currType = type;
    for (Tab& each : m_tabs) {
        const bool shown = &each == &tab(type);
        each.selectedMark->setVisible(shown);
        each.list->setVisible(shown);
    }
}

void ShopTabs::adjustCurrScrollRate(float rate) {
    list(m_currType)->scrollToPercent(1 - rate, true);
}

void ShopTabs::addHeadInfoBlink(WeaponType type) {
    Tab& marked = tab(type);
    if (marked.blink) return;
    marked.blink = marked.title->addChild(loopingSprite("infoblink"));
    // Pinned to the tab's upper right corner like a badge, inside the tab rather than across the
    // seam with the next one.
    marked.blink->setScale(kBadgeScale);
    marked.blink->setPosition(marked.title->contentSize().at(1, 1) + kBadgeOffset);
}

void ShopTabs::clearHeadInfoBlink(WeaponType type) {
    if (Node* blink = tab(type).blink) blink->removeFromParent();
}
