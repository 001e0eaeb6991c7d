// A tick box with a text beside it. Lifting the finger toggles it wherever that happens; only
// lifting it inside also clicks.
#pragma once

#include <string>

#include "ui/controls/BasLabel.h"

namespace uilib {

class CheckBox : public BasWidget {
public:
    CheckBox() { setCanTouch(true); }

    void setCheckInfo(const std::string& text, const std::string& bgKey,
                      const std::string& labelKey, engine::Size size, const SkinFont& style = {});
    void setCheckInfo(const BitmapCaption& caption, const std::string& bgKey, engine::Size size);

    void setCheck(bool checked);
    bool isChecked() const { return m_checked; }
    const std::string& getText() const { return m_text; }
    BasLabel* getLabelWidget() const { return m_label; }
    BasWidget* getIconWidget() const { return m_icon; }

    engine::Size getPreferedSize() const override;

    int checkTag = engine::kNoTag;

private:
    void addIcon(const std::string& text, const std::string& bgKey, engine::Size size);
    void layoutCompleted() override;
    void touchPressEvent(const engine::Touch&) override { setScale(kPressedScale); }
    void touchMoveInEvent(const engine::Touch&) override { setScale(kPressedScale); }
    void touchMoveOutEvent(const engine::Touch&) override { setScale(1); }
    void touchReleaseEvent(const engine::Touch& touch) override;

    static constexpr float kPressedScale = 1.1f;

    std::string m_text;
    std::string m_bgKey;
    engine::Size m_checkSize;
    bool m_checked = false;
    engine::Ref<BasSkin> m_checkedSkin;
    engine::Ref<BasSkin> m_uncheckedSkin;
    BasLabel* m_label = nullptr;
    BasWidget* m_icon = nullptr;
};

}  // namespace uilib
