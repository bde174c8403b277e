// The speakers on a sound server as a desktop runs one, which can go away and come back, and which
// drops what it still holds when a device closes.
#include <gmock/gmock.h>

#include "host/sound/PulseServer.h"
#include "host/sound/Speakers.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using steady_clock = std::chrono::steady_clock;

/// Runs the host's part of a frame, every 10 ms, for that long or until `done`.
void handleEvents(
    Speakers& speakers, std::chrono::milliseconds longest,
    const std::function<bool()>& done = [] { return false; }) {
    for (const auto end = steady_clock::now() + longest; steady_clock::now() < end && !done();) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_AUDIODEVICEREMOVED)
                speakers.onDeviceRemoved(event.adevice.which);
        speakers.keepOpen();
        std::this_thread::sleep_for(10ms);
    }
}

/// A stair of levels, a step every 100 ms: a level tells where the sound stands.
constexpr int STEP_LEVEL = 500;
constexpr int STEPS = 40;
constexpr int STEP_FRAMES = SAMPLE_RATE / 10;

Samples stairs() {
    Samples samples;
    for (int step = 1; step <= STEPS; ++step)
        samples.insert(samples.end(), STEP_FRAMES * CHANNELS, static_cast<std::int16_t>(step * STEP_LEVEL));
    return samples;
}

int stepOf(int sample) {
    return static_cast<int>(std::lround(static_cast<double>(sample) / STEP_LEVEL));
}

TEST(SoundServerInRealTime, ThatGoesAndComesBackFindsTheSpeakersPlayingOnWhereTheyStood) {
    PulseServer server;
    CapturedErrors errors;
    Speakers speakers;
    const auto clip = speakers.clipOf(stairs());
    const auto loop = clip->play(1, true);
    int stepBefore = 0;
    {
        const PulseServer::Recording recording(server);
        std::this_thread::sleep_for(700ms);
        const Samples heard = recording.samples();
        ASSERT_FALSE(heard.empty());
        stepBefore = stepOf(heard.back());
        ASSERT_GT(stepBefore, 2) << "it played";
    }
    server.stop();
    handleEvents(speakers, 1s);
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("sound device has gone")));

    server.start();
    const PulseServer::Recording recording(server);
    const auto isHeard = [&] {
        const Samples heard = recording.samples();
        return std::ranges::any_of(heard, [](int sample) { return sample > STEP_LEVEL / 2; });
    };
    handleEvents(speakers, 5s, isHeard);
    ASSERT_TRUE(isHeard()) << "it plays again";
    const Samples heard = recording.samples();
    const int stepAfter =
        stepOf(*std::ranges::find_if(heard, [](int sample) { return sample > STEP_LEVEL / 2; }));
    // What the server held when it went is lost; the second that it was away is not skipped.
    EXPECT_GE(stepAfter, stepBefore);
    EXPECT_LE(stepAfter, stepBefore + 2);
    EXPECT_EQ(errors.lines.size(), 1);
}

TEST(SoundServerInRealTime, HearsTheWholeFadeOutWhenTheSpeakersClose) {
    PulseServer server;
    constexpr int LEVEL = 20000;
    constexpr int QUITS = 10;
    int cut = 0;
    for (int quit = 0; quit < QUITS; ++quit) {
        const PulseServer::Recording recording(server);
        {
            Speakers speakers;
            const auto clip = speakers.clipOf(Samples(SAMPLE_RATE * CHANNELS, LEVEL));
            const auto voice = clip->play(1, true);
            std::this_thread::sleep_for(300ms);
        }
        std::this_thread::sleep_for(200ms);
        const Samples heard = recording.samples();
        ASSERT_GT(std::ranges::count(heard, LEVEL), SAMPLE_RATE / 10) << "it played";
        const auto last =
            std::ranges::find_if(heard.rbegin(), heard.rend(), [](int sample) { return sample != 0; });
        if (std::abs(*last) > LEVEL / (Mixer::GLIDE_SECONDS * SAMPLE_RATE) + 1) {
            ++cut;
            ADD_FAILURE() << "quit " << quit << " ends on " << *last;
        }
    }
    EXPECT_EQ(cut, 0) << "of " << QUITS;
}

} // namespace
} // namespace tindravel
