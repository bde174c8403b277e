/*
 * Sets up the hero's circle from the layout and animates his figure while he is held. The radius
 * passes from `raggio` through the scaling and back, so code that reads either field after the
 * body is built gets pixels.
 */
#include "game/gameElementsPhysics/Bulb.h"

#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/levels/ALevel.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr double DENSITY = 0.05;
constexpr double FRICTION = 0.02;
constexpr double LIMITED_SPEED = 13; // For a layout that sets `velocitaMax`, whatever value it gives.
constexpr double HELD_SPIN = 0.025;  // Radians a frame.

} // namespace

void Bulb::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("raggio", raggio);
    params.read("restitution", restitution, RESTITUTION_RANGE);
    params.read("numeroRimbalzi", numeroRimbalzi);
    if (params.find("velocitaMax"))
        _velocitaMax = LIMITED_SPEED;
}

void Bulb::initialize() {
    PhysicsObject::initialize();
    updateEnabled = true;
    drawGroup = 5;
}

void Bulb::prepareBody() {
    // The scaling works on `radius`, so the layout's value has to be there first.
    radius = raggio;
    scaleToPlayField(*this);
    raggio = radius;
    PhysicsObject::prepareBody();
}

void Bulb::prepareFixture() {
    PhysicsObject::prepareFixture();
    // These follow the base class's call, so that the bulb's own values are the ones that stay.
    fixtureDefinition.density = DENSITY;
    fixtureDefinition.friction = FRICTION;
    fixtureDefinition.restitution = restitution;
}

double Bulb::velocitaMax() const {
    // At scale 2 the default limit is 30, and the reduced one 26.
    return _velocitaMax * HandleScale::SCALE_FACTOR;
}

void Bulb::update(double) {
    BulbGraphics& figure = runningLevel().getHeroGraphic();
    // The charge animation runs in both states, the slow spin in bullet time only.
    if (figure.stateBulb() == BULB_CATAPULTA || figure.stateBulb() == BULB_BULLET_TIME)
        figure.updateCaricaAnim();
    if (figure.stateBulb() == BULB_BULLET_TIME)
        figure.spin(HELD_SPIN);
}

bool isBulbContact(const PhysicsObject& object, const Contact& contact) {
    return dynamic_cast<const Bulb*>(&otherContactObject(object, contact)) != nullptr;
}

} // namespace tindravel
