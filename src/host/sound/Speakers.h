// Sound through SDL2 and our own mixer. Short sounds are decoded whole before they play; longer ones,
// the music, as they play, a second ahead of the sound card. A file at another rate than ours is decoded
// whole, as SDL converts only a whole sound.
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "audio/AudioOutput.h"
#include "host/Sdl.h"
#include "host/sound/Mixer.h"
#include "runtime/Device.h"

namespace tindravel {

/// A playing whose place can be read on any thread: the sound clock of a video.
class TimedVoice : public Voice {
public:
    /// Seconds of the sound that the listener has heard by now, as near as the sound card lets us
    /// know: it reports only when it takes the next buffer. While there is no sound device it counts
    /// on as the sound would have played, and the sound goes on from there when one is back.
    virtual double secondsHeard() const = 0;
};

class Speakers : public AudioOutput, public SystemVolume {
public:
    /// Between the mixer and the ear.
    struct Delay {
        int buffersAheadOfTheEar = 4;
        int bufferFrames = 1024;
    };
    /// The device as the voices see it, on any thread; a reopened one may hold other buffers.
    struct DeviceState {
        std::atomic<bool> isOpen = false;
        /// Counts the devices opened.
        std::atomic<int> opens = 0;
        std::atomic<Delay> delay{Delay{}};
    };

    /// Without a sound device it says so and stays silent. There is one at a time, and it outlives
    /// its clips.
    Speakers();
    /// Lets what still plays fade out, and the card play that out, first.
    ~Speakers() override;

    /// A device that goes (a sound server restarted, headphones pulled) is said once and closed; what
    /// plays stands where it stood.
    void onDeviceRemoved(SDL_AudioDeviceID device);
    /// Once between frames: after a device has gone, opens the default one again as soon as there is
    /// one, and what stood goes on. The tries run on a thread of their own, less often the longer none
    /// comes back.
    void keepOpen();

    /// A device just opened, before it plays.
    struct Opened {
        SDL_AudioDeviceID device = 0;
        Delay delay;
    };

    /// Decodes the MP3 file in the background.
    std::unique_ptr<SoundClip> load(const std::string& path) override;
    /// A clip that is ready at once; null where there is nothing to play or nothing to play it on.
    std::unique_ptr<SoundClip> clipOf(Samples samples);
    /// Plays the samples once, from now; null where there is nothing to play or nothing to play it on.
    std::unique_ptr<TimedVoice> playTimed(Samples samples, double gain);
    void setRuntimeGain(double gain) override;

    double volume() const override { return _systemVolume; }
    void setVolume(double volume) override;

private:
    bool open();
    bool use(const Opened& opened);
    /// Also while a device that went is awaited.
    bool canPlay() const { return _device != 0 || _reopenAt; }
    void applyGains();

    SdlSubsystem _audio{SDL_INIT_AUDIO};
    Mixer _mixer;
    SDL_AudioDeviceID _device = 0;
    const std::shared_ptr<DeviceState> _state = std::make_shared<DeviceState>();
    /// Set while a device that had been open is gone: the next try to open one.
    std::optional<std::chrono::steady_clock::time_point> _reopenAt;
    /// A try to open one, while it runs.
    std::future<Opened> _opening;
    /// After the next try that fails.
    std::chrono::milliseconds _reopenWait{};
    double _runtimeGain = 1;
    double _systemVolume = 1;
};

} // namespace tindravel
