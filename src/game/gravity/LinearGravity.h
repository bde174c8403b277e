// A wind zone: whatever is inside it is pushed one way with a constant acceleration. A fan stands at its
// upwind edge, and a switch turns it on and off.
#pragma once

#include "framework/SensorObject.h"
#include "physics/AccelerationField.h"

namespace tindravel {

class LinearGravityView;

class LinearGravity : public SensorObject {
public:
    std::string direction = "left"; ///< The way the wind blows.
    double strenght = 5;            ///< Metres per second squared, at scale factor 1.

    void onContactBegin(Contact& contact) override;
    void onContactEnd(Contact& contact) override;
    void changeStateBySensor() override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;
    void onRetire() override;

private:
    AccelerationField _field;
    Watch<LinearGravityView> _fan;
    bool _bulbInside = false;
};

} // namespace tindravel
