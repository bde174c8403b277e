/*
 * Turns a sensor's layout into pixels and sets its collision category.
 */
#include "game/gameElementsPhysics/MySensor.h"

#include "game/gameElementsPhysics/Placement.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

MySensor::MySensor() : scaleFactor(HandleScale::SCALE_FACTOR) {}

void MySensor::prepareBody() {
    // The stock step that follows must find pixels.
    scaleToPlayField(*this);
    SensorObject::prepareBody();
}

void MySensor::prepareFixture() {
    SensorObject::prepareFixture();
    fixtureDefinition.category = CollisionCategories::Items;
}

} // namespace tindravel
