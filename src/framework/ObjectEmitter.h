// Weather: at every interval a few pictures appear around the emitter, drift and vanish. It is decoration,
// moved by the state's updates. Lengths are play-field pixels, speeds are per second.
#pragma once

#include "framework/SceneObject.h"

#include <deque>

namespace tindravel {

struct EmitterSettings {
    double intervalMs = 500;
    int amount = 10; ///< Particles per emission.
    double lifeSpanMs = 3000;
    Vec2 area{100, 100}; ///< Centred on the emitter.
    Vec2 minImpulse{-5, -5};
    Vec2 maxImpulse{5, 5};
    Vec2 gravity{0, -5};
    Vec2 damping{4, 4}; ///< A particle moves at its impulse, as gravity changes it, divided by this.
};

class ObjectEmitter : public SceneObject {
public:
    /// `makeImage` is called for every particle.
    explicit ObjectEmitter(ViewMaker makeImage);

    EmitterSettings settings;

    void update(double timeDelta) override;
    std::size_t particleCount() const { return _particles.size(); }

private:
    struct Particle {
        Owned<DisplayNode> image;
        Vec2 impulse;
        double ageMs;
    };

    void emit();

    ViewMaker _makeImage;
    DisplaySprite _images;
    std::deque<Particle> _particles; ///< Oldest first.
    double _sinceEmissionMs = 0;
};

} // namespace tindravel
