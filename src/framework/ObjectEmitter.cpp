/*
 * Keeps a queue of pictures that age, drift and expire together with the emitter's updates. An
 * update first moves the existing particles and drops the expired ones, then emits, so new
 * pictures are first moved in the next update.
 */
#include "framework/ObjectEmitter.h"

#include "runtime/Runtime.h"

namespace tindravel {

namespace {

Vec2 randomBetween(Vec2 one, Vec2 other) {
    return {runtime().decorRandom.between(one.x, other.x), runtime().decorRandom.between(one.y, other.y)};
}

} // namespace

ObjectEmitter::ObjectEmitter(ViewMaker makeImage) : _makeImage(std::move(makeImage)) {
    updateEnabled = true;
    viewAnchor = ViewAnchor::TopLeft;
    setView(&_images);
}

void ObjectEmitter::update(double timeDelta) {
    for (Particle& particle : _particles) {
        particle.ageMs += timeDelta * 1000;
        particle.impulse += settings.gravity * timeDelta;
        particle.image->x += particle.impulse.x / settings.damping.x * timeDelta;
        particle.image->y += particle.impulse.y / settings.damping.y * timeDelta;
    }
    // One life span holds for all and the oldest are in front, so the search can end at the first
    // particle still young enough.
    while (!_particles.empty() && _particles.front().ageMs >= settings.lifeSpanMs)
        _particles.pop_front();

    _sinceEmissionMs += timeDelta * 1000;
    if (_sinceEmissionMs >= settings.intervalMs) {
        // Subtracting instead of zeroing keeps the average rate: at 510 ms of 500, 10 ms count
        // towards the next emission. One update emits at most one batch, however long it was.
        _sinceEmissionMs -= settings.intervalMs;
        for (int i = 0; i < settings.amount; ++i)
            emit();
    }
}

void ObjectEmitter::emit() {
    Owned<DisplayNode> image = _makeImage();
    image->setPosition(randomBetween(-settings.area / 2, settings.area / 2));
    _images.addChild(*image);
    _particles.push_back({std::move(image), randomBetween(settings.minImpulse, settings.maxImpulse), 0});
}

} // namespace tindravel
