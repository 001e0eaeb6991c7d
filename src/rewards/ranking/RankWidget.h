// The ranking page: the stored top ten, with the player's own row in its place among them or below
// them. It shows the ranking as it stands and changes nothing.
#pragma once

#include <string>

#include "rewards/ListPage.h"

class RankWidget : public ListPage {
public:
    explicit RankWidget(uilib::BasWidget* parent);

private:
    struct Colors;

    void addPlayerRow();
    uilib::BasWidget* addRankRow(int rank, const std::string& name, int score,
                                 const Colors& colors);
};
