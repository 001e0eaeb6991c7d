#include "enemies/parts/AmbushFade.h"

#include <algorithm>

#include "core/Resources.h"
#include "enemies/BasMultiAnimRole.h"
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
    BasMultiAnimRole& role = m_role;
    role.appearOnTheSpot();
    role.setPosition(position);

    // The role keeps the time, not its parts, which a wound may replace. The first part lingers.
    const float rate = role.gateSpeedRate();
    const float total = 2 * kFadeSeconds + 2.5f * rate;
    const auto fade = [&role, rate, total](float progress) {
        role.setOpacity(opacityAt(progress * total, 2 * rate));
        if (!role.m_parts.empty())
            role.setFigureOpacity(*role.m_parts.front(), opacityAt(progress * total, 2.5f * rate));
    };
    m_fading = role.run(sequence(tween(total, fade), call([&role] {
                                     role.m_field.stealTreasure(role.getStealGold(), false);
                                     role.leaveBattle();
                                 })));

    BasAnimSprite* whirlwind = role.m_wind.addWhirlwind();
    whirlwind->removeWhenFinished = true;
    whirlwind->playInLoop(3);
}

void AmbushFade::end() {
    if (m_role.isActionRunning(m_fading)) m_role.setOpacity(kOpaque);
}
