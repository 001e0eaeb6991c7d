/*
 * Lays the chapter's waters over a sheet chosen by odd or even page, and scatters whirls only when
 * they are first wanted. After that setWhirling just stops and restarts their motion.
 */
#include "frontend/map/Chart.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr Point kOddOpenWater[] = {{144, 357}, {185, 135}, {372, 77}, {575, 227}};
constexpr Point kEvenOpenWater[] = {{200, 250}, {332, 222}, {416, 301}, {428, 403}, {518, 149}};

constexpr std::size_t kMaxWhirls = 3;
constexpr int kWhirlPercent = 56;
constexpr int kWhirlReach = 20;
constexpr float kSwell = 2.5f;
constexpr float kSwellSeconds = 20;

void spin(Node& node, float shortestTurn, float spread) {
    node.run(repeatForever(rotateBy(shortestTurn + spread * randomUnit(), -360)));
}

void startWhirl(Sprite& whirl) {
    whirl.setOpacity(20 + randomBelow(50));
    const float largest = 1 + kSwell * randomUnit();
    const float smallest = 1 - kSwell * randomUnit();
    whirl.run(
        repeatForever(sequence(scaleTo(kSwellSeconds, largest), scaleTo(kSwellSeconds, smallest))));
    spin(whirl, 2, 2);
    // The whirl sits off its parent's centre, so turning the parent carries it round the spot
    // while it spins on itself.
    spin(*whirl.parent(), 6, 4);
}

}  // namespace

Chart::Chart(int page)
    : Painting(page % 2 == 0 ? "vorgle/gate/gate2.png" : "vorgle/gate/gate1.png"),
      m_openWater(kOddOpenWater) {
    if (page % 2 == 0) m_openWater = kEvenOpenWater;
    setColor({200, 200, 200});
    setOpacity(200);
    // Given the sheet's size, the waters need not be read until they show.
    addChild(make<Painting>(concat("vorgle/gate/waters", page, ".png"), contentSize()))
        ->setPosition(contentSize().center());
}

void Chart::setWhirling(bool on) {
    // If chance placed none, the list is still empty and the next switching on tries again.
    if (on && m_whirls.empty()) scatterWhirls();
    for (Sprite* whirl : m_whirls) {
        // Clears the old motion first, so that switching on twice does not pile up actions. For
        // switching off, this is all there is.
        whirl->parent()->cleanUp();
        if (on) startWhirl(*whirl);
    }
}

void Chart::scatterWhirls() {
    for (const Point spot : m_openWater) {
        if (m_whirls.size() == kMaxWhirls) return;
        if (randomBelow(100) >= kWhirlPercent) continue;
        Node* eye = addChild(make<Node>());
        eye->setPosition(spot);
        Sprite* whirl = m_whirls.emplace_back(eye->addChild(Sprite::fromFrame("maprot.png")));
        // The offset runs from 20 down to -19 on each axis.
        whirl->setPositionX(static_cast<float>(kWhirlReach - randomBelow(2 * kWhirlReach)));
        whirl->setPositionY(static_cast<float>(kWhirlReach - randomBelow(2 * kWhirlReach)));
    }
}
