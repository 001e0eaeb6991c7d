#include "battle/hud/GameInfoWidget.h"

#include "battle/BattleMap.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/WoodTag.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kFullTreasure = 100;
/// What rounding leaves of a target that has been met.
constexpr float kTreasureResidue = 0.001f;
constexpr float kBarTop = 30;
/// High enough to clear the tallest of the gods in their seats.
constexpr float kBalancesTop = 12;
/// Between the pause button and the right edge of the view.
constexpr float kEdge = 2;
/// Between the target's picture and its count.
constexpr float kTargetGap = 2;
/// Of the tag under the target, beyond its ends and above and below its words.
constexpr float kTargetTagMargin = 6;
constexpr float kTargetTagPadding = 4;

/// The balances' figures read over a god's crown that shows through their icons. No life bar lies
/// under any figure of the HUD: the bars keep below it.
constexpr seeThrough::Words kWords = seeThrough::Words::Stay;

/// Under the signs and counters: a star that flies to the round's gold lands on its figure, which
/// must still read, and passes under the treasure bar and the balances on its way.
constexpr int kPrizeZ = -1;

constexpr Color kDiamondBlue{110, 205, 255};
/// The gold figure the diamonds keep clear of, however little gold there is at first.
constexpr const char* kWidestGold = "x000000";

// Outlined fonts throughout, because the sky behind is anything from white to black.
Label* addBalanceLabel(Node& icon, float gap, Color color) {
    Label* label = put(icon, make<BitmapLabel>("", font::kBig),
                       icon.contentSize().at(1, 0.5f) + Point{gap, 0});
    label->setAnchorPoint(anchor::kLeft);
    label->setScale(0.38f);
    label->setSkew(6, 0);
    label->setColor(color);
    return label;
}

/// How far in from the right end of its picture the sign's ink ends, in the space of the sign's
/// parent.
float inkMarginRight(const Node& sign) {
    const auto* picture = dynamic_cast<const Sprite*>(&sign);
    const std::vector<Point> ink = picture ? picture->inkOutline() : std::vector<Point>{};
    if (ink.empty() || !sign.parent()) return 0;
    const Node& space = *sign.parent();
    const auto inSpace = [&space](Point world) { return space.toLocal(world); };
    return boundsOf(sign.worldBox().corners(), inSpace).right() - boundsOf(ink, inSpace).right();
}

Action riseAndFade(float wait, float seconds, float height) {
    return sequence(delay(wait), together(moveBy(seconds, {0, height}), fadeOut(seconds)));
}

}  // namespace

GameInfoWidget::GameInfoWidget(GateInfo& gate, ClickCB onPauseClicked)
    : m_gate(gate), m_rules(gameTypes::rowOf(waves().getGameType())) {
    const BasWidget* treasureFrame = addTreasureBar();
    auto* pauseButton = addChild(pictureButton("pausebutton.png", std::move(onPauseClicked)),
                                 Place().right(2).top(15));
    m_stageBar = addChild(
        make<StageBar>(gate.durations, CallBackDef<int>{this, &GameInfoWidget::onStageFinished}),
        Place().leftOf(pauseButton, 25).top(kBarTop));
    m_gauges.push_back(m_stageBar);
    m_roundGold =
        addChild(make<GoldCounter>(CallBackDef<int>{this, &GameInfoWidget::onRoundGoldCounted}),
                 Place().left(20).below(treasureFrame, 20));
    // A gain that rises beside the round's gold does not make it give way.
    m_yielding.push_back({m_roundGold, [this](bool behind) { m_roundGold->giveWay(behind); },
                          [this] { return m_roundGold->figureBox(); }});
    addGameType();
    addBalances(treasureFrame);

    records().setRoundGoldListener({this, &GameInfoWidget::getRoundGold});
    wallet().setGoldListener({this, &GameInfoWidget::onUpdateHasGold});
}

BasWidget* GameInfoWidget::addTreasureBar() {
    auto* frame = addChild(picture("barbg.png"), Place().left(20).top(kBarTop));
    const Point middle = frame->nodeSize().center();
    put(*frame->node(), Sprite::fromFrame("bargrass.png"), middle, -1);
    m_treasureBar =
        put(*frame->node(), make<ProgressBar>(Sprite::fromFrame("barface.png")), middle);
    m_treasureBar->setPercentage(100);
    auto* skull = addChild(picture("skull.png", 0.4f), Place().top().left(frame->name(), LEFT));
    m_gauges = {frame, skull};
    return frame;
}

void GameInfoWidget::addGameType() {
    const TypeSigns signs = waves().isEndlessMode() ? gameTypes::kEndlessSigns : m_rules.signs;
    // Under the pause button, right of every seat a god may take, and the target under the sign,
    // its count towards the edge. The game type's name lies on its wood, a frame named after the
    // name's key, and the target's words on a tag: the wood and the tag give way to what passes
    // behind them, and the words and figures stay whole.
    auto* type = addChild(picture(concat(signs.type, "wood.png")),
                          Place().right(kEdge).below(m_stageBar, 20));
    Node& wood = *type->node();
    put(wood, themeSprite(signs.type), wood.contentSize().center());
    m_yielding.push_back(
        {type, [&wood](bool behind) { wood.setOpacity(behind ? seeThrough::kOpacity : kOpaque); }});
    if (!signs.target) return;
    BasNodeDelegateWidget* tip = addTarget(themedPicture(signs.target));
    const float count = m_targetLabel->contentSize().width * m_targetLabel->scaleX();
    // The target's tag ends where the sign's wood does, the same margin off the edge.
    const float countEdge = kEdge + inkMarginRight(*type->node()) + kTargetTagMargin;
    addChild(tip, Place().right(countEdge + kTargetGap + count).below(type, 5));
    m_yielding.push_back({tip, [this](bool behind) {
                              if (m_targetTag)
                                  m_targetTag->setOpacity(behind ? seeThrough::kOpacity : kOpaque);
                          }});
}

BasNodeDelegateWidget* GameInfoWidget::addTarget(BasNodeDelegateWidget* tip) {
    m_targetLabel = put(*tip->node(), make<BitmapLabel>("", font::kTag),
                        tip->nodeSize().at(1, 0.5f) + Point{kTargetGap, 0});
    m_targetLabel->setAnchorPoint(anchor::kLeft);
    m_targetLabel->setScale(0.9f);
    m_targetLabel->setColor(GoldCounter::kGold);
    showTarget(m_gate.typenum);
    return tip;
}

void GameInfoWidget::showTarget(int count) {
    if (m_rules.bar == BarCounts::GoldToRob) {
        m_targetLabel->setText(isChinese() ? concat("抢劫", count, "金币")
                                           : concat("Rob ", count, " Gold"));
    } else {
        m_targetLabel->setText(concat(count, isChinese() ? "个" : ""));
    }
    putTargetOnTag();
}

// Under the whole line, which would read pale on a pale sky, and as wide as its count is now.
void GameInfoWidget::putTargetOnTag() {
    discard(m_targetTag);
    Node& tip = *m_targetLabel->parent();
    const Size label = m_targetLabel->contentSize() * m_targetLabel->scaleX();
    const Size picture = tip.contentSize();
    const Rect words{{0, 0}, {m_targetLabel->position().x + label.width, picture.height}};
    m_targetTag =
        woodTag::putBehind(tip, words, kTargetTagMargin,
                           std::max(picture.height, label.height) + kTargetTagPadding, -1);
    const Node* sign = m_targetLabel->parent()->parent();
    if (const Yielding* yielding = yieldingOf(*sign); yielding && yielding->givingWay)
        m_targetTag->setOpacity(seeThrough::kOpacity);
}

const GameInfoWidget::Yielding* GameInfoWidget::yieldingOf(const Node& part) const {
    const auto found = std::ranges::find(m_yielding, &part, &Yielding::part);
    return found == m_yielding.end() ? nullptr : &*found;
}

void GameInfoWidget::addBalances(const BasWidget* treasureFrame) {
    // In one row between the two bars, above the heads of the gods, who may sit anywhere below.
    auto* gold =
        addChild(picture("biggold.png"), Place().rightOf(treasureFrame, 24).top(kBalancesTop));
    m_goldLabel = addBalanceLabel(*gold->node(), 2, GoldCounter::kGold);
    // Room for a figure that grows during the battle, as a gift or a lesson's reward comes in.
    m_goldLabel->setText(kWidestGold);
    const float roomWidth = m_goldLabel->contentSize().width;
    m_goldLabel->setText(concat("x", wallet().getCurrGold()));
    const float goldWidth =
        std::max(roomWidth, m_goldLabel->contentSize().width) * m_goldLabel->scaleX();
    auto* diamond = addChild(picture("bigcoin.png"),
                             Place().rightOf(gold, goldWidth + 16).verticalOf(gold, 0.5f));
    m_diamondLabel = addBalanceLabel(*diamond->node(), 0, kDiamondBlue);
    onUpdateHasGold();
}

std::vector<Rect> GameInfoWidget::partBoxes() const {
    std::vector<Rect> boxes;
    for (const Node* part : uiChildren()) boxes.push_back(shownBox(*part));
    // The round's gold takes the room it may grow into as well.
    boxes.push_back(m_roundGold->roomBox());
    return boxes;
}

void GameInfoWidget::letShowThrough(const std::vector<Rect>& behind) {
    // The signs and counters that give way to enemies look again for the gods each time they look
    // for enemies: the round's gold grows wider as it is won, until it reaches a god who sat clear
    // of it when the battle began.
    m_gods = behind;
    for (Node* part : uiChildren()) {
        if (std::ranges::find(m_seeThrough, part) != m_seeThrough.end()) continue;
        if (yieldingOf(*part)) continue;
        // A faded bar would read as switched off. From their seats the gods reach up behind a bar
        // with no more than the tips of a crown or a flame, so the bar stays whole and the god
        // below it still reads.
        if (std::ranges::find(m_gauges, part) != m_gauges.end()) continue;
        if (!seeThrough::coversAny(shownBox(*part), behind)) continue;
        seeThrough::fade(*part, kWords);
        m_seeThrough.push_back(part);
    }
}

void GameInfoWidget::makeWayFor(const Rect& card, float seconds) {
    for (Node* part : uiChildren()) {
        if (std::ranges::find(m_gauges, part) != m_gauges.end() || !part->isVisible()) continue;
        if (!seeThrough::coversAny(shownBox(*part), {card}, seeThrough::kAnyCover)) continue;
        part->setVisible(false);
        m_underTheCard.emplace_back(part);
    }
    unschedule("cardGone");
    if (!m_underTheCard.empty())
        scheduleOnce("cardGone", seconds, [this] { comeBackFromUnderTheCard(); });
}

void GameInfoWidget::comeBackFromUnderTheCard() {
    unschedule("cardGone");
    for (const Weak<Node>& part : m_underTheCard) {
        if (part) part->setVisible(true);
    }
    m_underTheCard.clear();
}

// An enemy that comes in behind a sign or a counter, as the gold boats do under the goal and a
// boss under the round's gold, shows through it while it is there, and until its wreck has sunk;
// the words still read. So does a
// god in his seat. A craft the player called does not: it is no target, and the signs stay whole
// over it as it passes behind them at the top right, rather than fade into a ghost of its hull.
void GameInfoWidget::giveWayToEnemies() {
    const ShownEnemies& shown = enemies().shown();
    std::vector<Rect> behind = shown.boxes();
    // A wreck too, until it has sunk: its sail lay bare under the figures as it went down.
    for (const BasMultiAnimRole* role : enemies().roles().all()) {
        if (!role->isInPlay() && role->isVisible()) behind.push_back(role->shownFigure());
    }
    std::ranges::copy(m_gods, std::back_inserter(behind));
    for (auto& [part, giveWay, where, givingWay] : m_yielding) {
        const bool wanted = seeThrough::coversAny(where ? where() : shownBox(*part), behind);
        if (wanted == givingWay) continue;
        givingWay = wanted;
        giveWay(wanted);
    }
}

// The stages

void GameInfoWidget::holdGivingWay(float seconds) {
    if (!isScheduled("giveWay")) return;
    unschedule("giveWay");
    scheduleOnce("giveWayAgain", seconds, [this] { lookBehindOften(); });
}

void GameInfoWidget::lookBehindOften() {
    schedule("giveWay", {.interval = seeThrough::kLookSeconds}, [this] { giveWayToEnemies(); });
}

void GameInfoWidget::start() {
    m_stageBar->start();
    lookBehindOften();
    m_gate.currentWave = 0;
    m_gate.treasureMax = kFullTreasure;
    m_gate.treasure = kFullTreasure;
}

void GameInfoWidget::onStageFinished(int stagesOver) {
    m_gate.currentWave = stagesOver;
    waves().updateCurrStage();
}

// The treasure

void GameInfoWidget::stealTreasure(int amount) {
    switch (m_rules.bar) {
        case BarCounts::Treasure: return setTreasure(m_gate.treasure - amount);
        case BarCounts::GoldToRob:
            return setTreasure(m_gate.treasure - static_cast<double>(amount) * kFullTreasure /
                                                     std::max(m_gate.typenum, 1));
        case BarCounts::Events: return countEvent();
        case BarCounts::Nothing: return;
    }
}

void GameInfoWidget::countEvent() {
    const int events = std::max(m_gate.typenum, 1);
    const int share = (kFullTreasure + events - 1) / events;
    setTreasure(m_gate.treasure - share);
    showTarget(events - static_cast<int>(kFullTreasure - m_gate.treasure) / share);
}

void GameInfoWidget::addBonusTreasure(int amount) {
    if (m_rules.bar == BarCounts::Treasure) setTreasure(m_gate.treasure + amount);
}

void GameInfoWidget::setTreasure(float treasure) {
    m_gate.treasure = treasure < kTreasureResidue ? 0 : std::min<float>(treasure, kFullTreasure);

    const bool low = m_gate.treasure <= 50 && chance(11);
    const bool nearlyGone = m_gate.treasure <= 20 && chance(81);
    if (low || nearlyGone) flashRed();

    // Not the fade that may be bringing the panel back.
    m_treasureBar->stopAction(m_treasureRun);
    m_treasureBar->setPercentage(std::min(m_treasureBar->percentage(), 99.0f));
    m_treasureRun = m_treasureBar->run(progressTo(*m_treasureBar, 1, m_gate.treasure));
}

void GameInfoWidget::flashRed() {
    constexpr float kPulse = 0.3f;
    Sprite* red =
        put(*this, Sprite::fromFile("vorgle/bg/redscreen.png"), anchoredSize().center(), kEffectZ);
    const Size size = red->contentSize();
    const Point fit{anchoredSize().width / std::max(size.width, 1.0f),
                    anchoredSize().height / std::max(size.height, 1.0f)};
    red->setScale(fit.x + kPulse, fit.y + kPulse);
    red->run(sequence(repeat(2, sequence(scaleTo(0.2f, fit.x, fit.y),
                                         scaleTo(0.2f, fit.x + kPulse, fit.y + kPulse))),
                      fadeOut(2), removeSelf()));
}

// Gold and diamonds

void GameInfoWidget::getRoundGold(int gain) {
    if (m_rules.bar == BarCounts::GoldToRob) stealTreasure(gain);
    m_roundGold->addGain(gain);
}

void GameInfoWidget::onRoundGoldCounted(int sum) {
    if (m_rules.bar == BarCounts::GoldToRob) showTarget(std::max(m_gate.typenum - sum, 0));
}

void GameInfoWidget::onUpdateHasGold() {
    m_goldLabel->setText(concat("x", wallet().getCurrGold()));
    m_diamondLabel->setText(concat("x", wallet().getCurrCoin()));
}

void GameInfoWidget::addGoldStarFromWorldPos(Point world) {
    const Point from = toLocal(world);
    const Point target = toLocal(m_roundGold->starTarget());
    const auto burst = [this, target] {
        put(*this, Sprite::fromFrame("goldstar_1.png"), target, kPrizeZ)
            ->run(sequence(together(rotateBy(0.3f, firstPlusRandomBelow(20, 60)), scaleTo(0.3f, 2),
                                    fadeOut(0.5f)),
                           removeSelf()));
    };
    const float seconds = std::min(distance(from, target) * 0.0025f, 1.2f);
    put(*this, loopingSprite("goldstar"), from, kPrizeZ)
        ->run(sequence(moveTo(seconds, target), call(burst), removeSelf()));
}

void GameInfoWidget::addEvilDiamod(int count) {
    showDiamondAward("evilkilldia", count, -50, riseAndFade(0.1f, 0.8f, 70));
}

void GameInfoWidget::addBossDiamod(int count) {
    showDiamondAward("killbossaward", count, -10, riseAndFade(0.5f, 0.5f, 20));
}

void GameInfoWidget::showDiamondAward(const std::string& key, int count, float y, Action show) {
    Sprite* words = put(*m_diamondLabel->parent(), themeSprite(key), {0, y});
    words->setAnchorPoint({0.2f, 0.5f});
    words->setScale(1.2f);

    Sprite* diamond = put(*words, Sprite::fromFrame("coin.png"), words->contentSize().at(1, 0.5f));
    diamond->setAnchorPoint(anchor::kLeft);
    diamond->setScale(0.8f);

    Label* amount = put(*diamond, make<BitmapLabel>(concat("+", count), font::kBig),
                        diamond->contentSize().at(1, 0.5f) - Point{8, 0});
    amount->setAnchorPoint(anchor::kLeft);
    amount->setScale(0.35f);
    amount->setColor(kDiamondBlue);

    words->run(sequence(std::move(show), call([this] { onUpdateHasGold(); }), removeSelf()));
}
