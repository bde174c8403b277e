/*
 * Turns the XML description of a particle emitter into a ParticleSettings value. Small lambdas
 * read single attributes and combine them into points, tints and value-variance pairs. The
 * emitter's kind, its particle count and its life span are checked before the result is put
 * together in one expression. Built-in files differ only in where their text comes from.
 */
#include "display/ParticleSettings.h"

#include "display/XmlDescription.h"
#include "runtime/Runtime.h"

namespace tindravel {

ParticleSettings ParticleSettings::parse(const std::string& path, std::string_view xml) {
    constexpr double GRAVITY_EMITTER = 0;
    constexpr double BLEND_FACTOR_ONE = 1;
    constexpr double MOST_PARTICLES = 10'000;

    const XmlDescription file(path, xml, "particleEmitterConfig");
    const auto read = [&](const char* name, const char* attribute = "value", double fallback = 0) {
        return file.number(file.root().child(name), attribute, fallback);
    };
    // The unit scales value and variance alike: with toRadians(1), an angle of 90 that varies by
    // 10 becomes about 1.571 and 0.175.
    const auto varied = [&](const char* name, const char* varianceName, double unit = 1) {
        return Varied<double>{read(name) * unit, read(varianceName) * unit};
    };
    const auto point = [&](const char* name) { return Vec2{read(name, "x"), read(name, "y")}; };
    const auto tint = [&](const char* name) {
        const auto channel = [&](const char* attribute) { return static_cast<float>(read(name, attribute)); };
        return Tint{channel("red"), channel("green"), channel("blue"), channel("alpha")};
    };

    if (read("emitterType") != GRAVITY_EMITTER)
        file.fail("only gravity emitters are supported");
    // The count is tested as a double, before the cast to int below cuts off its fraction: 0.5
    // fails here, while 1.5 passes and becomes 1.
    if (read("maxParticles") < 1 || read("maxParticles") > MOST_PARTICLES || read("particleLifeSpan") <= 0)
        file.fail("maxParticles or particleLifeSpan is missing or out of range");

    // The names must stay in the order in which the struct declares its fields, or this does not
    // compile. An absent duration falls back to -1, which means emission without end, and a blend
    // destination other than 1 gives Normal.
    return {
        .maxParticles = static_cast<int>(read("maxParticles")),
        .duration = read("duration", "value", -1),
        .positionVariance = point("sourcePositionVariance"),
        .gravity = point("gravity"),
        .lifeSpan = varied("particleLifeSpan", "particleLifespanVariance"),
        .speed = varied("speed", "speedVariance"),
        .angle = varied("angle", "angleVariance", toRadians(1)),
        .radialAcceleration = varied("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = varied("tangentialAcceleration", "tangentialAccelVariance"),
        .startSize = varied("startParticleSize", "startParticleSizeVariance"),
        .endSize = varied("finishParticleSize", "finishParticleSizeVariance"),
        .startRotation = varied("rotationStart", "rotationStartVariance", toRadians(1)),
        .endRotation = varied("rotationEnd", "rotationEndVariance", toRadians(1)),
        .startColor = {tint("startColor"), tint("startColorVariance")},
        .endColor = {tint("finishColor"), tint("finishColorVariance")},
        .blendMode = read("blendFuncDestination") == BLEND_FACTOR_ONE ? BlendMode::Add : BlendMode::Normal,
    };
}

ParticleSettings ParticleSettings::builtIn(const std::string& path) {
    return parse(path, runtime().builtInFile(path));
}

} // namespace tindravel
