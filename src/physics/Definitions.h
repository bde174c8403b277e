// Plain descriptions from which bodies and fixtures are made, in metres, radians and seconds.
#pragma once

#include "physics/CollisionCategories.h"
#include "runtime/Geometry.h"

#include <vector>

namespace tindravel {

inline constexpr double PIXELS_PER_METRE = 30;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDefinition {
    BodyType type = BodyType::Dynamic;
    Vec2 position{};
    double angle = 0;
    bool bullet = false; ///< Never tunnels through other dynamic bodies either.
    bool fixedRotation = false;
    bool allowSleep = true;
};

/// A circle around the body's position or, when it has vertices, a convex polygon relative to it.
struct Shape {
    double radius = 0;
    std::vector<Vec2> vertices;
    bool isBox = false;

    static Shape circle(double radius);
    /// Centred on the body.
    static Shape box(double width, double height);
    /// Takes 3 to 8 vertices; throws `FatalError` otherwise.
    static Shape polygon(std::vector<Vec2> vertices);

    bool isCircle() const { return vertices.empty(); }
};

struct FixtureDefinition {
    Shape shape;
    double density = 1;
    double friction = 0.6;
    double restitution = 0.3;
    bool isSensor = false;
    CollisionBits category = CollisionCategories::Default;
    CollisionBits mask = CollisionCategories::all;
};

} // namespace tindravel
