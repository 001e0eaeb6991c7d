// One page of the level map: a chart with ten gates, the stamina bar, the boat if it is on this
// page, and the map's controls. Whatever the player asks for here, `LevelMap` decides.
#pragma once

#include <map>

#include "frontend/map/BoatMarker.h"
#include "frontend/map/Chart.h"
#include "frontend/map/GateButton.h"
#include "frontend/map/ThewWidget.h"

class LevelMap;

class GateWidget : public uilib::BasWidget {
public:
    static constexpr int kGatesPerPage = 10;

    /// Pages count from 1. The map must have been laid out.
    GateWidget(int page, LevelMap& map);

    int gateId() const { return m_page; }

    /// `side` is the edge of the screen that the page comes from, or leaves by.
    void moveGateIn(uilib::MoveKind side);
    void moveGateOut(uilib::MoveKind side);
    /// Shows the page in its place, or hides it, at once.
    void setShown(bool shown);
    /// The page's buttons and its stamina counter stand aside while a board is up over the map.
    void giveWay(bool boardUp);
    /// The idle motion of flags, boat and whirls.
    void enableAllFlag(bool on);
    void finishVoyage(BoatMarker::Music music);

    // A gate that is not on this page is ignored.

    /// Unlocks the gate and brings the boat to it.
    void openGate(int gate, bool sail);
    /// The gate has been won for the first time. After the page's last, the boat leaves the page.
    void delGateIndicator(int gate);
    void updateGateStar(int gate);

    /// A heart flies from the stamina bar to the gate.
    void flyHeartTo(int gate, engine::CallBackDef<> onArrival);

private:
    /// Ignores the player while the page is on its way out or the map is busy.
    template <class... Args, class Function>
    engine::CallBackDef<Args...> whenInFront(Function function);

    void addChart();
    void addSwipeCatcher();
    void addGates();
    void addControls();
    void showGateIndicator(GateButton& button, bool sail);
    void onWaterTapped(engine::Point world);
    void onGateClicked(const GateButton& button);
    GateButton* buttonOf(int gate) const;
    /// How much larger than the marks on the chart the figures on them are drawn.
    float labelBoost() const;
    /// Where a gate stands in the gate area.
    uilib::Place placeOf(const GateInfo& gate) const;
    /// From a gate record's coordinates to the gate area's.
    engine::Point toGateArea(engine::Point onChart) const;

    int m_page;
    LevelMap& m_map;
    Chart* m_chart = nullptr;
    /// What stands on the chart is drawn at this scale, below 1 where a narrow view shrinks it.
    float m_markScale = 1;
    uilib::BasWidget* m_gateArea = nullptr;
    ThewWidget* m_thewBar = nullptr;
    uilib::BasWidget* m_controls = nullptr;
    std::map<int, GateButton*> m_buttons;
    engine::Weak<BoatMarker> m_boat;
};
