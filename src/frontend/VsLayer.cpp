#include "frontend/VsLayer.h"

#include "core/SoundMgr.h"
#include "core/SysHelper.h"
#include "core/UiResMgr.h"
#include "data/GateMgr.h"
#include "engine/scene/Director.h"
#include "frontend/Backdrops.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kNameZ = 10;
constexpr MoveTiming kNameDrop{
    .duration = 0.6f, .startDelay = 0.2f, .easeType = EaseType::BounceInOut};
constexpr MoveTiming kRivalCharge{
    .duration = 0.3f, .startDelay = 0.6f, .easeType = EaseType::BounceInOut};
constexpr MoveTiming kLeave{.duration = 0.3f};

/// The three pictures side by side fill a 4:3 view to its edges. They shrink to fit this width,
/// which leaves them a margin there.
constexpr float kTitleWidth = 765;

float fitScale() {
    const float viewWidth = BasUiNode::designWidth();
    return std::min(1.0f, viewWidth / kTitleWidth);
}

}  // namespace

VsLayer::VsLayer(CallBackDef<> onLeft) {
    UiResMgr::getInstance()->init();
    if (!SysHelper::isInPELK() || SysHelper::getInstance()->isMusicOpened()) {
        SoundMgr::getInstance()->playSoundBg(sounds::kTitleMusic);
    }
    addChild(makeSeaBackdrop());

    BasWidget* name = addPicture("menuvs", 0, kNameZ);
    name->setMoveIn(MoveKind::Top, kNameDrop);
    name->setMoveOut(MoveKind::Top, kLeave, std::move(onLeft));
    m_pictures = {name, addRival("menuvorgle", 260), addRival("menutarrow", -250)};
    layBasUi();

    // Reading the profile takes a moment, which nobody notices now.
    GateMgr::getInstance();
}

BasWidget* VsLayer::addPicture(const std::string& key, float offset, int z) {
    const float scale = fitScale();
    BasWidget* picture = rootWidget()->addChild(
        themedPicture(key, scale), Place().horizontal(0.5f, offset * scale).vertical(0.5f), z);
    picture->setCanTouch(true);
    picture->setClickCB({this, &VsLayer::onSplashClicked});
    return picture;
}

// A rival comes in on its own side and leaves by charging through the other.
BasWidget* VsLayer::addRival(const std::string& key, float offset) {
    BasWidget* rival = addPicture(key, offset, TouchNode::kChildZ);
    rival->setMoveIn(offset > 0 ? MoveKind::Right : MoveKind::Left, kRivalCharge);
    rival->setMoveOut(offset > 0 ? MoveKind::Left : MoveKind::Right, kLeave);
    return rival;
}

void VsLayer::onSplashClicked() {
    if (std::exchange(m_leaving, true)) return;
    for (BasWidget* picture : m_pictures) picture->moveOut();
}
