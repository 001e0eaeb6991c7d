// The base of every kind of enemy, and the face that the enemy manager drives it by. Left alone it
// rows to the treasure, steals and rows back; the kinds change what they need to. Its work is
// spread over one source file for each section below, and each concern (the flame, the ice,
// lightning, the wind, the lunges, the evil god's pull, the theft at the treasure, the ambush, the
// pumpkin hunt, the deaths and the water line it sinks behind) is a small part in `parts/`, which
// works on the role as a friend.
//
// Points and rectangles are in map units. Hit boxes are the parts' frames at the role's position:
// they neither mirror nor scale with the role. Hits and status effects are for live roles only.
#pragma once

#include <functional>
#include <optional>

#include "enemies/BasAnimRole.h"
#include "enemies/BasMoveController.h"
#include "enemies/parts/AmbushFade.h"
#include "enemies/parts/Burning.h"
#include "enemies/parts/Deaths.h"
#include "enemies/parts/EvilPull.h"
#include "enemies/parts/Ice.h"
#include "enemies/parts/Lightning.h"
#include "enemies/parts/Lunges.h"
#include "enemies/parts/PumpkinHunt.h"
#include "enemies/parts/Theft.h"
#include "enemies/parts/WaterLine.h"
#include "enemies/parts/Wind.h"

class BasMultiAnimRole : public BasAnimRole {
    friend class AmbushFade;
    friend class Burning;
    friend class Deaths;
    friend class EvilPull;
    friend class Ice;
    friend class Lightning;
    friend class Lunges;
    friend class PumpkinHunt;
    friend class Theft;
    friend class WaterLine;
    friend class Wind;

public:
    // Setting out

    void initById(NpcKind kind) override;
    void setPosition(engine::Point position) override;
    /// Once, after `initById`: the box that turns most shots away early.
    void calculateMergeRect();
    virtual void setInitPos(engine::Point position);
    engine::Point getInitPos() const { return m_initPos; }
    virtual void start();
    /// Instead of `start`: shows its moves on the spot, for the enemy book.
    virtual void startForStand();
    /// One step of the battle.
    void updateAnim(float seconds);
    /// While not triggered, a boss holds its attacks.
    void setTriggered(bool triggered) { m_triggered = triggered; }

    /// Live, and not on its way out unhurt as a load that its bird has let fall. Only a role in
    /// play is hit, struck by the gods or moved by anything but its fall.
    bool isInPlay() const { return isLive() && !m_letFall; }

    // Hits. Each tells whether it struck; the role credits its own kill.

    virtual bool getHurt(engine::Point shot, int damage);
    /// A hit that cannot miss. Its kill is for the caller to credit.
    bool getHurt(int damage);
    virtual bool getBombHurt(const engine::Rect& blast, int damage);
    bool collWithRect(const engine::Rect& area) const;
    bool collWithRectCenter(engine::Point point) const;

    // Stages: what it does about the treasure in each game type.

    bool isGoForward() const;
    bool isGoBack() const;
    /// At the steal line: takes its share and turns back.
    virtual void handleSteal();
    /// At the steal line: slips past.
    virtual void handleKillType();
    /// Shows the loot.
    virtual void addStolenGold() {}
    void setStolened() { m_stolen = true; }
    void setReverseSpeed();
    void handleForAttackDia(engine::Point diamondBoat);
    bool isAttackDia() const { return m_attackingDia; }
    /// Appears here, and steals unless it is killed before it has faded away.
    void startFadeInOut(engine::Point position);
    /// Appears and hunts pumpkins.
    void startForPump();

    // Status effects

    virtual void addBurn(const engine::Rect& area, int rounds, int damage);
    bool isInBurn() const { return m_burning.isOn(); }
    virtual void setFreeze(const engine::Rect& area, float seconds);
    bool isInFreeze() const { return m_ice.isOn(); }
    void setElectric(const engine::Rect& area, int damage);
    virtual void setTreeWind(engine::Point center, float seconds);
    bool isTreeWind() const { return m_wind.isOn(); }
    void setEvilAttract(engine::Point evilGod);
    /// A lunge towards the treasure.
    void handlePushEffect();
    /// Holds and releases the actions of the role and its parts.
    void freezeAllAnim();
    void unfreezeAllAnim();

protected:
    /// No role gets this far, so an edge put here never triggers.
    static constexpr float kOutOfReach = 1e7f;

    BasMultiAnimRole(BattleField& field, const RoleTraits& traits);

    // Moving

    void setBaseSpeed(float speed);
    /// Stands still until `goOn`, whatever thaws or lunges end meanwhile.
    void holdStill();
    void goOn(float speedX);
    /// After a thaw, a wind or a lunge.
    void resumeMoving();
    /// 1 when it is moving right, else -1.
    int heading() const { return m_moveController.speed().x > 0 ? 1 : -1; }
    /// 1 unless it is mirrored.
    int facing() const { return isMirrored() ? -1 : 1; }
    float gateSpeedRate() const;
    /// An edge so far from the left of the view, in the one game type that has edges.
    float edgeFromLeft(int least, int spread) const;
    /// Each move that leaves the live role right of `x` runs `reaction`, until it forgets the edge.
    void watchEdge(float x, std::function<void()> reaction);
    void forgetEdge() { m_edge = kOutOfReach; }
    void playUmmm();

    // Hits

    engine::Rect boxOf(const engine::Node& part) const {
        return part.boundingBox().movedBy(position());
    }
    bool touches(const BasAnimSprite* part, const engine::Rect& area) const;
    bool mayTouch(const engine::Rect& area) const;
    /// After a bomb: credits the kill, or else is thrown away from the blast.
    void reelFromBomb(const engine::Rect& blast, engine::Point struck);
    void creditKillIfDead();
    void handleHitEffect();
    void handleHitBloodEffect();
    void handleChangeSkullEffect();
    /// Whether a wound that has not been dealt yet is dealt now.
    static bool takesWound(bool& dealt);
    /// Goo and, at times, pieces from this point of a freshly wounded part.
    void showWound(const engine::Node& part, std::optional<engine::Point> piecesFrom);
    void changeHead() override;
    /// Leaves a stump where the body was; false for a kind that has none.
    virtual bool changeToBodyPiece() { return false; }
    /// Puts a picture in the place of a part, and hides the part.
    engine::Sprite* replaceByPiece(BasAnimSprite& part, const std::string& frame, float drop = 2);

    // Deaths

    void onKilled() override;
    void dieForHp() override;
    void dieForBoat() override;
    void dieForBomb() override;
    /// Goes down as a death by hit points does, but keeps them: it is no kill, and the role counts
    /// among the living until it has gone.
    void fallUnhurt();
    /// Puts the role behind a water line at its lowest point.
    virtual void throwBody();
    virtual void onRotFinished();
    virtual void onDieFinished();
    /// The end of every role that ends by itself.
    virtual void onAnimFinished();
    void leaveBattle();

    // Status effects

    /// In the body's space.
    virtual engine::Point getBurnFirePositon() const;

    NpcMoveController m_moveController{*this};
    float m_baseSpeedX = 0;
    engine::Point m_hitPoint;
    bool m_stolen = false;
    bool m_triggered = true;
    bool m_displayOnly = false;
    Ice m_ice{*this};
    Wind m_wind{*this};
    Lunges m_lunges{*this};
    EvilPull m_evilPull{*this};
    WaterLine m_waterLine{*this};
    Theft m_theft{*this};
    Lightning m_lightning{*this};
    Deaths m_deaths{*this};

private:
    engine::Rect boatBox() const;
    bool touchesBoat(const engine::Rect& area) const {
        return m_boat && boatBox().intersects(area);
    }
    bool shootBoat(int damage);
    bool shootBody(int damage);
    bool shootHead(int damage);
    void hurtBodyByShot(int damage);
    void onHitEffectFinished();
    void handleHeadBlowUpEffect();
    BasAnimSprite* splatter(const std::string& animation, float fromScale, float toScale);

    /// Still and unseen, for a part that makes it appear.
    void appearOnTheSpot();

    engine::Point m_initPos;
    std::optional<engine::Rect> m_mergeRect;
    bool m_heldStill = false;
    bool m_letFall = false;
    bool m_hitEffectOn = false;
    bool m_headHoled = false;
    bool m_attackingDia = false;
    float m_edge = kOutOfReach;
    std::function<void()> m_onEdge;

    Burning m_burning{*this};
    AmbushFade m_ambush{*this};
    PumpkinHunt m_hunt{*this};
};
