// The door that covers every change of screen. Two halves shut from above and below and two swords
// cross over them; the shut door may save the profile and wait for the preloader; then the screen
// behind it is swapped and it opens and removes itself. It takes every touch while it is there.
//
//     DoorChange::pass({this, &MainMenu::showMap}, {.save = true});
#pragma once

#include "engine/drawing/Sprite.h"
#include "ui/BasWidget.h"

struct DoorOptions {
    bool save = false;
    /// Stays shut until the preloader's resource queue, or else its data queue, is empty.
    bool waitForResources = false;
    bool waitForData = false;
    /// Null for the door parent.
    uilib::TouchNode* parent = nullptr;
};

class DoorChange : public uilib::BasWidget {
public:
    using Listener = engine::CallBackDef<DoorChange*>;

    static constexpr int kPriority = -10000;

    /// The main menu's popup layer, which lies above every screen.
    static void setDoorParent(uilib::BasWidget* parent);
    static uilib::BasWidget* getDoorParent();

    /// A whole passage: the door shuts, calls `whileShut` and opens again.
    static DoorChange* pass(engine::CallBackDef<> whileShut, const DoorOptions& options = {});

    /// Lays the parent out.
    explicit DoorChange(uilib::TouchNode* parent);

    /// A number of the caller's own, for its listeners to read.
    void setType(int type) { m_type = type; }
    int type() const { return m_type; }
    /// With auto-close off, hears that the door is shut and every wait over, and calls `end`. A
    /// door whose listener is gone opens by itself.
    void setMoveInListener(Listener listener) { m_moveInListener = std::move(listener); }
    /// Hears that the door is open again.
    void setMoveOutListener(Listener listener) { m_moveOutListener = std::move(listener); }
    void setAutoClose(bool on) { m_autoClose = on; }
    void setCheckLoadingData(bool on) { m_waitForResources = on; }
    void setCheckLoadingNpc(bool on) { m_waitForData = on; }

    void start(bool save);
    void end();

private:
    engine::Sprite* addHalf(const char* path, float anchorY, float startY);
    engine::Sprite* addSword(float side, float scale);
    void onMoveInFinished();
    bool isLoading() const;
    void waitForLoading();
    void finishShutting();
    void onMoveOutFinished();

    Listener m_moveInListener;
    Listener m_moveOutListener;
    engine::Sprite* m_upperHalf = nullptr;
    engine::Sprite* m_lowerHalf = nullptr;
    engine::Sprite* m_circle = nullptr;
    engine::Sprite* m_rightSword = nullptr;
    engine::Sprite* m_leftSword = nullptr;
    int m_type = 0;
    bool m_autoClose = true;
    bool m_waitForResources = false;
    bool m_waitForData = false;
    bool m_save = false;
    bool m_opening = false;
};
