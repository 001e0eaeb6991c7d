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
constexpr Color kInk{64, 40, 24};
/// Faded ink, so that the prompt reads as a prompt on the parchment.
constexpr Color kPromptInk{150, 118, 84};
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
    field().setTextColor(kInk);
    field().setPlaceholderColor(kPromptInk);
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
