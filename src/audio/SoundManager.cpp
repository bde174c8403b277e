/*
 * Looks up sounds by key and passes each operation on to the one found. The sounds live inside the
 * map and refer to the two groups held here, so a change to a group reaches them through its
 * signal. The runtime-wide volume bypasses both and goes straight to the output.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Runtime.h"

namespace tindravel {

void SoundManager::registerSound(std::string_view id, const SoundSettings& settings) {
    // The arguments are evaluated even if the key is taken, so an unknown group throws in either
    // case. Any count other than ENDLESS plays once.
    _sounds.try_emplace(std::string(id), _output, runtime().applicationFile(settings.sound),
                        soundGroup(settings.group), settings.timesToPlay == SoundSettings::ENDLESS);
}

void SoundManager::dropSound(std::string_view id) {
    _sounds.erase(std::string(id));
}

Sound* SoundManager::soundByName(std::string_view id) {
    const auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : &found->second;
}

SoundGroup& SoundManager::soundGroup(std::string_view name) {
    if (name != "BGM" && name != "SFX")
        throw std::invalid_argument("there is no sound group " + std::string(name));
    return name == "BGM" ? _music : _effects;
}

void SoundManager::startSound(std::string_view id) {
    if (Sound* sound = soundByName(id)) {
        // The signal follows each start of a registered key, also when the file is still loading
        // or a loop merely goes on.
        sound->start();
        soundStarted.dispatch(id);
    }
}

void SoundManager::playSoundWithDelay(std::string_view id, double milliseconds) {
    // The key is copied because the caller's characters may be gone when the delay ends.
    if (Sound* sound = soundByName(id))
        runtime().clock.after(milliseconds, *sound, [this, key = std::string(id)] { startSound(key); });
}

void SoundManager::haltSound(std::string_view id) {
    if (Sound* sound = soundByName(id))
        sound->halt();
}

void SoundManager::holdSound(std::string_view id) {
    if (Sound* sound = soundByName(id))
        sound->setHold(Sound::Hold::ByName, true);
}

void SoundManager::continueSound(std::string_view id) {
    if (Sound* sound = soundByName(id))
        sound->setHold(Sound::Hold::ByName, false);
}

bool SoundManager::isSoundPlaying(std::string_view id) const {
    const auto found = _sounds.find(id);
    return found != _sounds.end() && found->second.isPlaying();
}

void SoundManager::fadeSoundTo(std::string_view id, double volume, double seconds) {
    if (Sound* sound = soundByName(id))
        sound->fadeTo(volume, seconds);
}

void SoundManager::holdAllSounds() {
    // Reaches the playings that exist now; one added later begins without this hold.
    for (auto& [id, sound] : _sounds)
        sound.setHold(Sound::Hold::WithAll, true);
}

void SoundManager::continueAllSounds() {
    for (auto& [id, sound] : _sounds)
        sound.setHold(Sound::Hold::WithAll, false);
}

void SoundManager::setMuteAll(bool muted) {
    // Both groups change together, which is why muteAll can read just one of them.
    _music.setMuted(muted);
    _effects.setMuted(muted);
}

void SoundManager::setVolumeRuntimeSound(double volume) {
    _runtimeVolume = std::clamp(volume, 0.0, 1.0);
    _output.setRuntimeGain(_runtimeVolume);
}

} // namespace tindravel
