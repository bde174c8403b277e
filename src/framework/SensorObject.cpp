/*
 * Makes the body static and its fixture a sensor, after the base's preparation so that these
 * settings stand.
 */
#include "framework/SensorObject.h"

namespace tindravel {

void SensorObject::prepareBody() {
    PhysicsObject::prepareBody();
    bodyDefinition.type = BodyType::Static;
}

void SensorObject::prepareFixture() {
    PhysicsObject::prepareFixture();
    fixtureDefinition.isSensor = true;
}

} // namespace tindravel
