#include "enemies/parts/AmbushFade.h"

#include <algorithm>

#include "core/Resources.h"
#include "enemies/BattleField.h"
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "enemies/parts/Wind.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 2;

/// The opacity of what fades in, stays for a time and fades out.
int opacityAt(float seconds, float stay) {
    const float nearerEnd = std::min(seconds, 2 * kFadeSeconds + stay - seconds);
    return static_cast<int>(kOpaque * std::clamp(nearerEnd / kFadeSeconds, 0.f, 1.f));
}

}  // namespace

void AmbushFade::start(Point position) {
    m_motion.appearOnTheSpot();
    m_role.setPosition(position);

    // The role keeps the time, not its parts, which a wound may replace. The first part lingers.
    const float rate = m_motion.gateSpeedRate();
    const float total = 2 * kFadeSeconds + 2.5f * rate;
    const auto fade = [this, rate, total](float progress) {
        m_role.setOpacity(opacityAt(progress * total, 2 * rate));
        m_figure.fadeLeadPart(opacityAt(progress * total, 2.5f * rate));
    };
    m_fading = m_role.run(sequence(tween(total, fade), call([this] {
                                       m_field.stealTreasure(m_life.record().steal, false);
                                       m_life.leaveBattle();
                                   })));

    BasAnimSprite* whirlwind = m_wind.addWhirlwind();
    whirlwind->removeWhenFinished = true;
    whirlwind->playInLoop(3);
}

void AmbushFade::end() {
    if (m_role.isActionRunning(m_fading)) m_role.setOpacity(kOpaque);
}
