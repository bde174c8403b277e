/*
 * Keeps the set of bodies that a field acts on, as addresses without duplicates, and takes the
 * field out of its world when it is destroyed.
 */
#include "physics/AccelerationField.h"

#include "physics/EngineWorld.h"

#include <algorithm>

namespace tindravel {

AccelerationField::~AccelerationField() {
    // The world clears this pointer when it lets go of the field, so either of the two may be
    // destroyed first.
    if (_world)
        _world->removeField(*this);
}

void AccelerationField::addBody(const PhysicsBody& body) {
    if (!contains(body))
        _bodies.push_back(&body);
}

void AccelerationField::removeBody(const PhysicsBody& body) {
    std::erase(_bodies, &body);
}

bool AccelerationField::contains(const PhysicsBody& body) const {
    return std::ranges::find(_bodies, &body) != _bodies.end();
}

} // namespace tindravel
