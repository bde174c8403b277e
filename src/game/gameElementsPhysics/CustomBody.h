// A static body of convex polygons, taken from the body description that bears the piece's name.
#pragma once

#include "framework/PhysicsObject.h"

namespace tindravel {

/// The polygons of a description in `AssetsInit::JSON_Objects`, with `metresPerUnit` applied to every vertex.
/// Throws `FatalError` when there is no description of that name.
std::vector<Shape> describedPolygons(const std::string& name, double metresPerUnit);

class CustomBody : public PhysicsObject {
public:
    double restitution = 0;
    double friction = 0.6;
    int numFixture = 1; ///< How many of the description's polygons are used, from the first.

protected:
    void readParameters(const Params& params) override;
    void prepareBody() override;
    void buildFixture() override;
};

} // namespace tindravel
