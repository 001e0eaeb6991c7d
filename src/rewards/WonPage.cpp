#include "rewards/WonPage.h"

#include "core/NodeShake.h"
#include "core/SoundMgr.h"
#include "core/SysHelper.h"
#include "data/GameResultRecord.h"
#include "data/GateMgr.h"
#include "dialogs/Digits.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "rewards/Fanfare.h"
#include "rewards/ResultPanel.h"
#include "rewards/Titles.h"
#include "rewards/ranking/Names.h"
#include "rewards/ranking/NicknameField.h"
#include "rewards/ranking/RankWidget.h"
#include "rewards/ranking/WorldRanking.h"
#include "rewards/wheel/DrawGiftWidget.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kWinsForWheel = 3;
constexpr char kNicknameTimer[] = "checkNickName";
constexpr float kNicknameRise = 22;
constexpr int kNoticeZ = 2;
constexpr int kPopupZ = 3;
constexpr float kNoticeRise = 30;
/// The gap that the rank notices leave for the number, between the arrow and the words. The number
/// ends where the words begin, so that a short one still reads with them.
constexpr Point kRankNumberEnd{111, 13};
constexpr float kRankNumberRoom = 44;
constexpr float kRankNumberScale = 0.44f;
constexpr float kStarStripScale = 1.1f;
/// High enough that the star strip hanging from the medal clears the nickname field.
constexpr Point kMedalPlace{570, 352};
/// Below the board there is room for one row of notices at any shape of view. The rank notice's
/// plate is drawn along its picture's bottom, and rises level with the stamina tip; when both
/// show, the two are centred together, the rank on the left.
constexpr float kRankRise = 94;
/// What the row of notices takes at the view's bottom, with air above it: the rank notice's drawn
/// part reaches 34 above the edge, and the board's picture ends 7 below its frame.
constexpr float kNoticeRoom = 49;
constexpr float kRankGap = 8;
constexpr float kRankHold = 2;
/// It rises and fades in half a second each.
constexpr float kRankShown = kRankHold + 1;
constexpr float kTipReturn = 0.3f;
/// How long the diamond show covers the gate's ribbon: it unfolds, holds and folds up again.
constexpr float kShowFold = 0.2f;
constexpr float kShowHold = 2.5f;
constexpr Color kRankUpColor{63, 174, 107};
constexpr Color kRankDownColor{239, 71, 111};

Action riseIntoView(float seconds, float height) {
    return together(fadeIn(seconds), moveBy(seconds, {0, height}));
}

Action showBriefly(float height, float hold) {
    return sequence(riseIntoView(0.5f, height), delay(hold), fadeOut(0.5f), removeSelf());
}

}  // namespace

WonPage::WonPage(BasWidget* parent, const Victory& victory)
    : ModalDialog(parent,
                  {.roomBelow = kNoticeRoom, .moveIn = {.duration = 1}, .openSound = std::nullopt}),
      m_grade(Grade::of(GameResultRecord::getInstance()->getRoundGoodPercent())) {
    SoundMgr::getInstance()->stopSoundBg();
    playVoice(SoundId::Victory);
    scheduleOnce("playWonSound", 1, [] { playVoice(SoundId::Cheer); });
    schedule("updateStar", {.interval = 1.5f},
             [this] { addSparkles(board(), board()->nodeSize()); });
    if (victory.mode == GameMode::Story) progress().setGateStar(victory.number, m_grade.stars);

    board()->castShadow();
    board()->addTitle(title::kVictory, EnlargeTitle::Always);
    // The only thing over the sparkles, which fall anywhere: on its figures they read as dirt.
    board()->addChild(make<ResultPanel>(*GameResultRecord::getInstance()),
                      Place().horizontal(0.5f).bottom(120), kSparkleZ + 1);
    addGateTitle(victory);
    addExitButtons();
    addSideButtons();
    addMermaidAndVerdict(victory);
    if (progress().getSeqWonNum() >= kWinsForWheel) addWheelButton();
    m_popupParent = addChild(make<BasWidget>(), Place().fill(), kPopupZ);
}

// Building

void WonPage::addGateTitle(const Victory& victory) {
    const bool story = victory.mode == GameMode::Story;
    Sprite* words = localizedSprite(story ? "vorgle/bg/wontitle" : "vorgle/bg/endtitle");
    board()->node()->addChild(words)->setPosition({board()->nodeSize().width * 0.51f, 360});

    m_gateTitle = words;
    auto* number = words->addChild(make<BitmapLabel>(concat(victory.number), font::kBig));
    number->setPosition(story ? Point{114, 73} : Point{160, 77});
    number->setScale(0.55f);
    number->setRotation(-8);
    number->setColor({86, 160, 35});
}

void WonPage::addExitButtons() {
    const auto add = [this](const char* frame, WonPageExit exit, Place place) {
        const ClickCB leave{this, [this, exit] { closeBehindDoor(exit); }};
        board()->addChild(pictureButton(frame, leave, HangingBoard::kButtonScale),
                          place.bottom(HangingBoard::kButtonBottom));
    };
    add("nextbutton.png", WonPageExit::NextGate, Place().right(HangingBoard::kButtonSide));
    add("backbutton.png", WonPageExit::Map, Place().horizontal(0.5f));
    add("npcbutton.png", WonPageExit::EnemyBook, Place().left(HangingBoard::kButtonSide));
}

void WonPage::addSideButtons() {
    Sprite* face = Sprite::fromFrame("rankbutton.png");
    auto* word = face->addChild(make<BitmapLabel>(langString(title::kRanking), font::kTitle));
    word->setPosition({face->contentSize().width / 2, 21});
    word->setScale(0.8f);
    m_rankButton = board()->addChild(nodeButton(face, {this, &WonPage::onRankClicked}),
                                     Place().at(0.83f, 0.61f));
    const ClickCB rate{this, [] { SysHelper::getInstance()->linkToGameScore(); }};
    board()->addChild(themedButton("scoreme", rate), Place().at(0.18f, 0.61f));
}

void WonPage::addMermaidAndVerdict(const Victory& victory) {
    // A narrow view has room beside the board on one side only. The wheel's button, when there is
    // one, takes the top of the right-hand strip, and she stands below it; else she takes the left.
    const bool wheel = progress().getSeqWonNum() >= kWinsForWheel;
    const mermaid::Side side = !mermaid::isCramped() ? mermaid::drawSide()
                               : wheel               ? mermaid::Side::Right
                                                     : mermaid::Side::Left;
    const bool wheelAbove = side == mermaid::Side::Right && wheel;
    m_mermaid = mermaid::add(this, side, mermaid::drawSmallTalk(4),
                             {.silent = true, .cornerTaken = wheelAbove});

    // The verdict keeps to the board's left, across the ribbon from the grade medal, whichever
    // side the mermaid takes: on the right it would crowd the medal and the wheel's button.
    Sprite* verdict = themeSprite(m_grade.verdictKey(victory));
    if (side == mermaid::Side::Left) verdict->setRotation(-mermaid::kSignTilt);
    board()
        ->addChild(wrap(verdict), Place().left(65).vertical(0.21f))
        ->setMoveIn(MoveKind::Zoom, mermaid::kSignPopUp);
}

void WonPage::addWheelButton() {
    auto* button = addChild(themedButton("drawgift", {this, &WonPage::onDrawGiftClicked}),
                            Place().right(10).top(20));
    button->setMoveIn(MoveKind::Top, {.duration = 0.2f, .startDelay = 0.8f});
    button->face()->run(sequence(delay(1), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

// Once the page is in place

void WonPage::onMoveInFinished() {
    // Every layout of the parent moves the page in again.
    if (std::exchange(m_arrived, true)) return;
    showDiamond();
    stampGrade();
    if (standing().getUserNick().empty()) askForNickname();
    const int rankChange = SysHelper::getInstance()->hasNetwork() ? ranking::getRankChange() : 0;
    Sprite* tip = randomBelow(100) >= 50 ? addNotice("sendthewtip") : nullptr;
    m_tip = tip;
    if (tip) tip->run(riseIntoView(0.8f, kNoticeRise));
    Sprite* rank = showRankChange(rankChange);
    if (!tip || !rank) return;
    const float tipWidth = tip->contentSize().width;
    const float rankWidth = rank->contentSize().width;
    const float shift = (rankWidth + kRankGap) / 2;
    tip->setPositionX(tip->position().x + shift);
    rank->setPositionX(tip->position().x - (tipWidth + rankWidth) / 2 - kRankGap);
    // Once the rank has gone, the tip slides back to the middle.
    tip->run(sequence(delay(kRankShown), moveBy(kTipReturn, {-shift, 0})));
}

// The battle has paid it already. It shows above the figures, which are still counting up, in
// the place of the gate's ribbon, which folds away beneath it and comes back when it has gone.
void WonPage::showDiamond() {
    showPrize(board(), "coin.png", 1, {.riseSeconds = 1.5f, .foldedScale = 0}, 378);
    m_gateTitle->run(sequence(scaleTo(kShowFold, 1, 0), delay(kShowHold), scaleTo(kShowFold, 1)));
}

void WonPage::stampGrade() {
    const int bonus = m_grade.thewBonus(wallet().getCurrThew());
    if (bonus > 0) wallet().addCurrThew(bonus);

    Sprite* medal = Sprite::fromFrame(concat("level", m_grade.medal, ".png"));
    board()->addChild(medal, TouchNode::kChildZ)->setPosition(kMedalPlace);
    medal->setScale(10);
    medal->run(sequence(scaleTo(0.5f, 1.25f), NodeShake::create(0.3f, 5)));

    Sprite* stars = medal->addChild(Sprite::fromFrame(concat("star", m_grade.stars, ".png")));
    stars->setAnchorPoint(anchor::kTop);
    stars->setPosition({medal->contentSize().width / 2, -5});
    // The strip that marks a gate on the map is small beside the medal it hangs from here.
    stars->setScale(kStarStripScale);
}

Sprite* WonPage::showRankChange(int change) {
    if (change == 0) return nullptr;
    Sprite* arrow = addNotice(change > 0 ? "rankup" : "rankdown");
    arrow->run(showBriefly(kRankRise, kRankHold));
    auto* places = arrow->addChild(make<BitmapLabel>(concat(std::abs(change)), font::kBig));
    places->setColor(change > 0 ? kRankUpColor : kRankDownColor);
    places->setAnchorPoint(anchor::kRight);
    places->setPosition(kRankNumberEnd);
    fitNumber(*places, kRankNumberScale, kRankNumberRoom);
    places->run(sequence(fadeIn(0.5f), delay(2), fadeOut(0.5f)));
    return arrow;
}

Sprite* WonPage::addNotice(const std::string& key) {
    Sprite* notice = addChild(themeSprite(key), kNoticeZ);
    notice->setAnchorPoint(anchor::kTop);
    notice->setPosition(anchoredSize().at(0.5f, 0));
    return notice;
}

// The nickname

void WonPage::askForNickname() {
    const Node* face = m_rankButton->face();
    m_nickField = m_rankButton->addChild(make<NicknameField>());
    m_nickField->setPosition(face->contentSize().at(0.5f, 1) + Point{0, kNicknameRise});
    m_nickField->setCovered(isClosing() || !m_popupParent->uiChildren().empty());
    schedule(kNicknameTimer, {.interval = 0.2f, .delay = 2}, [this] { checkNickName(); });
}

void WonPage::checkNickName() {
    if (!m_nickField->isEditing()) takeNickname();
}

void WonPage::takeNickname() {
    if (!m_nickField || !m_nickField->hasName()) return;
    if (!ranking::isValidNick(m_nickField->getText())) return m_nickField->setInvalidText();
    standing().setUserNick(m_nickField->getText());
    m_nickField->removeFromParent();
    unschedule(kNicknameTimer);
}

// The pages on top of this one

void WonPage::onRankClicked() {
    takeNickname();
    if (SysHelper::getInstance()->hasNetwork()) {
        openPopup(make<RankWidget>(m_popupParent));
    } else {
        addNotice("nonetwork")->run(showBriefly(kNoticeRise, 1));
    }
}

void WonPage::onDrawGiftClicked(const Click& click) {
    click.sender->setVisible(false);
    openPopup(make<DrawGiftWidget>(m_popupParent));
}

// While a page lies over this one, the mermaid steps aside: she would talk over it, and the wheel
// brings a mermaid of its own. The board, which may stand aside for her in a narrow view, and the
// stamina tip, which stays, would show beside and below the page's board.
void WonPage::openPopup(ModalDialog* popup) {
    coverNickname(true);
    showOwnFigures(false);
    popup->setCloseListener({this, [this] {
                                 coverNickname(false);
                                 showOwnFigures(true);
                             }});
    popup->show();
}

void WonPage::showOwnFigures(bool shown) {
    board()->setVisible(shown);
    m_mermaid.figure->setVisible(shown);
    if (m_mermaid.bubble) m_mermaid.bubble->setVisible(shown);
    if (m_tip) m_tip->setVisible(shown);
}

void WonPage::onClosing() {
    coverNickname(true);
}

void WonPage::coverNickname(bool covered) {
    if (m_nickField) m_nickField->setCovered(covered);
}
