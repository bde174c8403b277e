/*
 * Stacks the lamps, hub, ring and housing on one centre, and blinks a single lamp when a charge
 * changes. The part pointers are null until initialize has run, so center, ring and the blinking
 * need it first. changeGraphics only picks the lamp and restarts the timer; the listeners set up
 * in initialize do the switching.
 */
#include "game/gameElementsGraphics/CatapultView.h"

#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

namespace {

constexpr double LAMP_PITCH_DEGREES = -27;
constexpr double BLINK_MS = 50;
constexpr int BLINKS = 7;

const Texture& lampTexture(bool lit) {
    return AssetsInit::animBulbTextureAtlas().texture(lit ? "catapultBulbOn" : "catapultBulbOff");
}

} // namespace

CatapultView::CatapultView(int levelCarica) : _levelCarica(levelCarica), _timerLamp(BLINK_MS, BLINKS) {}

void CatapultView::initialize() {
    drawGroup = 3;
    viewAnchor = ViewAnchor::TopLeft;
    const AtlasSheet& atlas = AssetsInit::animBulbTextureAtlas();
    DisplaySprite& layers = makeView<DisplaySprite>();
    for (int i = 0; i < LAMPS; ++i) {
        _lamps[i] = &addCentred(layers, lampTexture(i < _levelCarica));
        // All lamps share the origin, so the turn alone sets them apart: 0, -27, -54 and -81
        // degrees.
        _lamps[i]->rotation = toRadians(i * LAMP_PITCH_DEGREES);
    }
    _center = &addCentred(layers, atlas.texture("catapultCenter"));
    _ring = &addCentred(layers, atlas.texture("catapultRing"));
    addCentred(layers, atlas.texture("catapultBase"));
    addCentred(layers, atlas.texture("catapultTop"));

    _timerLamp.addEventListener(IntervalTimer::TIMER, *this, [this] {
        _blinkLit = !_blinkLit;
        lightLamp(_blinkingLamp, _blinkLit);
    });
    // Seven flips end on the opposite of where they began, so the final state is forced to dark
    // here.
    _timerLamp.addEventListener(IntervalTimer::TIMER_COMPLETE, *this,
                                [this] { lightLamp(_blinkingLamp, false); });
}

void CatapultView::changeGraphics(int livelloCarica) {
    _blinkingLamp = livelloCarica;
    _timerLamp.reset();
    _timerLamp.start();
}

void CatapultView::lightLamp(int index, bool lit) {
    if (index >= 0 && index < LAMPS)
        _lamps[index]->setTexture(lampTexture(lit));
}

} // namespace tindravel
