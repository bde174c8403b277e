/*
 * Pulses the bar's icon while the timeline runs and plays a sound when it ends; running out and
 * killEffect() both end in useUp(), which calls disableEffect().
 */
#include "game/powerUp/APUEffect.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/levels/ALevel.h"
#include "game/screens/HudMenuScreen.h"
#include "ui/TouchButton.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr double DIMMEST_ICON = 0.5;
constexpr int HURRY_PERCENT = 75; // From here on the pulse is twice as quick.

} // namespace

void APUEffect::update(double timeDelta) {
    APowerUp::update(timeDelta);
    // Tested after the base has run, since its last frame kills the bar.
    if (active())
        handlePUIconToggling();
}

void APUEffect::killEffect() {
    if (!isUsed())
        useUp();
}

void APUEffect::disableEffect() {
    engine().soundManager().startSound("soundFinePowerup");
    APowerUp::disableEffect();
}

void APUEffect::handlePUIconToggling() {
    DisplayNode& icon = _level.hud().barPoweUpHud().curPU_Icon();
    // An alpha of 1 turns the step to -0.025 and the clamp holds it at 1; the next frame turns it
    // back and the alpha falls to 0.975.
    if (icon.alpha <= DIMMEST_ICON || icon.alpha >= 1)
        _iconAlphaStep = -_iconAlphaStep;
    const int pace = getPercTimeProgress() < HURRY_PERCENT ? 1 : 2;
    icon.alpha = std::clamp(icon.alpha - pace * _iconAlphaStep, 0.0, 1.0);
    icon.setScale(icon.scaleX - _iconAlphaStep / 2);
}

} // namespace tindravel
