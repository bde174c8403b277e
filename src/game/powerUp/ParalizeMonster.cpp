/*
 * Puts the level's monsters into the paralysed state when the effect begins and into idle when it
 * ends, halting the sound that it started.
 */
#include "game/powerUp/ParalizeMonster.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "game/levels/ALevel.h"

namespace tindravel {

namespace {

constexpr const char* SOUND = "soundParalize";

// Entries of the array can be null, so each is tested.
void putMonstersIn(ALevel& level, StatoMonster state) {
    for (AMonster* monster : level.arrayMonster())
        if (monster)
            monster->setStatoMonster(state);
}

} // namespace

void ParalizeMonster::enableEffect() {
    engine().soundManager().startSound(SOUND);
    putMonstersIn(_level, StatoMonster::STATO_PARALIZE);
}

void ParalizeMonster::disableEffect() {
    stopSoundsPowerUp();
    APUEffect::disableEffect();
    // They all go to idle, whatever state they were in before the effect.
    putMonstersIn(_level, StatoMonster::STATO_IDLE);
}

void ParalizeMonster::stopSoundsPowerUp() {
    engine().soundManager().haltSound(SOUND);
}

} // namespace tindravel
