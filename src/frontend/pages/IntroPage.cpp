#include "frontend/pages/IntroPage.h"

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
/// Left of the book in a narrow view; it also hangs lower there, clear of the back button.
constexpr float kBookLeftRoom = 10;
constexpr float kNarrowBookDrop = 12;

// On the book's picture.
constexpr Point kSpineFoot{290, 72};
constexpr Point kIntroductionCenter{540, 335};
constexpr Point kFrameCenter{540, 400};
constexpr Point kDescriptionCenter{560, 190};

}  // namespace

IntroPage::IntroPage(BasWidget* parent) {
    GameDataMgr::getInstance()->loadTurnPageDirectly();
    parent->addChild(this, Place().fill());
    touchPriority = kPriority;
    setBlockEvent(true);
    addChild(makeHarbourBackdrop(parent->anchoredSize()), 0);

    Sprite* arrow = Sprite::fromFrame("shopgobutton.png");
    arrow->setFlipX(true);
    addChild(nodeButton(arrow, {this, &IntroPage::onGoClicked}), Place().left(20).top(20), kFrontZ);
    addBook(parent->anchoredSize().width);
    showText(kIntroductionCenter);
}

// In a view too narrow for the whole book it shrinks, its right and bottom edges staying put,
// rather than lose its left page off the screen.
void IntroPage::addBook(float viewWidth) {
    BasNodeDelegateWidget* book = picture("book.png");
    const Size size = book->nodeSize();
    const float scale = std::min(1.0f, (viewWidth - kBookRight - kBookLeftRoom) / size.width);
    const Size lost = size * ((1 - scale) / 2);
    const float drop = scale < 1 ? kNarrowBookDrop : 0;
    addChild(book, Place().right(kBookRight - lost.width).bottom(kBookBottom - lost.height - drop));
    book->setScale(scale);
    m_book = book->node();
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
    m_figure->setPosition(m_enemyFrame->contentSize().center());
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
                      }});
}
