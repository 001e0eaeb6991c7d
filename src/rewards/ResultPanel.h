// The panel in the middle of the victory page. Its gold, head shots, kills and points tremble while
// they count up from 0; the good percent stands below them from the start.
#pragma once

#include <vector>

#include "data/GameResultRecord.h"
#include "engine/text/Label.h"
#include "ui/widgets/NodeWrappers.h"

class ResultPanel : public uilib::BasNodeDelegateWidget {
public:
    explicit ResultPanel(const GameResultRecord& round);

private:
    struct Counter {
        /// False once there is no big step left to take.
        bool advance();

        engine::Label* label;
        engine::Point home;
        int target;
        /// How many big steps lead to the target.
        int steps;
        float scale;
        int shown = 0;
    };

    engine::Label* addValue(const std::string& text, engine::Point position, float scale);
    void addCounter(int target, int steps, engine::Point position, float scale);
    void updateInfo();

    std::vector<Counter> m_counters;
};
