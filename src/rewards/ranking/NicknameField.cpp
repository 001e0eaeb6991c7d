#include "rewards/ranking/NicknameField.h"

#include "core/Resources.h"

using namespace engine;

namespace {

constexpr char kEnglishPrompt[] = "NickName";
constexpr char kChinesePrompt[] = "您的昵称";
constexpr float kFontSize = 24;
/// What the tag's border leaves free, on both sides together.
constexpr float kBorder = 20;
constexpr Color kInk{64, 40, 24};
constexpr Color kEditingTint{255, 236, 140};

const char* prompt() {
    return isChinese() ? kChinesePrompt : kEnglishPrompt;
}

}  // namespace

NicknameField::NicknameField()
    : KeyboardAwareLayer(make<TextField>(prompt(), "sans", kFontSize)),
      m_tag(addChild(Sprite::fromFrame("nicktag.png"), -1)) {
    field().setTextColor(kInk);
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
    field().setScale(room / std::max(room, field().contentSize().width));
}
