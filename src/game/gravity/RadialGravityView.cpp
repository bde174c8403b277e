/*
 * Builds the coil's picture from its still and running frames, at 30 frames per second.
 */
#include "game/gravity/RadialGravityView.h"

namespace tindravel {

void RadialGravityView::initialize() {
    constexpr double fps = 30;
    drawGroup = 3;
    viewAnchor = ViewAnchor::TopLeft;
    _machine = &makeView<MachineView>("bobinaStop", "bobina", fps);
}

} // namespace tindravel
