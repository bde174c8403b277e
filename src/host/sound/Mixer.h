// Every sound that plays, mixed into the blocks that go to the sound card. A channel's gain and the
// master gain never jump: each glides to its new value within GLIDE_SECONDS, so a sound sets in from
// silence and a stop, a pause or a change of volume fades instead of clicking. A stopped channel keeps
// its samples until it has faded out. Any thread may call it; `mix` runs on the sound card's.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "host/sound/Samples.h"

namespace tindravel {

/// Samples for one channel, left and right in turn.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    /// Fills from the start of `samples`; returns how many it filled, fewer than all only at its end.
    virtual std::size_t read(std::span<std::int16_t> samples) = 0;
};

/// A decoded sound, shared with the clip that holds it. A mono one is heard on both sides.
class DecodedSource : public SampleSource {
public:
    DecodedSource(std::shared_ptr<const DecodedSound> sound, bool looping)
        : _sound(std::move(sound)), _looping(looping) {}
    std::size_t read(std::span<std::int16_t> samples) override;

private:
    std::shared_ptr<const DecodedSound> _sound;
    bool _looping;
    std::size_t _next = 0;
};

/// An MP3 file, decoded as it plays.
class StreamedSource : public SampleSource {
public:
    StreamedSource(const std::string& path, bool looping) : _file(path), _looping(looping) {}
    std::size_t read(std::span<std::int16_t> samples) override;

private:
    Mp3File _file;
    bool _looping;
};

class Mixer {
public:
    static constexpr double GLIDE_SECONDS = 0.005;

    struct Channel;
    using ChannelPtr = std::shared_ptr<Channel>;

    /// Begins at silence and glides up to `gain`.
    ChannelPtr add(std::unique_ptr<SampleSource> source, double gain);
    void setGain(Channel& channel, double gain);
    /// A paused channel fades out and then stands still; it resumes where it stood.
    void setPaused(Channel& channel, bool paused);
    /// Fades out, and then lets go of the source.
    void stop(Channel& channel);
    void stopAll();
    /// On the sum of all channels.
    void setMasterGain(double gain);
    /// No channel is left, and so nothing will be heard until the next one.
    bool isSilent();

    /// Fills a block, left and right in turn.
    void mix(std::span<std::int16_t> block);

private:
    struct Glide {
        double now = 0;
        double target = 0;

        double step();
        /// How many steps a fade to silence takes from here.
        std::size_t stepsToSilence() const;
    };

    std::mutex _mutex;
    std::vector<ChannelPtr> _channels;
    Glide _master{1, 1};
    Samples _read;
    std::vector<double> _sum;
};

} // namespace tindravel
