#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "audio/SilentOutput.h"
#include "host/sound/Speakers.h"
#include "host/video/LiveVideo.h"
#include "host/video/VideoFile.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;

void useAudioDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

/// The largest change from one sample to the next on either side, silence counted before the first.
int largestStep(std::span<const std::int16_t> samples) {
    int largest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - (i < CHANNELS ? 0 : samples[i - CHANNELS])));
    return largest;
}

/// What SDL's disk driver wrote.
Samples readSamples(const std::string& path) {
    Samples samples(std::filesystem::file_size(path) / sizeof(std::int16_t));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return samples;
}

TEST(Speakers, FadeEverySoundInAndOutOnTheSoundCardClosingIncluded) {
    const TemporaryFolder folder;
    const std::string recording = folder / "card.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    useAudioDriver("disk");
    // Full level from the first sample: without a fade every start and stop would jump by all of it.
    constexpr int LEVEL = 20000;
    {
        Speakers speakers;
        const auto clip = speakers.clipOf(Samples(SAMPLE_RATE * CHANNELS, LEVEL));
        auto voice = clip->play(1, true);
        std::this_thread::sleep_for(60ms);
        voice->setPaused(true);
        std::this_thread::sleep_for(30ms);
        voice->setPaused(false);
        std::this_thread::sleep_for(30ms);
        voice.reset();
        std::this_thread::sleep_for(30ms);
        voice = clip->play(1, false);
        std::this_thread::sleep_for(30ms);
    }
    unsetenv("SDL_DISKAUDIOFILE");

    const Samples heard = readSamples(recording);
    ASSERT_GT(heard.size(), 0.15 * SAMPLE_RATE * CHANNELS);
    EXPECT_EQ(*std::ranges::max_element(heard), LEVEL);
    EXPECT_LE(largestStep(heard), LEVEL / (Mixer::GLIDE_SECONDS * SAMPLE_RATE) + 1);
    EXPECT_EQ(heard.back(), 0) << "faded out before the card closed";
}

TEST(Speakers, ASkippedVideosSoundFadesOut) {
    const std::string path = sourceFolder() + "/tests/data/red-then-blue.mp4";
    const Samples sound = decodeVideoSound(path);
    const TemporaryFolder folder;
    const std::string recording = folder / "card.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    useAudioDriver("disk");
    const auto toneIsHeard = [&recording] {
        const Samples heard = readSamples(recording);
        return !heard.empty() && *std::ranges::max_element(heard) > 8000;
    };
    {
        TestRuntime game;
        Speakers speakers;
        LiveVideo video(path, speakers, true);
        const auto playFor = [&game](auto keepOn) {
            while (keepOn()) {
                game.runFrames(1);
                std::this_thread::sleep_for(5ms);
            }
        };
        // Skipped in the middle of its tone, which lasts from 0.5 s to the end at 1 s. The card's
        // recording says when the tone has begun, however slowly the video opened.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        playFor([&] { return !toneIsHeard() && std::chrono::steady_clock::now() < giveUp; });
        const auto skip = std::chrono::steady_clock::now() + 150ms;
        playFor([&] { return std::chrono::steady_clock::now() < skip; });
        video.retire();
        std::this_thread::sleep_for(50ms);
    }
    unsetenv("SDL_DISKAUDIOFILE");

    const Samples heard = readSamples(recording);
    ASSERT_GT(*std::ranges::max_element(heard), 8000) << "the tone was heard";
    const auto last =
        std::ranges::find_if(heard.rbegin(), heard.rend(), [](int sample) { return sample != 0; });
    const int loudest = *std::ranges::max_element(sound);
    // A cut would end on a sample of any size; a fade ends on ever smaller ones.
    EXPECT_LE(std::abs(*last), loudest / (Mixer::GLIDE_SECONDS * SAMPLE_RATE) + 1);
    EXPECT_LE(largestStep(heard), largestStep(sound) + loudest / (Mixer::GLIDE_SECONDS * SAMPLE_RATE) + 1);
}

TEST(Decoding, ARewoundLoopBeginsExactlyAsItDidTheFirstTime) {
    const std::string path = sourceFolder() + "/assets/audio/fx/catapultLoop.mp3";
    const Samples whole = decodeMp3(path).samples;
    Mp3File file(path, Mp3File::Channels::AsRecorded);
    for (int round = 0; round < 2; ++round) {
        Samples heard(whole.size() + 100);
        heard.resize(file.read(heard));
        EXPECT_TRUE(std::ranges::equal(heard, whole, [](int a, int b) { return std::abs(a - b) <= 1; }));
        file.rewind();
    }
}

TEST(Speakers, WithoutADeviceTheySaySoOnceAndSoundsStillLoad) {
    useAudioDriver("none");
    CapturedErrors errors;
    Speakers speakers;
    const auto clip = speakers.load(sourceFolder() + "/assets/audio/fx/metal.mp3");
    ASSERT_EQ(clip->state(), SoundClip::State::Ready);
    clip->play(1, false)->setPaused(true);
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("without sound")));
}

TEST(Decoding, EveryEffectIsAsLongAsTheSilentOutputBelieves) {
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() + "/assets/audio/fx")) {
        const DecodedSound sound = decodeMp3(file.path());
        const double seconds = sound.seconds();
        // Every effect is recorded in mono, and is held so.
        EXPECT_EQ(sound.channels, 1) << file;
        EXPECT_GT(seconds, 0) << file;
        // The encoder's padding is all that lies between them.
        EXPECT_NEAR(SilentOutput().load(file.path())->seconds(), seconds + 0.06, 0.06) << file;
    }
    EXPECT_TRUE(decodeMp3(sourceFolder() + "/CMakeLists.txt").samples.empty());
}

TEST(Decoding, AVideosSoundSetsInWithItsPicture) {
    const std::string path = sourceFolder() + "/tests/data/red-then-blue.mp4";
    const Samples sound = decodeVideoSound(path);
    const auto onset = std::ranges::find_if(sound, [](int sample) { return std::abs(sample) > 8000; });
    EXPECT_NEAR(static_cast<double>(onset - sound.begin()) / (SAMPLE_RATE * CHANNELS), 0.5, 0.005);

    VideoFile pictures(path);
    const std::uint8_t red = pictures.frame().planes.back();
    EXPECT_DOUBLE_EQ(pictures.seconds(), 1);
    pictures.advanceTo(0.49);
    EXPECT_NEAR(pictures.frame().planes.back(), red, 2);
    EXPECT_TRUE(pictures.advanceTo(0.51));
    EXPECT_LT(pictures.frame().planes.back(), red - 50);
    EXPECT_FALSE(pictures.advanceTo(0.52));
}

} // namespace
} // namespace tindravel
