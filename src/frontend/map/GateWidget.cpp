#include "frontend/map/GateWidget.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "frontend/map/LevelMap.h"
#include "frontend/map/SwipeCatcher.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

/// The chapter titles follow this string id, page by page.
constexpr int kChapterStrings = 17;
constexpr float kChartMargin = 10;
/// The gates stand a little right of the chart's middle.
constexpr float kGateAreaShift = 0.01f;
/// The menu and shop buttons stand in a column this far in from the page's right edge.
constexpr float kButtonMargin = 20;
constexpr char kMenuButton[] = "shopmenbutton.png";
/// In a narrow view the chart stands in the middle of the page, clear of the buttons' column by
/// this much sand, and as far in from the left edge.
constexpr float kColumnGap = 6;
constexpr int kAboveGatesZ = 100;
/// Where the marks on the chart shrink with it, the figures that the player reads on them, the
/// gates' numbers and the stamina count, shrink less: they are drawn at most this much larger. The
/// stars keep the marks' scale, as wider rows would reach the gates beside them.
constexpr float kLabelBoost = 1.3f;

constexpr MoveTiming kSlide{.duration = 0.5f, .easeType = EaseType::Out};
constexpr float kSlidingScale = 0.8f;
constexpr float kHeartSecondsPerUnit = 0.0025f;

}  // namespace

template <class... Args, class Function>
CallBackDef<Args...> GateWidget::whenInFront(Function function) {
    return {this, [this, function](Args... args) {
                if (m_map.listensTo(*this)) CallBackDef<Args...>(this, function)(args...);
            }};
}

GateWidget::GateWidget(int page, LevelMap& map) : m_page(page), m_map(map) {
    map.addChild(this, Place().fill());
    setVisible(false);
    addChart();
    addSwipeCatcher();
    addGates();
    addControls();
    if (GateButton* next = buttonOf(progress().getCurrGateNum())) showGateIndicator(*next, false);
}

// Building

void GateWidget::addChart() {
    m_chart = make<Chart>(m_page);
    const Size room = m_map.anchoredSize();
    const Size size = m_chart->contentSize();
    const float tallest = room.height / (size.height + kChartMargin);
    float scale = std::min(room.width / size.width, tallest);
    // Where the chart would reach under the buttons, it shrinks until it clears their column, with
    // the same band of sand at the other edge so that it stays in the middle. The ribbon, the gates
    // and the stamina bar shrink with it, so that they stand as far apart as in a wide view.
    const SpriteFramePtr button = spriteFrames().find(kMenuButton);
    const float column = kButtonMargin + (button ? button->size.width : 0);
    if (room.width > 0 && (room.width + scale * size.width) / 2 > room.width - column) {
        scale = std::min((room.width - 2 * (column + kColumnGap)) / size.width, tallest);
        m_markScale = scale / tallest;
    }
    BasWidget* chart = addChild(wrap(m_chart, scale), Place().centered());

    Node* ribbon =
        chart->addChild(picture("maptitle.png", m_markScale), Place().horizontal(0.5f).top())
            ->node();
    Node* title =
        ribbon->addChild(make<BitmapLabel>(langString(kChapterStrings + m_page), font::kTitle));
    title->setPosition(ribbon->contentSize().at(0.5f, 0.45f));
    // The Chinese glyphs are lighter than the Latin capitals, and need the size to hold the ribbon.
    title->setScale(isChinese() ? 1.05f : 0.85f);
}

void GateWidget::addSwipeCatcher() {
    auto* catcher = addChild(make<SwipeCatcher>(m_map.isLastPage(m_page)), Place().fill());
    catcher->onSwipe = whenInFront<int>([this](int pages) { m_map.turnPage(pages); });
    catcher->onTap = whenInFront<Point>(&GateWidget::onWaterTapped);
}

void GateWidget::addGates() {
    const Size chart = m_chart->contentSize();
    m_gateArea = addChild(make<BasWidget>(), Place().at(0.5f + kGateAreaShift, 0.5f));
    m_gateArea->setExplicitSize(chart * m_chart->scaleX());

    const int lastGate = m_page * kGatesPerPage;
    for (int number = lastGate - kGatesPerPage + 1; number <= lastGate; ++number) {
        const GateInfo* gate = progress().getGateInfo(number);
        if (!gate) continue;
        auto* button = m_gateArea->addChild(
            make<GateButton>(*gate, number <= progress().getCurrGateNum(), labelBoost()),
            placeOf(*gate));
        button->setClickCB(whenInFront<const Click&>([this, button] { onGateClicked(*button); }));
        button->setScale(m_markScale);
        m_buttons[number] = button;
    }
    // Where gates stand close, a gate's sign reaches over the stars of its neighbour: the stars of
    // every gate are drawn after all the gates, each on a layer that stands where its gate does.
    for (const auto& [number, button] : m_buttons) {
        Node* layer = make<Node>();
        layer->setContentSize(button->buttonSize());
        m_gateArea->addChild(wrap(layer), placeOf(*progress().getGateInfo(number)))
            ->setScale(m_markScale);
        button->putStarsOn(layer);
    }
    // The bar shrinks about its middle; its corner keeps the margin, shrunk as well.
    auto* bar = make<ThewWidget>();
    const Point inset = Point{20, 20} * m_markScale -
                        Point{bar->getPreferedSize().width, bar->getPreferedSize().height} *
                            ((1 - m_markScale) / 2);
    m_thewBar = m_gateArea->addChild(bar, Place().left(inset.x).top(inset.y));
    m_thewBar->setScale(m_markScale);
    m_thewBar->setCountScale(labelBoost());
}

void GateWidget::addControls() {
    // A layer of their own, so that they are asked before the swipe catcher.
    BasWidget* controls = m_controls = addChild(make<BasWidget>(), Place().fill());
    controls->addChild(
        pictureButton(kMenuButton, whenInFront<const Click&>([this] { m_map.goToMenu(); })),
        Place().right(kButtonMargin).bottom(80));
    controls->addChild(pictureButton("shopgatebutton.png",
                                     whenInFront<const Click&>([this] { m_map.goToShop(); })),
                       Place().right(kButtonMargin).bottom(10));

    BasWidget* rope = controls->addChild(picture("gprope.png"), Place().right(5).top(-30));
    rope->setCanTouch(true);
    rope->setClickCB(whenInFront<const Click&>([this, rope] {
        rope->run(sequence(moveBy(0.2f, {0, -30}), moveBy(0.2f, {0, 30})));
        m_map.showStatistics();
    }));
}

// Coming and going

void GateWidget::moveGateIn(MoveKind side) {
    stopAllActions();
    setVisible(true);
    setScale(kSlidingScale);
    run(scaleTo(kSlide.duration, 1));
    setMoveIn(side, kSlide, {this, [this] { enableAllFlag(true); }});
    moveIn();
}

void GateWidget::moveGateOut(MoveKind side) {
    stopAllActions();
    run(scaleTo(kSlide.duration, kSlidingScale));
    setMoveOut(side, kSlide, {this, [this] { setShown(false); }});
    moveOut();
}

void GateWidget::giveWay(bool boardUp) {
    m_controls->setVisible(!boardUp);
    m_thewBar->setVisible(!boardUp);
}

void GateWidget::setShown(bool shown) {
    stopAllActions();
    setPosition(layoutCenter());
    setScale(1);
    setVisible(shown);
    enableAllFlag(shown);
    finishVoyage(BoatMarker::Music::Resumes);
}

void GateWidget::enableAllFlag(bool on) {
    for (const auto& [number, button] : m_buttons) button->enableFlag(on);
    if (m_boat) m_boat->setRocking(on);
    m_chart->setWhirling(on);
}

void GateWidget::finishVoyage(BoatMarker::Music music) {
    if (m_boat) m_boat->finishVoyage(music);
}

// Progress

void GateWidget::openGate(int gate, bool sail) {
    GateButton* button = buttonOf(gate);
    if (!button) return;
    button->setUnlocked();
    showGateIndicator(*button, sail);
}

void GateWidget::showGateIndicator(GateButton& button, bool sail) {
    button.showGateIndicator();
    const GateInfo& gate = *progress().getGateInfo(button.number());
    const Point berth = toGateArea(gate.pos);
    if (!m_boat) {
        m_boat = m_gateArea->addChild(make<BoatMarker>(button, berth), kAboveGatesZ);
        m_boat->setRestingScale(m_markScale);
    } else if (!sail) {
        m_boat->jumpTo(button, berth);
    } else {
        std::vector<Point> route;
        for (const Point turn : gate.path) route.push_back(toGateArea(turn));
        route.push_back(berth);
        m_boat->sailTo(button, route);
    }
}

void GateWidget::delGateIndicator(int gate) {
    if (GateButton* button = buttonOf(gate)) button->delGateIndicator();
    if (gate == m_page * kGatesPerPage) m_gateArea->removeChild(m_boat);
}

void GateWidget::updateGateStar(int gate) {
    if (GateButton* button = buttonOf(gate)) button->updateStar();
}

// Choosing a gate

void GateWidget::onWaterTapped(Point world) {
    if (!m_boat || !m_boat->worldBox().contains(world)) return;
    m_boat->bump();
    onGateClicked(m_boat->gate());
}

void GateWidget::onGateClicked(const GateButton& button) {
    if (!arsenal().hasWeapon()) {
        m_map.goToShop();
    } else if (button.isUnlocked()) {
        m_map.goToGate(button.number());
    }
}

void GateWidget::flyHeartTo(int gate, CallBackDef<> onArrival) {
    const GateButton* button = buttonOf(gate);
    if (!button) return;
    const Point from = m_gateArea->toLocal(m_thewBar->getThewIconWorldPos());
    const Point to = button->position();
    const Point lift{0, randomBelow(50)};
    const int swingX = randomBelow(50);
    const Point swing{swingX, randomBelow(20)};

    Sprite* heart = m_gateArea->addChild(Sprite::fromFrame(ThewWidget::kIcon), kAboveGatesZ);
    heart->setPosition(from);
    heart->setScale(m_markScale);
    heart->run(
        sequence(bezierTo(distance(from, to) * kHeartSecondsPerUnit, from + lift, to + swing, to),
                 call(std::move(onArrival)), removeSelf()));
}

GateButton* GateWidget::buttonOf(int gate) const {
    const auto found = m_buttons.find(gate);
    return found == m_buttons.end() ? nullptr : found->second;
}

float GateWidget::labelBoost() const {
    return std::min(kLabelBoost, 1 / m_markScale);
}

Place GateWidget::placeOf(const GateInfo& gate) const {
    const Size chart = m_chart->contentSize();
    return Place().at(gate.pos.x / chart.width, gate.pos.y / chart.height);
}

Point GateWidget::toGateArea(Point onChart) const {
    return Point{onChart.x, m_chart->contentSize().height - onChart.y} * m_chart->scaleX();
}
