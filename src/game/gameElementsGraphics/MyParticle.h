// A particle fountain as a view, which puts itself on the animation clock while it emits.
#pragma once

#include "display/ParticleFountain.h"
#include "framework/ArtContainer.h"

namespace tindravel {

class MyParticle : public ArtContainer {
public:
    /// Untouchable, and not emitting yet.
    MyParticle(const ParticleSettings& settings, const Texture& texture);

    void startEmitter();
    /// The particles in the air vanish.
    void stopEmitter();
    /// The particles in the air live out their time.
    void pauseEmitter() { _flowParticle.pause(); }
    ParticleFountain& flowParticle() { return _flowParticle; }

protected:
    void onRetire() override;

private:
    ParticleFountain _flowParticle;
};

} // namespace tindravel
