// Sound through SDL2_mixer. Every sound, music too, is decoded whole and played on a channel of its
// own, because the mixer can stream only one track and the game cross-fades two.
#pragma once

#include <vector>

#include "audio/AudioOutput.h"
#include "host/Samples.h"
#include "host/Sdl.h"
#include "runtime/Device.h"

namespace tindravel {

class Speakers : public AudioOutput, public SystemVolume {
public:
    /// Without a sound device it says so and stays silent. There is one at a time, and it outlives
    /// its clips.
    Speakers();
    ~Speakers() override;

    /// Decodes the MP3 file in the background.
    std::unique_ptr<SoundClip> load(const std::string& path) override;
    /// A clip that is ready at once; null where there is nothing to play or nothing to play it on.
    std::unique_ptr<SoundClip> clipOf(Samples samples);
    void setRuntimeGain(double gain) override;

    double volume() const override { return _systemVolume; }
    void setVolume(double volume) override;

private:
    void applyGains() const;

    SdlSubsystem _audio{SDL_INIT_AUDIO};
    bool _isOpen;
    std::vector<bool> _channelsTaken;
    double _runtimeGain = 1;
    double _systemVolume = 1;
};

} // namespace tindravel
