/*
 * Walks all bodies and fixtures of the world on every draw and strokes their outlines as thin
 * polygons. It keeps no copy of the shapes, so the world must outlive the view.
 */
#include "framework/PhysicsDebugView.h"

#include "display/DrawList.h"
#include "physics/EngineWorld.h"
#include "physics/PhysicsBody.h"

#include <array>

namespace tindravel {

namespace {

constexpr int CIRCLE_SIDES = 32;
constexpr double LINE_WIDTH = 2; // Pixels.

// The order of the tests is the priority: an inactive sensor is grey, and a sensor on a dynamic
// body is yellow, not red.
Color colorOf(const PhysicsBody& body, const FixtureDefinition& fixture) {
    if (!body.isActive())
        return 0x909090;
    if (fixture.isSensor)
        return 0xFFF040;
    if (body.type() == BodyType::Dynamic)
        return 0xFF4040;
    return body.type() == BodyType::Kinematic ? 0x50A0FF : 0x40FF60;
}

std::vector<Vec2> outlineOf(const PhysicsBody& body, const Shape& shape) {
    std::vector<Vec2> outline = shape.vertices;
    // A circle is approximated by 32 points, 11.25 degrees apart; for other shapes the loop ends
    // at once.
    for (int side = 0; shape.isCircle() && side < CIRCLE_SIDES; ++side)
        outline.push_back(Vec2::polar(shape.radius, 2 * PI * side / CIRCLE_SIDES));
    // Points are local to the body in metres, so they are rotated first, then moved, then scaled
    // to pixels.
    for (Vec2& point : outline)
        point = (body.position() + rotateVector(point, body.angle())) * PIXELS_PER_METRE;
    return outline;
}

void drawLine(DrawList& list, const DrawState& state, Vec2 from, Vec2 to) {
    // Half the width to either side of the line, at right angles to it: 1 pixel each way.
    const Vec2 side = rotateVector((to - from).normalized(), PI / 2) * (LINE_WIDTH / 2);
    list.addPolygon(state, std::array{from - side, to - side, to + side, from + side});
}

} // namespace

void PhysicsDebugView::draw(DrawList& list, const DrawState& state) const {
    DrawState pen = state;
    for (const PhysicsBody* body : _world.bodies()) {
        for (const FixtureDefinition& fixture : body->fixtures()) {
            pen.tint = Tint::of(colorOf(*body, fixture));
            const std::vector<Vec2> outline = outlineOf(*body, fixture.shape);
            // The modulo joins the last point to the first and so closes the outline.
            for (std::size_t i = 0; i < outline.size(); ++i)
                drawLine(list, pen, outline[i], outline[(i + 1) % outline.size()]);
        }
    }
}

} // namespace tindravel
