/*
 * Builds a static body from the first numFixture polygons stored under the piece's name, with one
 * fixture for each polygon. The stored vertices are brought to metres by describedPolygons(),
 * which other pieces can call with a scale of their own.
 */
#include "game/gameElementsPhysics/CustomBody.h"

#include "game/gameElementsPhysics/Placement.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

namespace {

constexpr double METRES_PER_UNIT = 6; // Of a description, at scale factor 1.

} // namespace

std::vector<Shape> describedPolygons(const std::string& name, double metresPerUnit) {
    std::vector<Shape> polygons;
    // Taken by value, so the scaling works on a copy that can then be moved into the shape.
    for (std::vector<Vec2> vertices : AssetsInit::JSON_Objects().getJSONDataByName(name)) {
        for (Vec2& vertex : vertices)
            vertex *= metresPerUnit;
        polygons.push_back(Shape::polygon(std::move(vertices)));
    }
    return polygons;
}

void CustomBody::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("restitution", restitution, RESTITUTION_RANGE);
    params.read("friction", friction, FRICTION_RANGE);
    params.read("numFixture", numFixture);
}

void CustomBody::prepareBody() {
    scaleToPlayField(*this);
    PhysicsObject::prepareBody();
    // Set after the base call, so that this type stands.
    bodyDefinition.type = BodyType::Static;
}

void CustomBody::buildFixture() {
    const std::vector<Shape> polygons =
        describedPolygons(name(), METRES_PER_UNIT * HandleScale::SCALE_FACTOR);
    // Checked before the first fixture is made: asking for 3 of 2 polygons throws instead of
    // reading past the end.
    if (numFixture > std::ssize(polygons))
        throw FatalError("\"numFixture\" asks for more polygons than the body description has");
    for (int i = 0; i < numFixture; ++i)
        body().createFixture({.shape = polygons[i], .friction = friction, .restitution = restitution});
}

} // namespace tindravel
