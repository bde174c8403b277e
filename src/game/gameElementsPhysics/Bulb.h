// The hero's body.
#pragma once

#include "framework/PhysicsObject.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class Bulb : public PhysicsObject {
public:
    double numeroRimbalzi = 6; ///< The hits that lose the level.
    Vec2 velocita;             ///< The launch velocity while the player aims, in metres per second.
    EventSignal<Contact&> onBeginContact;

    double velocitaMax() const { return 15; }
};

} // namespace tindravel
