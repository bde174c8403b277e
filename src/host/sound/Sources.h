// What the mixer plays: samples in memory, and MP3 files decoded ahead of the sound card. `read` runs on
// the sound card's thread, and so reads no file and allocates and frees nothing; `prepare` runs on the
// mixer's own thread, and does there what `read` must not.
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "host/sound/Samples.h"

namespace tindravel {

/// Samples for one channel, left and right in turn.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    /// Fills from the start of `samples`; returns how many it filled, fewer than all only at its end.
    virtual std::size_t read(std::span<std::int16_t> samples) = 0;
    /// Gets ready what the next reads will take.
    virtual void prepare() {}
};

/// A decoded sound, shared with the clip that holds it. A mono one is heard on both sides. One that does
/// not loop fades out over its last 5 ms, as a file need not end at silence.
class DecodedSource : public SampleSource {
public:
    static constexpr std::size_t FADE_OUT_FRAMES = SAMPLE_RATE / 200;

    DecodedSource(std::shared_ptr<const DecodedSound> sound, bool looping)
        : _sound(std::move(sound)), _looping(looping) {}
    std::size_t read(std::span<std::int16_t> samples) override;

private:
    void fadeOutTowardsTheEnd(std::span<std::int16_t> samples, std::size_t firstFrame) const;

    std::shared_ptr<const DecodedSound> _sound;
    bool _looping;
    std::size_t _next = 0;
};

/// An MP3 file, decoded by `prepare` up to a second ahead of where the sound card has read. Should the
/// decoder fall behind, the card hears silence rather than waits.
class StreamedSource : public SampleSource {
public:
    /// Decodes its first part at once, so that it can begin at the next read.
    StreamedSource(const std::string& path, bool looping);
    std::size_t read(std::span<std::int16_t> samples) override;
    void prepare() override;

private:
    static constexpr std::size_t AHEAD_SAMPLES = SAMPLE_RATE * CHANNELS;

    Mp3File _file;
    bool _looping;
    Samples _ahead = Samples(AHEAD_SAMPLES);
    /// Counted from the start of play; the difference is what lies ready.
    std::atomic<std::size_t> _decoded = 0;
    std::atomic<std::size_t> _taken = 0;
    /// Set once all of a file that does not loop has been decoded.
    std::atomic<bool> _isAtEnd = false;
};

} // namespace tindravel
