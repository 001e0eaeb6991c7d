#include "rewards/AwardWidget.h"

#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "dialogs/Mermaid.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "rewards/DailyGift.h"
#include "rewards/Fanfare.h"
#include "rewards/Titles.h"

using namespace engine;
using namespace uilib;

namespace {

/// The rows' bottom edges on the board, and the middle column.
constexpr float kUpperRow = 260;
constexpr float kLowerRow = 140;
constexpr float kMiddle = 0.5f;
/// The show stands between the two rows' middle boxes: a plate any larger would cover them.
constexpr float kPlateScale = 0.7f;
constexpr float kShowHeight = 220;
/// The prize's icon on the plate, above the show's middle, as a share of the plate's height.
constexpr float kIconOnPlate = 0.18f;
/// The show's own depth on the board: a prize flying to it is added before it, and so goes under
/// the opened box and under the plate.
constexpr int kShowZ = 100;
constexpr float kFlightSeconds = 0.35f;
/// The trail that the prize leaves from the mouth of its box, above the box's middle, to the plate:
/// a spark this far from the last, each lit as the prize passes, and the nearer to the plate the
/// larger.
constexpr float kMouth = 20;
constexpr float kSparkGap = 24;
constexpr float kSmallestSpark = 0.55f;
constexpr float kSparkSeconds = 0.12f;
/// The light behind the opened box.
constexpr int kGlowOpacity = 255;
constexpr float kGlowPulse = 0.8f;
/// While a prize is shown, a veil lies over the rows of boxes, this far beyond them, and darkens in
/// as the prize flies.
constexpr float kVeilReach = 8;
/// Boxes that no pick can open any more stand in shadow. They still answer a tap.
constexpr Color kSpent{150, 146, 160};

}  // namespace

AwardWidget::AwardWidget(BasWidget* parent, int day)
    : ModalDialog(parent, {.veil = veil::kGift}),
      m_day(day),
      m_drawsLeft(DailyGift::drawsOnDay(day)) {
    board()->addTitle(title::kDailyGift);
    board()->addChild(themedPicture("awardinfo"), Place().horizontal(0.5f).bottom(40));
    addDrawsLeftSign();
    addBoxes();
    mermaid::add(this, mermaid::Side::Left, "logincon", {.brisk = true});
    board()->addRightButton("okbutton", {this, [this] { close(); }});
}

void AwardWidget::addDrawsLeftSign() {
    auto* sign =
        board()->addChild(themedPicture("awardlefttime"), Place().horizontal(0.5f).bottom(370));
    m_drawsLeftLabel = sign->node()->addChild(make<BitmapLabel>(concat(m_drawsLeft), font::kBig));
    m_drawsLeftLabel->setPosition({128, 17});
    m_drawsLeftLabel->setScale(0.5f);
}

void AwardWidget::addBoxes() {
    for (const float bottom : {kUpperRow, kLowerRow}) {
        for (const float horizontal : {0.25f, kMiddle, 0.75f}) {
            auto* holder = board()->addChild(picture("smallframe.png", 0.8f),
                                             Place().horizontal(horizontal).bottom(bottom));
            holder->node()->setVisible(false);
            m_boxPlaces.emplace_back(holder->node());
            auto* box = holder->addChild(
                pictureButton("giftbox1.png", {this, &AwardWidget::onButtonClicked}),
                Place().centered());
            m_boxes.emplace_back(box->face());
        }
    }
    dimIfSpent();
}

void AwardWidget::onButtonClicked(const Click& click) {
    if (m_giftShow) {
        m_giftShow->removeFromParent();
        onShowGiftFinished();
    }
    playThrottled(SoundId::Buy);
    if (m_drawsLeft == 0) return;
    m_drawsLeftLabel->setText(concat(--m_drawsLeft));
    const Point spot = click.sender->toWorld(click.sender->contentSize().center());
    click.sender->removeFromParent();

    const DailyGift gift = DailyGift::draw(m_day);
    gift.credit();
    logins().setTodayAsLastLogin();
    addFlight(gift.icon(), spot);
    m_giftShow =
        showPrize(board(), gift.icon(), gift.amount,
                  {.font = font::kBig, .onFinished = {this, &AwardWidget::onShowGiftFinished}},
                  kShowHeight, kPlateScale);
    addVeil();
    addOpenedBox(spot);
    dimIfSpent();
}

// The show is one gift's reveal over the board, not what the closed box beneath it holds: the
// closed boxes go dim behind a veil, under the opened box, its trail and the prize on its plate.
void AwardWidget::addVeil() {
    Rect rows;
    bool first = true;
    for (const Weak<Node>& place : m_boxPlaces) {
        if (!place) continue;
        const Rect box = place->worldBox();
        if (std::exchange(first, false)) rows = box;
        const Point low{std::min(rows.left(), box.left()), std::min(rows.bottom(), box.bottom())};
        const Point high{std::max(rows.right(), box.right()), std::max(rows.top(), box.top())};
        rows = {low, Size{high.x - low.x, high.y - low.y}};
    }
    if (first) return;
    Node* parent = m_giftShow->parent();
    const Point low = parent->toLocal(rows.origin) - Point{kVeilReach, kVeilReach};
    const Point high = parent->toLocal(rows.origin + Point{rows.size.width, rows.size.height}) +
                       Point{kVeilReach, kVeilReach};
    Sprite* veil = m_giftShow->addChild(Sprite::fromFrame("giftveil.png"), -2);
    const Size own = veil->contentSize();
    veil->setScale((high.x - low.x) / own.width, (high.y - low.y) / own.height);
    veil->setPosition((low + high) * 0.5f - m_giftShow->position());
    veil->setOpacity(0);
    veil->run(fadeIn(kFlightSeconds));
}

// The tapped box stands opened where it was, in its own light, for as long as its prize is shown,
// and a trail of sparks leads from it to the plate: the other boxes stay as they were.
void AwardWidget::addOpenedBox(Point spot) {
    const Point from = m_giftShow->parent()->toLocal(spot) - m_giftShow->position();
    Sprite* glow = m_giftShow->addChild(Sprite::fromFrame("giftglow.png"), -1);
    glow->setPosition(from);
    glow->setOpacity(kGlowOpacity);
    glow->run(repeatForever(
        sequence(fadeTo(kGlowPulse, kGlowOpacity / 2), fadeTo(kGlowPulse, kGlowOpacity))));
    m_giftShow->addChild(Sprite::fromFrame("giftopen.png"), -1)->setPosition(from);

    const Point mouth = from + Point{0, kMouth};
    const float length = mouth.length();
    const int sparks = static_cast<int>(length / kSparkGap);
    for (int i = 0; i < sparks; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(sparks);
        Sprite* spark = m_giftShow->addChild(Sprite::fromFrame("gifttrail.png"), -1);
        spark->setPosition(mouth * (1 - along));
        spark->setScale(kSmallestSpark + (1 - kSmallestSpark) * along);
        spark->setOpacity(0);
        spark->run(sequence(delay(kFlightSeconds * along), fadeIn(kSparkSeconds)));
    }
}

void AwardWidget::dimIfSpent() {
    if (m_drawsLeft > 0) return;
    for (const Weak<Node>& face : m_boxes) {
        if (face) face->setColor(kSpent);
    }
}

// The prize flies up out of the opened box, from under its rim, to its place on the plate.
void AwardWidget::addFlight(const std::string& icon, Point from) {
    Node* surface = board()->node();
    const SpriteFramePtr plate = spriteFrames().find("prizeplate.png");
    const float plateHeight = plate ? plate->size.height : 0;
    const Point onPlate{surface->contentSize().width / 2,
                        kShowHeight + plateHeight * kPlateScale * kIconOnPlate};
    Sprite* flier = surface->addChild(Sprite::fromFrame(icon), kShowZ);
    flier->setPosition(surface->toLocal(from));
    flier->run(sequence(eased(ease::out(2), moveTo(kFlightSeconds, onPlate)), removeSelf()));
}

void AwardWidget::onShowGiftFinished() {
    if (m_drawsLeft == 0) close();
}
