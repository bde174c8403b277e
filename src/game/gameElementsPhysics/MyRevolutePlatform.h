// A paddle: a bar that turns about its centre. With its motor on it keeps its spin. With the motor off the
// bulb's blow spins it, and it runs down to rest at its lock angle. Until it has taken one strong blow, it
// all but stops the bulb that touches it; from then on it is a plain turning platform.
#pragma once

#include "game/gameElementsPhysics/SlipperyPlatform.h"

namespace tindravel {

class MyRevolutePlatform : public SlipperyPlatform<PlatformObject> {
public:
    bool enableMotor = true;
    double motorSpeed = 2;     ///< Radians per second, clockwise. Only given at the start.
    double angoloDiBlocco = 0; ///< The lock angle, in degrees from level in the direction of the turn.

    void changeStateBySensor() override { enableMotor = !enableMotor; }
    void update(double timeDelta) override;
    void onContactBegin(Contact& contact) override;
    void onPreSolve(Contact& contact) override;
    void onPostSolve(Contact& contact) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;
    void buildBody() override;

private:
    void runDown();
    bool isAtLock() const;

    double _angolo = 0; ///< The size of the whole angle turned, in degrees, as of the last `runDown`.
    int _wholeTurns = 0;
    bool _strongBlow = false; ///< The last blow was one.
    Vec2 _bulbVelocity;       ///< Before the solver bounced him.
};

} // namespace tindravel
