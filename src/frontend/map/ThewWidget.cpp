/*
 * Shows the stamina as a bar and as a count, both read from the wallet when the widget is built
 * and again whenever the wallet reports a change.
 */
#include "frontend/map/ThewWidget.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

/// Just under the bar: on a chart narrowed to a 4:3 view the first gate's boat is close below.
constexpr float kHintDrop = 5;

// A full day's stamina is 100; half of it gives 50. The cast comes first, so the division keeps
// its fraction.
float percentFull() {
    return static_cast<float>(wallet().getCurrThew()) * 100 / Wallet::kDailyThew;
}

std::string countText() {
    return concat(wallet().getCurrThew(), "/", Wallet::kDailyThew);
}

}  // namespace

ThewWidget::ThewWidget() {
    Node* trough = addChild(picture("barbg.png"), Place().centered())->node();
    const Size size = trough->contentSize();
    setNaturalSize(size);
    addChild(picture("bargrass.png"), Place().centered(), -1);
    m_bar = make<ProgressBar>(Sprite::fromFrame("barface.png"));
    m_bar->setPercentage(percentFull());
    addChild(wrap(m_bar), Place().centered());
    m_icon = addChild(picture(kIcon), Place().horizontal(0).bottom());

    m_count = trough->addChild(make<BitmapLabel>(countText(), font::kBulletNum));
    m_count->setAnchorPoint(anchor::kBottomRight);
    m_count->setPosition({size.width, size.height - 2});

    // Tested once, on building: untouched starting gold is what marks a new player.
    if (wallet().getCurrGold() == Wallet::kStartingGold) {
        m_hint = trough->addChild(themeSprite("thewtip"));
        m_hint->setAnchorPoint(anchor::kTopLeft);
        m_hint->setPosition({0, -kHintDrop});
    }
    wallet().setThewChangeListener({this, &ThewWidget::onThewChanged});
}

void ThewWidget::onThewChanged(int change) {
    // A second change within half a second must not leave two animations pulling at the bar.
    m_bar->stopAllActions();
    m_bar->run(progressTo(*m_bar, 0.5f, percentFull()));
    m_count->setText(countText());
    // The exchange clears `m_hint` at once, so further spending during the fade does not touch a
    // node that is about to remove itself.
    if (m_hint && change < 0)
        std::exchange(m_hint, nullptr)->run(sequence(fadeOut(1), removeSelf()));
}
