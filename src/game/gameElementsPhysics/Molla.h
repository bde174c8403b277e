// A spring: it catches the bulb, holds him for a moment and shoots him the way it points. It is good for
// four catches. A switch turns it on and off or, with `driveAngle`, round. Times are counted in updates.
#pragma once

#include "game/gameElementsPhysics/MySensor.h"

namespace tindravel {

class MollaView;

class Molla : public MySensor {
public:
    double delayMS = 0;       ///< The hold.
    double coolDownMS = 1000; ///< For so long after a shot the bulb passes through.
    bool driveAngle = false;
    double stepAngle = 0; ///< Degrees anticlockwise for each switch event, with `driveAngle`.
    int durationFR = 50;  ///< Frames that the arches glow after a switch event.

    /// Metres per second at scale factor 1.
    void setSpeed(double speed) { _speed = speed * scaleFactor; }
    bool active() const { return _active; }
    MollaView& graphics() const { return *_graphics; }

    void changeStateBySensor() override;
    void onContactBegin(Contact& contact) override;
    void update(double timeDelta) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

private:
    enum class Phase { Ready, Holding, CoolingDown };

    void setActive(bool active);
    void enter(Phase phase);
    void shoot();

    MollaView* _graphics = nullptr;
    double _speed = 0;
    Phase _phase = Phase::Ready;
    int _curFrame = 0;  ///< Of the phase.
    int _contatore = 0; ///< Touches while it was on.
    bool _changingState = false;
    int _counterFrames = 0; ///< Of the glow.
};

} // namespace tindravel
