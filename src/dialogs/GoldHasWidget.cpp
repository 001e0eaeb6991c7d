#include "dialogs/GoldHasWidget.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GateMgr.h"
#include "dialogs/Digits.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTipZ = 100;
constexpr float kIconScale = 1.2f;
constexpr float kIconLeft = 2;
constexpr float kCounterScale = 0.4f;
constexpr Color kGoldColor{250, 250, 56};
constexpr Color kDiamondColor{110, 205, 255};
/// How far the balances reach on their plate: short of the end of the dark slot drawn under each,
/// which itself stops well short of the plate's rim.
constexpr float kPlateReach = 126;

/// In the outlined font, because a counter may lie over the veil, the board and the bubble at once.
Label* addCounter(Sprite* icon, Point position, Color color) {
    auto* counter = icon->addChild(make<BitmapLabel>("", font::kBig));
    counter->setColor(color);
    counter->setAnchorPoint(anchor::kLeft);
    counter->setPosition(position);
    return counter;
}

}  // namespace

GoldHasWidget::GoldHasWidget(BasWidget* parent, const DialogStyle& style)
    : ModalDialog(parent, style) {
    initGold();
}

void GoldHasWidget::initGold() {
    Sprite* gold = Sprite::fromFrame("goldicon.png");
    Sprite* diamond = Sprite::fromFrame("coin.png");
    keepCornerClear(
        addChild(picture("purseplate.png"), Place().left().top(), kBalanceZ)->nodeSize());
    TouchNode* row = addChild(themedPicture("currgold"), Place().left(5).top(2), kBalanceZ);
    for (Sprite* icon : {gold, diamond}) {
        row = addChild(wrap(icon, kIconScale), Place().left(kIconLeft).below(row, 10), kBalanceZ);
    }
    // Both are measured by the gold icon, so that they line up.
    const Point gap{5, 0};
    m_goldLabel = addCounter(gold, gold->contentSize().at(1, 0.5f) + gap, kGoldColor);
    m_coinLabel = addCounter(diamond, gold->contentSize().at(1, 0.4f) + gap, kDiamondColor);

    wallet().setGoldListener({this, &GoldHasWidget::updateGoldHas});
    updateGoldHas();
}

void GoldHasWidget::updateGoldHas() {
    const auto show = [](Label* counter, int balance) {
        counter->setText(concat("x", balance));
        // Whatever lies under them (the board's corner, a bubble of the dialog beneath), the
        // balances sit on a plate of their own, and shrink rather than run past it; the mermaid's
        // bubble hangs below them.
        const float room = (kPlateReach - kIconLeft) / kIconScale;
        fitNumber(*counter, kCounterScale, room - counter->position().x);
    };
    show(m_goldLabel, wallet().getCurrGold());
    show(m_coinLabel, wallet().getCurrCoin());
}

void GoldHasWidget::clearGoldShow() {
    wallet().removeGoldListener(this);
}

void GoldHasWidget::showNoCoin() {
    showTip("nocoin", 0.5f, {this, &GoldHasWidget::noCoinFinished});
}

void GoldHasWidget::showNoGold() {
    showTip("nogold", 1, {this, &GoldHasWidget::noGoldFinished});
}

void GoldHasWidget::showTip(const std::string& key, float dropSeconds, CallBackDef<> onShown) {
    playThrottled(SoundId::DialogOpen);
    Sprite* plate = addChild(Sprite::fromFrame("bonuspanel.png"), kTipZ);
    plate->addChild(themeSprite(key))->setPosition({plate->contentSize().width / 2, 32});
    plate->setAnchorPoint(anchor::kBottom);
    plate->setPosition(anchoredSize().at(0.5f, 1));
    const Point halfway = plate->contentSize().at(0, 0.5f);
    plate->run(sequence(moveBy(dropSeconds, -halfway), delay(0.5f), call(std::move(onShown)),
                        moveBy(0.3f, halfway), removeSelf()));
}
