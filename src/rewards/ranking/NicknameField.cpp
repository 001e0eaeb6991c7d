#include "rewards/ranking/NicknameField.h"

#include "core/Resources.h"
#include "engine/drawing/ClippingNode.h"

using namespace engine;

namespace {

constexpr char kEnglishPrompt[] = "NickName";
constexpr char kChinesePrompt[] = "您的昵称";
constexpr float kFontSize = 24;
/// What the tag's border leaves free, on both sides together.
constexpr float kBorder = 20;
/// A longer name is not shrunk past this; it shows its end, where the typing goes on.
constexpr float kLeastScale = 0.6f;
/// Lettered like the buttons around it: a cream face in an ink rim.
constexpr Color kInk{43, 29, 58};
constexpr float kRim = 1.6f;
constexpr Color kFace{255, 250, 232};
/// A duller face, so that the prompt reads as a prompt.
constexpr Color kPromptFace{205, 178, 140};
constexpr Color kEditingTint{255, 236, 140};

const char* prompt() {
    return isChinese() ? kChinesePrompt : kEnglishPrompt;
}

}  // namespace

NicknameField::NicknameField()
    : KeyboardAwareLayer(make<TextField>(prompt(), "sans", kFontSize)),
      m_tag(addChild(Sprite::fromFrame("nicktag.png"), -1)) {
    const Size inside{m_tag->contentSize().width - kBorder, m_tag->contentSize().height};
    addChild(make<ClippingNode>(Rect::around({}, inside)))->addChild(&field());
    field().setTextColor(kFace);
    field().setPlaceholderColor(kPromptFace);
    field().setOutline(kInk, kRim);
    scheduleUpdate();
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

// The field has no caret, and with a physical keyboard nothing else shows that it listens.
void NicknameField::update(float) {
    m_tag->setColor(isEditing() ? kEditingTint : color::kWhite);
    const float room = m_tag->contentSize().width - kBorder;
    const float width = field().contentSize().width;
    const float scale = std::max(kLeastScale, room / std::max(room, width));
    field().setScale(scale);
    field().setPositionX(std::min(0.0f, (room - width * scale) / 2));
}
