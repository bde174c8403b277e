// Shows the path that the bulb will take.
#pragma once

#include "game/powerUp/APowerUp.h"

namespace tindravel {

class TrajectoryProjector : public APowerUp {};

} // namespace tindravel
