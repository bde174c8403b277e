#include "host/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tindravel {
namespace {

/// How far a gain moves in one frame: from 0 to 1, or back, within GLIDE_SECONDS.
constexpr double GLIDE_STEP = 1 / (Mixer::GLIDE_SECONDS * SAMPLE_RATE);

} // namespace

struct Mixer::Channel {
    std::unique_ptr<SampleSource> source;
    Glide gain;
    double set = 0; ///< The gain that it glides to while it plays.
    bool paused = false;
    bool stopped = false;
    bool ended = false;
};

std::size_t DecodedSource::read(std::span<std::int16_t> samples) {
    const Samples& source = _sound->samples;
    const bool isMono = _sound->channels == 1;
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
    return filled;
}

std::size_t StreamedSource::read(std::span<std::int16_t> samples) {
    std::size_t filled = _file.read(samples);
    if (filled < samples.size() && _looping) {
        _file.rewind();
        filled += _file.read(samples.subspan(filled));
    }
    return filled;
}

double Mixer::Glide::step() {
    now = now < target ? std::min(now + GLIDE_STEP, target) : std::max(now - GLIDE_STEP, target);
    return now;
}

std::size_t Mixer::Glide::stepsToSilence() const {
    return static_cast<std::size_t>(std::ceil(now / GLIDE_STEP));
}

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
    return _channels.empty();
}

void Mixer::mix(std::span<std::int16_t> block) {
    const std::scoped_lock lock(_mutex);
    const std::size_t frames = block.size() / CHANNELS;
    _sum.assign(block.size(), 0);
    _read.resize(std::max(_read.size(), block.size()));

    for (const ChannelPtr& channel : _channels) {
        const bool isLeaving = channel->paused || channel->stopped;
        channel->gain.target = isLeaving ? 0 : channel->set;
        // A pause reads only as far as it is heard, so that the channel resumes there. A channel at
        // gain 0 plays on.
        const std::size_t wanted = isLeaving ? std::min(frames, channel->gain.stepsToSilence()) : frames;
        const std::size_t filled =
            channel->source->read(std::span(_read).first(wanted * CHANNELS)) / CHANNELS;
        channel->ended = filled < wanted;
        for (std::size_t frame = 0; frame < filled; ++frame) {
            const double gain = channel->gain.step();
            for (std::size_t side = frame * CHANNELS; side < (frame + 1) * CHANNELS; ++side)
                _sum[side] += _read[side] * gain;
        }
    }
    std::erase_if(_channels, [](const ChannelPtr& channel) {
        return channel->ended || (channel->stopped && channel->gain.now == 0);
    });

    constexpr double LOUDEST = std::numeric_limits<std::int16_t>::max();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double master = _master.step();
        for (std::size_t side = frame * CHANNELS; side < (frame + 1) * CHANNELS; ++side)
            block[side] =
                static_cast<std::int16_t>(std::lround(std::clamp(_sum[side] * master, -LOUDEST, LOUDEST)));
    }
}

} // namespace tindravel
