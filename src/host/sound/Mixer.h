// Every sound that plays, mixed into the blocks that go to the sound card. A channel's gain and the
// master gain never jump: each glides to its new value within GLIDE_SECONDS, so a stop, a pause or a
// change of volume fades instead of clicking, and so does a start, unless the sound itself begins at
// silence. A stopped channel keeps its samples until it has faded out. The sum is limited below full
// scale rather than clipped.
//
// Any thread may call it; `mix` runs on the sound card's, where nothing reads a file, allocates or
// frees, and the lock is held only as long as the mixing itself. A thread of the mixer's own reads the
// streamed sounds ahead and lets go of the channels that have ended.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "host/sound/Sources.h"

namespace tindravel {

class Mixer {
public:
    static constexpr double GLIDE_SECONDS = 0.005;
    /// The most that the sum reaches.
    static constexpr int LOUDEST = 32000;

    struct Channel;
    using ChannelPtr = std::shared_ptr<Channel>;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Begins at `gain` if its first samples are near silence, and else glides up to it.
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
    /// How many blocks `mix` has filled so far.
    std::uint64_t blocksMixed() const { return _blocksMixed.load(); }

    /// Fills a block, left and right in turn.
    void mix(std::span<std::int16_t> block);

private:
    /// The most that one pass mixes; a longer block takes several.
    static constexpr std::size_t PASS_FRAMES = 4096;

    struct Glide {
        double now = 0;
        double target = 0;

        double step();
        /// How many steps a fade to silence takes from here.
        std::size_t stepsToSilence() const;
    };

    void mixPass(std::span<std::int16_t> block);
    /// Turns the sum into samples, with a gain that comes down ahead of a peak within the pass and
    /// recovers slowly.
    void limit(std::span<std::int16_t> block);
    void prepareAhead(const std::stop_token& stop);

    std::mutex _mutex;
    std::vector<ChannelPtr> _channels;
    Glide _master{1, 1};
    double _limit = 1;
    Samples _read = Samples(PASS_FRAMES * CHANNELS);
    std::vector<double> _sum = std::vector<double>(PASS_FRAMES * CHANNELS);
    std::vector<double> _limits = std::vector<double>(PASS_FRAMES);
    std::atomic<std::uint64_t> _blocksMixed = 0;
    std::condition_variable_any _wake;
    /// Last, so that it stops before anything that it uses goes.
    std::jthread _preparing;
};

} // namespace tindravel
