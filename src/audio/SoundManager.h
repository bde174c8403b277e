// The game's sounds by key, in the groups "BGM" (music) and "SFX" (effects). A sound is heard at its
// own volume times its group's times the runtime-wide one. An operation on a key that is not
// registered does nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "audio/Sound.h"

namespace tindravel {

struct SoundSettings {
    static constexpr int ENDLESS = 0;

    std::string sound; ///< The file, in the application folder.
    std::string group = "SFX";
    int timesToPlay = 1; ///< 1 or ENDLESS.
};

class SoundManager : public Owner {
public:
    explicit SoundManager(AudioOutput& output) : _output(output) {}

    /// The file loads in the background. A key that is still registered keeps the sound it has.
    void registerSound(std::string_view id, const SoundSettings& settings);
    /// Stops the sound and forgets it.
    void dropSound(std::string_view id);
    bool hasSound(std::string_view id) const { return _sounds.contains(id); }
    /// Null when there is none.
    Sound* soundByName(std::string_view id);
    /// "BGM" or "SFX".
    SoundGroup& soundGroup(std::string_view name);

    /// An effect may overlap itself. A looping sound never doubles: it goes on, also if it was held.
    /// A sound whose file is still loading begins when it has loaded.
    void startSound(std::string_view id);
    /// The delay also runs while the engine is stopped.
    void playSoundWithDelay(std::string_view id, double milliseconds);
    void haltSound(std::string_view id);
    void holdSound(std::string_view id);
    void continueSound(std::string_view id);
    bool isSoundPlaying(std::string_view id) const;
    /// Replaces a running fade. The sound keeps playing, also at 0.
    void fadeSoundTo(std::string_view id, double volume, double seconds);

    void holdAllSounds();
    /// Leaves alone what `holdSound` has paused.
    void continueAllSounds();

    bool muteAll() const { return _music._muted; }
    void setMuteAll(bool muted);
    /// A factor on all sound, that of videos included, which neither groups nor mute reach. At most 1.
    void setVolumeRuntimeSound(double volume);
    double volumeRuntimeSound() const { return _runtimeVolume; }

    /// Carries the key.
    EventSignal<std::string_view> soundStarted;

private:
    AudioOutput& _output;
    SoundGroup _music;
    SoundGroup _effects;
    std::map<std::string, Sound, std::less<>> _sounds;
    double _runtimeVolume = 1;
};

} // namespace tindravel
