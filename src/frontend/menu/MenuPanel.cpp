/*
 * Lays out the main menu around the opening play and turns its buttons into `MenuChoice` reports.
 * `MenuShow` runs the play on this panel and calls `dropSail` at its end; the sail's arrival in
 * turn calls `dropStartButton`. Until then the sail and the start button exist but are hidden.
 * Boards that come up meanwhile are remembered in `m_boardUp`, so that the finale does not show
 * the start button over them.
 */
#include "frontend/menu/MenuPanel.h"

#include "core/Resources.h"
#include "core/SysHelper.h"
#include "engine/action/Actions.h"
#include "engine/text/TrueTypeLabel.h"
#include "frontend/Painting.h"

using namespace engine;
using namespace uilib;

namespace {

// One button on the sail: the key of its themed picture, what it reports and where it sits.
struct SailButton {
    const char* key;
    MenuChoice choice;
    /// In fractions of the sail, from its top left corner.
    Point place;
};

constexpr SailButton kSailButtons[] = {
    {"endgame", MenuChoice::Endless, {0.707f, 0.295f}},
    {"vorgledict", MenuChoice::EnemyBook, {0.321f, 0.283f}},
    {"menuachieve", MenuChoice::Achievements, {0.69f, 0.462f}},
    {"menuset", MenuChoice::Settings, {0.304f, 0.49f}},
    {"menushop", MenuChoice::Shop, {0.3f, 0.685f}},
    {"menuhelp", MenuChoice::Help, {0.64f, 0.66f}},
    {"menuquit", MenuChoice::Quit, {0.28f, 0.863f}},
};

constexpr int kLoadingZ = 101;
constexpr float kSailTilt = -5;
constexpr float kDropSeconds = 0.3f;
constexpr int kGiftPulses = 10;

BasWidget* editionLink(const std::string& text) {
    auto* label = make<TrueTypeLabel>(text, font::kDefault, 30.0f);
    label->setColor({128, 0, 0});
    return wrap(label);
}

}  // namespace

MenuPanel::MenuPanel(BasWidget* parent, Listeners listeners) : m_listeners(std::move(listeners)) {
    parent->addChild(this, Place().fill());
    m_giftButton =
        addChild(makeButton("signbutton", MenuChoice::DailyGift), Place().right(10).top(5));
    m_loadingLabel =
        addChild(themedPicture("loaddatatxt"), Place().horizontal(0.5f).bottom(20), kLoadingZ);
    m_startButton =
        addChild(makeButton("menustart", MenuChoice::Story), Place().right().vertical(0.35f));
    // Hidden, but already needed: the play moors the hero's ship and his cry to this button.
    m_startButton->setVisible(false);
    m_show = make<MenuShow>(*this, *m_startButton, parent->anchoredSize().width,
                            CallBackDef<>{this, &MenuPanel::dropSail});
    // Comes after `m_show` is made, because the sail is placed by the name of the show's ship.
    addSail();
    if (SysHelper::isInPELK() || SysHelper::isInQuorvel()) addEditionLinks();
}

BasSpriteButton* MenuPanel::makeButton(const std::string& key, MenuChoice choice) {
    return themedButton(key, {this, [this, choice] { m_listeners.onChosen(choice); }});
}

void MenuPanel::addSail() {
    auto* sail = wrap(make<Painting>("vorgle/ui/bg/menuflag.png"));
    sail->node()->setRotation(kSailTilt);
    const std::string& ship = m_show->ship().name();
    m_sail = addChild(sail, Place().left(ship, LEFT, -25).bottom(ship, BOTTOM, 70));
    m_sail->setVisible(false);
    // The buttons are children of the sail, so they stay hidden with it and drop with it.
    for (const auto& [key, choice, place] : kSailButtons) {
        m_sail->addChild(makeButton(key, choice), Place().at(place.x, place.y));
    }
}

void MenuPanel::addEditionLinks() {
    BasWidget* moreGames =
        addChild(editionLink("更多游戏"), Place().left(40).bottom(10), kLoadingZ);
    moreGames->setCanTouch(true);
    moreGames->setClickCB({this, [] { SysHelper::getInstance()->openMoreGameForPelk(); }});
    if (SysHelper::isInQuorvel())
        addChild(editionLink("关于"), Place().rightOf(moreGames, 40).bottom(10), kLoadingZ);
}

void MenuPanel::dropSail() {
    // The owner hears of the finale before the sail starts to move.
    m_listeners.onFinale();
    m_sail->setVisible(true);
    m_sail->setMoveIn(MoveKind::Top, {.duration = kDropSeconds, .easeType = EaseType::In},
                      {this, &MenuPanel::dropStartButton});
    m_sail->moveIn();
}

void MenuPanel::dropStartButton() {
    // Set even while a board is up; `giveWay` then knows that it may show the button when the
    // board goes.
    m_startDropped = true;
    m_startButton->setVisible(!m_boardUp);
    m_startButton->setMoveIn(
        MoveKind::Top, {.duration = kDropSeconds, .easeType = EaseType::BounceInOut},
        {this, [this] {
             Node* face = m_startButton->face();
             // One layer below the button's face, so that the burst spreads out from behind it.
             MenuShow::addBurst(*m_startButton, face->position(), face->zOrder() - 1);
         }});
    m_startButton->moveIn();
}

void MenuPanel::dismissLoadingLabel() {
    // The label removes itself after sliding down; the weak pointer then reads null and later
    // calls do nothing.
    if (m_loadingLabel) m_loadingLabel->run(sequence(moveBy(1, {0, -100}), removeSelf()));
}

void MenuPanel::giveWay(bool boardUp) {
    if (boardUp == m_boardUp) return;
    m_boardUp = boardUp;
    m_giftButton->setVisible(!boardUp);
    // With the play still running, closing a board must not bring the start button in early.
    m_startButton->setVisible(!boardUp && m_startDropped);
    m_show->giveWay(boardUp);
}

void MenuPanel::pulseGiftButton() {
    Node* face = m_giftButton->face();
    // A new reminder replaces one still running. The scales are absolute, so a face stopped
    // halfway still ends at 1, after 10 pulses of 0.3 seconds.
    face->stopAllActions();
    face->run(repeat(kGiftPulses, sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1))));
}
