// A catapult point catches the flying bulb, gives shields back, and holds him at its centre until the player
// launches him again. Each catch spends one of its charges.
#pragma once

#include "game/gameElementsPhysics/MySensor.h"
#include "runtime/Clock.h"

#include <optional>

namespace tindravel {

class CatapultView;

class CatapultPoint : public MySensor {
public:
    double raggio = 20;     ///< The sensor's radius, in layout units.
    int caricaBatteria = 4; ///< Catches left; never more than it has lamps.
    int ricarica = 1;       ///< Shields given back by a catch.
    double coolDownMS = 1000;
    double zoomedDurationMS = 1000;   ///< From a catch until the player may move the camera.
    bool activeOnStart = true;        ///< False: it waits for a switch.
    bool enableGhangeGraphics = true; ///< A catch puts out the lamp of the spent charge.

    CatapultView& graphics() const { return *_graphics; }

    void update(double timeDelta) override;
    /// The hum of aiming must not go on behind the pause menu.
    void pauseTimer() override { setAimingSound(false); }
    void onContactBegin(Contact& contact) override;
    void onContactEnd(Contact& contact) override;
    /// A switch turns it on, and never off.
    void changeStateBySensor() override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void onRetire() override;

private:
    enum class Hold { Empty, Pulling, Centred };

    bool canCatch() const;
    void catchBulb();
    void pullBulb();
    void setAimingSound(bool playing);

    CatapultView* _graphics = nullptr;
    Hold _hold = Hold::Empty;
    std::optional<ClockTime> _lastCatch;
    bool _aimingSound = false;
};

} // namespace tindravel
