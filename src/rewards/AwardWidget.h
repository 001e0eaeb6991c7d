// The daily gift: six boxes, of which the login streak lets the player open up to three. The first
// box opened counts today as taken.
//
//     make<AwardWidget>(popupLayer, logins().getCurrDay())->show();
#pragma once

#include <string>
#include <vector>

#include "dialogs/ModalDialog.h"

class AwardWidget : public ModalDialog {
public:
    /// `day` is the day of the login streak; 0 when today's gift has been taken.
    AwardWidget(uilib::BasWidget* parent, int day);

private:
    void addDrawsLeftSign();
    void addBoxes();
    void onButtonClicked(const uilib::Click& click);
    void onShowGiftFinished();
    void addFlight(const std::string& icon, engine::Point from);
    void addOpenedBox(engine::Point spot);
    void addVeil();
    void dimIfSpent();

    int m_day;
    int m_drawsLeft;
    engine::Label* m_drawsLeftLabel = nullptr;
    engine::Weak<engine::Node> m_giftShow;
    /// The closed boxes' faces, and the frames that the boxes stand in, opened or not.
    std::vector<engine::Weak<engine::Node>> m_boxes;
    std::vector<engine::Weak<engine::Node>> m_boxPlaces;
};
