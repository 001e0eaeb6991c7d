#include "dialogs/InfoWidget.h"

#include "core/Resources.h"
#include "dialogs/Digits.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/text/TrueTypeLabel.h"

using namespace engine;
using namespace uilib;

namespace {

constexpr int kTitleString = 5;
constexpr int kPriority = -10000;
constexpr float kDigitsGap = 5;
constexpr float kMessageScale = 1.25f;
constexpr char kDigits[] = "fjnum";
/// Written like the words of the pictures.
constexpr Color kNoteColor{93, 52, 19};
constexpr float kNoteSize = 22;
constexpr float kNoteWidth = 400;
constexpr float kNoteGap = 10;
/// The pictures' words stand right of their drawing, and the note under the words.
constexpr float kNoteShift = 80;

const char* pictureOf(InfoWidget::InfoType type) {
    switch (type) {
        case InfoWidget::InfoType::UnlockAtGate: return "unlockinfo";
        case InfoWidget::InfoType::NoWeapon: return "noweaponinfo";
        case InfoWidget::InfoType::ProgressNotKept: return "unsavedinfo";
    }
    return "";
}

float digitsWidth(int number) {
    float width = 0;
    for (int digit : number < 10 ? std::vector{number} : std::vector{number / 10, number % 10}) {
        const SpriteFramePtr frame = spriteFrames().find(concat(kDigits, digit % 10, ".png"));
        if (frame) width += frame->size.width;
    }
    return width;
}

}  // namespace

InfoWidget::InfoWidget(BasWidget* parent, std::optional<float> holdSeconds)
    : ModalDialog(parent, {.veil = veil::kNotice,
                           .moveIn = {.duration = 0.6f},
                           .moveOut = {.duration = 0.6f, .startDelay = holdSeconds.value_or(0)}}),
      m_untilTapped(!holdSeconds) {
    board()->addTitle(kTitleString);
    touchPriority = kPriority;
    // The board is drawn smaller than the others; the veil behind it dims the whole screen, so
    // that the notice does not read as part of what it hangs over.
    board()->setScale(0.8f);
}

void InfoWidget::setInfo(InfoType type, int gateNumber) {
    const bool unlock = type == InfoType::UnlockAtGate;
    // The gate's number hangs off the right of the words; the two are centred together.
    const float shift = unlock ? (kDigitsGap + digitsWidth(gateNumber)) / 2 * kMessageScale : 0;
    auto* message = board()->addChild(wrap(localizedSprite(pictureOf(type))),
                                      Place().horizontal(0.5f, -shift).vertical(0.5f));
    m_message = message;
    if (unlock)
        message->addChild(twoDigitPicture(kDigits, gateNumber, {250, 0, 0}),
                          Place().rightOf(message, kDigitsGap).vertical(0.18f));
    message->setScale(kMessageScale);
}

void InfoWidget::onMoveInFinished() {
    // A tap anywhere closes it: the notice covers the whole view, and a button would say there
    // was a choice to make.
    if (!m_untilTapped) {
        close();
        return;
    }
    setCanTouch(true);
    setClickCB({this, [this] { close(); }});
}

void InfoWidget::addNote(const std::string& text) {
    auto* note = make<TrueTypeLabel>(text, font::kDefault, kNoteSize, Size{kNoteWidth, 0});
    note->setColor(kNoteColor);
    board()->addChild(wrap(note),
                      m_message ? Place().horizontal(0.5f, kNoteShift).below(m_message, kNoteGap)
                                : Place().centered());
}
