/*
 * Builds a row for each entry of a fixed table and pays out the earned ones on request. The
 * constructor asks the record which conditions hold and gives those rows a band, a button and a
 * hidden seal. The button's tag carries the row's index to the click handler, which swaps the
 * looks, charges the counter, credits the wallet and shows the prize.
 */
#include "rewards/AchieveWidget.h"

#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "engine/base/Strings.h"
#include "rewards/Fanfare.h"
#include "rewards/Titles.h"

using namespace engine;
using namespace uilib;

namespace {

using Record = GameResultRecord;
using enum GameResultRecord::Counter;

constexpr float kRowWidth = 610;
constexpr int kAll = std::numeric_limits<int>::max();

struct Achievement {
    bool (Record::*isEarned)() const;
    int gold;
    int diamonds;
    /// A claim takes `cost` off this counter.
    Record::Counter counter;
    // Left at kAll, a claim empties the counter, since the handler takes no more than it holds; 0
    // leaves the counter as it is.
    int cost = kAll;
};

/// In the order of their pictures, which state each condition and reward.
constexpr Achievement kAchievements[] = {
    {&Record::isKillFirstFinished, 50, 0, Kills, 0},
    {&Record::isHead50OneGameFinished, 0, 2, RoundHeadKills, 0},
    {&Record::isWaterGun100Finished, 5000, 0, WaterGunKills},
    {&Record::isMiniRevolver100Finished, 2000, 0, RevolverKills},
    {&Record::isIceFrozened500Finished, 4000, 0, Frozen},
    {&Record::is777Finished, 1500, 0, Kills, 777},
    {&Record::isBomb2500Finished, 3000, 0, BombKills},
    {&Record::isAssasin500Finished, 0, 10, AssassinKills},
    {&Record::isWitch50Finished, 8000, 0, WitchKills},
    {&Record::isJumpFish50Finished, 0, 15, JumpFishKills},
    {&Record::isShark50Finished, 6000, 0, SharkKills},
    {&Record::isCaptainBot50Finished, 0, 20, CaptainBotKills},
    {&Record::isBurn500Finished, 5000, 0, BurnKills},
    {&Record::isSuicide50Finished, 5000, 0, SuicideKills},
    {&Record::isSpartan500Finished, 0, 15, SpartanKills},
    {&Record::isHead2500Finished, 10'000, 0, HeadKills},
    {&Record::isVorgle100000Finished, 0, 20, Kills},
};

}  // namespace

AchieveWidget::AchieveWidget(BasWidget* parent)
    : ListPage(parent, title::kAchievements, Arrow::Right) {
    for (int index = 0; index < std::ssize(kAchievements); ++index) {
        BasWidget* row = addRow(kRowWidth);
        // The pictures count from 1, so entry 0 shows ach1: moving an entry in the table means
        // renumbering its picture.
        row->addChild(wrap(localizedSprite(concat("ach", index + 1))),
                      Place().left(2).vertical(0.5f));
        // Asked just once, while the list is built; an unearned row stays a bare picture for as
        // long as this list is open.
        if (!std::invoke(kAchievements[index].isEarned, Record::getInstance())) continue;
        // What can be claimed stands out on a gold band; once claimed, a seal takes the button's
        // place and the band goes.
        auto* band = make<BasNodeDelegateWidget>(Sprite::fromFrame("achready.png"),
                                                 Size{kRowWidth, kRowHeight});
        row->addChild(band, Place().centered(), -1);
        BasSpriteButton* button =
            row->addChild(themedButton("drawbutton", {this, &AchieveWidget::onDrawButtonClicked}),
                          Place().right(8).vertical(0.5f));
        button->buttonTag = index;
        BasWidget* seal = row->addChild(picture("achclaimed.png"),
                                        Place().horizontalOf(button, 0.5f).vertical(0.5f));
        seal->setVisible(false);
        m_claimLooks[index] = {band, seal};
    }
}

void AchieveWidget::onDrawButtonClicked(const Click& click) {
    click.sender->setVisible(false);
    const ClaimLook& look = m_claimLooks.at(click.tag);
    look.band->setVisible(false);
    look.seal->setVisible(true);
    const Achievement& claimed = kAchievements[click.tag];
    int& counter = Record::getInstance()->counter(claimed.counter);
    // Taking the smaller of the two keeps the counter from falling below 0: a cost of 777 turns
    // 1000 kills into 223, and 500 into 0.
    counter -= std::min(counter, claimed.cost);
    wallet().buyCoin(claimed.diamonds);
    wallet().buyGold(claimed.gold);

    // Each entry pays either gold or diamonds, so one of the two credits above is 0 and the prize
    // shows the other.
    const bool paysGold = claimed.gold > 0;
    showPrize(board(), paysGold ? "goldicon.png" : "coin.png",
              paysGold ? claimed.gold : claimed.diamonds);
}
