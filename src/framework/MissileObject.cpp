/*
 * Flies at a fixed velocity until it touches something solid, then stops, and calls
 * onMissileKill() after EXPLOSION_MS. hasExploded divides the two phases.
 */
#include "framework/MissileObject.h"

#include "runtime/Runtime.h"

#include <algorithm>

namespace tindravel {

MissileObject::MissileObject() {
    updateEnabled = true;
    contactBeginEnabled = true;
}

void MissileObject::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("launchSpeed", launchSpeed);
    params.read("launchAngle", launchAngle);
    params.read("fuseMs", fuseMs);
}

void MissileObject::initialize() {
    PhysicsObject::initialize();
    launchVelocity = Vec2::polar(launchSpeed, toRadians(launchAngle));
    refreshAnimation();
}

void MissileObject::update(double) {
    // Set anew at each update, so any other change of velocity lasts no longer than until the next
    // one.
    body().setLinearVelocity(hasExploded ? Vec2{} : launchVelocity);
}

void MissileObject::onContactBegin(Contact& contact) {
    PhysicsObject& other = otherContactObject(*this, contact);
    lastContactObject = &other;
    // One solid fixture is enough; a body with sensors alone, or with no fixtures, does not set it
    // off.
    if (!std::ranges::all_of(other.body().fixtures(), &FixtureDefinition::isSensor))
        detonate();
}

void MissileObject::detonate() {
    // Further contacts during the explosion end here, so the timer and the signal are set off
    // once.
    if (hasExploded)
        return;
    hasExploded = true;
    refreshAnimation();
    runtime().clock.after(EXPLOSION_MS, *this, [this] { onMissileKill(); });
    onDetonate.dispatch(*this, lastContactObject.get());
}

} // namespace tindravel
