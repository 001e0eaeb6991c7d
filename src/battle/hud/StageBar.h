// The clock of a battle: a bar that fills from the right with a marker walking along it, one stage
// for each wave. A stage lasts its wave's duration unless it is hurried.
#pragma once

#include <vector>

#include "engine/drawing/ProgressBar.h"
#include "ui/Widgets.h"

class StageBar : public uilib::BasNodeDelegateWidget {
public:
    /// The listener hears the number of stages that are over.
    StageBar(std::vector<int> durations, engine::CallBackDef<int> onStageFinished);

    /// `Node::pause` and `resume` hold and release it.
    void start() { runStage(); }
    /// Ends the running stage in four to five seconds.
    void quickFinish();
    void end() { stopAction(m_stageAction); }

private:
    /// The share of the whole time that has passed when this stage is over.
    float shareAfter(int stage) const;
    engine::Point pointAt(float share, float height) const;
    void showShare(float share);
    void runStage();
    void runStageIn(float seconds);

    std::vector<int> m_durations;
    engine::CallBackDef<int> m_onStageFinished;
    engine::ProgressBar* m_bar;
    engine::Node* m_marker;
    engine::ActionId m_stageAction = engine::ActionId::None;
    int m_stage = 0;
};
