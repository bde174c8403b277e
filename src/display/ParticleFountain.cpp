/*
 * Emits, moves and draws particles that carry their own randomly picked values from birth. After
 * start has set how long emission lasts, advanceTime ages the particles, drops the expired ones
 * and adds new ones. The fraction of a birth left over is carried to the next call, so the rate
 * does not depend on the frame length. Drawing changes no particle: size, rotation and colour are
 * worked out from its age.
 */
#include "display/ParticleFountain.h"

#include <algorithm>
#include <limits>

#include "display/DrawList.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

double pick(double value, double variance) {
    return value + runtime().decorRandom.between(-variance, variance);
}

double pick(const Varied<double>& range) {
    return pick(range.value, range.variance);
}

// Channels vary independently and may leave the range from 0 to 1; the draw list clamps them once
// they are multiplied.
Tint pick(const Varied<Tint>& range) {
    const auto channel = [&](float Tint::*member) {
        return static_cast<float>(pick(range.value.*member, range.variance.*member));
    };
    return {channel(&Tint::red), channel(&Tint::green), channel(&Tint::blue), channel(&Tint::alpha)};
}

Tint mix(const Tint& from, const Tint& to, float share) {
    const auto channel = [&](float Tint::*member) {
        return from.*member + (to.*member - from.*member) * share;
    };
    return {channel(&Tint::red), channel(&Tint::green), channel(&Tint::blue), channel(&Tint::alpha)};
}

} // namespace

ParticleFountain::ParticleFountain(const ParticleSettings& settings, Texture texture)
    : settings(settings), _texture(std::move(texture)) {
    blendMode = settings.blendMode;
}

void ParticleFountain::onRetire() {
    leaveClock();
    DisplayNode::onRetire();
}

void ParticleFountain::start() {
    // A negative duration means no end: infinity stays infinite however many seconds are taken
    // off.
    _emissionLeft = settings.duration < 0 ? std::numeric_limits<double>::infinity() : settings.duration;
}

void ParticleFountain::stop() {
    pause();
    _particles.clear();
    // Otherwise the next start would inherit part of a birth.
    _birthsDue = 0;
}

void ParticleFountain::advanceTime(double seconds) {
    // The old particles move before any are born, so newborns get only their own share of the
    // frame below.
    for (Particle& particle : _particles)
        move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifeSpan; });
    if (!isEmitting())
        return;

    // This rate keeps about maxParticles alive: 100 particles that live 2 seconds need 50 births a
    // second.
    const double birthsPerSecond = settings.maxParticles / settings.lifeSpan.value;
    // Only the time before emission ends counts: with 0.1 seconds left, a frame of 0.25 at 50
    // births a second adds 5, not 12.5.
    _birthsDue += std::min(seconds, _emissionLeft) * birthsPerSecond;
    _emissionLeft -= seconds;
    while (_birthsDue >= 1) {
        // What is left after the decrement gives the head start: 2.5 due at 50 a second gives 1.5
        // / 50 = 0.03 seconds, then 0.01. A birth that finds the fountain full is used up, not put
        // off.
        --_birthsDue;
        // Each is born at its own moment within the frame, or a jet would come in puffs.
        if (particleCount() < settings.maxParticles)
            move(_particles.emplace_back(makeParticle()), _birthsDue / birthsPerSecond);
    }
}

ParticleFountain::Particle ParticleFountain::makeParticle() const {
    // Keeps the life span above 0, since draw divides by it.
    constexpr double SHORTEST_LIFE = 0.01;
    const double heading = pick(settings.angle);
    return {
        .origin = emitter,
        .position = {pick(emitter.x, settings.positionVariance.x),
                     pick(emitter.y, settings.positionVariance.y)},
        .velocity = Vec2::polar(pick(settings.speed), heading),
        .radialAcceleration = pick(settings.radialAcceleration),
        .tangentialAcceleration = pick(settings.tangentialAcceleration),
        .age = 0,
        .lifeSpan = std::max(pick(settings.lifeSpan), SHORTEST_LIFE),
        .startSize = std::max(pick(settings.startSize), 0.0),
        .endSize = std::max(pick(settings.endSize), 0.0),
        .startRotation = pick(settings.startRotation),
        .endRotation = pick(settings.endRotation),
        .startColor = pick(settings.startColor),
        .endColor = pick(settings.endColor),
    };
}

void ParticleFountain::move(Particle& particle, double seconds) const {
    Vec2 acceleration = settings.gravity;
    if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
        const Vec2 outwards = (particle.position - particle.origin).normalized();
        // The second vector is outwards after a quarter turn, so (1, 0) becomes (0, 1).
        acceleration += outwards * particle.radialAcceleration +
                        Vec2{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    }
    // The position uses the new velocity: from rest, an acceleration of 10 over 0.1 seconds gives
    // a speed of 1 and a step of 0.1.
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleFountain::draw(DrawList& list, const DrawState& state) const {
    if (!_texture)
        return;
    // The middle of the untrimmed frame is put at the origin, so that a particle turns and scales
    // about its own position.
    Rect centred = _texture.drawnRect();
    centred.x -= _texture.width() / 2;
    centred.y -= _texture.height() / 2;

    DrawState own = state;
    for (const Particle& particle : _particles) {
        const double share = std::min(particle.age / particle.lifeSpan, 1.0);
        // Sizes are widths: a size of 16 with a texture 64 wide gives a scale of 0.25, used for
        // the height too.
        const double scale = std::lerp(particle.startSize, particle.endSize, share) / _texture.width();
        const double turn = std::lerp(particle.startRotation, particle.endRotation, share);
        const Vec2 axis = turn == 0 ? Vec2{scale, 0} : Vec2::polar(scale, turn);
        own.toScreen = state.toScreen *
                       Matrix{axis.x, axis.y, -axis.y, axis.x, particle.position.x, particle.position.y};
        own.tint = state.tint * mix(particle.startColor, particle.endColor, static_cast<float>(share));
        list.addTexture(own, _texture, centred);
    }
}

} // namespace tindravel
