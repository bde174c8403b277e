#include "game/gameElementsPhysics/MyPlatform.h"

#include "game/gameElementsPhysics/Placement.h"

namespace tindravel {

namespace {

constexpr double FRICTION = 0.02;

} // namespace

void MyPlatform::readParameters(const Params& params) {
    PlatformObject::readParameters(params);
    params.read("restitution", restitution);
    if (name() == "start")
        params.read("activeOnStart", _activeOnStart);
}

void MyPlatform::prepareBody() {
    scaleToPlayField(*this);
    PlatformObject::prepareBody();
}

void MyPlatform::buildBody() {
    PlatformObject::buildBody();
    body().setActive(_activeOnStart);
}

void MyPlatform::buildShape() {
    collisionShape = Shape::box(shapeWidth(), shapeHeight());
}

void MyPlatform::prepareFixture() {
    PlatformObject::prepareFixture();
    fixtureDefinition.friction = FRICTION;
    fixtureDefinition.restitution = restitution;
}

} // namespace tindravel
