#include "game/gravity/LinearGravityView.h"

namespace tindravel {

namespace {

constexpr double FPS = 12;
constexpr double SHAKE_PIXELS = 1.5;
constexpr double SHAKE_RATE = 0.8; // Radians a frame.

} // namespace

void LinearGravityView::initialize() {
    drawGroup = 3;
    viewAnchor = ViewAnchor::TopLeft;
    updateEnabled = true;
    _machine = &makeView<MachineView>("ventilatoreOff", "ventilatoreOn", FPS);
}

// The picture blows to the right. For the left it is mirrored, so that it does not stand on its head.
void LinearGravityView::setPositionGraphics(Vec2 direction) {
    _machine->scaleX = direction.x < 0 ? -1 : 1;
    _machine->rotation = direction.y * PI / 2;
    _shakeAxis = {std::abs(direction.y), std::abs(direction.x)};
}

void LinearGravityView::update(double) {
    _framesRunning = _machine->isRunning() ? _framesRunning + 1 : 0;
    _machine->setPosition(_shakeAxis * (SHAKE_PIXELS * std::sin(SHAKE_RATE * _framesRunning)));
}

} // namespace tindravel
