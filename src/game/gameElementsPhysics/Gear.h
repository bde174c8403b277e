// A heavy loose disc.
#pragma once

#include "framework/PhysicsObject.h"

namespace tindravel {

class Gear : public PhysicsObject {};

} // namespace tindravel
