/*
 * Drives the game from start-up through screens and sounds, checking what depends on the device,
 * the shared files and the current chapter. Tests set options before game() starts a game, steer
 * it with short scripts passed to play, and then read the engine's state or the list of sounds
 * started.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/screens/Intro.h"
#include "game/utility/HandleScale.h"
#include "game/utility/HandleSounds.h"
#include "game/utility/HandleSoundtracks.h"
#include "game/utility/PlayerVideo.h"
#include "runtime/Diagnostics.h"
#include "support/PlayTest.h"

namespace tindravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Shell = PlayTest;

TEST_F(Shell, EachDeviceGetsItsScalePictureFrameRateAndVideoRectangle) {
    struct Case {
        Platform platform;
        ScreenSize screen;
        double scaleFactor;
        const char* intro;
        int frameRate;
        // The picture is 16:9 at full screen width and centred vertically, with fractions dropped.
        // A width of 480 gives a height of 270 and a top of (320 - 270) / 2 = 25; a width of 2340
        // gives 1316, taller than the 1080 screen, so the top is -118.
        Rect video;
    };
    // The 960 by 640 screen occurs twice because the platform matters as well as the size: it
    // changes the intro picture and the frame rate, but not the scale.
    for (const Case& device : {
             Case{Platform::Ios, {480, 320}, 1, "IntroLD", 50, {0, 25, 480, 270}},
             Case{Platform::Android, {799, 480}, 1, "IntroLD", 60, {0, 15, 799, 449}},
             Case{Platform::Ios, {800, 480}, 2, "IntroIPhone4", 60, {0, 15, 800, 450}},
             Case{Platform::Ios, {960, 640}, 2, "IntroIPhone4", 50, {0, 50, 960, 540}},
             Case{Platform::Android, {960, 640}, 2, "IntroSD", 60, {0, 50, 960, 540}},
             Case{Platform::Ios, {1136, 640}, 2, "IntroIPhone5", 60, {0, 0, 1136, 639}},
             Case{Platform::Desktop, {1280, 720}, 3, "IntroSD", 60, {0, 0, 1280, 720}},
             Case{Platform::Android, {2340, 1080}, 3, "IntroHD", 60, {0, -118, 2340, 1316}},
         }) {
        SCOPED_TRACE(device.screen.width);
        options.platform = device.platform;
        options.screen = device.screen;
        // Options take effect when a game starts, so the running one has to be closed before
        // game() is called again.
        closeGame();
        EXPECT_EQ(game().screen(), "mainMenu");
        EXPECT_EQ(HandleScale::SCALE_FACTOR, device.scaleFactor);
        EXPECT_EQ(Intro::pictureName(), device.intro);
        EXPECT_EQ(PlayerVideo::pictureRectangle(), device.video);
        EXPECT_EQ(runtime().frameRate, device.frameRate);

        play("background");
        EXPECT_EQ(runtime().frameRate, 0);
        EXPECT_FALSE(engine().soundManager().isSoundPlaying("soundtrackMenu"));
        play("foreground");
        // Returning must restore the device's own rate, which is 50 for some rows, and not a fixed
        // one.
        EXPECT_EQ(runtime().frameRate, device.frameRate);
        EXPECT_TRUE(engine().soundManager().isSoundPlaying("soundtrackMenu"));
    }
}

TEST_F(Shell, AMissingSharedFileEndsTheGameByName) {
    namespace fs = std::filesystem;
    for (const char* file : {"jsonBody/ragnatela.json", "graphics/hd/ui/menu/ui.png"}) {
        // A new copy for each file leaves exactly one file missing at a time and the real assets
        // untouched.
        const TemporaryFolder application;
        fs::copy(sourceFolder() + "/assets", application / "assets", fs::copy_options::recursive);
        fs::remove(application / "assets/" + file);
        options.appDir = application.path();
        EXPECT_THAT([this] { game(); }, testing::ThrowsMessage<FatalError>(HasSubstr(file)));
    }
}

TEST_F(Shell, OneChapterTrackIsRegisteredAtATime) {
    // Taking the list also empties it, so sounds from start-up do not count below.
    game().takeStartedSounds();
    for (const int chapter : {1, 2, 3, 6, 7, 1})
        HandleSoundtracks::addSoundtrack(chapter);
    // Six calls start four tracks, so moving to another chapter need not restart the music.
    // soundtrack1 starts again at the end because it was dropped in between.
    EXPECT_THAT(game().takeStartedSounds(),
                ElementsAre("soundtrack1", "soundtrack2", "soundtrack5", "soundtrack1"));
    EXPECT_FALSE(engine().soundManager().hasSound("soundtrack5"));
}

TEST_F(Shell, TheMusicIsHandedBetweenMenuAndLevel) {
    // A track that is not playing counts as 0, so stopped and silent are treated alike.
    const auto heard = [](const char* key) {
        SoundManager& sound = engine().soundManager();
        return sound.isSoundPlaying(key) ? sound.soundByName(key)->volume() : 0;
    };
    const auto expectMix = [&](const char* script, double menu, double chapter) {
        play(script);
        // Gives the change of volume time to finish before the exact comparison.
        play("wait 90");
        EXPECT_DOUBLE_EQ(heard("soundtrackMenu"), menu) << script;
        EXPECT_DOUBLE_EQ(heard("soundtrack1"), chapter) << script;
    };
    expectMix("open 1", 0, 1);
    expectMix("press Menu_ingame", 1, 0);
    expectMix("press play", 0, 1);
    expectMix("launch 180 3\nuntil end defeat", 0, 0.3);
    expectMix("press LevelSelect", 1, 0);
}

TEST_F(Shell, EveryEffectOfEveryKindOfPieceLoads) {
    const CapturedErrors errors;
    game();
    // explosionMonster is expected twice: the returned list keeps duplicates.
    EXPECT_THAT(HandleSounds::addSounds({"MyPlatform", "spider", "MyCoin", "blowfish"}),
                ElementsAre("metal", "vetro", "explosionMonster", "passoRagno", "collectable",
                            "explosionMonster", "soundPescePalla"));
    const auto keys = HandleSounds::addSounds({"CatapultPoint", "ObloEnd", "Molla", "MyTeleporter",
                                               "SwitchOnOff", "SensorPowerUp", "caterpillar", "Tesla"});
    play("wait 5");
    for (const std::string& key : keys)
        EXPECT_TRUE(engine().soundManager().soundByName(key)->loaded()) << key;
    EXPECT_THAT(errors.lines, ElementsAre());
}

} // namespace
} // namespace tindravel
