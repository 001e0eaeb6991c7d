#include "rewards/ListPage.h"

#include <algorithm>

#include "ui/Widgets.h"
#include "ui/layout/Stretch.h"

using namespace engine;
using namespace uilib;

namespace {

/// How far the arrow reaches over the board's side, and how high it hangs, clear of the corner.
constexpr float kArrowOverlap = 14;
constexpr float kArrowRise = 62;
/// Where the list ends above the board's foot: inside the parchment, clear of the frame.
constexpr float kListFoot = 24;
/// Where the parchment meets the frame, down to which the fade reaches.
constexpr float kParchmentFoot = 18;
/// Between the arrow and the view's edge.
constexpr float kArrowMargin = 8;
constexpr float kListTop = 54;
constexpr char kFade[] = "listfade.png";

}  // namespace

ListPage::ListPage(BasWidget* parent, int titleId, Arrow arrow)
    : ModalDialog(parent, {.board = "vorgle/bg/nullpage.png"}) {
    board()->addTitle(titleId);

    Sprite* face = Sprite::fromFrame("shopgobutton.png");
    face->setFlipX(arrow == Arrow::Left);
    Place place = arrow == Arrow::Left ? Place().leftOf(board(), -kArrowOverlap)
                                       : Place().rightOf(board(), -kArrowOverlap);
    board()->addChild(nodeButton(face, {this, [this] { close(); }}), place.bottom(kArrowRise));
    // The arrow hangs off the board's side: in a narrow view the board makes room for it.
    makeRoomBeside(arrow == Arrow::Left, face->contentSize().width - kArrowOverlap + kArrowMargin);

    // A row is cut in half at the bottom, which shows that there are more; it fades into the
    // parchment above the frame.
    m_list = board()->addChild(make<VerScrollWidget>(),
                               Place().left(50).top(kListTop).right(50).bottom(kListFoot));
    m_list->setGap(0);
    auto* fade = board()->addChild(picture(kFade), Place().horizontal(0.5f).bottom(kParchmentFoot));
    // Scrolled to its end, the list shows its last row whole, above the fade.
    m_list->itemContainer()->trail = fade->nodeSize().height - (kListFoot - kParchmentFoot);

    // Scrolled down, the rows leave by the top as they come in at the foot: through a fade, which
    // is clear while the first row stands whole at the top.
    m_topFade = board()->addChild(picture(kFade), Place().horizontal(0.5f).top(kListTop));
    m_topFade->node()->setScaleY(-1);
    m_topFade->node()->setOpacity(0);
    schedule("topFade", {}, [this] { showTopFade(); });
}

void ListPage::showTopFade() {
    const Node* rows = m_list->getContainer();
    if (!rows) return;
    const float reach = rows->contentSize().height - m_list->anchoredSize().height;
    const float scrolled = std::max(reach, 0.f) * (1 - m_list->getScrollPercent(true));
    const float share = std::clamp(scrolled / m_topFade->nodeSize().height, 0.f, 1.f);
    m_topFade->node()->setOpacity(static_cast<int>(share * kOpaque));
}

BasWidget* ListPage::addRow(float width) {
    const Size size{width, kRowHeight};
    Node* row = make<Node>();
    row->setContentSize(size);
    if (m_list->items().size() % 2 == 0) {
        Sprite* stripe = row->addChild(Sprite::fromFrame("achitembg.png"));
        pin(*stripe, anchor::kCenter, fitTo(*stripe, size));
    }
    return m_list->addFixedSizeWidget(make<FSizeNodeDelegate>(row));
}

void ListPage::adjustCurrScrollRate(float rate) {
    m_list->scrollToPercent(1 - rate, true);
}
