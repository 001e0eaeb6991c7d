// A role's figure, as its parts see it: the main parts it is made of, how they are hit, and the
// map that a part may leave things on for the role to clear away. The parts are null for a kind
// that has none of them. Points and rectangles are in map units unless a name says otherwise.
#pragma once

#include "engine/base/Geometry.h"

class BasAnimSprite;
struct RoleTraits;

namespace engine {
class Node;
}

class RoleFigure {
public:
    virtual BasAnimSprite* body() const = 0;
    virtual BasAnimSprite* head() const = 0;
    virtual BasAnimSprite* boat() const = 0;
    virtual BasAnimSprite* spray() const = 0;
    virtual BasAnimSprite* gold() const = 0;
    virtual const RoleTraits& traits() const = 0;

    /// False when the area misses the box that turns most shots away early.
    virtual bool mayTouch(const engine::Rect& area) const = 0;
    virtual bool touches(const BasAnimSprite* part, const engine::Rect& area) const = 0;
    virtual bool touchesBoat(const engine::Rect& area) const = 0;
    virtual engine::Rect boxOf(const engine::Node& part) const = 0;
    /// The union of the listed parts' boxes, in the role's space.
    virtual engine::Rect figureOutline() const = 0;
    /// The first listed part and what is on it, which may linger while the rest fades.
    virtual void fadeLeadPart(int opacity) = 0;
    /// Where the flame sits, in the body's space.
    virtual engine::Point getBurnFirePositon() const = 0;
    /// Holds and releases the actions of the role and its parts.
    virtual void freezeAllAnim() = 0;
    virtual void unfreezeAllAnim() = 0;

    virtual engine::Point mapPointOf(engine::Point world) const = 0;
    /// Takes a part off the role and leaves it where it is, on the water.
    virtual void castAdrift(BasAnimSprite& part, int z) = 0;
    /// Adds a node to the map that goes when the role does.
    virtual void keepOnMap(engine::Node* node, int z) = 0;
    /// Puts the life bar over the head again, as after turning round.
    virtual void replaceLifeBar() = 0;

protected:
    ~RoleFigure() = default;
};
