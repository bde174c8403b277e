// How a fountain's particles are born, move and fade. Lengths are pixels of the fountain's own space,
// times seconds, angles radians clockwise from the right (degrees in the file).
#pragma once

#include <string>
#include <string_view>

#include "display/Color.h"
#include "runtime/Geometry.h"

namespace tindravel {

/// Each particle draws its own value, up to `variance` on either side of `value`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

struct ParticleSettings {
    /// Reads a <particleEmitterConfig> of the gravity kind. `path` names it in errors.
    static ParticleSettings parse(const std::string& path, std::string_view xml);
    /// Reads a file that is built into the program, as "assets/builtin/particles/steam.xml".
    static ParticleSettings builtIn(const std::string& path);

    /// Also sets the rate: as many are born in one life span.
    int maxParticles = 0;
    /// Of emission after a start; negative for no end.
    double duration = -1;
    Vec2 positionVariance;
    Vec2 gravity;
    Varied<double> lifeSpan;
    Varied<double> speed;
    Varied<double> angle;
    Varied<double> radialAcceleration;
    Varied<double> tangentialAcceleration;
    Varied<double> startSize;
    Varied<double> endSize;
    Varied<double> startRotation;
    Varied<double> endRotation;
    Varied<Tint> startColor;
    Varied<Tint> endColor;
    BlendMode blendMode = BlendMode::Normal;
};

} // namespace tindravel
