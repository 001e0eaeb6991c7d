// A scroll area whose content is one block of text, wrapped to its width at the first layout.
#pragma once

#include <string>

#include "ui/scroll/BasScrollArea.h"
#include "ui/skins/ButtonSkins.h"

namespace uilib {

class TextScrollArea : public BasScrollArea {
public:
    TextScrollArea() : BasScrollArea("bg") {}

    /// Another border of the current theme, or none.
    void setTheme(const std::string& bgKey) { setBgKey(bgKey); }
    void setTextInfo(const std::string& text, const SkinFont& style);

private:
    void childLayoutCompleted() override;

    std::string m_text;
    SkinFont m_style;
};

}  // namespace uilib
