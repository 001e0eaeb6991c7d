#include "battle/lessons/BasLessWidget.h"

#include "battle/BattleMap.h"
#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/ControlLayout.h"
#include "battle/hud/PanelWidget.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "engine/action/Actions.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kGoodbyeTip = 55;
constexpr float kReadingSeconds = 2;
constexpr float kFireHighlightSide = 165;
constexpr float kSlotHighlightSide = 120;
/// Between the end of a tip's words and the first enemy's frame, in the overlay's units: the
/// bubble's own margin. The frame's empty edge leaves the air between the two.
constexpr float kRoomBeforeEnemies = 12;

}  // namespace

BasLessWidget::BasLessWidget(GameBoard& board, int openingTip)
    : ModalDialog(board.resultWidgetParent(), {.veil = veil::kNone,
                                               .board = "",
                                               .openSound = std::nullopt,
                                               .closeSound = std::nullopt}),
      m_gameBoard(board),
      m_fatGuy(make<FatGuy>()),
      m_openingTip(openingTip) {
    addChild(wrap(m_fatGuy), Place().left().bottom());
    setMoveIn(MoveKind::Left, {.duration = 0.4f}, {this, &BasLessWidget::onMoveInFinished});
    setMoveOut(MoveKind::Left, {.duration = 0.8f}, {this, &BasLessWidget::finishClosing});
}

GunActor& BasLessWidget::hero() const {
    return m_gameBoard.hero();
}

void BasLessWidget::onMoveInFinished() {
    // Or the next layout would start the lesson over.
    moveInAction = nullptr;
    say(m_openingTip, kReadingSeconds, [this] { teach(); });
}

void BasLessWidget::say(int tip) {
    say(tip, 0, [] {});
}

void BasLessWidget::say(int tip, float seconds, Step next) {
    keepTipsClearOfEnemies();
    m_fatGuy->talk();
    m_fatGuy->showLine(*this, tip, sequence(delay(seconds), call(std::move(next))));
}

// In a narrow window a tip in one row would reach the enemies that it speaks of; it breaks into
// more rows instead, and its bubble, drawn whole over the water, ends before them.
void BasLessWidget::keepTipsClearOfEnemies() {
    std::optional<float> leftmost;
    for (const NpcMgr::Role* role : enemies().roles().live()) {
        const float left = shownBox(*role).left();
        leftmost = std::min(leftmost.value_or(left), left);
    }
    // Once they have gone, a tip has the whole width again.
    if (!leftmost) return m_fatGuy->keepLinesLeftOf(std::nullopt);
    m_fatGuy->keepLinesLeftOf(toLocal({*leftmost, 0}).x - kRoomBeforeEnemies);
}

void BasLessWidget::sayGoodbye(float seconds) {
    say(kGoodbyeTip, seconds, [this] {
        setBlockEvent(false);
        close();
        m_gameBoard.resumeGame();
    });
}

BasSpriteButton* BasLessWidget::addHighlight(Place place, float buttonSide, float side) {
    auto* frame = addChild(make<BasWidget>(), place);
    frame->setExplicitSize({buttonSide, buttonSide});
    Node* glow = loopingSprite("flarebox");
    const float scale = side / std::max(glow->contentSize().width, 1.0f);
    auto* highlight = frame->addChild(nodeButton(glow, nullptr, scale), Place().centered());
    layout(true);
    return highlight;
}

void BasLessWidget::takeOneTap(BasSpriteButton* highlight, Step onTapped) {
    highlight->setClickCB({this, [highlight, onTapped] {
                               highlight->parent()->removeFromParent();
                               onTapped();
                           }});
}

void BasLessWidget::highlightSlot(WeaponType slot, Step onTapped) {
    BasSpriteButton* highlight =
        addHighlight(controls::slotPlace(slot), controls::kSlotSide, kSlotHighlightSide);
    // The slot it glows round shows what the words promise, whatever passes behind it.
    m_gameBoard.panel().keepWhole(slot, *highlight);
    takeOneTap(highlight, std::move(onTapped));
}

void BasLessWidget::teachSlot(int tip, WeaponType slot, WeaponId weapon, Step next) {
    say(tip);
    highlightSlot(slot, [this, slot, weapon, next = std::move(next)] {
        hero().changeCurrWeapon(slot, weapon);
        next();
    });
}

void BasLessWidget::highlightFire(Step onTapped) {
    takeOneTap(addFireHighlight(), std::move(onTapped));
}

BasSpriteButton* BasLessWidget::addFireHighlight() {
    return addHighlight(controls::firePlace(), controls::kFireSide, kFireHighlightSide);
}
