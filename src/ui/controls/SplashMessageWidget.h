// A message that unfolds in the middle of its parent, stays a moment, folds up and removes itself.
// It lies above the parent's widgets but is none of them, and takes no touches.
#pragma once

#include <string>

#include "ui/BasWidget.h"
#include "ui/skins/ButtonSkins.h"

namespace uilib {

class SplashMessageWidget : public BasWidget {
public:
    /// The parent must have been laid out.
    SplashMessageWidget(TouchNode* parent, const std::string& message, const std::string& bgKey,
                        const SkinFont& style = {});

    void setDelayTime(float seconds) { m_delayTime = seconds; }
    /// Starts the unfolding over.
    void setMoveInTime(float seconds);
    void setMoveOutTime(float seconds) { moveOutAction->duration = seconds; }
    void setFinishedCB(engine::CallBackDef<> listener) { m_finishedCB = std::move(listener); }

private:
    void onMoveInActionFinished();
    void onMoveOutActionFinished();

    float m_delayTime = 0.5f;
    engine::CallBackDef<> m_finishedCB;
};

}  // namespace uilib
