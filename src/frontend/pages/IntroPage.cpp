#include "frontend/pages/IntroPage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/NpcMgr.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameDataMgr.h"
#include "dialogs/DoorChange.h"
#include "enemies/RoleFactory.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "frontend/Backdrops.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kPriority = -1000;
constexpr int kFrontZ = 100;
constexpr float kTurnSeconds = 0.35f;
constexpr float kBookRight = 30;
constexpr float kBookBottom = -18;
constexpr float kBackButtonMargin = 20;
/// The narrowest view keeps the book this large, so that its words stay easy to read.
constexpr float kLeastBookScale = 0.85f;
/// A view that leaves this much sand left of the book, for the surf and a boat, has the boat drawn
/// up on it beside the book, so that the beach there is not bare while the book stands right.
constexpr float kBoatRoom = 150;
constexpr float kBoatGap = 10;
constexpr float kBoatHeight = 0.55f;

// On the book's picture.
constexpr Point kSpineFoot{290, 72};
constexpr Point kIntroductionCenter{540, 335};
constexpr Point kFrameCenter{540, 400};
constexpr Point kDescriptionCenter{560, 190};
/// Where the middle of a figure stands in its frame, as a share of the frame's height: a little
/// below the middle, in the sea before the horizon, so that the water under it is not left bare.
constexpr float kFigureHeight = 0.42f;
/// The frame's painted border, inside which a figure stays whole.
constexpr float kFrameBorder = 14;

/// Around the ink of the shown pictures of a figure, in the space of `space`; empty when none
/// shows.
std::optional<Rect> inkAround(const Node& figure, const Node& space) {
    std::vector<Point> points;
    std::vector<const Node*> pending{&figure};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (!node->isVisible() || node->opacity() == 0) continue;
        for (const Node* child : node->children()) pending.push_back(child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            for (const Point world : sprite->inkOutline()) points.push_back(space.toLocal(world));
        }
    }
    if (points.empty()) return std::nullopt;
    return boundsOf(points);
}

/// How far to move a span so that its middle comes to `middle`, as far as it stays within `low`
/// and `high`; a span longer than the room is centred in it.
float shiftToward(float from, float to, float middle, float low, float high) {
    if (to - from > high - low) return (low + high - from - to) / 2;
    return std::clamp(middle - (from + to) / 2, low - from, high - to);
}

}  // namespace

IntroPage::IntroPage(BasWidget* parent) {
    GameDataMgr::getInstance()->loadTurnPageDirectly();
    parent->addChild(this, Place().fill());
    touchPriority = kPriority;
    setBlockEvent(true);
    addChild(makeHarbourBackdrop(parent->anchoredSize()), 0);

    Sprite* arrow = Sprite::fromFrame("shopgobutton.png");
    arrow->setFlipX(true);
    addChild(nodeButton(arrow, {this, &IntroPage::onGoClicked}),
             Place().left(kBackButtonMargin).top(kBackButtonMargin), kFrontZ);
    addBook(parent->anchoredSize());
    showText(kIntroductionCenter);
}

// In a view too narrow for the whole book it shrinks until it leaves the sand of its right margin
// at the left edge as well, and hangs in the middle of the height, its bookmark in sight: whole,
// with an even frame of sand, rather than cut at one edge with sand left over at the other. What
// stands in the middle is the book as drawn, without the clear rim of its picture, which is wider
// at the foot. The back button stands over the top corner of its left page, which holds only the
// chart.
void IntroPage::addBook(Size view) {
    Sprite* cover = Sprite::fromFrame("book.png");
    BasNodeDelegateWidget* book = wrap(cover);
    const Size size = book->nodeSize();
    const float scale =
        std::clamp((view.width - 2 * kBookRight) / size.width, kLeastBookScale, 1.0f);
    const Size lost = size * ((1 - scale) / 2);
    const Rect drawn = cover->frame() ? cover->frame()->place : Rect{{}, size};
    const float bottom =
        scale < 1 ? (view.height - drawn.size.height * scale) / 2 - drawn.bottom() * scale
                  : kBookBottom;
    addChild(book, Place().right(kBookRight - lost.width).bottom(bottom - lost.height));
    book->setScale(scale);
    m_book = book->node();
    if (view.width - kBookRight - size.width * scale >= kBoatRoom) {
        addChild(picture("bookboat.png"), Place().leftOf(book, kBoatGap).vertical(kBoatHeight));
    }
    m_prevButton = book->addChild(pictureButton("prevpage.png", {this, [this] { turnPage(-1); }}),
                                  Place().left(kSpineFoot.x).bottom(90));
    m_prevButton->setVisible(false);
    m_nextButton = book->addChild(pictureButton("nextpage.png", {this, [this] { turnPage(1); }}),
                                  Place().right(4).bottom(100));
    m_enemyFrame = m_book->addChild(Sprite::fromFrame("npcbg.png"));
    m_enemyFrame->setPosition(kFrameCenter);
    m_enemyFrame->setVisible(false);
}

void IntroPage::turnPage(int step) {
    if (m_page + step < 1 || m_page + step > bookPageCount()) return;
    if (m_page == 0) run(sequence(delay(kTurnSeconds), call([this] { addBookLeftPage(); })));
    m_page += step;

    BasAnimSprite* leaf = m_book->addChild(animSprite("turnpage"), kFrontZ);
    leaf->setAnchorPoint(anchor::kBottomRight);
    leaf->setPosition({m_book->contentSize().width, kSpineFoot.y + 1});
    leaf->setReverse(step > 0);
    leaf->playOnceAndRemove();
    run(sequence(delay(kTurnSeconds / 2), call([this] { onChangePageContext(); })));
    playThrottled(SoundId::PageTurn);
}

void IntroPage::addBookLeftPage() {
    Sprite* page = m_book->addChild(Sprite::fromFrame("bookleftpage.png"));
    page->setAnchorPoint(anchor::kBottomRight);
    page->setPosition(kSpineFoot);
}

void IntroPage::onChangePageContext() {
    m_prevButton->setVisible(m_page > 1);
    m_nextButton->setVisible(m_page < bookPageCount());
    clearContent();
    showText(kDescriptionCenter);
    m_enemyFrame->setVisible(true);
    m_figure = m_enemyFrame->addChild(NpcMgr::getInstance()->getStandNpc(kindOnBookPage(m_page)));
    const Size room = m_enemyFrame->contentSize();
    m_figure->setPosition(room.center());
    // Each kind is drawn round its own origin: what is seen of it is set in the frame instead.
    if (const std::optional<Rect> ink = inkAround(*m_figure, *m_enemyFrame)) {
        const Point shift{shiftToward(ink->left(), ink->right(), room.width / 2, kFrameBorder,
                                      room.width - kFrameBorder),
                          shiftToward(ink->bottom(), ink->top(), room.height * kFigureHeight,
                                      kFrameBorder, room.height - kFrameBorder)};
        m_figure->setPosition(room.center() + shift);
    }
}

void IntroPage::showText(Point center) {
    m_text = m_book->addChild(localizedSprite(concat("vorgle/intro/introtxt", m_page)));
    m_text->setPosition(center);
}

void IntroPage::clearContent() {
    m_book->removeChild(m_text);
    if (m_figure) m_figure->clearAll();
    m_enemyFrame->removeChild(m_figure);
    releaseUnusedPictures();
}

void IntroPage::onGoClicked() {
    if (std::exchange(m_closing, true)) return;
    DoorChange::pass({this, [this] {
                          clearContent();
                          removeFromParent();
                          GameDataMgr::getInstance()->unloadTurnPage();
                          GameDataMgr::getInstance()->putAwayBattleSheets();
                      }});
}
