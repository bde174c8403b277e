/*
 * Puts a whole sound into an SDL stream with silence behind it, flushes it, and reads back no more
 * than the length the sound itself should have.
 */
#include "host/sound/RateConversion.h"

#include <cmath>
#include <vector>

namespace tindravel {
namespace {

/// More than SDL keeps back.
constexpr double TRAILING_SILENCE_SECONDS = 0.1;

} // namespace

Samples toOurRate(std::span<const std::byte> sound, SDL_AudioFormat format, int channels, int rate) {
    const SdlPointer<SDL_AudioStream, SDL_FreeAudioStream> converter(SDL_NewAudioStream(
        format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, static_cast<Uint8>(channels), SAMPLE_RATE));
    if (!converter)
        return {};
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8;
    // Counted in whole frames before it becomes bytes, so that the channels stay in step: 4800
    // frames at 48000 Hz.
    const std::vector<std::byte> silence(static_cast<std::size_t>(TRAILING_SILENCE_SECONDS * rate) *
                                         frameBytes);
    SDL_AudioStreamPut(converter.get(), sound.data(), static_cast<int>(sound.size()));
    SDL_AudioStreamPut(converter.get(), silence.data(), static_cast<int>(silence.size()));
    SDL_AudioStreamFlush(converter.get());

    // 48000 frames at 48000 Hz give 44100. Asking for no more leaves the converted silence in the
    // stream.
    const auto frames = static_cast<std::size_t>(
        std::lround(static_cast<double>(sound.size() / frameBytes) * SAMPLE_RATE / rate));
    Samples samples(frames * static_cast<std::size_t>(channels));
    const int bytes = SDL_AudioStreamGet(converter.get(), samples.data(),
                                         static_cast<int>(samples.size() * sizeof(Samples::value_type)));
    // SDL answers -1 on failure, which ends as an empty result.
    samples.resize(static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(Samples::value_type));
    return samples;
}

} // namespace tindravel
