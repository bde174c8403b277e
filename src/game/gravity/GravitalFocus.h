// A coil: a small solid disc that pulls what comes within its orbit. The piece's width is the orbit's
// diameter. A switch turns it on and off.
#pragma once

#include "framework/PhysicsObject.h"

#include <optional>

namespace tindravel {

class OrbitView;
class RadialGravityView;

class GravitalFocus : public PhysicsObject {
public:
    double attraction = 0.25; ///< At scale factor 1. It may change during play.
    double restitution = 0;
    double density = 1;
    double friction = 0.5;
    double bodyRadius = 15; ///< Layout units.
    bool isDynamic = false;
    bool showArea = false;    ///< The orbit is drawn.
    double orbitalRadius = 0; ///< Pixels, once the body is built.

    bool active() const { return _active; }
    /// The coil's picture, an object of its own: whoever moves the coil moves it too.
    RadialGravityView& graphics() const { return *_graphics; }

    /// The acceleration of a body at `point`, in metres; nothing if the coil is off or does not reach it.
    std::optional<Vec2> pullAt(Vec2 point) const;
    void showGFocusOrbit();
    void changeStateBySensor() override;
    void update(double timeDelta) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;
    void prepareFixture() override;

private:
    RadialGravityView* _graphics = nullptr;
    OrbitView* _orbit = nullptr;
};

} // namespace tindravel
