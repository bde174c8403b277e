/*
 * Builds shapes that Box2D can accept, raising sides that are too small and refusing a wrong
 * number of vertices.
 */
#include "physics/Definitions.h"

#include "runtime/Diagnostics.h"

#include <box2d/b2_settings.h>

#include <algorithm>

namespace tindravel {

Shape Shape::circle(double radius) {
    return {radius, {}};
}

Shape Shape::box(double width, double height) {
    constexpr double smallestSide = 0.002; // Box2D cannot weigh a polygon without an area.
    const double x = std::max(width, smallestSide) / 2;
    const double y = std::max(height, smallestSide) / 2;
    // Counter-clockwise around the centre: a box of 2 by 1 has its corners at 1 and 0.5 either
    // way. A width of 0 becomes 0.002.
    return {0, {{-x, -y}, {x, -y}, {x, y}, {-x, y}}, true};
}

Shape Shape::polygon(std::vector<Vec2> vertices) {
    // Refusing an empty list also matters to isCircle, which takes a shape without vertices for a
    // circle. Convexity is not checked here.
    if (vertices.size() < 3 || vertices.size() > b2_maxPolygonVertices)
        throw FatalError("a polygon needs 3 to 8 vertices");
    return {0, std::move(vertices)};
}

} // namespace tindravel
