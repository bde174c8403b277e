/*
 * Runs the timeline that the power-ups share. Once setActive() starts it, update() counts out the
 * delay, calls enableEffect() on the effect's first frame and useUp() on its last. useUp() goes
 * through the virtual disableEffect(), where derived classes add their own ending.
 */
#include "game/powerUp/APowerUp.h"

#include "game/SavedGame.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"
#include "game/screens/HudMenuScreen.h"

namespace tindravel {

APowerUp::APowerUp(const SavedPowerUp& saved)
    : charges(saved.charges), _level(runningLevel()), _framesDelay(framesOf(saved.delay)),
      _totalFrames(framesOf(saved.duration)), _delayPhase(saved.delay > 0) {}

void APowerUp::update(double) {
    if (!_active)
        return;
    if (_delayPhase) {
        // A delay of 2 frames ends on the third update, and the effect begins on the fourth.
        if (++_curFrame > _framesDelay) {
            _delayPhase = false;
            _curFrame = 0;
        }
        return;
    }
    if (_curFrame == 0)
        enableEffect();
    _active = _curFrame != _totalFrames;
    if (++_curFrame == _totalFrames)
        useUp();
}

void APowerUp::useUp() {
    // Marked first, so that setActive() cannot revive it while disableEffect() runs.
    _isUsed = true;
    _level.getHeroGraphic().puUsed = true;
    disableEffect();
}

void APowerUp::disableEffect() {
    _active = false;
    disableViewGraphics();
    _level.getHeroGraphic().showFulminiPU(false);
    _level.hud().killBarPowerUp();
}

int APowerUp::getPercTimeProgress() const {
    return _totalFrames > 0 ? static_cast<int>(std::lround(100 * _curFrame / _totalFrames)) : 0;
}

} // namespace tindravel
