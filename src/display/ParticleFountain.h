// A stream of small pictures from a movable point. Particles live in the fountain's own space, so
// moving `emitter` leaves a trail. It moves only while it is on the animation clock, has no bounds,
// and draws on the decoration's random numbers.
#pragma once

#include <vector>

#include "display/Animatable.h"
#include "display/DisplayNode.h"
#include "display/ParticleSettings.h"
#include "display/Texture.h"

namespace tindravel {

class ParticleFountain : public DisplayNode, public Animatable {
public:
    /// Not emitting yet.
    ParticleFountain(const ParticleSettings& settings, Texture texture);

    void start();
    /// Stops emitting; the particles in the air live out their time.
    void pause() { _emissionLeft = 0; }
    /// Stops emitting and removes the particles, which would hang in the air once off the clock.
    void stop();

    bool isEmitting() const { return _emissionLeft > 0; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void advanceTime(double seconds) override;
    std::optional<Rect> extent(const Matrix&) const override { return std::nullopt; }

    Vec2 emitter;
    /// The fountain's own copy; changes apply to the particles born afterwards.
    ParticleSettings settings;

protected:
    void onRetire() override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Particle {
        Vec2 origin, position, velocity;
        double radialAcceleration, tangentialAcceleration;
        double age, lifeSpan;
        double startSize, endSize, startRotation, endRotation;
        Tint startColor, endColor;
    };

    Particle makeParticle() const;
    void move(Particle& particle, double seconds) const;

    Texture _texture;
    std::vector<Particle> _particles;
    double _emissionLeft = 0; ///< Seconds.
    double _birthsDue = 0;
};

} // namespace tindravel
