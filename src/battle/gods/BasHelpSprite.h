// A help god on its seat at the horizon. It drops onto the seat, waits out its cooldown, and
// strikes halfway through its attack. What tells the five gods apart here is a row of a table.
#pragma once

#include <array>
#include <vector>

#include "core/BasAnimSprite.h"
#include "data/HelpSpriteDef.h"
#include "engine/drawing/Panes.h"

class BasHelpSprite : public engine::Sprite {
public:
    /// The listener hears where the attack leaves the god, in the seat's parent.
    BasHelpSprite(HelpSpriteDef god, engine::CallBackDef<GodKind, engine::Point> onStrike);

    /// A new god sits on his seat so long after he is made.
    static constexpr float kDropWait = 1;
    static constexpr float kDropSeconds = 0.3f;

    /// One step of the cooldown, which stands still whenever the board does.
    void updateHelp(float seconds);
    /// The seat and the god sitting on it, in the world, also while the god is still dropping.
    std::array<engine::Rect, 2> figureBoxes() const;
    /// The seat sits far out on the water, under every enemy on it. While some of these, in the
    /// world, stand over the god, a faint likeness of him is drawn over them, so that the player
    /// still sees his helper; the enemies stay whole and in front. Not while a boss's figure, one
    /// of `bosses`, stands over him: the player reads a boss whole for a long while, and a faint
    /// god on its hat or face reads as a smudge on it.
    void showThrough(const std::vector<engine::Rect>& enemies,
                     const std::vector<engine::panes::Pane>& bosses);
    /// Makes the likeness, unseen, beside the seat: once the god is on the map, before the battle's
    /// first enemy.
    void prepareLikeness();

private:
    void dropOntoSeat(float wait);
    void attack();
    void onAttackFinished();
    /// The animation that shows the god now, if any does.
    const BasAnimSprite* shownFigure() const;

    GodKind m_kind;
    engine::CallBackDef<GodKind, engine::Point> m_onStrike;
    float m_cdTime;
    float m_cdTimer = 0;
    BasAnimSprite* m_waitSprite = nullptr;
    BasAnimSprite* m_attackSprite = nullptr;
    /// On the map beside the seat, made the first time an enemy stands over the god.
    engine::Weak<engine::Sprite> m_likeness;
};
