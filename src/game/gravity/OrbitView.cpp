/*
 * Draws a coil's orbit as a ring fitted to the radius and a shrinking disc, both of which move on
 * only when `pulse` is called.
 */
#include "game/gravity/OrbitView.h"

#include "display/DisplayShapes.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/HandleLayoutObjects.h"

namespace tindravel {

namespace {

constexpr Color DISC_COLOR = 0x0000FF;
constexpr double DISC_ALPHA = 0.5;
constexpr double RING_ALPHA = 0.75;
constexpr double RING_PULSE_ALPHA = 0.5;

// One contraction of the disc; the steps are per frame.
constexpr double FIRST_SCALE = 0.9;
// From 0.9 in steps of 0.0083 the disc gets here in 79 frames, with the fade still at about 0.26.
constexpr double LAST_SCALE = 0.25;
constexpr double SCALE_STEP = 0.0083;
constexpr double FIRST_FADE = 0.75;
constexpr double FADE_STEP = 0.0062;

} // namespace

OrbitView::OrbitView(double radius)
    : _disc(addCentred<DisplayDisc>(*this, radius, DISC_COLOR)),
      _ring(addCentred(*this, HandleLayoutObjects::textureAtlasLevel.texture("cerchio"))), _fade(FIRST_FADE) {
    _disc.alpha = DISC_ALPHA;
    _ring.alpha = RING_ALPHA;
    // A radius of 300 and a texture 200 wide give scale 3.
    _ring.setScale(2 * radius / _ring.width());
}

void OrbitView::pulse() {
    // The ring flips every second frame and the disc every frame. After its first flip the ring
    // comes back at 0.5, not at 0.75.
    if (_frame++ % 2 == 0)
        _ring.alpha = _ring.alpha == 0 ? RING_PULSE_ALPHA : 0;
    _disc.alpha = _disc.alpha == 0 ? DISC_ALPHA * _fade : 0;
    _fade -= FADE_STEP;
    _disc.setScale(_disc.scaleX - SCALE_STEP);
    if (_disc.scaleX <= LAST_SCALE) {
        _disc.setScale(FIRST_SCALE);
        _fade = FIRST_FADE;
    }
}

} // namespace tindravel
