// The stamina bar of a map page. It follows the profile, and explains itself to a new player until
// the first stamina is spent.
#pragma once

#include "engine/drawing/ProgressBar.h"
#include "engine/text/Label.h"
#include "ui/BasWidget.h"

class ThewWidget : public uilib::BasWidget {
public:
    static constexpr char kIcon[] = "thewicon.png";

    ThewWidget();

    engine::Point getThewIconWorldPos() const { return m_icon->worldPosition(); }
    /// The count is drawn this much larger than the bar.
    void setCountScale(float scale) { m_count->setScale(scale); }

private:
    void onThewChanged(int change);

    engine::Node* m_icon = nullptr;
    engine::ProgressBar* m_bar = nullptr;
    engine::Label* m_count = nullptr;
    engine::Node* m_hint = nullptr;
};
