#include "host/Speakers.h"

#include <algorithm>
#include <array>

#include <SDL_mixer.h>

#include "audio/SilentOutput.h"
#include "host/Background.h"

namespace tindravel {
namespace {

constexpr int BUFFER_FRAMES = 1024; ///< 23 ms.
/// Longer files are decoded while they play: a minute of samples takes 10 MB.
constexpr double LONGEST_DECODED_SECONDS = 20;

int mixerVolume(double gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// Keeps its channel even after the sound has run out, so that it never acts on another's.
class MixerVoice : public Voice {
public:
    MixerVoice(std::vector<bool>& channelsTaken, Mix_Chunk& chunk, double gain, bool looping)
        : _channelsTaken(channelsTaken),
          _channel(static_cast<int>(std::find(channelsTaken.begin(), channelsTaken.end(), false) -
                                    channelsTaken.begin())) {
        if (_channel == std::ssize(channelsTaken))
            channelsTaken.resize(Mix_AllocateChannels(2 * _channel + 16));
        channelsTaken[_channel] = true;
        Mix_Volume(_channel, mixerVolume(gain));
        Mix_PlayChannel(_channel, &chunk, looping ? -1 : 0);
    }

    ~MixerVoice() override {
        Mix_HaltChannel(_channel);
        _channelsTaken[_channel] = false;
    }

    void setGain(double gain) override { Mix_Volume(_channel, mixerVolume(gain)); }
    void setPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }

protected:
    int channel() const { return _channel; }

private:
    std::vector<bool>& _channelsTaken;
    int _channel;
};

/// The mixer streams one track only, and the game cross-fades two. So the channel loops over silence,
/// and an effect, which the mixer runs before it applies the volume, puts the music in its place.
class StreamedVoice : public MixerVoice {
public:
    StreamedVoice(std::vector<bool>& channelsTaken, const std::string& path, double gain, bool looping)
        : MixerVoice(channelsTaken, silence(), gain, true), _file(path), _looping(looping) {
        Mix_RegisterEffect(channel(), fill, nullptr, this);
    }
    ~StreamedVoice() override { Mix_UnregisterAllEffects(channel()); }

private:
    static Mix_Chunk& silence() {
        static std::array<std::int16_t, 4 * BUFFER_FRAMES * CHANNELS> zeros{};
        static Mix_Chunk chunk{0, reinterpret_cast<Uint8*>(zeros.data()), sizeof zeros, MIX_MAX_VOLUME};
        return chunk;
    }

    /// Runs on the mixer's thread.
    static void fill(int, void* bytes, int length, void* voice) {
        auto& self = *static_cast<StreamedVoice*>(voice);
        const std::span samples(static_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t));
        const std::size_t filled = self._file.read(samples);
        if (filled < samples.size() && self._looping) {
            self._file.rewind();
            self._file.read(samples.subspan(filled));
        }
    }

    Mp3File _file;
    bool _looping;
};

class StreamedClip : public SoundClip {
public:
    StreamedClip(std::vector<bool>& channelsTaken, std::string path, double seconds)
        : _channelsTaken(channelsTaken), _path(std::move(path)), _seconds(seconds) {}

    State state() override { return State::Ready; }
    double seconds() const override { return _seconds; }
    std::unique_ptr<Voice> play(double gain, bool looping) override {
        return std::make_unique<StreamedVoice>(_channelsTaken, _path, gain, looping);
    }

private:
    std::vector<bool>& _channelsTaken;
    std::string _path;
    double _seconds;
};

class MixerClip : public SoundClip {
public:
    MixerClip(std::vector<bool>& channelsTaken, std::future<Samples> decoding)
        : _channelsTaken(channelsTaken), _decoding(std::move(decoding)) {}
    MixerClip(std::vector<bool>& channelsTaken, Samples samples) : _channelsTaken(channelsTaken) {
        adopt(std::move(samples));
    }

    State state() override {
        if (isDone(_decoding))
            adopt(_decoding.get());
        return _decoding.valid() ? State::Loading : _samples.empty() ? State::Failed : State::Ready;
    }

    double seconds() const override {
        return static_cast<double>(_samples.size()) / (SAMPLE_RATE * CHANNELS);
    }

    std::unique_ptr<Voice> play(double gain, bool looping) override {
        return std::make_unique<MixerVoice>(_channelsTaken, _chunk, gain, looping);
    }

private:
    void adopt(Samples samples) {
        _samples = std::move(samples);
        _chunk = {.allocated = 0,
                  .abuf = reinterpret_cast<Uint8*>(_samples.data()),
                  .alen = static_cast<Uint32>(_samples.size() * sizeof(Samples::value_type)),
                  .volume = MIX_MAX_VOLUME};
    }

    std::vector<bool>& _channelsTaken;
    std::future<Samples> _decoding;
    Samples _samples;
    Mix_Chunk _chunk{};
};

} // namespace

Speakers::Speakers()
    : _isOpen(_audio &&
              Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0) {
    if (!_isOpen)
        reportError(std::string("playing without sound: ") + SDL_GetError());
    applyGains();
}

Speakers::~Speakers() {
    if (_isOpen)
        Mix_CloseAudio();
}

std::unique_ptr<SoundClip> Speakers::load(const std::string& path) {
    if (!_isOpen)
        return SilentOutput().load(path);
    if (const double seconds = Mp3File(path).seconds(); seconds > LONGEST_DECODED_SECONDS)
        return std::make_unique<StreamedClip>(_channelsTaken, path, seconds);
    return std::make_unique<MixerClip>(_channelsTaken, inBackground([path] { return decodeMp3(path); }));
}

std::unique_ptr<SoundClip> Speakers::clipOf(Samples samples) {
    if (!_isOpen || samples.empty())
        return nullptr;
    return std::make_unique<MixerClip>(_channelsTaken, std::move(samples));
}

void Speakers::setRuntimeGain(double gain) {
    _runtimeGain = gain;
    applyGains();
}

void Speakers::setVolume(double volume) {
    _systemVolume = std::clamp(volume, 0.0, 1.0);
    applyGains();
}

void Speakers::applyGains() const {
    Mix_MasterVolume(mixerVolume(_runtimeGain * _systemVolume));
}

} // namespace tindravel
