// A heavy loose disc. It falls and rolls, kills the monsters that it touches, and goes on falling downwards
// when the world's gravity is inverted.
#pragma once

#include "framework/PhysicsObject.h"
#include "physics/AccelerationField.h"

namespace tindravel {

class Gear : public PhysicsObject {
public:
    double raggio = 15; ///< Layout units.
    double friction = 0.02;
    double restitution = 0.5;

    void update(double timeDelta) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;
    void prepareFixture() override;
    void onAdded() override;

private:
    AccelerationField _counterGravity;
    double _gravityRef = 0; ///< How it falls in an inverted world: the gravity before the level scales it.
};

} // namespace tindravel
