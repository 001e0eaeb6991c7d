// The list of achievements. Each one that is earned when the list opens stands on a gold band and
// carries a button that claims its reward; a claimed one shows a seal instead.
//
//     make<AchieveWidget>(popupLayer)->show();
#pragma once

#include <map>

#include "rewards/ListPage.h"

class AchieveWidget : public ListPage {
public:
    explicit AchieveWidget(uilib::BasWidget* parent);

private:
    struct ClaimLook {
        uilib::BasWidget* band = nullptr;
        uilib::BasWidget* seal = nullptr;
    };

    void onDrawButtonClicked(const uilib::Click& click);

    /// By the row's index, of the rows that can be claimed.
    std::map<int, ClaimLook> m_claimLooks;
};
