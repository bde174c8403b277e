#include "host/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tindravel {
namespace {

using namespace std::chrono_literals;

/// How far a gain moves in one frame: from 0 to 1, or back, within GLIDE_SECONDS.
constexpr double GLIDE_STEP = 1 / (Mixer::GLIDE_SECONDS * SAMPLE_RATE);
constexpr double FULL_SCALE = std::numeric_limits<std::int16_t>::max();
/// A first sample within this of silence is no jump: a glide moves as far in one step.
constexpr double LEAST_JUMP = FULL_SCALE * GLIDE_STEP;
/// The limiter's gain comes down ahead of a peak within a millisecond, and recovers within 100.
constexpr double LIMIT_FALL_STEP = 1 / (0.001 * SAMPLE_RATE);
constexpr double LIMIT_RISE_STEP = 1 / (0.1 * SAMPLE_RATE);
/// Streamed sounds hold a second ready; this is well within it.
constexpr auto PREPARE_EVERY = 20ms;

} // namespace

struct Mixer::Channel {
    std::unique_ptr<SampleSource> source;
    Glide gain;
    double set = 0; ///< The gain that it glides to while it plays.
    bool paused = false;
    bool stopped = false;
    bool isNew = true;
    /// Ended, or faded out after a stop: it is no longer mixed, and waits to be let go.
    bool isOver = false;
};

double Mixer::Glide::step() {
    now = now < target ? std::min(now + GLIDE_STEP, target) : std::max(now - GLIDE_STEP, target);
    return now;
}

std::size_t Mixer::Glide::stepsToSilence() const {
    return static_cast<std::size_t>(std::ceil(now / GLIDE_STEP));
}

Mixer::Mixer() : _preparing([this](const std::stop_token& stop) { prepareAhead(stop); }) {}

Mixer::~Mixer() = default;

Mixer::ChannelPtr Mixer::add(std::unique_ptr<SampleSource> source, double gain) {
    auto channel = std::make_shared<Channel>(Channel{.source = std::move(source), .set = gain});
    const std::scoped_lock lock(_mutex);
    _channels.push_back(channel);
    return channel;
}

void Mixer::setGain(Channel& channel, double gain) {
    const std::scoped_lock lock(_mutex);
    channel.set = gain;
}

void Mixer::setPaused(Channel& channel, bool paused) {
    const std::scoped_lock lock(_mutex);
    channel.paused = paused;
}

void Mixer::stop(Channel& channel) {
    const std::scoped_lock lock(_mutex);
    channel.stopped = true;
}

void Mixer::stopAll() {
    const std::scoped_lock lock(_mutex);
    for (const ChannelPtr& channel : _channels)
        channel->stopped = true;
}

void Mixer::setMasterGain(double gain) {
    const std::scoped_lock lock(_mutex);
    _master.target = gain;
}

bool Mixer::isSilent() {
    const std::scoped_lock lock(_mutex);
    return std::ranges::all_of(_channels, &Channel::isOver);
}

void Mixer::mix(std::span<std::int16_t> block) {
    const std::scoped_lock lock(_mutex);
    for (std::size_t from = 0; from < block.size(); from += PASS_FRAMES * CHANNELS)
        mixPass(block.subspan(from, std::min(PASS_FRAMES * CHANNELS, block.size() - from)));
    _blocksMixed.fetch_add(1);
}

void Mixer::mixPass(std::span<std::int16_t> block) {
    const std::size_t frames = block.size() / CHANNELS;
    std::fill_n(_sum.begin(), block.size(), 0);
    for (const ChannelPtr& channel : _channels) {
        if (channel->isOver)
            continue;
        const bool isLeaving = channel->paused || channel->stopped;
        channel->gain.target = isLeaving ? 0 : channel->set;
        // A pause reads only as far as it is heard, so that the channel resumes there. A channel at
        // gain 0 plays on.
        const std::size_t wanted = isLeaving ? std::min(frames, channel->gain.stepsToSilence()) : frames;
        const std::size_t filled =
            channel->source->read(std::span(_read).first(wanted * CHANNELS)) / CHANNELS;
        if (std::exchange(channel->isNew, false) && filled > 0 &&
            std::max(std::abs(_read[0]), std::abs(_read[1])) * channel->gain.target <= LEAST_JUMP)
            channel->gain.now = channel->gain.target;
        for (std::size_t frame = 0; frame < filled; ++frame) {
            const double gain = channel->gain.step();
            for (std::size_t side = frame * CHANNELS; side < (frame + 1) * CHANNELS; ++side)
                _sum[side] += _read[side] * gain;
        }
        channel->isOver = filled < wanted || (channel->stopped && channel->gain.now == 0);
    }
    limit(block);
}

void Mixer::limit(std::span<std::int16_t> block) {
    const std::size_t frames = block.size() / CHANNELS;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double master = _master.step();
        double peak = 0;
        for (std::size_t side = frame * CHANNELS; side < (frame + 1) * CHANNELS; ++side) {
            _sum[side] *= master;
            peak = std::max(peak, std::abs(_sum[side]));
        }
        _limits[frame] = peak > LOUDEST ? LOUDEST / peak : 1;
    }
    for (std::size_t frame = frames - 1; frame-- > 0;)
        _limits[frame] = std::min(_limits[frame], _limits[frame + 1] + LIMIT_FALL_STEP);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        _limit = std::min(_limits[frame], _limit + LIMIT_RISE_STEP);
        for (std::size_t side = frame * CHANNELS; side < (frame + 1) * CHANNELS; ++side)
            block[side] = static_cast<std::int16_t>(
                std::lround(std::clamp(_sum[side] * _limit, -FULL_SCALE, FULL_SCALE)));
    }
}

void Mixer::prepareAhead(const std::stop_token& stop) {
    std::vector<ChannelPtr> playing;
    std::vector<ChannelPtr> over;
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        for (ChannelPtr& channel : _channels)
            (channel->isOver ? over : playing).push_back(std::move(channel));
        _channels = playing;
        lock.unlock();
        // Outside the lock, so that neither the sound card nor the game waits for a file.
        for (const ChannelPtr& channel : playing)
            channel->source->prepare();
        playing.clear();
        over.clear();
        lock.lock();
        _wake.wait_for(lock, stop, PREPARE_EVERY, [] { return false; });
    }
}

} // namespace tindravel
