// The simulation that bodies live in: Box2D, plus a live gravity vector, acceleration fields and the queue
// for writes that come in the middle of a step. Metres and seconds, y pointing down.
#pragma once

#include "runtime/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

class b2World;

namespace tindravel {

class AccelerationField;
class PhysicsBody;

class EngineWorld {
public:
    EngineWorld();
    EngineWorld(const EngineWorld&) = delete;
    EngineWorld& operator=(const EngineWorld&) = delete;
    ~EngineWorld();

    Vec2 gravity{}; ///< Read at every step, so it may be changed in place.

    /// The owners' contact hooks run inside this call.
    void step(double seconds);
    void clearForces();

    /// Adding a field twice, or removing one that is not there, changes nothing.
    void addField(AccelerationField& field);
    void removeField(AccelerationField& field);

    /// Reports the body of each fixture on the segment, in no set order, with the fraction of the way at
    /// which it is met. The answer is the fraction up to which the search goes on: 0 ends it, 1 keeps it all.
    void rayCast(Vec2 from, Vec2 to,
                 const std::function<double(PhysicsBody&, double fraction)>& report) const;
    /// Reports the body of each fixture that contains the point, until the answer is false.
    void queryPoint(Vec2 point, const std::function<bool(PhysicsBody&)>& report) const;

    /// In the order of their creation.
    const std::vector<PhysicsBody*>& bodies() const { return _bodies; }
    /// Drops every body and field without running a hook.
    void clear();

private:
    friend class PhysicsBody;
    class Listener;

    void applyFields();
    void write(std::function<void()> change);
    void runWrites();
    void remove(PhysicsBody& body);

    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _world;
    std::vector<PhysicsBody*> _bodies;
    std::vector<AccelerationField*> _fields;

    bool _locked = false; ///< Box2D is at work and may be calling a hook.
    std::vector<std::function<void()>> _writes;
    std::vector<PhysicsBody*> _held;
};

} // namespace tindravel
