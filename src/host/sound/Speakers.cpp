#include "host/sound/Speakers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "audio/SilentOutput.h"
#include "host/pictures/Background.h"

namespace tindravel {
namespace {

using std::chrono::steady_clock;

constexpr int BUFFER_FRAMES = 1024; ///< 23 ms.
/// Longer files are decoded while they play: a minute of samples takes 10 MB.
constexpr double LONGEST_DECODED_SECONDS = 20;
/// The longest that closing waits for the last sounds to fade out and the card to play them.
constexpr auto LONGEST_FADE_ON_CLOSING = std::chrono::milliseconds(400);
/// What the card holds, and a block more.
constexpr int BLOCKS_TO_PLAY_OUT = 5;
/// A try to open a device that is not there takes a moment of the game's frame; where none comes back
/// for a while, the tries grow rarer.
constexpr auto FIRST_WAIT_TO_REOPEN = std::chrono::milliseconds(500);
constexpr auto LONGEST_WAIT_TO_REOPEN = std::chrono::milliseconds(5000);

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
        return std::make_unique<MixedVoice>(_mixer, std::make_unique<StreamedSource>(_path, looping), gain);
    }

private:
    Mixer& _mixer;
    std::string _path;
    double _seconds;
};

class DecodedClip : public SoundClip {
public:
    DecodedClip(Mixer& mixer, std::future<DecodedSound> decoding)
        : _mixer(mixer), _decoding(std::move(decoding)) {}
    DecodedClip(Mixer& mixer, DecodedSound sound)
        : _mixer(mixer), _sound(std::make_shared<const DecodedSound>(std::move(sound))) {}

    State state() override {
        if (isDone(_decoding))
            _sound = std::make_shared<const DecodedSound>(_decoding.get());
        return _decoding.valid() ? State::Loading : _sound->samples.empty() ? State::Failed : State::Ready;
    }

    double seconds() const override { return _sound->seconds(); }

    std::unique_ptr<Voice> play(double gain, bool looping) override {
        return std::make_unique<MixedVoice>(_mixer, std::make_unique<DecodedSource>(_sound, looping), gain);
    }

private:
    Mixer& _mixer;
    std::future<DecodedSound> _decoding;
    /// Shared with the voices, so that one that fades out after its clip has gone still has it.
    std::shared_ptr<const DecodedSound> _sound;
};

/// What a timed sound has handed to the sound card, and when. Shared, as the mixer may outlive the voice
/// by a fade.
class HandedOver {
public:
    struct Last {
        std::int64_t frames = 0;
        /// A pause takes only what its fade needs; the rest of that buffer is silence.
        std::int64_t framesShortOfABuffer = 0;
        steady_clock::time_point at;
    };

    Last last() const {
        const std::scoped_lock lock(_mutex);
        return _last;
    }
    void record(std::int64_t frames, std::int64_t framesShortOfABuffer) {
        const Last taken{frames, framesShortOfABuffer, steady_clock::now()};
        const std::scoped_lock lock(_mutex);
        _last = taken;
        _goOnFrom.reset();
    }

    /// Where the next buffer is to start, once, until a buffer has been recorded.
    void goOnFrom(std::int64_t frame) {
        const std::scoped_lock lock(_mutex);
        _goOnFrom = frame;
    }
    std::optional<std::int64_t> goingOnFrom() const {
        const std::scoped_lock lock(_mutex);
        return _goOnFrom;
    }

private:
    mutable std::mutex _mutex;
    Last _last;
    std::optional<std::int64_t> _goOnFrom;
};

/// Hands out samples in memory and records each time it does.
class TimedSource : public SampleSource {
public:
    TimedSource(Samples samples, std::shared_ptr<HandedOver> handedOver,
                std::shared_ptr<const Speakers::DeviceState> device)
        : _samples(std::move(samples)), _handedOver(std::move(handedOver)), _device(std::move(device)),
          _opens(_device->opens) {}

    /// Runs on the sound card's thread. Counts on past the end, as the silence after it still has to
    /// play; a pause that stands still asks for nothing, and so leaves the record as it was. On a
    /// device opened since the last buffer it is silent until it is told where to go on.
    std::size_t read(std::span<std::int16_t> samples) override {
        if (samples.empty())
            return 0;
        const std::optional<std::int64_t> frame = _handedOver->goingOnFrom();
        if (const int opens = _device->opens; opens != _opens) {
            if (!frame) {
                std::ranges::fill(samples, 0);
                return samples.size();
            }
            _opens = opens;
        }
        if (frame)
            _next = static_cast<std::size_t>(std::max<std::int64_t>(*frame, 0)) * CHANNELS;
        const std::size_t from = std::min(_next, _samples.size());
        const std::size_t count = std::min(samples.size(), _samples.size() - from);
        std::copy_n(_samples.begin() + static_cast<std::ptrdiff_t>(from), count, samples.begin());
        std::fill(samples.begin() + static_cast<std::ptrdiff_t>(count), samples.end(), 0);
        _next += samples.size();
        const auto frames = static_cast<std::int64_t>(samples.size() / CHANNELS);
        _handedOver->record(static_cast<std::int64_t>(_next / CHANNELS),
                            std::max<std::int64_t>(_device->delay.load().bufferFrames - frames, 0));
        return samples.size();
    }

private:
    Samples _samples;
    std::shared_ptr<HandedOver> _handedOver;
    std::shared_ptr<const Speakers::DeviceState> _device;
    int _opens;
    std::size_t _next = 0;
};

/// Between our mix and the ear: the buffer just mixed, and those that SDL and the card still hold. SDL2
/// tells the size of a buffer but not a card's delay, which is measured for each driver. Through the disk
/// driver into a pipe that holds one buffer, emptied a buffer at a time at the pace of a card, what has
/// been heard just after each mix lies 3.9 to 4.0 buffers behind what the mixer has taken. On a
/// PulseAudio server the picture of a video that counted 4 lagged the sound that its sink played by 35 ms
/// on average, where it led by 17 through the disk driver: the server's delay is about two buffers less.
struct DriverDelay {
    std::string_view driver;
    int buffersAheadOfTheEar;
};
constexpr std::array DRIVER_DELAYS{DriverDelay{"disk", 4}, DriverDelay{"pulseaudio", 2}};
/// As through the disk driver: a card holds about as much as SDL's own buffers.
constexpr int BUFFERS_AHEAD_ELSEWHERE = 4;

int buffersAheadOfTheEar(std::string_view driver) {
    const auto* found = std::ranges::find(DRIVER_DELAYS, driver, &DriverDelay::driver);
    return found == DRIVER_DELAYS.end() ? BUFFERS_AHEAD_ELSEWHERE : found->buffersAheadOfTheEar;
}

/// Plays samples in memory once, and knows to the sample what it has handed to the sound card, and when.
/// While the device is gone it counts on by the steady clock from where the sound stood, so that a video
/// plays on silently and ends; when a device is back, the sound goes on from where that count has got to.
class TimedMixedVoice : public TimedVoice {
public:
    TimedMixedVoice(Mixer& mixer, Samples samples, double gain,
                    std::shared_ptr<const Speakers::DeviceState> device)
        : _frames(static_cast<double>(samples.size() / CHANNELS)), _device(device), _opens(device->opens),
          _voice(mixer, std::make_unique<TimedSource>(std::move(samples), _handedOver, std::move(device)),
                 gain) {}

    void setGain(double gain) override { _voice.setGain(gain); }
    void setPaused(bool paused) override {
        {
            const steady_clock::time_point now = steady_clock::now();
            const std::scoped_lock lock(_mutex);
            if (_unheard)
                *_unheard = {countedOn(*_unheard, now), now, _unheard->hasAskedToGoOn};
            _isPaused = paused;
        }
        _voice.setPaused(paused);
    }

    double secondsHeard() const override {
        const steady_clock::time_point now = steady_clock::now();
        const std::scoped_lock lock(_mutex);
        if (!_device->isOpen || _device->opens != _opens) {
            if (!_unheard)
                _unheard = Unheard{heardOnTheCard(now), now};
            _unheard->hasAskedToGoOn = false;
            _opens = _device->opens;
            if (!_device->isOpen)
                return countedOn(*_unheard, now);
        }
        if (_unheard) {
            const double counted = countedOn(*_unheard, now);
            if (!_unheard->hasAskedToGoOn) {
                // So that, once the card holds what it takes, the ear is where the count is.
                const Speakers::Delay delay = _device->delay;
                _handedOver->goOnFrom(std::llround(counted * SAMPLE_RATE) +
                                      (delay.buffersAheadOfTheEar - 1) * delay.bufferFrames);
                _unheard->hasAskedToGoOn = true;
            }
            if (_handedOver->goingOnFrom())
                return counted;
            _unheard.reset();
        }
        return heardOnTheCard(now);
    }

private:
    /// Since the device went.
    struct Unheard {
        double seconds = 0;
        steady_clock::time_point at;
        bool hasAskedToGoOn = false;
    };

    double countedOn(const Unheard& unheard, steady_clock::time_point now) const {
        const double since = _isPaused ? 0 : std::chrono::duration<double>(now - unheard.at).count();
        return std::min(unheard.seconds + since, _frames / SAMPLE_RATE);
    }

    double heardOnTheCard(steady_clock::time_point now) const {
        const HandedOver::Last last = _handedOver->last();
        if (last.frames == 0)
            return 0;
        const double sinceHanded = std::chrono::duration<double>(now - last.at).count();
        // The card takes the next buffer about when it has played one; paused, it plays out what it has.
        // A buffer that a pause filled only in part still takes a buffer's time to reach the ear.
        const Speakers::Delay delay = _device->delay;
        const int framesAhead = delay.buffersAheadOfTheEar * delay.bufferFrames;
        const int framesStillToPlay = _isPaused ? framesAhead : delay.bufferFrames;
        const double heard =
            static_cast<double>(last.frames + last.framesShortOfABuffer - framesAhead) +
            std::clamp(sinceHanded * SAMPLE_RATE, 0.0, static_cast<double>(framesStillToPlay));
        return std::clamp(heard, 0.0, std::min(_frames, static_cast<double>(last.frames))) / SAMPLE_RATE;
    }

    const double _frames;
    const std::shared_ptr<const Speakers::DeviceState> _device;
    const std::shared_ptr<HandedOver> _handedOver = std::make_shared<HandedOver>();
    mutable std::mutex _mutex;
    mutable std::optional<Unheard> _unheard;
    /// Of the device that the sound last played on.
    mutable int _opens;
    std::atomic<bool> _isPaused = false;
    MixedVoice _voice;
};

/// Runs on the sound card's thread.
void fill(void* mixer, Uint8* bytes, int length) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

} // namespace

Speakers::Speakers() {
    if (!_audio || !open())
        reportError(std::string("playing without sound: ") + SDL_GetError());
}

namespace {

/// Opens the default device, still paused: it may take a while, and so runs on a thread of its own
/// while the game plays.
Speakers::Opened openDevice(Mixer& mixer) {
    const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = fill,
                               .userdata = &mixer};
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
        return {};
    const char* driver = SDL_GetCurrentAudioDriver();
    return {device, {buffersAheadOfTheEar(driver ? driver : ""), obtained.samples}};
}

} // namespace

bool Speakers::open() {
    return use(openDevice(_mixer));
}

bool Speakers::use(const Opened& opened) {
    if (opened.device == 0)
        return false;
    _device = opened.device;
    _state->delay = opened.delay;
    ++_state->opens;
    _state->isOpen = true;
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

Speakers::~Speakers() {
    if (_opening.valid())
        if (const SDL_AudioDeviceID opened = _opening.get().device; opened != 0)
            SDL_CloseAudioDevice(opened);
    if (!canPlay())
        return;
    _mixer.stopAll();
    const auto giveUp = steady_clock::now() + LONGEST_FADE_ON_CLOSING;
    while (_device != 0 && !_mixer.isSilent() && steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The card takes a block as it plays one: once it has taken as many as lie between the mixer and
    // the ear, it has played the fade. A server drops what it holds when the device closes.
    const std::uint64_t faded = _mixer.blocksMixed();
    while (_device != 0 && _mixer.blocksMixed() < faded + BLOCKS_TO_PLAY_OUT && steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
}

void Speakers::onDeviceRemoved(SDL_AudioDeviceID device) {
    if (device == 0 || device != _device)
        return;
    reportError("the sound device has gone: the game is silent until there is one again");
    SDL_CloseAudioDevice(_device);
    _device = 0;
    _state->isOpen = false;
    _reopenAt = steady_clock::now();
    _reopenWait = FIRST_WAIT_TO_REOPEN;
}

void Speakers::keepOpen() {
    if (isDone(_opening)) {
        const Opened opened = _opening.get();
        // One that went again before it was handed over is no use.
        if (opened.device != 0 && SDL_GetAudioDeviceStatus(opened.device) != SDL_AUDIO_STOPPED &&
            use(opened)) {
            _reopenAt.reset();
            diagnostic("the sound device is back");
            return;
        }
        if (opened.device != 0)
            SDL_CloseAudioDevice(opened.device);
        _reopenAt = steady_clock::now() + _reopenWait;
        _reopenWait = std::min(_reopenWait * 2, LONGEST_WAIT_TO_REOPEN);
        return;
    }
    if (_reopenAt && !_opening.valid() && steady_clock::now() >= *_reopenAt)
        _opening = inBackground([&mixer = _mixer] { return openDevice(mixer); });
}

std::unique_ptr<SoundClip> Speakers::load(const std::string& path) {
    if (!canPlay())
        return SilentOutput().load(path);
    // SDL converts a rate only for a sound that is whole.
    if (const Mp3File file(path); file.seconds() > LONGEST_DECODED_SECONDS && file.rate() == SAMPLE_RATE)
        return std::make_unique<StreamedClip>(_mixer, path, file.seconds());
    return std::make_unique<DecodedClip>(_mixer, inBackground([path] { return decodeMp3(path); }));
}

std::unique_ptr<SoundClip> Speakers::clipOf(Samples samples) {
    if (!canPlay() || samples.empty())
        return nullptr;
    return std::make_unique<DecodedClip>(_mixer, DecodedSound{std::move(samples), CHANNELS});
}

std::unique_ptr<TimedVoice> Speakers::playTimed(Samples samples, double gain) {
    if (!canPlay() || samples.empty())
        return nullptr;
    return std::make_unique<TimedMixedVoice>(_mixer, std::move(samples), gain, _state);
}

void Speakers::setRuntimeGain(double gain) {
    _runtimeGain = gain;
    applyGains();
}

void Speakers::setVolume(double volume) {
    _systemVolume = std::clamp(volume, 0.0, 1.0);
    applyGains();
}

void Speakers::applyGains() {
    _mixer.setMasterGain(_runtimeGain * _systemVolume);
}

} // namespace tindravel
