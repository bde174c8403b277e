/*
 * Gives the paddle its spin by code, since its body is kinematic and no collision can turn it. A
 * contact passes through three handlers: the first slows the bulb and turns the blow into spin,
 * the second notes the bulb's velocity and the third restores it. Between blows `update` lets the
 * spin decay to a creep, which ends at the lock angle.
 */
#include "game/gameElementsPhysics/MyRevolutePlatform.h"

#include "game/gameElementsPhysics/Bulb.h"

namespace tindravel {

namespace {

// Radians per second.
constexpr double SPIN_OF_BLOW_AT_TIP = 8;
constexpr double WEAKEST_BLOW = 0.1;
constexpr double CREEP = 0.2;

// A spin of 8 comes down to the creep of 0.2 in about 460 frames.
constexpr double SLOW_DOWN = 0.992;  // Each frame.
// The creep covers about 11.5 degrees a second, so it needs a third of a second to cross this
// window of four degrees.
constexpr double LOCK_TOLERANCE = 2; // Degrees.

} // namespace

void MyRevolutePlatform::readParameters(const Params& params) {
    SlipperyPlatform::readParameters(params);
    params.read("enableMotor", enableMotor);
    params.read("motorSpeed", motorSpeed);
    params.read("angoloDiBlocco", angoloDiBlocco);
}

void MyRevolutePlatform::initialize() {
    SlipperyPlatform::initialize();
    updateEnabled = true;
}

void MyRevolutePlatform::prepareBody() {
    SlipperyPlatform::prepareBody();
    bodyDefinition.type = BodyType::Kinematic;
}

void MyRevolutePlatform::buildBody() {
    SlipperyPlatform::buildBody();
    // A switch flips only `enableMotor`, so a motor turned on later keeps the spin that it finds.
    body().setAngularVelocity(enableMotor ? motorSpeed : 0);
}

void MyRevolutePlatform::update(double) {
    if (!enableMotor && body().angularVelocity() != 0)
        runDown();
    if (_angolo > (_wholeTurns + 1) * 360)
        ++_wholeTurns;
}

void MyRevolutePlatform::runDown() {
    _angolo = std::abs(rotation());
    const double spin = body().angularVelocity();
    // The body keeps its spin as a float, which makes a creep a hair faster than it was set.
    if (std::abs(spin) > static_cast<float>(CREEP))
        body().setAngularVelocity(spin * SLOW_DOWN);
    else
        body().setAngularVelocity(isAtLock() ? 0 : std::copysign(CREEP, spin));
}

// Either end of the bar may rest at the lock. With a lock of 30, an angle of 571 after one whole
// turn leaves 181, which is within 2 of 180.
bool MyRevolutePlatform::isAtLock() const {
    const double pastLock = _angolo - _wholeTurns * 360 - angoloDiBlocco;
    return std::abs(pastLock) < LOCK_TOLERANCE || std::abs(pastLock - 180) < LOCK_TOLERANCE;
}

void MyRevolutePlatform::onContactBegin(Contact& contact) {
    if (!isBulbContact(*this, contact))
        return;
    PhysicsBody& bulb = contact.otherThan(body());
    const Vec2 heading = bulb.linearVelocity().normalized();
    bulb.setLinearVelocity(heading);

    // A blow counts by how squarely it lands and how far from the centre.
    const double angle = body().angle();
    const Vec2 toCentre = body().position() - bulb.position();
    const double squareness = std::abs(dot(heading, Vec2::polar(1, angle + PI / 2)));
    // 1 at one tip, 0 at the centre, -1 at the other tip.
    const double lever = dot(toCentre, Vec2::polar(1, angle)) / (shapeWidth() / 2);
    const double spin = SPIN_OF_BLOW_AT_TIP * squareness * lever;
    _strongBlow = std::abs(spin) > WEAKEST_BLOW;
    // `_strongBlow` is set before this test, so a blow on a motor-driven paddle also lets the bulb
    // through.
    if (enableMotor || !_strongBlow)
        return;

    const bool fromAbove = toCentre.y > 0;
    const bool inFirstHalfTurn = angle >= 0 && angle < PI;
    // A bulb that falls straight onto a level bar, halfway out on the left, gives 8 * 1 * 0.5 = 4.
    // It is subtracted, and the left end goes down.
    body().setAngularVelocity(body().angularVelocity() + (fromAbove == inFirstHalfTurn ? -spin : spin));
}

void MyRevolutePlatform::onPreSolve(Contact& contact) {
    if (isBulbContact(*this, contact))
        _bulbVelocity = contact.otherThan(body()).linearVelocity();
}

void MyRevolutePlatform::onPostSolve(Contact& contact) {
    if (!_strongBlow || !isBulbContact(*this, contact))
        return;
    // The paddle has given way, so the bulb does not bounce.
    contact.otherThan(body()).setLinearVelocity(_bulbVelocity);
    contactBeginEnabled = preSolveEnabled = postSolveEnabled = false;
}

} // namespace tindravel
