/*
 * Ties a scene object to a physics body and converts between pixels and metres, degrees and
 * radians. Until `buildBody` has run, place and rotation live in the scene object; afterwards the
 * same accessors go to the body. `attachPhysics` fills the definitions and then creates body and
 * fixture from them, so a subclass can adjust a definition between the base step and its use.
 */
#include "framework/PhysicsObject.h"

#include "framework/GameState.h"
#include "framework/PhysicsWorld.h"
#include "runtime/Diagnostics.h"

#include <algorithm>

namespace tindravel {

Vec2 PhysicsObject::position() const {
    return _built ? _body.position() * PIXELS_PER_METRE : SceneObject::position();
}

void PhysicsObject::setPosition(Vec2 position) {
    if (_built)
        _body.setPosition(position / PIXELS_PER_METRE);
    else
        SceneObject::setPosition(position);
}

double PhysicsObject::rotation() const {
    return _built ? toDegrees(_body.angle()) : SceneObject::rotation();
}

void PhysicsObject::setRotation(double degrees) {
    if (_built)
        _body.setAngle(toRadians(degrees));
    else
        SceneObject::setRotation(degrees);
}

void PhysicsObject::readParameters(const Params& params) {
    MyAPhysicsObject::readParameters(params);
    params.read("radius", radius, SIZE_RANGE);
}

void PhysicsObject::onRetire() {
    _body.destroy();
    MyAPhysicsObject::onRetire();
}

void PhysicsObject::attachPhysics() {
    prepareBody();
    buildBody();
    rebuildFixture();
}

// Assigns the whole definition, so an override calls this first and changes fields afterwards, or
// its changes are lost.
void PhysicsObject::prepareBody() {
    bodyDefinition = {.position = position() / PIXELS_PER_METRE, .angle = toRadians(rotation())};
}

void PhysicsObject::buildBody() {
    _body.create(ownerWorld().engineWorld, bodyDefinition);
    // Set after `create`, as from here on the accessors read the body instead of the scene object.
    _built = true;
}

void PhysicsObject::buildShape() {
    // A radius wins over `width` and `height`, which are then not used for the shape.
    collisionShape = radius != 0 ? Shape::circle(shapeRadius()) : Shape::box(shapeWidth(), shapeHeight());
}

void PhysicsObject::prepareFixture() {
    fixtureDefinition = {.shape = collisionShape};
}

void PhysicsObject::buildFixture() {
    // A shape without area has no mass, which the engine does not survive.
    constexpr double LEAST_SIZE = 0.25 / PIXELS_PER_METRE;
    // Looks at the prepared fixture, not at `collisionShape`, so a shape swapped in by
    // `prepareFixture` is checked too. Polygons other than boxes are not measured.
    const Shape& shape = fixtureDefinition.shape;
    if (shape.isCircle() ? shape.radius < LEAST_SIZE
                         : shape.isBox && std::min(shape.vertices[2].x, shape.vertices[2].y) < LEAST_SIZE)
        throw FatalError("its body has no size");
    _body.createFixture(fixtureDefinition);
}

void PhysicsObject::rebuildFixture() {
    // Old fixtures go first, or the new shape would be added beside them. If `buildFixture`
    // throws, the body is left without any.
    _body.destroyFixtures();
    buildShape();
    prepareFixture();
    buildFixture();
}

PhysicsWorld& PhysicsObject::ownerWorld() const {
    return state()->physicsWorld();
}

PhysicsObject& objectOf(const PhysicsBody& body) {
    // The cast is unchecked: it holds for bodies owned by a `PhysicsObject`, as `_body` is.
    return *static_cast<PhysicsObject*>(body.owner());
}

PhysicsObject& otherContactObject(const PhysicsObject& object, const Contact& contact) {
    return objectOf(contact.otherThan(object.body()));
}

Shape circleShapeOf(double width, double height) {
    // A quarter of the sum is half the mean side: 2 by 1 metres gives a radius of 0.75.
    return Shape::circle((width + height) / 4);
}

} // namespace tindravel
