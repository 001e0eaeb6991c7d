/*
 * Builds the message box around its label in the constructor and then drives it by callbacks. The
 * end of the unfolding starts the delay, the delay starts the folding, and the end of the folding
 * reports and removes the widget. The delay is read when the unfolding ends, so it can be set
 * until then.
 */
#include "ui/controls/SplashMessageWidget.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "ui/controls/BasLabel.h"
#include "ui/skins/BorderImageSkin.h"

using namespace engine;

namespace uilib {
namespace {

constexpr int kToastZ = 10000;
/// Of the parent's width.
constexpr float kTextWidth = 0.8f;
constexpr float kPadding = 1.1f;
constexpr MoveTiming kFolding{.easeType = EaseType::SineInOut};

}  // namespace

SplashMessageWidget::SplashMessageWidget(TouchNode* parent, const std::string& message,
                                         const std::string& bgKey, const SkinFont& style) {
    const Size box = parent->anchoredSize();
    auto* label = addChild(make<BasLabel>(), Place().centered());
    label->setLabelInfo(message, "", {box.width * kTextWidth, 0}, style);
    Size size = label->getPreferedSize() * kPadding;
    // Keeps a short text from making a flat strip: a padded 330 by 44 becomes 330 by 110.
    size.height = std::max(size.height, size.width / 3);
    setExplicitSize(size);
    setSkin(BorderImageSkin::create(size, bgKey));

    setPosition(box.center());
    parent->Node::addChild(this, kToastZ);
    setMoveIn(MoveKind::ZoomWidth, kFolding, {this, &SplashMessageWidget::onMoveInActionFinished});
    setMoveOut(MoveKind::ZoomHeight, kFolding,
               {this, &SplashMessageWidget::onMoveOutActionFinished});
    layout(false);
}

void SplashMessageWidget::setMoveInTime(float seconds) {
    moveInAction->duration = seconds;
    moveIn();
}

void SplashMessageWidget::onMoveInActionFinished() {
    if (m_delayTime <= 0) return moveOut();
    run(sequence(delay(m_delayTime), call([this] { moveOut(); })));
}

void SplashMessageWidget::onMoveOutActionFinished() {
    // The callback runs while the widget is still in its parent.
    m_finishedCB();
    removeFromParent();
}

}  // namespace uilib
