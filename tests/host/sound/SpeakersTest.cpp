#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "audio/SilentOutput.h"
#include "host/sound/SoundSettings.h"
#include "host/sound/Speakers.h"
#include "host/video/LiveVideo.h"
#include "host/video/VideoFile.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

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
    const SoundSettings disk("disk", {{"SDL_DISKAUDIOFILE", recording}});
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
    const SoundSettings disk("disk", {{"SDL_DISKAUDIOFILE", recording}});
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
    const SoundSettings noDriver("none");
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

/// How far below the tone lies all else that the samples hold: what fits no sine at that pitch, over the
/// middle half second, in decibels.
double decibelsBesideTone(const Samples& mono, double hertz) {
    const std::size_t from = SAMPLE_RATE / 4;
    const std::size_t to = std::min(mono.size(), from + SAMPLE_RATE / 2);
    double sine = 0;
    double cosine = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double phase = 2 * M_PI * hertz * static_cast<double>(i) / SAMPLE_RATE;
        sine += mono[i] * std::sin(phase);
        cosine += mono[i] * std::cos(phase);
    }
    sine *= 2.0 / static_cast<double>(to - from);
    cosine *= 2.0 / static_cast<double>(to - from);
    double rest = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double phase = 2 * M_PI * hertz * static_cast<double>(i) / SAMPLE_RATE;
        rest += std::pow(mono[i] - sine * std::sin(phase) - cosine * std::cos(phase), 2);
    }
    const double toneSquared = (sine * sine + cosine * cosine) / 2;
    return 10 * std::log10(rest / static_cast<double>(to - from) / toneSquared);
}

TEST(Decoding, AFileAtAnotherRateIsConvertedCleanlyAndTheSilentOutputKnowsItsLength) {
    // A second of a tone at 1 kHz, in MPEG-1, MPEG-2 and MPEG-2.5.
    for (const char* name : {"tone-48000.mp3", "tone-22050.mp3", "tone-8000.mp3"}) {
        const std::string path = sourceFolder() + "/tests/data/" + name;
        const DecodedSound sound = decodeMp3(path);
        ASSERT_EQ(sound.channels, 1) << name;
        EXPECT_NEAR(sound.seconds(), 1, 0.01) << name;
        EXPECT_LT(decibelsBesideTone(sound.samples, 1000), -45) << name;
        const auto silent = SilentOutput().load(path);
        ASSERT_EQ(silent->state(), SoundClip::State::Ready) << name;
        // With the encoder's padding, which at 8 kHz lasts 0.14 s.
        EXPECT_THAT(silent->seconds(), testing::AllOf(testing::Ge(1), testing::Le(1.16))) << name;
    }
}

TEST(Decoding, ADamagedTrackIsReportedOnceAndPlaysOnPastTheDamage) {
    const TemporaryFolder folder;
    const std::string path = folder / "menu.mp3";
    std::string bytes = readFile(sourceFolder() + "/assets/audio/soundtrack/menu.mp3").value();
    constexpr std::size_t DAMAGED_BYTES = 40 * 1024;
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3), DAMAGED_BYTES, '\0');
    ASSERT_FALSE(writeFileAtomically(path, bytes));

    // Half a minute as the music plays, looping, through the part that is zeroed at 24.6 s.
    constexpr std::size_t HEARD_SAMPLES = 30 * SAMPLE_RATE * CHANNELS;
    Samples heard(HEARD_SAMPLES);
    // The second time as when the music starts again on going back to the game.
    for (const int playing : {1, 2}) {
        CapturedErrors errors;
        StreamedSource source(path, true);
        for (std::size_t from = 0; from < heard.size(); from += 2048) {
            source.prepare();
            source.read(std::span(heard).subspan(from, std::min<std::size_t>(2048, heard.size() - from)));
        }
        if (playing == 1)
            EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("menu.mp3: damaged at 24.6 s")));
        else
            EXPECT_THAT(errors.lines, testing::IsEmpty()) << "said once for the file";
    }
    Samples file(HEARD_SAMPLES);
    EXPECT_EQ(Mp3File(path).read(file), HEARD_SAMPLES) << "the file goes on past the damage";
    EXPECT_EQ(heard, file) << "and so does the music, rather than begin again";
    EXPECT_GT(decodeMp3(path).seconds(), 71);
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
