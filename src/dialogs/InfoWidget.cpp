#include "dialogs/InfoWidget.h"

#include "core/Resources.h"
#include "dialogs/Digits.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 5;
constexpr int kPriority = -10000;

}  // namespace

InfoWidget::InfoWidget(BasWidget* parent)
    : ModalDialog(parent, {.veil = veil::kNone,
                           .moveIn = {.duration = 0.6f},
                           .moveOut = {.duration = 0.6f, .startDelay = 1}}) {
    board()->addTitle(kTitleString);
    touchPriority = kPriority;
    setScale(0.8f);
}

void InfoWidget::setInfo(InfoType type, int gateNumber) {
    const bool unlock = type == InfoType::UnlockAtGate;
    auto* message = board()->addChild(wrap(localizedSprite(unlock ? "unlockinfo" : "noweaponinfo")),
                                      Place().centered());
    if (unlock)
        message->addChild(twoDigitPicture("fjnum", gateNumber, {250, 0, 0}),
                          Place().rightOf(message, 5).vertical(0.18f));
    message->setScale(1.25f);
}
