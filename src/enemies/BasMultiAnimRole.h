// The base of every kind of enemy, and the face that the enemy manager drives it by. Left alone it
// rows to the treasure, steals and rows back; the kinds change what they need to. Its work is
// spread over one source file for each section below, and each concern (the flame, the ice,
// lightning, the wind, the lunges, the evil god's pull, the theft at the treasure, the ambush, the
// pumpkin hunt, the deaths and the water line it sinks behind) is a small part in `parts/`. A part
// is handed, when it is made, the faces of the role that it works with (its travel, its figure, its
// life and its numbers), the role's node for the actions it runs, and the neighbours it needs; it
// sees no more of the role than that.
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
#include "enemies/parts/RoleFigure.h"
#include "enemies/parts/RoleLife.h"
#include "enemies/parts/RoleMotion.h"
#include "enemies/parts/Theft.h"
#include "enemies/parts/WaterLine.h"
#include "enemies/parts/Wind.h"

class BasMultiAnimRole : public BasAnimRole,
                         private RoleMotion,
                         private RoleFigure,
                         private RoleLife {
public:
    // Setting out

    void setPosition(engine::Point position) override;
    /// Once, after `initById`: the box that turns most shots away early.
    void calculateMergeRect();
    /// Draws the figure so far aside from where the role stands and goes, and takes its hits
    /// there.
    void standFigureAside(engine::Point shift);
    virtual void setInitPos(engine::Point position);
    engine::Point getInitPos() const { return m_initPos; }
    /// How far along the water it comes to stand: at the edge it goes to, if it watches one, or
    /// where it was put.
    float standingX() const { return m_standingX; }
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
    void addStolenGold() override {}
    void setStolened() override { m_stolen = true; }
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
    /// Whether no fire takes it.
    bool isFireproof() const { return m_traits.fire == RoleTraits::Fire::Immune; }
    virtual void setFreeze(const engine::Rect& area, float seconds);
    bool isInFreeze() const { return m_ice.isOn(); }
    void setElectric(const engine::Rect& area, int damage);
    virtual void setTreeWind(engine::Point center, float seconds);
    bool isTreeWind() const { return m_wind.isOn(); }
    void setEvilAttract(engine::Point evilGod);
    /// A lunge towards the treasure.
    void handlePushEffect();
    /// Holds and releases the actions of the role and its parts.
    void freezeAllAnim() override;
    void unfreezeAllAnim() override;

protected:
    /// No role gets this far, so an edge put here never triggers.
    static constexpr float kOutOfReach = 1e7f;

    BasMultiAnimRole(BattleField& field, const RoleTraits& traits);

    void initById(NpcKind kind) override;

    // Moving

    void setBaseSpeed(float speed);
    void holdStill() override;
    void goOn(float speedX) override;
    void resumeMoving() override;
    int heading() const override { return m_moveController.speed().x > 0 ? 1 : -1; }
    int facing() const override { return isMirrored() ? -1 : 1; }
    float gateSpeedRate() const override;
    /// An edge so far from the left of the view, in the one game type that has edges.
    float edgeFromLeft(int least, int spread) const;
    /// Each move that leaves the live role right of `x` runs `reaction`, until it forgets the edge.
    void watchEdge(float x, std::function<void()> reaction);
    void forgetEdge() { m_edge = kOutOfReach; }
    void playUmmm() override;

    // Hits

    engine::Rect boxOf(const engine::Node& part) const override {
        return part.boundingBox().movedBy(position());
    }
    bool touches(const BasAnimSprite* part, const engine::Rect& area) const override;
    bool mayTouch(const engine::Rect& area) const override;
    /// After a bomb: credits the kill, or else is thrown away from the blast.
    void reelFromBomb(const engine::Rect& blast, engine::Point struck);
    void creditKillIfDead() override;
    void handleHitEffect() override;
    void handleHitBloodEffect() override;
    void handleChangeSkullEffect();
    /// Whether a wound that has not been dealt yet is dealt now.
    static bool takesWound(bool& dealt);
    /// Goo and, at times, pieces from this point of a freshly wounded part.
    void showWound(const engine::Node& part, std::optional<engine::Point> piecesFrom);
    void changeHead() override;
    bool changeToBodyPiece() override { return false; }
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
    void throwBody() override;
    void onRotFinished() override;
    void onDieFinished() override;
    void onAnimFinished() override;
    void leaveBattle() override;

    // Status effects

    engine::Point getBurnFirePositon() const override;

    NpcMoveController m_moveController{*this};
    float m_baseSpeedX = 0;
    engine::Point m_hitPoint;
    bool m_stolen = false;
    bool m_triggered = true;
    bool m_displayOnly = false;

private:
    // The faces that the parts are handed

    RoleMotion& motion() { return *this; }
    RoleFigure& figure() { return *this; }
    RoleLife& life() { return *this; }
    BasRoleAttr& numbers() { return *this; }

    bool isTravelling() const override { return m_moveController.isRunning(); }
    void stopTravelling() override { m_moveController.setRunning(false); }
    void travelAtShare(float share) override {
        m_moveController.setSpeedX(facing() * share * m_baseSpeedX);
    }
    float baseSpeed() const override { return m_baseSpeedX; }
    /// Still and unseen, for a part that makes it appear.
    void appearOnTheSpot() override;

    BasAnimSprite* body() const override { return m_body; }
    BasAnimSprite* head() const override { return m_head; }
    BasAnimSprite* boat() const override { return m_boat; }
    BasAnimSprite* spray() const override { return m_spray; }
    BasAnimSprite* gold() const override { return m_gold; }
    const RoleTraits& traits() const override { return m_traits; }
    bool touchesBoat(const engine::Rect& area) const override {
        return m_boat && boatBox().intersects(area);
    }
    engine::Rect figureOutline() const override { return partsOutline(); }
    void fadeLeadPart(int opacity) override;
    engine::Point mapPointOf(engine::Point world) const override { return toMap(world); }
    void castAdrift(BasAnimSprite& part, int z) override { setAdrift(part, z); }
    void keepOnMap(engine::Node* node, int z) override { leaveOnMap(node, z); }
    void replaceLifeBar() override { placeLifeBar(); }

    NpcKind kind() const override { return getAnimId(); }
    const NpcData& record() const override { return m_npcData; }
    void hurtSurely(int damage) override { getHurt(damage); }
    void setHitPoint(engine::Point point) override { m_hitPoint = point; }
    void woundBody(int damage) override { hurtBody(damage); }

protected:
    Ice m_ice{*this, figure(), motion(), m_field};
    Wind m_wind{*this, figure(), motion()};
    Lunges m_lunges{*this, motion(), m_wind, m_ice};
    EvilPull m_evilPull{*this, numbers(), motion(), life(), m_field};
    WaterLine m_waterLine{*this, figure()};
    Theft m_theft{*this, motion(), figure(), life(), m_field, m_lunges};
    Lightning m_lightning{figure(), life(), numbers()};
    Deaths m_deaths{*this, motion(), figure(), life(), m_field, m_waterLine};

private:
    engine::Rect boatBox() const;
    bool shootBoat(int damage);
    bool shootBody(int damage);
    bool shootHead(int damage);
    void hurtBodyByShot(int damage);
    void onHitEffectFinished();
    void handleHeadBlowUpEffect();
    BasAnimSprite* splatter(const std::string& animation, float fromScale, float toScale);

    engine::Point m_initPos;
    std::optional<engine::Rect> m_mergeRect;
    bool m_heldStill = false;
    bool m_letFall = false;
    bool m_hitEffectOn = false;
    bool m_headHoled = false;
    bool m_attackingDia = false;
    float m_edge = kOutOfReach;
    float m_standingX = 0;
    std::function<void()> m_onEdge;

    Burning m_burning{*this, figure(), motion(), life(), numbers(), m_field, m_ice, m_wind};
    AmbushFade m_ambush{*this, motion(), figure(), life(), m_field, m_wind};
    PumpkinHunt m_hunt{*this, motion(), life(), m_field};
};
