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
    /// While something lies behind it, a god in his seat, a boss or a craft, the coin and the
    /// figure keep whole and lie on a see-through tag of their own, which lets it show around them
    /// and sets them off from it, rather than fading and reading as switched off.
    void giveWay(bool behind);
    /// In the world, around the coin and the figure, without the gains that rise beside them.
    engine::Rect figureBox() const;
    /// In the world, around the coin and the widest figure a round may reach, six digits at the
    /// size of its pulse, and a little air beyond: what stands beside the counter keeps out of it,
    /// so that the figure never grows into it nor touches it.
    engine::Rect roomBox() const;
    /// Where flying stars land, in the world.
    engine::Point starTarget() const { return m_label->toWorld({80, 20}); }

private:
    void countIn(int gain);
    void putOnTag();

    engine::CallBackDef<int> m_onCounted;
    engine::Label* m_label;
    engine::Weak<engine::Node> m_tag;
    engine::ActionId m_pulse = engine::ActionId::None;
    /// Of the widest figure, unscaled.
    float m_roomWidth = 0;
    int m_shown = 0;
};
