/*
 * Starting puts the fountain on the animation clock before it emits. Stopping ends the emission
 * first and then takes it off, so a stopped fountain costs no clock time.
 */
#include "game/gameElementsGraphics/MyParticle.h"

#include "display/AnimationClock.h"

namespace tindravel {

MyParticle::MyParticle(const ParticleSettings& settings, const Texture& texture)
    : _flowParticle(settings, texture) {
    touchable = false;
    addChild(_flowParticle);
}

void MyParticle::startEmitter() {
    animationClock().add(_flowParticle);
    _flowParticle.start();
}

void MyParticle::stopEmitter() {
    _flowParticle.stop();
    _flowParticle.leaveClock();
}

void MyParticle::onRetire() {
    _flowParticle.retire();
    ArtContainer::onRetire();
}

} // namespace tindravel
