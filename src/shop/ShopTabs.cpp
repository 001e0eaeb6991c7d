#include "shop/ShopTabs.h"

#include "core/Resources.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace uilib;

namespace {

/// Where across the panel each title stands.
constexpr std::array kTitleColumns{0.13f, 0.37f, 0.625f, 0.865f};
constexpr int kTitleZ = 2;
constexpr float kRowGap = 15;
constexpr float kBadgeScale = 0.75f;
constexpr Point kBadgeOffset{-6, 2};

}  // namespace

ShopTabs::ShopTabs() : BasNodeDelegateWidget(Sprite::fromFile(kPicture)) {
    for (const WeaponType type : GameCoreStatus::kLoadoutTypes) addTab(type);
    triggerCurrType(m_currType);
}

void ShopTabs::addTab(WeaponType type) {
    const int index = static_cast<int>(type);
    Tab& added = tab(type);
    added.list = addChild(make<VerScrollWidget>(), Place().left(2).top(65).right(2).bottom(20));
    added.list->setGap(kRowGap);

    Place markPlace = type == WeaponType::Gun ? Place().left()
                      : type == WeaponType::Help
                          ? Place().right()
                          : Place().rightOf(m_tabs[index - 1].selectedMark, 1);
    added.selectedMark =
        addChild(picture(concat("shop", index + 1, "_selected.png")), markPlace.top());

    auto* button = themedButton(concat("shoptitle", index + 1),
                                {this, [this, type] { triggerCurrType(type); }});
    addChild(button, Place().horizontal(kTitleColumns[index]).top(20), kTitleZ);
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
