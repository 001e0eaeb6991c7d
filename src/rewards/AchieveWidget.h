// The list of achievements. Each one that is earned when the list opens carries a button that
// claims its reward.
//
//     make<AchieveWidget>(popupLayer)->show();
#pragma once

#include "rewards/ListPage.h"

class AchieveWidget : public ListPage {
public:
    explicit AchieveWidget(uilib::BasWidget* parent);

private:
    void onDrawButtonClicked(const uilib::Click& click);
};
