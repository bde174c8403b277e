/*
 * Supplies samples from memory or from a ring that is filled from an MP3 file. Two threads share
 * the ring without a lock: one decodes into it and advances `_decoded`, the other copies out and
 * advances `_taken`. Both counts run on past the ring's size, and the remainder gives the place in
 * it. A `read` that comes back short tells the caller that the sound has ended.
 */
#include "host/sound/Sources.h"

#include <algorithm>

namespace tindravel {

std::size_t DecodedSource::read(std::span<std::int16_t> samples) {
    const Samples& source = _sound->samples;
    const bool isMono = _sound->channels == 1;
    const std::size_t firstFrame = _next / static_cast<std::size_t>(_sound->channels);
    std::size_t filled = 0;
    while (filled < samples.size() && !source.empty()) {
        if (_next == source.size()) {
            if (!_looping)
                break;
            _next = 0;
        }
        const auto from = source.begin() + static_cast<std::ptrdiff_t>(_next);
        const auto to = samples.begin() + static_cast<std::ptrdiff_t>(filled);
        if (isMono) {
            // `_next` counts stored samples, so a mono frame moves it by one but fills two places.
            // A single place left over gives a count of 0 and must end the loop, which would
            // otherwise never finish.
            const std::size_t count = std::min((samples.size() - filled) / CHANNELS, source.size() - _next);
            if (count == 0)
                break;
            for (std::size_t frame = 0; frame < count; ++frame)
                std::fill_n(to + static_cast<std::ptrdiff_t>(frame * CHANNELS), CHANNELS,
                            from[static_cast<std::ptrdiff_t>(frame)]);
            filled += count * CHANNELS;
            _next += count;
        } else {
            const std::size_t count = std::min(samples.size() - filled, source.size() - _next);
            std::copy_n(from, count, to);
            filled += count;
            _next += count;
        }
    }
    if (!_looping)
        fadeOutTowardsTheEnd(samples.first(filled), firstFrame);
    return filled;
}

// The gain follows from the frame's place in the whole sound, so the fade runs on evenly across
// reads. Of 1000 frames the last 220 fade: frame 780 has gain 220/220, frame 999 has 1/220. A
// sound shorter than the fade starts below full gain.
void DecodedSource::fadeOutTowardsTheEnd(std::span<std::int16_t> samples, std::size_t firstFrame) const {
    const std::size_t frames = _sound->samples.size() / static_cast<std::size_t>(_sound->channels);
    const std::size_t fadeFrom = frames - std::min(frames, FADE_OUT_FRAMES);
    for (std::size_t frame = std::max(firstFrame, fadeFrom); frame < firstFrame + samples.size() / CHANNELS;
         ++frame) {
        const double gain = static_cast<double>(frames - frame) / FADE_OUT_FRAMES;
        for (std::size_t side = 0; side < CHANNELS; ++side) {
            std::int16_t& sample = samples[(frame - firstFrame) * CHANNELS + side];
            sample = static_cast<std::int16_t>(sample * gain);
        }
    }
}

StreamedSource::StreamedSource(const std::string& path, bool looping) : _file(path), _looping(looping) {
    prepare();
}

std::size_t StreamedSource::read(std::span<std::int16_t> samples) {
    // Loaded before `_decoded`: once the end is seen, the count that follows is the final one. The
    // other way round, samples decoded between the two loads could be taken for missing and cut
    // off.
    const bool isAtEnd = _isAtEnd.load(std::memory_order_acquire);
    const std::size_t taken = _taken.load(std::memory_order_relaxed);
    const std::size_t ready = _decoded.load(std::memory_order_acquire) - taken;
    const std::size_t count = std::min(ready, samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = _ahead[(taken + i) % AHEAD_SAMPLES];
    // Released after the copying, so that `prepare` overwrites these places only once they have
    // been read.
    _taken.store(taken + count, std::memory_order_release);
    if (count == samples.size() || (isAtEnd && count == ready))
        return count;
    // The decoder is behind: silence fills the rest, and as `_taken` does not count it, no sample
    // is skipped.
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(count), samples.end(), 0);
    return samples.size();
}

void StreamedSource::prepare() {
    if (_isAtEnd.load(std::memory_order_relaxed))
        return;
    std::size_t decoded = _decoded.load(std::memory_order_relaxed);
    bool hasJustRewound = false;
    for (;;) {
        const std::size_t room = AHEAD_SAMPLES - (decoded - _taken.load(std::memory_order_acquire));
        const std::size_t at = decoded % AHEAD_SAMPLES;
        // One unbroken stretch of the ring. With 80000 decoded and 10000 taken, 18200 places are
        // free: 8200 up to the ring's end now, and 10000 from its start on the next pass.
        const std::span<std::int16_t> into =
            std::span(_ahead).subspan(at, std::min(room, AHEAD_SAMPLES - at));
        if (into.empty())
            return;
        const std::size_t filled = _file.read(into);
        decoded += filled;
        _decoded.store(decoded, std::memory_order_release);
        if (filled == into.size()) {
            hasJustRewound = false;
            continue;
        }
        // A file that holds nothing would be rewound for ever.
        if (!_looping || (hasJustRewound && filled == 0)) {
            _isAtEnd.store(true, std::memory_order_release);
            return;
        }
        _file.rewind();
        // Reading nothing may just mean that the file ended exactly where the last stretch did, so
        // a looping file is given up only when the read after the rewind is empty too.
        hasJustRewound = filled == 0;
    }
}

} // namespace tindravel
