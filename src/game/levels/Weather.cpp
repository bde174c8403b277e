/*
 * Builds the particle emitters for rain, drips, leaves and bubbles. `makeEmitter` gives the
 * settings they share, and each public function then overrides what differs, such as place,
 * gravity and impulse. Lengths and speeds in layout units are scaled once, when the emitter is
 * made.
 */
#include "game/levels/Weather.h"

#include "display/DisplayImage.h"
#include "game/utility/HandleScale.h"
#include "runtime/Runtime.h"

namespace tindravel {

namespace {

/// A kind of particle: one of its pictures, at a scale between the two.
struct Look {
    std::vector<const char*> pictures;
    double smallest;
    double largest;
};

// The emitters keep references to these looks, so they have to outlive every emitter.
const Look Goccia{{"goccia"}, 0.5, 0.8};
const Look Bolle{{"bollaEmitter"}, 0.5, 1.5};
const Look Foglie{{"foglia", "gialloFoglia", "marronFoglia"}, 0.7, 1.2};

double scaled(double layoutUnits) {
    return layoutUnits * HandleScale::SCALE_FACTOR;
}

/// One particle at a time, along the whole width of the bounds.
Owned<ObjectEmitter> makeEmitter(const Look& look, const Rect& bounds, const AtlasSheet& atlas) {
    // The textures are looked up once and copied into the factory below, which then needs no
    // atlas. `look` is captured by reference, so a temporary must not be passed in.
    std::vector<Texture> textures;
    for (const char* picture : look.pictures)
        textures.push_back(atlas.texture(picture));
    auto emitter = make<ObjectEmitter>("emitter", {}, [textures, &look]() -> Owned<DisplayNode> {
        Random& random = runtime().decorRandom;
        auto image = makeOwned<DisplayImage>(textures[random.below(static_cast<int>(textures.size()))]);
        image->alignPivot();
        image->setScale(random.between(look.smallest, look.largest));
        return image;
    });
    EmitterSettings& settings = emitter->settings;
    settings.amount = 1;
    // Taller screens take longer to cross: 35 seconds at a height of 600 pixels, 70 at 1200.
    settings.lifeSpanMs = 35000.0 * HandleScale::SCREEN_HEIGHT / 600;
    settings.area = {bounds.width + scaled(100), 20};
    settings.damping.x = 0.9;
    return emitter;
}

} // namespace

Owned<ObjectEmitter> createEmitterPioggia(const Rect& bounds, const AtlasSheet& atlas) {
    auto emitter = makeEmitter(Goccia, bounds, atlas);
    emitter->setPosition({bounds.width / 2, scaled(-100)});
    EmitterSettings& settings = emitter->settings;
    // A wider screen shape gets sparser rain: a ratio of 1.5 gives 844.5 ms between drops.
    settings.intervalMs = 563 * HandleScale::ASPECT_RATIO;
    settings.gravity = {0, scaled(100)};
    settings.minImpulse = {0, scaled(250)};
    settings.maxImpulse = {0, scaled(350)};
    settings.damping.y = 1.3;
    return emitter;
}

// Rain with other timing: at a ratio of 1.5, two drops every 2250 ms.
Owned<ObjectEmitter> createEmitterGocce(const Rect& bounds, const AtlasSheet& atlas) {
    auto emitter = createEmitterPioggia(bounds, atlas);
    emitter->settings.intervalMs = 1500 * HandleScale::ASPECT_RATIO;
    emitter->settings.amount = 2;
    return emitter;
}

Owned<ObjectEmitter> createEmitterLeaves(const Rect& bounds, const AtlasSheet& atlas) {
    auto emitter = makeEmitter(Foglie, bounds, atlas);
    emitter->setPosition({bounds.width - scaled(70), scaled(80)});
    EmitterSettings& settings = emitter->settings;
    settings.intervalMs = 564 * HandleScale::ASPECT_RATIO;
    // The area is turned upright, a narrow strip along the right side, in place of the wide one
    // from `makeEmitter`. The negative horizontal impulses then carry the leaves left.
    settings.area = {20, bounds.height + scaled(50)};
    settings.gravity = {0, scaled(7)};
    settings.minImpulse = {scaled(-100), scaled(180)};
    settings.maxImpulse = {scaled(-140), scaled(260)};
    settings.damping.x = 1.1;
    return emitter;
}

// Gravity and impulse both point up from the bottom of the field. The interval and the vertical
// damping keep the emitter's defaults.
Owned<ObjectEmitter> createEmitterWater(const Rect& bounds, const AtlasSheet& atlas) {
    auto emitter = makeEmitter(Bolle, bounds, atlas);
    emitter->setPosition({bounds.width / 2, bounds.height});
    EmitterSettings& settings = emitter->settings;
    settings.gravity = {0, scaled(-100)};
    settings.minImpulse = {0, scaled(-50)};
    settings.maxImpulse = {0, scaled(-100)};
    return emitter;
}

} // namespace tindravel
