// The cards that slide in at the right edge: Zarn's call-outs, head shots, multi-kills and the help
// items' greetings. One shows at a time. In Chinese the call-outs and greetings are spoken instead.
#pragma once

#include <optional>

#include "battle/hero/BattlePart.h"
#include "data/WeaponTable.h"

class KillEffects;

class Notices : public BattlePart {
public:
    Notices(GameBoard& board, KillEffects& killEffects)
        : BattlePart(board), m_killEffects(killEffects) {}

    /// From 1 to 4.
    void addZarnWord(int word);
    /// Takes the place of any other notice.
    void addHelpWord(const HelpCall& call);
    void addHeadKilled();
    /// Pays the multi-kill's gold, unless another notice is in the way.
    void addDoubleHit(int kills);
    void clear() { discard(m_notice); }
    /// Where the card that shows stands once it has slid in, in the world, from when it comes until
    /// it has gone.
    std::optional<engine::Rect> cardBox() const;

private:
    void show(engine::Node* words, float heightShare, float wait);
    /// Where it will stand once slid in, the card gives way over live enemies, and its words stay
    /// whole; the HUD's signs there make way for it.
    void settleIn(engine::Node& card, engine::Point slide) const;

    KillEffects& m_killEffects;
    engine::Weak<engine::Node> m_notice;
};
