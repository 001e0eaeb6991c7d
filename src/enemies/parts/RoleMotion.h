// A role's travel, as its parts steer it: whether it travels on its own, at what pace and which
// way, and how it stops and sets off again. The role keeps its own pace and its hold, so that what
// a thaw, a wind or a lunge ends cannot start it moving while it stands at the treasure.
#pragma once

class RoleMotion {
public:
    /// Carried by its own pace, not by an action or a hold.
    virtual bool isTravelling() const = 0;
    virtual void stopTravelling() = 0;
    /// This share of its own pace, the way it faces.
    virtual void travelAtShare(float share) = 0;
    /// After a thaw, a wind or a lunge, unless it is dead or held still.
    virtual void resumeMoving() = 0;
    /// Stands still until `goOn`, whatever thaws or lunges end meanwhile.
    virtual void holdStill() = 0;
    virtual void goOn(float speedX) = 0;
    virtual float baseSpeed() const = 0;
    /// 1 when it is moving right, else -1.
    virtual int heading() const = 0;
    /// 1 unless it is mirrored.
    virtual int facing() const = 0;
    /// The gate's rate of every enemy's pace.
    virtual float gateSpeedRate() const = 0;
    /// Still and unseen, for a part that makes it appear.
    virtual void appearOnTheSpot() = 0;

protected:
    ~RoleMotion() = default;
};
