/*
 * Lays out a starter gift and grants it when its button is pressed. The gift's number picks a row
 * of one table, which supplies the title, the two items, their stock and the mermaid's inset. The
 * constructor shows that row and the button handler looks it up again to pay, so the items shown
 * and granted cannot drift apart.
 */
#include "rewards/NewSendWidget.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "rewards/Titles.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kDiamonds = 50;
constexpr int kGold = 100'000;

struct Contents {
    int title;
    std::array<WeaponId, 2> items;
    /// How many of each item come with it.
    int stock = 0;
    float mermaidInset = 0;
};

// The rows follow the order of StarterGift, which counts from 1: Bombs is 2 and reads row 1. A new
// gift needs its row at the matching place. The table is static, so the returned reference stays
// valid.
const Contents& contentsOf(StarterGift gift) {
    static constexpr Contents kContents[] = {
        {title::kGunGift, {weapon::kOldBarnacle, weapon::kTrustyFlint}},
        {title::kBombGift, {weapon::kCocoBoom, weapon::kTikiInferno}, 5},
        {title::kHelpGift, {weapon::kPelicanPost, weapon::kFirePhoenix}, 2, -10},
    };
    return kContents[static_cast<int>(gift) - 1];
}

}  // namespace

NewSendWidget::NewSendWidget(BasWidget* parent, StarterGift gift)
    : ModalDialog(parent, {.veil = veil::kGift, .moveOut = {.duration = 0.3f}}), m_gift(gift) {
    const Contents& contents = contentsOf(gift);
    board()->addTitle(contents.title);
    addItem(contents.items[0], 0.3f);
    addItem(contents.items[1], 0.7f);
    board()->addChild(themedPicture("newsendtip"), Place().horizontal(0.5f).bottom(78));
    board()->addChild(picture("newsend1.png"), Place().at(0.5f, 0.7f));
    mermaid::add(this, mermaid::Side::Left, mermaid::drawBattleCry(),
                 {.silent = true, .inset = contents.mermaidInset});
    board()
        ->addChild(themedPicture("sendeffect"), Place().right().vertical(0.5f))
        ->setMoveIn(MoveKind::Zoom, mermaid::kSignPopUp);
    // The box starts 0.4 seconds late and falls for 0.8, so it comes to rest after 1.2.
    board()
        ->addChild(picture("giftbox1.png"), Place().at(0.5f, 0.58f))
        ->setMoveIn(MoveKind::Top,
                    {.duration = 0.8f, .startDelay = 0.4f, .easeType = EaseType::BounceInOut});
    board()->addRightButton("okbutton", {this, &NewSendWidget::onGoClicked});
}

// The horizontal place is a share of the board's width; 0.3 and 0.7 set the two frames evenly
// about the middle.
void NewSendWidget::addItem(WeaponId id, float horizontal) {
    auto* frame =
        board()->addChild(picture("bigframe.png"), Place().horizontal(horizontal).bottom(260));
    frame->addChild(wrap(loopingSprite("flarebox")), Place().centered());
    frame->addChild(picture(GameCoreStatus::getWeaponIcon(id)), Place().centered());
    frame->addChild(picture(GameCoreStatus::getWeaponName(id), 1.15f),
                    Place().horizontal(0.5f).below(frame, 5));
}

void NewSendWidget::onGoClicked() {
    // Closing comes first, as the guard on payment: a press that close() turns down grants
    // nothing. The gift is still read from the page afterwards, so the page must outlive this
    // call.
    if (!close()) return;
    wallet().buyCoin(kDiamonds);
    wallet().buyGold(kGold);
    const Contents& contents = contentsOf(m_gift);
    for (WeaponId id : contents.items) {
        arsenal().setWeaponUnlock(id);
        // The guns have a stock of 0 and are just unlocked; bombs and help items also get 5 or 2
        // of each.
        if (contents.stock > 0) arsenal().addStock(id, contents.stock);
    }
}
