// The gold earned in this round. Each gain rises to the counter as a green number, and is counted
// in when it lands.
#pragma once

#include "engine/text/Label.h"
#include "ui/Widgets.h"

class GoldCounter : public uilib::BasNodeDelegateWidget {
public:
    static constexpr engine::Color kGold{250, 250, 56};

    /// The listener hears the sum on show, each time a gain has landed.
    explicit GoldCounter(engine::CallBackDef<int> onCounted);

    void addGain(int gain);
    /// Where flying stars land, in the world.
    engine::Point starTarget() const { return m_label->toWorld({80, 20}); }

private:
    void countIn(int gain);

    engine::CallBackDef<int> m_onCounted;
    engine::Label* m_label;
    engine::ActionId m_pulse = engine::ActionId::None;
    int m_shown = 0;
};
