// The four kinds of weather. Each is an emitter named "emitter", placed and sized by the level's bounds,
// with pictures from the level's atlas.
#pragma once

#include "display/AtlasSheet.h"
#include "framework/ObjectEmitter.h"

namespace tindravel {

/// Drops from a leaky roof.
Owned<ObjectEmitter> createEmitterGocce(const Rect& bounds, const AtlasSheet& atlas);
/// Rain.
Owned<ObjectEmitter> createEmitterPioggia(const Rect& bounds, const AtlasSheet& atlas);
/// Leaves blown in from the right.
Owned<ObjectEmitter> createEmitterLeaves(const Rect& bounds, const AtlasSheet& atlas);
/// Rising bubbles.
Owned<ObjectEmitter> createEmitterWater(const Rect& bounds, const AtlasSheet& atlas);

} // namespace tindravel
