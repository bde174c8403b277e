/*
 * Plays sound through one mixer, from which SDL's audio thread pulls samples by way of fill().
 * load() picks a clip that streams its file or one that decodes it whole, and play() on either
 * wraps a new source in a MixedVoice, which puts it on a channel of the mixer. Without a device
 * the clips are silent ones and the game runs on. Clips and voices refer to the mixer, so they
 * have to go before the Speakers do.
 */
#include "host/Speakers.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "audio/SilentOutput.h"
#include "host/Background.h"

namespace tindravel {
namespace {

constexpr int BUFFER_FRAMES = 1024; ///< 23 ms.
/// Longer files are decoded while they play: a minute of samples takes 10 MB.
constexpr double LONGEST_DECODED_SECONDS = 20;
/// The longest that closing waits for the last sounds to fade out.
constexpr auto LONGEST_FADE_ON_CLOSING = std::chrono::milliseconds(200);

// Holds a channel for as long as it lives: making it starts the sound, and destroying it stops the
// sound. Whoever drops the pointer from play() therefore ends what is heard.
class MixedVoice : public Voice {
public:
    MixedVoice(Mixer& mixer, std::unique_ptr<SampleSource> source, double gain)
        : _mixer(mixer), _channel(mixer.add(std::move(source), gain)) {}
    MixedVoice(const MixedVoice&) = delete;
    MixedVoice& operator=(const MixedVoice&) = delete;
    ~MixedVoice() override { _mixer.stop(*_channel); }

    void setGain(double gain) override { _mixer.setGain(*_channel, gain); }
    void setPaused(bool paused) override { _mixer.setPaused(*_channel, paused); }

private:
    Mixer& _mixer;
    Mixer::ChannelPtr _channel;
};

class StreamedClip : public SoundClip {
public:
    StreamedClip(Mixer& mixer, std::string path, double seconds)
        : _mixer(mixer), _path(std::move(path)), _seconds(seconds) {}

    State state() override { return State::Ready; }
    double seconds() const override { return _seconds; }
    std::unique_ptr<Voice> play(double gain, bool looping) override {
        // Each voice opens a source of its own, so two voices of one clip keep separate places in
        // the file.
        return std::make_unique<MixedVoice>(_mixer, std::make_unique<StreamedSource>(_path, looping), gain);
    }

private:
    Mixer& _mixer;
    std::string _path;
    double _seconds;
};

// Made from samples or from a decoding still under way. Only state() moves a finished decoding
// into `_samples`, so seconds() and play() may be called only after it has returned something
// other than Loading.
class DecodedClip : public SoundClip {
public:
    DecodedClip(Mixer& mixer, std::future<Samples> decoding)
        : _mixer(mixer), _decoding(std::move(decoding)) {}
    DecodedClip(Mixer& mixer, Samples samples)
        : _mixer(mixer), _samples(std::make_shared<const Samples>(std::move(samples))) {}

    State state() override {
        if (isDone(_decoding))
            _samples = std::make_shared<const Samples>(_decoding.get());
        // The future is asked first because `_samples` is null until the decoding has been taken.
        // No samples at all means that the file could not be decoded.
        return _decoding.valid() ? State::Loading : _samples->empty() ? State::Failed : State::Ready;
    }

    double seconds() const override {
        // Counts both channels: 441000 values over 88200 a second are 5 seconds.
        return static_cast<double>(_samples->size()) / (SAMPLE_RATE * CHANNELS);
    }

    std::unique_ptr<Voice> play(double gain, bool looping) override {
        return std::make_unique<MixedVoice>(_mixer, std::make_unique<DecodedSource>(_samples, looping), gain);
    }

private:
    Mixer& _mixer;
    std::future<Samples> _decoding;
    /// Shared with the voices, so that one that fades out after its clip has gone still has them.
    std::shared_ptr<const Samples> _samples;
};

/// Runs on the sound card's thread.
void fill(void* mixer, Uint8* bytes, int length) {
    // SDL gives the length in bytes. A buffer of 1024 frames, with 2 channels of 2 bytes, is 4096
    // bytes or 2048 samples.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

} // namespace

Speakers::Speakers() {
    if (_audio) {
        const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                                   .format = AUDIO_S16SYS,
                                   .channels = CHANNELS,
                                   .samples = BUFFER_FRAMES,
                                   .callback = fill,
                                   .userdata = &_mixer};
        // The last 0 allows no change to the wanted format. SDL converts for the sound card if it
        // must, and the mixer sees one format only.
        _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (_device == 0)
        reportError(std::string("playing without sound: ") + SDL_GetError());
    else
        SDL_PauseAudioDevice(_device, 0);
}

Speakers::~Speakers() {
    if (_device == 0)
        return;
    // The order matters: the channels are told to stop, the audio thread gets time to play their
    // fades, and then the device is closed. Closing ends the calls to fill(), which uses the
    // mixer, so it has to happen before the mixer is destroyed. The time limit keeps a device that
    // has stalled from holding up the exit.
    _mixer.stopAll();
    const auto giveUp = std::chrono::steady_clock::now() + LONGEST_FADE_ON_CLOSING;
    while (!_mixer.isSilent() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SDL_CloseAudioDevice(_device);
}

std::unique_ptr<SoundClip> Speakers::load(const std::string& path) {
    if (_device == 0)
        return SilentOutput().load(path);
    // A file of exactly 20 seconds is still decoded whole, at about 3.5 MB.
    if (const double seconds = Mp3File(path).seconds(); seconds > LONGEST_DECODED_SECONDS)
        return std::make_unique<StreamedClip>(_mixer, path, seconds);
    return std::make_unique<DecodedClip>(_mixer, inBackground([path] { return decodeMp3(path); }));
}

// Null means that there is nothing to play, so the caller has to check before calling play().
std::unique_ptr<SoundClip> Speakers::clipOf(Samples samples) {
    if (_device == 0 || samples.empty())
        return nullptr;
    return std::make_unique<DecodedClip>(_mixer, std::move(samples));
}

void Speakers::setRuntimeGain(double gain) {
    _runtimeGain = gain;
    applyGains();
}

void Speakers::setVolume(double volume) {
    _systemVolume = std::clamp(volume, 0.0, 1.0);
    applyGains();
}

// The two gains are kept apart so that setting one does not lose the other: 0.5 from the runtime
// and a volume of 0.8 give 0.4.
void Speakers::applyGains() {
    _mixer.setMasterGain(_runtimeGain * _systemVolume);
}

} // namespace tindravel
