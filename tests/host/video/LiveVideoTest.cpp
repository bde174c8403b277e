// A video as it plays: its pictures, its end, and its picture beside the sound that a listener hears.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "host/sound/PulseServer.h"
#include "host/sound/SoundSettings.h"
#include "host/sound/Speakers.h"
#include "host/video/LiveVideo.h"
#include "host/window/WindowTest.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::ElementsAre;
using testing::HasSubstr;

double secondsBetween(steady_clock::time_point from, steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// Lasts 8 s at 24 pictures a second, each a grey a step lighter than the one before, with a steady
/// tone throughout.
const std::string CLOCK_FILM = sourceFolder() + "/tests/data/clock.mp4";
constexpr double CLOCK_PICTURES_PER_SECOND = 24;
constexpr int LAST_CLOCK_PICTURE = 191;
/// The most that picture and sound may be apart.
constexpr double SYNC_SECONDS = 0.045;
/// The most that the sound may have run past the end of a picture's time when the picture shows: a
/// screen's frame, and the unevenness of what the listener reports.
constexpr double PAST_ITS_TIME_SECONDS = 1.0 / 60 + 0.02;

/// The number of the picture whose grey is on the screen; none while it is black.
std::optional<int> clockPicture(Color color) {
    if (color == BLACK)
        return std::nullopt;
    constexpr double STUDIO_SWING = 255.0 / 219; // The video's greys start at 16, the screen's at 0.
    constexpr int FIRST_GREY = 32 - 16;
    return static_cast<int>(std::lround((color >> 16 & 0xFF) / STUDIO_SWING)) - FIRST_GREY;
}

struct Playing {
    struct Showing {
        int picture = 0;
        steady_clock::time_point at;
        double secondsHeard = 0; ///< Of the sound by then.
    };

    steady_clock::time_point start = steady_clock::now();
    std::vector<Showing> shown; ///< Each picture when it first shows.
    std::optional<steady_clock::time_point> finished;
};

/// Plays videos as the game does; a subclass chooses where their sound goes.
struct VideoPlayingTest : WindowTest {
    /// Runs the game and draws at 60 frames a second until the video finishes; `act` runs before each
    /// frame with the seconds played so far.
    Playing play(LiveVideo& video, const std::function<void(double)>& act = {}) {
        Playing playing;
        video.finished.add(listener, [&] { playing.finished = steady_clock::now(); });
        video.showOnPlane({0, 0, 200, 100});
        constexpr auto FRAME = std::chrono::microseconds(16'667);
        for (auto next = playing.start; !playing.finished && next - playing.start < 30s; next += FRAME) {
            std::this_thread::sleep_until(next);
            if (act)
                act(secondsBetween(playing.start, steady_clock::now()));
            game.runFrames(1);
            const std::optional<int> picture = clockPicture(drawnAt(100, 50, &video));
            if (picture && (playing.shown.empty() || playing.shown.back().picture != *picture))
                playing.shown.push_back({*picture, steady_clock::now(), secondsHeard()});
        }
        EXPECT_TRUE(playing.finished);
        return playing;
    }

    /// Of all the sound that the speakers have played.
    virtual double secondsHeard() const { return 0; }

    Owner listener;
};

struct LiveVideoTest : VideoPlayingTest {
    static constexpr Color RED = 0xC02020;
    static constexpr Color BLUE = 0x2040C0;

    SoundSettings noSoundCard{"dummy"};
    Speakers speakers;
};

TEST_F(LiveVideoTest, PlaysToItsEndOnThePlaneOrInSoftwareAndStandsStillWhilePaused) {
    addHalf(0, {50, 30});
    LiveVideo video(sourceFolder() + "/tests/data/red-then-blue.mp4", speakers, true);
    bool finished = false;
    video.finished.add(listener, [&] { finished = true; });
    video.showOnPlane({40, 20, 128, 64});

    // Pausing before each look keeps a slow machine from missing the red half.
    ASSERT_TRUE(runUntil([&] {
        video.setPaused(true);
        return drawnAt(100, 50, &video) != BLACK;
    }));
    std::this_thread::sleep_for(600ms);
    EXPECT_THAT(drawnAt(100, 50, &video), IsColor(RED));
    EXPECT_THAT(drawnAt(58, 38, &video), IsColor(0xC80000)) << "the plane lies beneath the display";
    EXPECT_THAT(drawnAt(30, 50, &video), IsColor(BLACK));

    video.setPaused(false);
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_THAT(drawnAt(100, 50, &video), IsColor(BLUE));
    video.showInSoftware({40, 20, 128, 64});
    EXPECT_THAT(drawnAt(58, 38, &video), IsColor(BLUE)) << "the fallback lies above it";
}

TEST_F(LiveVideoTest, AFileThatIsMissingOrNoVideoIsReportedOnceAndFinishesAtOnce) {
    for (const std::string& path : {sheetFile, game.device.data / "video9.mp4"}) {
        CapturedErrors errors;
        LiveVideo video(path, speakers, true);
        int finished = 0;
        video.finished.add(listener, [&] { ++finished; });
        ASSERT_TRUE(runUntil([&] { return finished > 0; })) << path;
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(path))) << "before it finished";
        game.runFrames(10);
        EXPECT_EQ(finished, 1);
        EXPECT_THAT(drawnAt(100, 50, &video), IsColor(BLACK));
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(path)));
    }
}

TEST_F(LiveVideoTest, AFileCutShortOrBrokenOffEndsWhereItsReadablePartDoes) {
    const std::string whole = readFile(CLOCK_FILM).value();
    const std::size_t cut = whole.size() * 55 / 100;
    const struct {
        std::string name;
        std::string bytes;
    } files[] = {
        {"cut.mp4", whole.substr(0, cut)},
        {"broken.mp4", whole.substr(0, cut) + std::string(whole.size() - cut, '\0')},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = game.device.data / name;
        ASSERT_FALSE(writeFileAtomically(path, bytes));
        CapturedErrors errors;
        LiveVideo video(path, speakers, true);
        const Playing playing = play(video);
        ASSERT_TRUE(playing.finished && !playing.shown.empty());

        const double lastPictureSeconds = playing.shown.back().picture / CLOCK_PICTURES_PER_SECOND;
        EXPECT_THAT(lastPictureSeconds, testing::AllOf(testing::Gt(2.5), testing::Lt(6)));
        EXPECT_LT(secondsBetween(playing.shown.back().at, *playing.finished), 0.5) << "it does not freeze";
        ASSERT_THAT(errors.lines,
                    ElementsAre(testing::ContainsRegex("the file ends at [0-9.]+ s of its 8.0 s")));
        const double reportedSeconds = std::stod(errors.lines[0].substr(errors.lines[0].find(" at ") + 4));
        EXPECT_NEAR(reportedSeconds, secondsBetween(playing.shown.front().at, *playing.finished), 0.25);
        EXPECT_NEAR(reportedSeconds, lastPictureSeconds, 0.6);
        const Samples sound = decodeVideoSound(path);
        const std::span beforeItsEnd(sound.end() - CHANNELS * SAMPLE_RATE / 50,
                                     sound.end() - CHANNELS * SAMPLE_RATE / 100);
        EXPECT_GT(std::ranges::max(beforeItsEnd), 8000);
        EXPECT_EQ(sound.back(), 0) << "its sound fades out rather than stops dead";
    }
}

/// The listener: takes what the sound card puts out from a pipe at a pace of its own, the disk driver
/// writing as fast as it is taken, and counts what it has heard of a sound that is never silent. A
/// pause fades out within a block, and so a block's sound lasts to its last loud sample.
class PipeListener {
public:
    explicit PipeListener(const std::string& path)
        : _settings("disk", {{"SDL_DISKAUDIOFILE", path}, {"SDL_DISKAUDIODELAY", "0"}}) {
        mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
        _pipe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        fcntl(_pipe, F_SETPIPE_SZ, sizeof(Block));
        _thread = std::jthread([this](const std::stop_token& stop) { listen(stop); });
    }
    PipeListener(const PipeListener&) = delete;
    PipeListener& operator=(const PipeListener&) = delete;
    ~PipeListener() {
        _thread.request_stop();
        _thread.join();
        close(_pipe);
    }

    /// Of the pace at which sound cards in general take their sound.
    std::atomic<double> pace = 1;

    double secondsHeard() const {
        const steady_clock::time_point at = steady_clock::now();
        const std::scoped_lock lock(_mutex);
        const double inBlock =
            std::clamp(secondsBetween(_blockTakenAt, at) * SAMPLE_RATE * pace, 0.0, _blockSoundFrames);
        return (_framesBeforeBlock + inBlock) / SAMPLE_RATE;
    }

private:
    static constexpr int BLOCK_FRAMES = 1024;
    static constexpr int LOUD = 1000;
    /// Longer than a steady tone stays below LOUD about a zero crossing.
    static constexpr std::ptrdiff_t QUIET_FRAMES_OF_A_TONE = SAMPLE_RATE / 1000;
    using Block = std::array<std::int16_t, BLOCK_FRAMES * CHANNELS>;

    void listen(const std::stop_token& stop) {
        Block block{};
        for (auto next = steady_clock::now(); !stop.stop_requested();
             next += std::chrono::duration_cast<steady_clock::duration>(
                 std::chrono::duration<double>(BLOCK_FRAMES / (SAMPLE_RATE * pace)))) {
            std::this_thread::sleep_until(next);
            const ssize_t bytes = read(_pipe, block.data(), sizeof block);
            if (bytes <= 0)
                continue;
            const std::span taken(block.data(), bytes / sizeof(std::int16_t));
            const std::scoped_lock lock(_mutex);
            _framesBeforeBlock += _blockSoundFrames;
            const auto lastLoud = std::find_if(taken.rbegin(), taken.rend(),
                                               [](int sample) { return std::abs(sample) > LOUD; });
            const std::ptrdiff_t frames = std::ssize(taken) / CHANNELS;
            const std::ptrdiff_t soundFrames = (taken.rend() - lastLoud + CHANNELS - 1) / CHANNELS;
            _blockSoundFrames =
                static_cast<double>(soundFrames >= frames - QUIET_FRAMES_OF_A_TONE ? frames : soundFrames);
            _blockTakenAt = steady_clock::now();
        }
    }

    SoundSettings _settings;
    int _pipe = -1;
    mutable std::mutex _mutex;
    double _framesBeforeBlock = 0;
    double _blockSoundFrames = 0;
    steady_clock::time_point _blockTakenAt;
    std::jthread _thread;
};

/// How far the sound heard lies outside the time of each picture when it first shows.
struct Gaps {
    double lead = 0; ///< Of the picture before its time.
    double lag = 0;  ///< Of the sound past the start of the picture's time.
    /// Of the sound past the end of it: a late picture may still show until its successor is due.
    double pastItsTime = 0;
};

Gaps worstGaps(const Playing& playing, double heardBefore) {
    Gaps worst;
    for (const Playing::Showing& showing : playing.shown) {
        const double from = showing.picture / CLOCK_PICTURES_PER_SECOND;
        const double heard = showing.secondsHeard - heardBefore;
        worst.lead = std::max(worst.lead, from - heard);
        worst.lag = std::max(worst.lag, heard - from);
        worst.pastItsTime = std::max(worst.pastItsTime, heard - (from + 1 / CLOCK_PICTURES_PER_SECOND));
    }
    return worst;
}

/// Within 45 ms either way while the decoder keeps up; a slower one may show a picture late.
void expectInSync(const Playing& playing, double heardBefore, bool decoderKeepsUp) {
    const Gaps gaps = worstGaps(playing, heardBefore);
    EXPECT_LT(gaps.lead, SYNC_SECONDS);
    if (decoderKeepsUp) {
        EXPECT_LT(gaps.lag, SYNC_SECONDS);
    }
    EXPECT_LT(gaps.pastItsTime, PAST_ITS_TIME_SECONDS);
}

/// Alone in a run of the tests, as their figures are times.
struct LiveVideoInRealTime : VideoPlayingTest {
    double secondsHeard() const override { return soundCard.secondsHeard(); }

    PipeListener soundCard{game.device.data / "sound card"};
    Speakers speakers;
};

TEST_F(LiveVideoInRealTime, ThePictureKeepsToTheSoundThatIsHeardToTheEnd) {
    const struct {
        std::string what;
        double soundPace;
        std::chrono::milliseconds extraTimePerPicture;
    } cases[] = {
        {"a sound card 1 % slow, and a pause", 0.99, 0ms},
        {"a decoder that takes 55 ms a picture", 1, 55ms},
    };
    for (const auto& [what, soundPace, extraTimePerPicture] : cases) {
        SCOPED_TRACE(what);
        soundCard.pace = soundPace;
        const double heardBefore = soundCard.secondsHeard();
        LiveVideo video(CLOCK_FILM, speakers, true, extraTimePerPicture);
        bool isPaused = false;
        const Playing playing = play(video, [&](double seconds) {
            if (soundPace < 1 && isPaused != (seconds >= 3 && seconds < 3.5))
                video.setPaused(isPaused = !isPaused);
        });
        ASSERT_FALSE(playing.shown.empty());

        if (soundPace < 1)
            for (const Playing::Showing& showing : playing.shown) {
                const double seconds = secondsBetween(playing.start, showing.at);
                EXPECT_FALSE(seconds > 3.2 && seconds < 3.5)
                    << "picture " << showing.picture << " during the pause";
            }
        expectInSync(playing, heardBefore, extraTimePerPicture == 0ms);
        EXPECT_EQ(playing.shown.front().picture, 0);
        EXPECT_EQ(playing.shown.back().picture, LAST_CLOCK_PICTURE) << "it plays to the end";
        // A slow decoder keeps a late picture until its successor is due.
        EXPECT_GT(playing.shown.size(), soundPace < 1 ? 190 : 120);
        EXPECT_GT(secondsBetween(playing.start, *playing.finished), soundPace < 1 ? 8.45 : 7.95);
    }
}

/// On a sound server as a desktop has one, where the sound card's delay is not the disk driver's.
struct LiveVideoOnASoundServerInRealTime : VideoPlayingTest {
    double secondsHeard() const override { return recording.secondsHeard(); }

    PulseServer server;
    PulseServer::Recording recording{server};
    Speakers speakers;
};

TEST_F(LiveVideoOnASoundServerInRealTime, ThePictureKeepsToTheSoundThatTheServerPlays) {
    const double heardBefore = recording.secondsHeard();
    LiveVideo video(CLOCK_FILM, speakers, true);
    const Playing playing = play(video);
    ASSERT_FALSE(playing.shown.empty());
    expectInSync(playing, heardBefore, true);
    EXPECT_EQ(playing.shown.back().picture, LAST_CLOCK_PICTURE);
}

TEST_F(LiveVideoOnASoundServerInRealTime, PlaysOnSilentlyToItsEndWhileTheServerIsGone) {
    constexpr double GONE_AT_SECONDS = 2;
    const struct {
        std::string what;
        std::optional<double> backAtSeconds;
    } cases[] = {{"back after two seconds", 4.0}, {"gone for good", std::nullopt}};
    for (const auto& [what, backAtSeconds] : cases) {
        SCOPED_TRACE(what);
        CapturedErrors errors;
        LiveVideo video(CLOCK_FILM, speakers, true);
        bool isGone = false;
        double startingSeconds = 0; ///< That the server took to start, while the game waited.
        std::optional<PulseServer::Recording> recordingAfter;
        const Playing playing = play(video, [&](double seconds) {
            if (!isGone && seconds >= GONE_AT_SECONDS) {
                server.stop();
                isGone = true;
            }
            if (backAtSeconds && !recordingAfter && seconds >= *backAtSeconds) {
                const steady_clock::time_point starting = steady_clock::now();
                server.start();
                startingSeconds = secondsBetween(starting, steady_clock::now());
                recordingAfter.emplace(server);
            }
            for (SDL_Event event; SDL_PollEvent(&event);)
                if (event.type == SDL_AUDIODEVICEREMOVED)
                    speakers.onDeviceRemoved(event.adevice.which);
            speakers.keepOpen();
        });
        ASSERT_TRUE(playing.finished && !playing.shown.empty());
        const auto whileGone = std::ranges::count_if(playing.shown, [&](const Playing::Showing& showing) {
            const double seconds = secondsBetween(playing.start, showing.at);
            return seconds > GONE_AT_SECONDS + 0.2 && seconds < backAtSeconds.value_or(8) - 0.1;
        });
        EXPECT_GT(static_cast<double>(whileGone),
                  (backAtSeconds.value_or(8) - GONE_AT_SECONDS - 0.5) * CLOCK_PICTURES_PER_SECOND)
            << "the picture goes on";
        EXPECT_TRUE(std::ranges::is_sorted(playing.shown, {}, &Playing::Showing::picture)) << "never back";
        EXPECT_EQ(playing.shown.back().picture, LAST_CLOCK_PICTURE);
        EXPECT_LT(secondsBetween(playing.start, *playing.finished), 8.5 + startingSeconds);
        if (recordingAfter) {
            const Samples heard = recordingAfter->samples();
            EXPECT_TRUE(std::ranges::any_of(heard, [](int sample) { return std::abs(sample) > 1000; }))
                << "the sound plays again";
        }
    }
}

} // namespace
} // namespace tindravel
