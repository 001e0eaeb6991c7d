#include "rewards/ranking/NicknameField.h"

#include "core/Resources.h"
#include "engine/drawing/ClippingNode.h"
#include "engine/text/TrueTypeFont.h"

using namespace engine;

namespace {

constexpr char kEnglishPrompt[] = "NickName";
constexpr char kChinesePrompt[] = "您的昵称";
constexpr float kFontSize = 24;
/// What the tag's ends leave free, on both sides together. The pencil leans on the tag's top
/// corner, above the words' row, so the words have the tag's whole length.
constexpr float kBorder = 24;
/// A longer name is not shrunk past this; it shows its end, where the typing goes on. The caret
/// has room at either end, after a name and before the prompt, as far as it reaches there, and a
/// name keeps at least this much air from the tag's ends.
constexpr float kLeastScale = 0.6f;
constexpr float kCaretRoom = 5;
/// Lettered like the buttons around it: a cream face in an ink rim.
constexpr Color kInk{43, 29, 58};
constexpr float kRim = 1.3f;
constexpr Color kFace{255, 250, 232};
/// The prompt is written plainly in a pale wood, with no rim: a rim this dark closes up the
/// strokes of small hanzi. Unlike a typed name it has no cream face, and it is paler than anything
/// written on the tag, so it reads as a prompt. Its hanzi keep their file's own weight, a size
/// smaller: emboldened like a typed name's, the slanted strokes run together. It stands clear of
/// the caret before it.
constexpr Color kPromptFace{150, 108, 66};
constexpr float kChinesePromptSize = 22;
constexpr float kPromptGap = 7;

constexpr Color kEditingTint{255, 236, 140};

const char* prompt() {
    return isChinese() ? kChinesePrompt : kEnglishPrompt;
}

}  // namespace

NicknameField::NicknameField()
    : KeyboardAwareLayer(make<TextField>(prompt(), TrueTypeFont::kEvenWeight, kFontSize)),
      m_tag(addChild(Sprite::fromFrame("nicktag.png"), -1)) {
    const Size inside{room(), m_tag->contentSize().height};
    Node* clip = addChild(make<ClippingNode>(Rect::around({}, inside)));
    clip->addChild(&field());
    field().setTextColor(kFace);
    field().setPlaceholderColor(kPromptFace);
    field().setOutline(kInk, kRim);
    field().setPlaceholderOutline(kInk, 0);
    if (isChinese()) field().setPlaceholderFont("", kChinesePromptSize);
    field().setPlaceholderGap(kPromptGap);
    field().setCaretColor(kInk);
    field().setWidestShown(room() / kLeastScale);
    scheduleUpdate();
}

float NicknameField::room() const {
    return m_tag->contentSize().width - kBorder;
}

bool NicknameField::hasName() const {
    return !getText().empty() && getText() != kEnglishPrompt && getText() != kChinesePrompt;
}

void NicknameField::setInvalidText() {
    field().setText(prompt());
}

void NicknameField::onFieldTapped(bool inside) {
    if (!inside) return field().endEditing();
    if (!hasName()) field().setText("");
    field().beginEditing();
}

// Besides the caret, the tag lights up while the field listens.
void NicknameField::update(float) {
    m_tag->setColor(isEditing() ? kEditingTint : color::kWhite);
    const float room = this->room() - 2 * std::max(kCaretRoom, field().caretReach());
    const float width = field().contentSize().width;
    const float scale = std::max(kLeastScale, room / std::max(room, width));
    field().setScale(scale);
    field().setPositionX(std::min(0.0f, (room - width * scale) / 2));
}
