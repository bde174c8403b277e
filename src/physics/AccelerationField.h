// A constant acceleration on a set of bodies, on top of gravity: wind, or the hold of a web.
// It acts while it is in a world (`EngineWorld::addField`), on those of its bodies that are awake.
#pragma once

#include "runtime/Geometry.h"

#include <vector>

namespace tindravel {

class EngineWorld;
class PhysicsBody;

class AccelerationField {
public:
    AccelerationField() = default;
    AccelerationField(const AccelerationField&) = delete;
    AccelerationField& operator=(const AccelerationField&) = delete;
    ~AccelerationField();

    Vec2 acceleration{}; ///< Metres per second squared.

    /// Adding a body twice, or removing one that is not there, changes nothing.
    void addBody(const PhysicsBody& body);
    void removeBody(const PhysicsBody& body);
    bool contains(const PhysicsBody& body) const;

private:
    friend class EngineWorld;

    EngineWorld* _world = nullptr;
    std::vector<const PhysicsBody*> _bodies; ///< Compared, never followed: a body may go before the field.
};

} // namespace tindravel
