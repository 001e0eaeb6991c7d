// The wheel itself: a rim of fifteen wedges, every third of which wins, an inner disc that turns
// the other way for show, and a fixed pointer. Its box takes the swipe that sets it going, and the
// rim marks where a spin stopped until the next one.
#pragma once

#include <vector>

#include "engine/drawing/Sprite.h"
#include "ui/BasWidget.h"

struct Swipe {
    /// In view pixels.
    float length = 0;
    bool leftwards = false;
};

class TurnPlateNodeDelegate : public uilib::BasWidget {
public:
    /// Every release counts as a swipe, however short.
    explicit TurnPlateNodeDelegate(engine::CallBackDef<Swipe> onSwiped);

    /// Whether the pointer is on a winning wedge when the rim is turned this far.
    static bool winsAt(float degrees);

    /// A longer swipe spins further and for longer. `onStopped` hears whether the spin won.
    void spin(Swipe swipe, engine::CallBackDef<bool> onStopped);
    /// The prize on offer, in the middle of every wedge that pays; they go round with the rim and
    /// stand upright all the while.
    void showPrize(const std::string& frame);

private:
    engine::Sprite* addLayer(const std::string& frame);
    void markStop(bool won);
    void touchReleaseEvent(const engine::Touch& touch) override;

    engine::CallBackDef<Swipe> m_onSwiped;
    engine::Sprite* m_rim = nullptr;
    engine::Sprite* m_disc = nullptr;
    std::vector<engine::Sprite*> m_prizes;
    /// What shows where the last spin stopped, on the rim.
    engine::Node* m_stopMark = nullptr;
};
