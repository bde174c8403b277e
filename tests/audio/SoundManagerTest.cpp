/*
 * Drives the sound manager with a fake output whose voices only record their gain and pause, so
 * that the tests can read what would be heard. They start, hold, fade or drop sounds by name, let
 * frames go by and look at the voices that are left. Sixty frames make a second here, so clip
 * lengths, fades and delays are counted exactly in frames. The last test uses the silent output
 * and files on disk instead.
 */
#include <gmock/gmock.h>

#include "audio/SilentOutput.h"
#include "audio/SoundManager.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Every clip lasts a second.
struct FakeOutput : AudioOutput {
    // Keeps itself in the output's list while it lives, so the list holds the voices not yet
    // destroyed, in the order they were started. It never ends by itself: a spent one goes only
    // when its holder destroys it.
    struct FakeVoice : Voice {
        FakeVoice(FakeOutput& output, double gain) : output(output), gain(gain) {
            output.voices.push_back(this);
        }
        ~FakeVoice() override { std::erase(output.voices, this); }
        void setGain(double value) override { gain = value; }
        void setPaused(bool value) override { paused = value; }

        FakeOutput& output;
        double gain;
        bool paused = false;
    };

    struct Clip : SoundClip {
        explicit Clip(FakeOutput& output) : output(output) {}
        State state() override { return output.state; }
        double seconds() const override { return 1; }
        std::unique_ptr<Voice> play(double gain, bool) override {
            return std::make_unique<FakeVoice>(output, gain);
        }

        FakeOutput& output;
    };

    std::unique_ptr<SoundClip> load(const std::string&) override { return std::make_unique<Clip>(*this); }

    /// The gains of the voices that run.
    std::vector<double> heard() const {
        std::vector<double> gains;
        for (const FakeVoice* voice : voices)
            if (!voice->paused)
                gains.push_back(voice->gain);
        return gains;
    }

    SoundClip::State state = SoundClip::State::Ready;
    std::vector<FakeVoice*> voices;
};

struct SoundManagerTest : testing::Test, TestRuntime {
    SoundManagerTest() {
        sounds.registerSound("music", {"music.mp3", "BGM", SoundSettings::ENDLESS});
        sounds.registerSound("clank", {"clank.mp3"});
        runFrames(1);
    }

    // Declared before the manager and so destroyed after it: voices the manager still holds can
    // take themselves off the list as they go.
    FakeOutput output;
    SoundManager sounds{output};
};

TEST_F(SoundManagerTest, AnEffectOverlapsItselfButALoopNeverDoubles) {
    sounds.startSound("music");
    sounds.startSound("music");
    sounds.continueSound("music");
    // Registering the same settings again must leave the running voice as it is.
    sounds.registerSound("music", {"music.mp3", "BGM", SoundSettings::ENDLESS});
    EXPECT_EQ(output.heard().size(), 1);

    sounds.holdSound("music");
    EXPECT_THAT(output.heard(), IsEmpty());
    // Starting a held loop wakes the voice it has. The list counts paused voices too, so its size
    // of 1 shows that no second one was made.
    sounds.startSound("music");
    EXPECT_EQ(output.heard().size(), 1);
    EXPECT_EQ(output.voices.size(), 1);

    sounds.startSound("clank");
    sounds.startSound("clank");
    EXPECT_EQ(output.heard().size(), 3);
    sounds.haltSound("clank");
    sounds.dropSound("music");
    EXPECT_THAT(output.voices, IsEmpty());
    EXPECT_FALSE(sounds.hasSound("music"));
}

TEST_F(SoundManagerTest, AnEffectPlaysForItsLengthOnTheClockNotCountingHolds) {
    sounds.startSound("clank");
    sounds.startSound("music");
    runFrames(30);
    sounds.holdSound("clank");
    EXPECT_FALSE(sounds.isSoundPlaying("clank"));
    runFrames(100);
    sounds.continueSound("clank");
    // The 30 frames before the hold and these 29 make 59 of 60; the 100 held frames do not count.
    runFrames(29);
    EXPECT_TRUE(sounds.isSoundPlaying("clank"));
    runFrames(1);
    EXPECT_FALSE(sounds.isSoundPlaying("clank"));
    EXPECT_TRUE(sounds.isSoundPlaying("music"));

    sounds.startSound("clank");
    EXPECT_EQ(output.voices.size(), 2) << "the spent voice is given back";
}

TEST_F(SoundManagerTest, IsHeardAtItsVolumeTimesItsGroupsUnlessMuted) {
    sounds.startSound("music");
    sounds.startSound("clank");
    sounds.soundGroup("BGM").setVolume(0.5);
    sounds.soundGroup("SFX").setVolume(7);
    sounds.soundByName("music")->setVolume(0.5);
    // The music gets 0.5 * 0.5 = 0.25. The group volume of 7 is cut to 1, so the clank stays at 1.
    EXPECT_THAT(output.heard(), ElementsAre(0.25, 1));
    sounds.setMuteAll(true);
    // Muting does not stop a sound from starting: it gets a voice with gain 0, which rises to 1
    // when the mute ends.
    sounds.startSound("clank");
    EXPECT_THAT(output.heard(), ElementsAre(0, 0, 0));
    sounds.setMuteAll(false);
    EXPECT_THAT(output.heard(), ElementsAre(0.25, 1, 1));
}

TEST_F(SoundManagerTest, AFadeReplacesTheOneBeforeAndLeavesTheSoundPlaying) {
    sounds.startSound("music");
    sounds.fadeSoundTo("music", 0, 1);
    runFrames(30);
    EXPECT_THAT(output.heard(), ElementsAre(DoubleNear(0.5, 1e-9)));
    sounds.fadeSoundTo("music", 0.8, 0.1);
    // Long enough for the first fade to have reached 0, had it gone on beside the second.
    runFrames(60);
    EXPECT_THAT(output.heard(), ElementsAre(0.8));
    sounds.fadeSoundTo("music", 0, 0.5);
    runFrames(30);
    EXPECT_THAT(output.heard(), ElementsAre(0));
    EXPECT_TRUE(sounds.isSoundPlaying("music"));
}

TEST_F(SoundManagerTest, ContinuingAllLeavesASoundThatWasHeldByName) {
    sounds.startSound("music");
    sounds.startSound("clank");
    sounds.holdSound("music");
    sounds.holdAllSounds();
    EXPECT_THAT(output.heard(), IsEmpty());
    // The music was held by name as well as with the rest, and only its own continueSound lets it
    // go on.
    sounds.continueAllSounds();
    EXPECT_TRUE(sounds.isSoundPlaying("clank"));
    EXPECT_FALSE(sounds.isSoundPlaying("music"));
    sounds.continueSound("music");
    EXPECT_EQ(output.heard().size(), 2);
}

TEST_F(SoundManagerTest, ADelayedSoundPlaysOnTimeUnlessItWasDropped) {
    sounds.playSoundWithDelay("clank", 500);
    sounds.playSoundWithDelay("music", 500);
    sounds.dropSound("music");
    // The name is in use again before the delay is over, but the waiting start belonged to the
    // dropped sound and must not play this one.
    sounds.registerSound("music", {"other.mp3"});
    runFrames(29);
    EXPECT_THAT(output.heard(), IsEmpty());
    runFrames(1);
    EXPECT_TRUE(sounds.isSoundPlaying("clank"));
    EXPECT_EQ(output.heard().size(), 1);
}

TEST_F(SoundManagerTest, ASoundStartedWhileItLoadsBeginsWhenItHas) {
    output.state = SoundClip::State::Loading;
    sounds.registerSound("slow", {"slow.mp3"});
    sounds.startSound("slow");
    runFrames(100);
    EXPECT_FALSE(sounds.soundByName("slow")->loaded());
    EXPECT_THAT(output.heard(), IsEmpty());

    output.state = SoundClip::State::Ready;
    // Fewer frames than the clip's 60. Counted from startSound, 150 would have gone by and the
    // sound would be over.
    runFrames(50);
    EXPECT_TRUE(sounds.isSoundPlaying("slow"));
    EXPECT_THAT(output.heard(), ElementsAre(1));
}

TEST(SilentSound, AFileThatCannotBeLoadedIsReportedAndCountsAsLoaded) {
    TestRuntime test;
    test.device.appFolder = test.device.data.path();
    ASSERT_FALSE(writeFileAtomically(test.device.data / "junk.mp3", std::string(500, 'j')));
    SilentOutput output;
    SoundManager sounds(output);

    for (const std::string file : {"junk.mp3", "missing.mp3"}) {
        CapturedErrors errors;
        sounds.registerSound(file, {file});
        sounds.startSound(file);
        test.runFrames(2);
        EXPECT_TRUE(sounds.soundByName(file)->loaded());
        EXPECT_FALSE(sounds.isSoundPlaying(file));
        // One matcher means exactly one line: both silence and a repeated report fail.
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(file)));
    }
}

} // namespace
} // namespace tindravel
