// What the help gods' strikes do on the map: thrown fire and frost, a whirlwind, forked lightning,
// and the evil god's ring. Only the ring opens on a paused board.
#pragma once

#include <string>

#include "battle/hero/BattlePart.h"
#include "core/BasAnimSprite.h"
#include "data/HelpSpriteDef.h"

class Bombs;
class Fires;
class KillEffects;

class GodAttacks : public BattlePart {
public:
    GodAttacks(GameBoard& board, KillEffects& killEffects, Fires& fires, Bombs& bombs)
        : BattlePart(board), m_killEffects(killEffects), m_fires(fires), m_bombs(bombs) {}

    void strike(GodKind god, engine::Point from);

private:
    void reset() override;

    /// In seconds from now, when the next god's words may come in; the turn after it is then taken.
    double takeTurn();
    /// The god's name, called out high in the view.
    void addTriggerEffect(const std::string& stem);

    void throwFire(engine::Point from);
    void throwFrost(engine::Point from);
    void lob(const char* picture, engine::Point from, engine::Point to, float peakX,
             std::function<void()> onLanding);

    void sendWind(engine::Point from);
    void onWindMoveFinished(engine::Node& wind);

    void castLightning(engine::Point from);
    void addBolt(engine::Point from, engine::Point to);
    void onLightShowFinished(engine::Point end);
    void addLightTriggerEffect();

    void openRing();
    void addEvilReached(BasAnimSprite& ring, engine::Node& god);

    KillEffects& m_killEffects;
    Fires& m_fires;
    Bombs& m_bombs;
    /// In seconds of play, when the next god's call may come in.
    double m_nextCallAt = 0;
    engine::Weak<engine::Node> m_lightWords;
};
