// A static box: a wall of the level or a solid piece.
#pragma once

#include "framework/PlatformObject.h"

namespace tindravel {

class MyPlatform : public PlatformObject {};

} // namespace tindravel
