/*
 * Pulls blocks from a mixer by hand and checks the samples that come out. The sources have known
 * content: a constant level, a rising count or a decoded effect. `next` takes a block and moves
 * the mixer on, so the order and length of its calls fix the frame on which each change falls.
 * `largestStep` then finds clicks, and the count tells how far a source has been read. The last
 * test reads the sources directly, without a mixer.
 */
#include <filesystem>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

#include "host/sound/Mixer.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

// At 44100 frames a second 5 ms are 220.5 frames, rounded up so that a glide is over once this
// many have played.
constexpr int GLIDE_FRAMES = 221; ///< 5 ms.

/// Counts up from `first`, the same on both sides, so that a sample tells how far it has played.
class CountingSource : public SampleSource {
public:
    explicit CountingSource(int first = 1000) : _next(first) {}
    // Never ends. It writes two samples at a time, so the span has to hold whole frames. Frame n
    // holds first + n, as long as that fits a 16-bit sample, up to 32767.
    std::size_t read(std::span<std::int16_t> samples) override {
        for (std::size_t i = 0; i < samples.size(); i += CHANNELS, ++_next)
            samples[i] = samples[i + 1] = static_cast<std::int16_t>(_next);
        return samples.size();
    }

private:
    int _next;
};

// Loops by default, so that it does not run out during a test. With `looping` false it ends at
// full level after `frames`, with no fade of its own.
std::unique_ptr<SampleSource> level(std::int16_t value, std::size_t frames = 100'000, bool looping = true) {
    return std::make_unique<DecodedSource>(
        std::make_shared<const DecodedSound>(DecodedSound{Samples(frames * CHANNELS, value), CHANNELS}),
        looping);
}

/// The left side of the next `frames`.
std::vector<int> next(Mixer& mixer, std::size_t frames) {
    Samples block(frames * CHANNELS);
    mixer.mix(block);
    std::vector<int> left;
    for (std::size_t i = 0; i < block.size(); i += CHANNELS)
        left.push_back(block[i]);
    return left;
}

// `std::exchange` gives back the previous sample while storing this one, so the step from `before`
// into the first sample counts too: 0, then 100 and 250, gives 150. No samples give 0.
int largestStep(int before, const std::vector<int>& samples) {
    int largest = 0;
    for (const int sample : samples)
        largest = std::max(largest, std::abs(sample - std::exchange(before, sample)));
    return largest;
}

TEST(Mixer, EveryChangeGlidesWithinFiveMilliseconds) {
    constexpr int LEVEL = 22000;
    // A straight glide over the whole level moves 22000 / 220 = 100 a frame; one more is left for
    // rounding.
    constexpr int MOST_IN_A_STEP = LEVEL / (GLIDE_FRAMES - 1) + 1;
    const struct {
        const char* change;
        std::function<void(Mixer&, Mixer::Channel&)> make;
        int after;
    } cases[] = {
        {"start", [](Mixer&, Mixer::Channel&) {}, LEVEL},
        {"stop", [](Mixer& mixer, Mixer::Channel& channel) { mixer.stop(channel); }, 0},
        {"pause", [](Mixer& mixer, Mixer::Channel& channel) { mixer.setPaused(channel, true); }, 0},
        {"gain", [](Mixer& mixer, Mixer::Channel& channel) { mixer.setGain(channel, 0.25); }, LEVEL / 4},
        {"master", [](Mixer& mixer, Mixer::Channel&) { mixer.setMasterGain(0.5); }, LEVEL / 2},
    };
    for (const auto& [change, make, after] : cases) {
        Mixer mixer;
        const Mixer::ChannelPtr channel = mixer.add(level(LEVEL), 1);
        int before = 0;
        if (change != std::string("start")) {
            // The glide of the start has to be over first, so that the change is measured from a
            // settled level.
            before = next(mixer, GLIDE_FRAMES).back();
            make(mixer, *channel);
        }
        // One frame more than a glide, so that the last one has settled.
        const std::vector<int> heard = next(mixer, GLIDE_FRAMES + 1);
        EXPECT_LE(largestStep(before, heard), MOST_IN_A_STEP) << change;
        EXPECT_NE(heard.front(), after) << change << " at once";
        EXPECT_EQ(heard.back(), after) << change;
    }
}

TEST(Mixer, ASoundThatBeginsAtSilenceStartsAtOnceAndOneThatEndsLoudFadesOut) {
    Mixer mixer;
    mixer.add(std::make_unique<CountingSource>(0), 1);
    std::vector<int> counted(300);
    std::iota(counted.begin(), counted.end(), 0);
    EXPECT_EQ(next(mixer, 300), counted) << "no glide dulls its attack";

    constexpr int LEVEL = 20000;
    Mixer ending;
    ending.add(level(LEVEL, 1000, false), 1);
    // The source ends at frame 1000 at full level. Without a glide the 200 frames after it would
    // show a step of 20000, where 20000 / 220 + 1 allows 91.
    const std::vector<int> heard = next(ending, 1200);
    EXPECT_EQ(heard[500], LEVEL);
    EXPECT_LE(largestStep(0, heard), LEVEL / (GLIDE_FRAMES - 1) + 1);
}

TEST(Mixer, AddsChannelsByTheirGainsTimesTheMasterAndLimitsTheSum) {
    Mixer mixer;
    const Mixer::ChannelPtr first = mixer.add(level(640), 1);
    const Mixer::ChannelPtr second = mixer.add(level(640), 0.5);
    mixer.setMasterGain(0.5);
    EXPECT_EQ(next(mixer, GLIDE_FRAMES).back(), (640 + 320) / 2);

    std::vector<Mixer::ChannelPtr> crowd;
    for (int i = 0; i < 120; ++i)
        crowd.push_back(mixer.add(level(-640), 1));
    mixer.setMasterGain(1);
    // 120 * -640 + 960 = -75840 is more than 16 bits hold, so the sum has to stop at the limit and
    // not wrap round.
    EXPECT_EQ(next(mixer, GLIDE_FRAMES).back(), -Mixer::LOUDEST);
}

TEST(Mixer, APauseResumesWhereItFadedOutWhileGainZeroPlaysOn) {
    for (const bool paused : {true, false}) {
        Mixer mixer;
        const Mixer::ChannelPtr channel = mixer.add(std::make_unique<CountingSource>(1000), 1);
        next(mixer, 1000);
        paused ? mixer.setPaused(*channel, true) : mixer.setGain(*channel, 0);
        next(mixer, 5000);
        paused ? mixer.setPaused(*channel, false) : mixer.setGain(*channel, 1);
        // 1000 frames, then the fade out, then the fade back in.
        const int played = paused ? 1000 + GLIDE_FRAMES : 6000;
        // Frame n holds 1000 + n. A pause ends the reading after 1221 frames, so the last of these
        // 442 is 2662; at gain zero all 6000 were read, which gives 7441.
        EXPECT_EQ(next(mixer, 2 * GLIDE_FRAMES).back(), 1000 + played + 2 * GLIDE_FRAMES - 1) << paused;
    }
}

TEST(Mixer, LetsGoOfAChannelOnceItHasFadedOutOrEnded) {
    Mixer mixer;
    const Mixer::ChannelPtr stopped = mixer.add(level(1000), 1);
    mixer.add(level(1000, 200, false), 1);
    next(mixer, 10);
    mixer.stop(*stopped);
    next(mixer, 100);
    // At frame 110 the stopped channel has 121 frames of its glide left and the other sound 90
    // frames to play.
    EXPECT_FALSE(mixer.isSilent());
    EXPECT_EQ(next(mixer, GLIDE_FRAMES).back(), 0);
    EXPECT_TRUE(mixer.isSilent());
    // The mixer's own thread lets go of it, not the sound card's.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // The test holds one reference itself, so a count of 1 means that the mixer has dropped its
    // own. That happens on another thread, hence the wait.
    while (stopped.use_count() > 1 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(stopped.use_count(), 1);
}

TEST(Mixer, TheSameEffectStartedOnFourFramesRunningIsLimitedAndNeverClips) {
    // 735 frames at 44100 a second, so that all four overlap in an effect longer than 50 ms.
    constexpr std::size_t FRAME_OF_THE_GAME = SAMPLE_RATE / 60;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() + "/assets/audio/fx")) {
        const auto sound = std::make_shared<const DecodedSound>(decodeMp3(file.path()));
        Mixer mixer;
        std::vector<int> heard;
        for (int start = 0; start < 4; ++start) {
            mixer.add(std::make_unique<DecodedSource>(sound, false), 1);
            std::ranges::copy(next(mixer, FRAME_OF_THE_GAME), std::back_inserter(heard));
        }
        // As long as the effect itself, so that the last one started also plays to its end.
        std::ranges::copy(next(mixer, static_cast<std::size_t>(sound->seconds() * SAMPLE_RATE)),
                          std::back_inserter(heard));
        EXPECT_LE(std::ranges::max(heard, {}, [](int sample) { return std::abs(sample); }), Mixer::LOUDEST)
            << file;
    }
}

TEST(Mixer, BothKindsOfSourceLoopWithoutAGapAndAMonoOneIsHeardOnBothSides) {
    const std::string path = sourceFolder() + "/assets/audio/fx/catapultLoop.mp3";
    const auto mono = std::make_shared<const DecodedSound>(decodeMp3(path));
    ASSERT_EQ(mono->channels, 1);
    Samples whole(mono->samples.size() * CHANNELS);
    whole.resize(Mp3File(path).read(whole));
    ASSERT_EQ(whole.size(), mono->samples.size() * CHANNELS);
    DecodedSource decoded(mono, true);
    StreamedSource streamed(path, true);
    for (SampleSource* source : std::initializer_list<SampleSource*>{&decoded, &streamed}) {
        // The 100 samples past the end have to be the first 50 frames of the next round.
        Samples heard(whole.size() + 100);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        // As the sound card takes it, a block at a time.
        for (std::size_t from = 0; from < heard.size(); from += 2048) {
            source->prepare();
            const std::size_t count = std::min<std::size_t>(2048, heard.size() - from);
            // A full count is expected of the block in which the loop wraps, too.
            EXPECT_EQ(source->read(std::span(heard).subspan(from, count)), count);
        }
        EXPECT_TRUE(std::ranges::equal(std::span(heard).first(whole.size()), whole, near));
        EXPECT_TRUE(std::ranges::equal(std::span(heard).last(100), std::span(whole).first(100), near));
    }
}

} // namespace
} // namespace tindravel
