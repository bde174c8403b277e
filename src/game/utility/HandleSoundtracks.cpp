/*
 * Switches the looping music between chapters, with the static index as the only record of the
 * current track.
 */
#include "game/utility/HandleSoundtracks.h"

#include <array>

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"

namespace tindravel {
namespace {

constexpr std::array<int, Constants::NUM_TOT_CHAP> TRACK_OF_CHAPTER{1, 1, 2, 3, 4, 5, 5};

} // namespace

void HandleSoundtracks::addSoundtrack(int chapt) {
    SoundManager& sound = engine().soundManager();
    // Must be read before the index changes, because currentKey is built from it and would then
    // name the new track.
    const std::string previousKey = currentKey();
    // Chapters run from 1 to 7; at() throws std::out_of_range for others.
    _index = TRACK_OF_CHAPTER.at(chapt - 1);
    // Chapters 1 and 2 share track 1, so going from one to the other resumes it; from 2 to 3
    // "soundtrack1" is dropped and "soundtrack2" started.
    if (sound.hasSound(currentKey())) {
        sound.continueSound(currentKey());
        return;
    }
    sound.dropSound(previousKey);
    const std::string file = Constants::ROOT_SOUND_SOUNDTRACK + "track" + std::to_string(_index) + ".mp3";
    sound.registerSound(currentKey(), {file, "BGM", SoundSettings::ENDLESS});
    sound.startSound(currentKey());
}

void HandleSoundtracks::tweenSoundTrack(bool fadeOut, double volumeFinFadeOut, double tweenDuration) {
    SoundManager& sound = engine().soundManager();
    if (!fadeOut)
        sound.continueSound(currentKey());
    sound.fadeSoundTo(currentKey(), fadeOut ? volumeFinFadeOut : 1, tweenDuration);
}

void HandleSoundtracks::playSoundtrack() {
    engine().soundManager().startSound(currentKey());
}

} // namespace tindravel
