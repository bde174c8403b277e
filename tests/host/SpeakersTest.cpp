/*
 * Checks what is heard and decoded: the mixer's real output, MP3 effects, streamed music and a
 * video's sound against its picture. Mixer tests choose an SDL audio driver, build Speakers, play
 * clips as voices and read samples back from SDL_mixer's post-mix hook. Decoding tests compare
 * samples and lengths directly and need no device.
 */
#include <filesystem>
#include <thread>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "audio/SilentOutput.h"
#include "host/Speakers.h"
#include "host/VideoFile.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;

// Must run before Speakers is built, since the driver is chosen when audio opens. Override
// priority lets the hint win over an SDL_AUDIODRIVER environment variable.
void useAudioDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

/// The last sample of the next block that goes to the sound card.
int nextOutput() {
    // Static, so that the captureless lambda SDL_mixer takes as a C callback can reach them;
    // atomic, because it runs on the audio thread.
    static std::atomic<int> blocks, sample;
    blocks = 0;
    Mix_SetPostMix(
        [](void*, Uint8* block, int bytes) {
            // block + bytes points just past the block, so index -1 is its last 16-bit sample.
            sample = reinterpret_cast<std::int16_t*>(block + bytes)[-1];
            ++blocks;
        },
        nullptr);
    while (blocks == 0)
        std::this_thread::sleep_for(1ms);
    Mix_SetPostMix(nullptr, nullptr);
    return sample;
}

TEST(Speakers, MixesVoicesByTheirOwnTheRuntimeAndTheSystemGain) {
    useAudioDriver("dummy");
    Speakers speakers;
    const auto clip = speakers.clipOf(Samples(2000, 640));
    std::vector<std::unique_ptr<Voice>> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(clip->play(1, true));
    // 40 voices need more than SDL_mixer's 8 default channels, and their sum of 25,600 still fits
    // 16 bits without clipping.
    EXPECT_EQ(nextOutput(), 40 * 640);

    voices.resize(2);
    voices[0]->setGain(0.5);
    EXPECT_EQ(nextOutput(), 320 + 640);
    voices[0]->setPaused(true);
    speakers.setRuntimeGain(0.5);
    speakers.setVolume(0.5);
    // Voice 0 is paused, so voice 1 alone is heard: 640 * 0.5 * 0.5 = 160.
    EXPECT_EQ(nextOutput(), 160);

    // Reset first, so that the paused channel is free before the new voice asks for one; a plain
    // assignment would play the new voice while the old still held it.
    voices[0].reset();
    voices[0] = clip->play(1, true);
    EXPECT_EQ(nextOutput(), 320) << "a channel that was given back paused plays again";
}

TEST(Speakers, StreamMusicWithTheGainAndPauseOfAnyOtherVoice) {
    useAudioDriver("dummy");
    Speakers speakers;
    const auto clip = speakers.load(sourceFolder() + "/assets/audio/soundtrack/menu.mp3");
    EXPECT_GT(clip->seconds(), 60);
    const auto voice = clip->play(1, true);
    // Music may cross zero at the sampled instant, so silence means three zero blocks in a row.
    const auto isHeard = [] { return nextOutput() != 0 || nextOutput() != 0 || nextOutput() != 0; };
    EXPECT_TRUE(isHeard());
    voice->setGain(0);
    EXPECT_FALSE(isHeard());
    voice->setGain(1);
    voice->setPaused(true);
    EXPECT_FALSE(isHeard());
}

TEST(Decoding, ARewoundLoopBeginsExactlyAsItDidTheFirstTime) {
    const std::string path = sourceFolder() + "/assets/audio/fx/catapultLoop.mp3";
    const Samples whole = decodeMp3(path);
    Mp3File file(path);
    for (int round = 0; round < 2; ++round) {
        // The 100 spare samples let a decoder that yields too much show itself as a different
        // length.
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
        const double seconds = static_cast<double>(decodeMp3(file.path()).size()) / (SAMPLE_RATE * CHANNELS);
        // Accepts lengths from the decoded one up to 0.12 seconds more, so an estimate that is too
        // short fails.
        EXPECT_GT(seconds, 0) << file;
        // The encoder's padding is all that lies between them.
        EXPECT_NEAR(SilentOutput().load(file.path())->seconds(), seconds + 0.06, 0.06) << file;
    }
    EXPECT_TRUE(decodeMp3(sourceFolder() + "/CMakeLists.txt").empty());
}

TEST(Decoding, AVideosSoundSetsInWithItsPicture) {
    const std::string path = sourceFolder() + "/tests/data/red-then-blue.mp4";
    const Samples sound = decodeVideoSound(path);
    const auto onset = std::ranges::find_if(sound, [](int sample) { return std::abs(sample) > 8000; });
    EXPECT_NEAR(static_cast<double>(onset - sound.begin()) / (SAMPLE_RATE * CHANNELS), 0.5, 0.005);

    VideoFile pictures(path);
    // The last byte of the planes stands for the colour: it stays within 2 while red and falls by
    // more than 50 after the change at 0.5 seconds.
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
