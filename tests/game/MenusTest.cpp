/*
 * Drives the menus by touches, the back key and counted frames, and checks what is shown, heard
 * and saved. The fixture's helpers start the game on first use; closing it and using a helper
 * again acts as a relaunch, which picks up changed options and reads progress from the disk.
 * Changes made through saved() reach the game's memory at once but not the file, so a test that
 * relaunches has to save first. go() waits for each slide to end, while play() leaves the test
 * free to act in the middle of one.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "display/AssetRegistry.h"
#include "driver/Answers.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleLevelsChoiceScreen.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/MapScreenView.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleVolumes.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Files.h"
#include "support/PlayTest.h"
#include "support/ShownNodes.h"

namespace tindravel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* MAP = "handleMenuChaptersChoice";
constexpr const char* LEVEL_CHOICE = "handleMenuLevelsChoice";
constexpr int SLIDE_FRAMES = 42;
// Counted from the moment the chapter's spot is pressed, so it includes the slide to the cards.
// After go() only 138 - 42 = 96 frames are left to wait.
constexpr int CARD_DROP_FRAMES = 138;

class MenusTest : public PlayTest {
protected:
    auto& saved() {
        // The game has to be running before the progress is touched, since starting it loads the
        // saved state. The reference is to the live data, so the game sees a change straight away.
        game();
        return GameData::XML_GAME;
    }
    void markVideosSeen() {
        // Without this, "play" and the first card of a chapter would lead to a video instead of to
        // the next screen. It changes memory only, so it has to be repeated after a relaunch.
        for (auto& video : saved().videos)
            video.played = video.available = true;
    }

    /// Presses each button in turn and waits for the slide that follows.
    void go(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            game().press(button);
            play("until sliding false");
        }
    }
    void goToCards(const char* spot = "obloMappa:0") {
        go({"play", spot});
        game().runFrames(CARD_DROP_FRAMES - SLIDE_FRAMES);
    }
    std::vector<std::string> soundsOf(std::string_view script) {
        game().takeStartedSounds();
        play(script);
        return game().takeStartedSounds();
    }
    /// Plays level 1 as far as its start, and comes back to the cards with the level left standing.
    void abandonALevel() {
        // Needs the videos marked as seen, or the script would wait for the HUD while a video
        // plays. The engine is stopped and the cards are opened directly, without the pause menu,
        // so the level is still there behind them.
        goToCards();
        play("press cartaOk:1\nuntil screen hudGame\nwait 60");
        game().engine().setRunning(false);
        HandleLevelsChoiceScreen::open();
        game().runFrames(CARD_DROP_FRAMES);
    }
    void skipVideo() { game().tap({5, 5}); }

    Rect boundsOf(std::string_view name) {
        for (const ShownButton& button : game().buttons())
            if (button.name == name)
                return button.bounds;
        // Records a failure but lets the test go on with an empty rectangle. A later touch at its
        // centre then goes to the corner of the stage, so look at this message first.
        ADD_FAILURE() << "no button " << name;
        return {};
    }
    void dragThumb(std::string_view name, double toX) {
        const Vec2 grip = boundsOf(name).centre();
        game().touchDown(0, grip);
        // The finger ends 200 below the thumb, so the drag also shows that a slider follows x
        // alone and keeps hold of a finger that has strayed from it.
        game().touchMove(0, {toX, grip.y + 200});
        game().touchUp(0, {toX, grip.y + 200});
    }

    SoundManager& sound() { return game().engine().soundManager(); }
    Json volumes() { return describe(game(), "volumes"); }
};

TEST_F(MenusTest, AFirstLaunchLeadsThroughBothVideosIntoLevelOne) {
    play("press play");
    EXPECT_EQ(game().video(), 0);
    // The back key must not quit the game or end the video; only the tap does that.
    play("wait 60\nback");
    skipVideo();
    play("until sliding false");
    EXPECT_FALSE(game().hasQuit());
    EXPECT_EQ(game().screen(), MAP);
    // 98 levels with 3 coins each make 294, and the 14 levels of one chapter make the 42 seen in
    // other tests.
    EXPECT_THAT(texts(), ElementsAre("0/294"));

    EXPECT_THAT(soundsOf("press obloMappa:1"), IsEmpty()) << "a locked chapter";
    go({"obloMappa:0"});
    // Runs 138 - 42 - 6 = 90 frames, which leaves the last card 6 frames short of its place. The
    // same press is silent now and works after those 6 frames.
    game().runFrames(CARD_DROP_FRAMES - SLIDE_FRAMES - 6);
    EXPECT_THAT(soundsOf("press cartaOk:1"), IsEmpty()) << "the last card is still falling";
    EXPECT_THAT(soundsOf("wait 6\npress cartaNo:2"), IsEmpty());
    EXPECT_THAT(soundsOf("press cartaOk:1"), ElementsAre("soundMenu"));
    EXPECT_EQ(game().video(), 1);
    play("back");
    EXPECT_EQ(game().screen(), LEVEL_CHOICE);

    skipVideo();
    play("until screen hudGame");
    EXPECT_EQ(game().engine().levelSequence.runningNumber(), 1);
    EXPECT_FALSE(HandleAssets::assets().hasTexture("map"));
}

TEST_F(MenusTest, AVideoCountsAsSeenFromTheMomentItStarts) {
    play("press play");
    // Closes the game while the video is still playing. The relaunch goes straight to the map, so
    // the mark was saved at the start of the video and not at its end.
    closeGame();
    go({"play"});
    EXPECT_EQ(game().video(), std::nullopt);
    EXPECT_EQ(game().screen(), MAP);
}

TEST_F(MenusTest, AVideoThatRunsOutOrIsMissingHandsOverByItself) {
    for (const bool isMissing : {false, true}) {
        // Each pass has its own data folder, so that video 0 is unseen again, and an application
        // folder that links to the real assets but has its own videos.
        SCOPED_TRACE(isMissing ? "missing" : "a video of 1 s");
        const TemporaryFolder application;
        const TemporaryFolder firstLaunch;
        std::filesystem::create_directory_symlink(sourceFolder() + "/assets", application / "assets");
        std::filesystem::create_directory(application / "video");
        options.dataDir = firstLaunch.path();
        if (!isMissing)
            std::filesystem::copy(sourceFolder() + "/tests/data/red-then-blue.mp4",
                                  application / "video/video0.mp4");
        options.appDir = application.path();
        CapturedErrors errors;

        // The video lasts 60 frames, so it is still on after 50. The 60 frames that follow take it
        // to 110, past its end and the slide of 42. A missing video is passed over within 2
        // frames.
        play(isMissing ? "press play\nwait 2" : "press play\nwait 50");
        if (isMissing) {
            EXPECT_EQ(game().video(), std::nullopt) << "passed over at once";
            EXPECT_THAT(errors.lines, ElementsAre(testing::HasSubstr("video0.mp4: cannot play this video")));
            play("until sliding false");
        } else {
            EXPECT_EQ(game().video(), 0);
            play("wait 60");
            EXPECT_THAT(errors.lines, IsEmpty());
        }
        EXPECT_EQ(game().screen(), MAP);
        go({"obloMappa:0"});
        EXPECT_EQ(game().screen(), LEVEL_CHOICE);
        // The game has to be closed inside the pass, before the temporary folders that it works in
        // are removed.
        closeGame();
    }
}

TEST_F(MenusTest, AnAbandonedLevelStandsStillBehindAChaptersVideo) {
    markVideosSeen();
    abandonALevel();
    // Only now, because abandonALevel() opens level 1 itself and would have met the video.
    saved().videos[1].played = false;
    play("press cartaOk:1\nwait 10");
    EXPECT_EQ(game().video(), 1);
    EXPECT_FALSE(game().engine().isRunning());
    skipVideo();
    EXPECT_TRUE(game().engine().isRunning());
}

TEST_F(MenusTest, AfterALevelTheMapIsBuiltAnewAndShowsWhatHasOpened) {
    markVideosSeen();
    abandonALevel();
    // Set after the map has been released, so the second chapter can be pressed only if the map is
    // built anew from the current progress.
    saved().chapters[1].available = true;
    play("back\nback\nwait 110");
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("1", "0/42", "LOADING"));
    play("until screen handleMenuChaptersChoice\nuntil sliding false");
    go({"obloMappa:1"});
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("2", "0/42"));
}

TEST_F(MenusTest, TheScreensShowTheSavedProgressAndCountLevelsAcrossChapters) {
    markVideosSeen();
    auto& chapters = saved().chapters;
    chapters[0].levels[0].collectable = 3;
    chapters[2].available = chapters[2].levels[0].available = true;
    chapters[2].levels[0].collectable = 2;
    chapters[5].levels[0].collectable = 1; // locked, so not counted
    go({"play", "back", "play"});          // the spots are made with the map
    play("until screen handleMenuChaptersChoice\nuntil sliding false");
    // Chapter 1 gives 3 and chapter 3 gives 2, which makes 5. The coin in the locked sixth chapter
    // is left out.
    EXPECT_THAT(texts(), ElementsAre("5/294"));

    go({"obloMappa:2"});
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("3", "2/42", "1"));
    saved().videos[3].played = false;
    play("wait 100\npress cartaOk:1");
    // The cards count within their chapter, whereas the game counts through: the first card of
    // chapter 3 is 2 x 14 + 1 = 29.
    EXPECT_EQ(GameData::CURRENT_LEVEL, 29);
    EXPECT_EQ(game().video(), 3);
}

TEST_F(MenusTest, TheBackKeyCannotLeaveTheCardsOnceALevelIsOpening) {
    // Marking video 0 is enough here. Level 3 does not begin a chapter, so no video comes between
    // its card and the level.
    saved().videos[0].played = saved().level(3).available = true;
    goToCards();
    const Vec2 card = boundsOf("cartaOk:3").centre();
    game().touchDown(0, card);
    game().touchUp(0, card);
    play("back\nwait 300");
    EXPECT_EQ(game().screen(), "hudGame");
    EXPECT_EQ(game().engine().levelSequence.runningNumber(), 3);
}

TEST_F(MenusTest, TheMapIsReleasedOnLeavingAndReturnsBehindTheIndicator) {
    markVideosSeen();
    go({"play"});
    EXPECT_THAT(soundsOf("back\nuntil sliding false"), ElementsAre("soundMenu"));
    EXPECT_FALSE(HandleAssets::assets().hasTexture("map"));

    // After 150 frames the indicator still stands alone, without buttons; 10 frames later the map
    // has taken its place. The next test gives the exact length as 36 + 120 = 156.
    play("press play\nwait 150");
    EXPECT_THAT(texts(), ElementsAre("LOADING"));
    EXPECT_THAT(game().buttons(), IsEmpty());
    play("wait 10");
    EXPECT_EQ(game().screen(), MAP);

    play("until sliding false");
    go({"obloMappa:0", "back"});
    EXPECT_THAT(soundsOf("press obloMappa:0"), ElementsAre("soundMenu")) << "a spot answers once";
    play("until sliding false");
    go({"back", "back"});
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(game().buttons().size(), 4u);
}

// The load that the menu starts by itself may end at any moment after Play. Here one takes a frame, so it is
// begun late instead: so as to end during the indicator's drop, or to be under way when the drop ends.
TEST_F(MenusTest, HoweverItsLoadAndPlayRaceTheMapIsBuiltOnceAndShown) {
    constexpr int DROP_FRAMES = 36, PAUSE_FRAMES = 120;
    markVideosSeen();
    MapScreenView& map = *HandleMapScreen::mapScreenView;
    // Frame 1 ends the load early in the drop and 20 in the middle of it. The values 35, 36 and 37
    // lie just before, at and just after its end, where two paths could each show or build the
    // map.
    for (const int loadFrame : {1, 20, DROP_FRAMES - 1, DROP_FRAMES, DROP_FRAMES + 1}) {
        SCOPED_TRACE(loadFrame);
        // Releases the map that the menu has loaded by itself, or that the previous pass has left,
        // so that each pass begins without one.
        map.handleExit();
        Owner listener;
        int builds = 0;
        map.addEventListener(MapScreenView::MAP_LOADED, listener, [&] { ++builds; });
        // The tween moves nothing and serves as a timer on the animation clock: loadFrame / 60
        // seconds, so 36 stands for 0.6 s.
        animationClock().tween(listener, loadFrame / 60.0).completed.add(listener, [&] {
            map.loadGraphics();
        });
        const Vec2 button = boundsOf("play").centre();
        game().touchDown(0, button);
        game().touchUp(0, button);

        // Stops at frame 154, two before the indicator is due to go. The 5 frames after that reach
        // 159, by which time the map must be there.
        game().runFrames(DROP_FRAMES + PAUSE_FRAMES - 2);
        EXPECT_THAT(texts(), ElementsAre("LOADING"));
        game().runFrames(5);
        ASSERT_EQ(game().screen(), MAP);
        // Counts how often the map was built, for a second build would not show on the screen.
        EXPECT_EQ(builds, 1);
        play("until sliding false");
        go({"obloMappa:0"});
        EXPECT_EQ(game().screen(), LEVEL_CHOICE);
        go({"back", "back"});
    }
}

TEST_F(MenusTest, DuringASlideForwardButtonsOnlyClickButBackActs) {
    // 30 of the slide's 42 frames, so the next press comes while the options are still moving.
    play("press options\nwait 30");
    EXPECT_THAT(soundsOf("press video"), ElementsAre("soundMenu"));
    EXPECT_EQ(game().screen(), "options");
    play("back");
    EXPECT_EQ(game().screen(), "mainMenu");
}

TEST_F(MenusTest, ThePowerUpBarTogglesAmongTheAvailableOnes) {
    markVideosSeen();
    saved().powerUps[0].available = saved().powerUps[2].available = true;
    goToCards();
    // The taps build on each other: 2 is chosen, the locked 1 changes nothing, 0 replaces 2, and a
    // second tap on 0 clears the choice to -1.
    const std::pair<const char*, int> taps[] = {{"2:2", 2}, {"SupBloccato:1", 2}, {"0:0", 0}, {"0:0", -1}};
    for (const auto& [button, choice] : taps) {
        game().press(button);
        EXPECT_EQ(GameData::INDEX_CURRENT_POWERUP, choice) << button;
        for (const TouchButton* shownButton : shown<TouchButton>())
            EXPECT_EQ(shownButton->color != WHITE, shownButton->name() == fmt::format("{0}:{0}", choice));
    }
}

TEST_F(MenusTest, EachGroupPlaysAtItsSlidersVolumeLaunchAfterLaunch) {
    options.platform = Platform::Ios;
    options.cloudDir = data / "cloud";
    // The volume heard is the slider's position to the power of 1.5: the default of 0.7 sounds at
    // about 0.59, and 0.5 at about 0.35.
    const Json atDefaults = {{"music", std::pow(0.7, 1.5)}, {"effects", std::pow(0.7, 1.5)}};
    EXPECT_EQ(volumes(), atDefaults) << "at the first launch";
    go({"options"});
    EXPECT_EQ(volumes(), atDefaults) << "on opening the options";

    dragThumb("gear:music", 606);
    // Far beyond the slider's end, so the thumb must stop there and save exactly 1.
    dragThumb("gear:effects", 2000);
    const double music = saved().volumeBG;
    EXPECT_NEAR(music, 0.5, 0.01);
    EXPECT_EQ(saved().volumeSFX, 1);
    const Json set = {{"music", std::pow(music, 1.5)}, {"effects", 1.0}};
    EXPECT_EQ(volumes(), set);
    const double thumbX = boundsOf("gear:music").x;
    go({"back"});

    closeGame();
    EXPECT_EQ(volumes(), set) << "after a relaunch";
    go({"options"});
    EXPECT_NEAR(boundsOf("gear:music").x, thumbX, 10);
    go({"gear:cloud"});
    // With the press in go() these make three: on, off and on again. The last one meets a copy
    // already in the cloud and merges it, which must not move the volumes.
    play("wait 20\npress gear:cloud\nwait 20\npress gear:cloud");
    EXPECT_TRUE(Constants::ICLOUD_ENABLED);
    EXPECT_EQ(volumes(), set) << "after a merge with the cloud's copy";
}

TEST_F(MenusTest, ASavedVolumeOutOfRangeIsHeardAtTheNearestEnd) {
    saved().volumeBG = -0.5;
    saved().volumeSFX = 7;
    // Saved as it is, out of range, so that the limits are tested on what a start reads from the
    // file.
    HandleXML_Game::saveXML_GAME(saved());
    closeGame();
    EXPECT_EQ(volumes(), (Json{{"music", 0.0}, {"effects", 1.0}}));
    EXPECT_EQ(HandleVolumes::groupVolume(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(MenusTest, ASavedVolumeFarBeyondItsEndPutsTheThumbWhereTheEndPutsIt) {
    saved().volumeSFX = 1;
    std::string text = saved().toXml();
    // The text to be replaced, BG="0.7", is 8 characters long and holds the default volume. If the
    // default changes, find() fails and replace() throws.
    text.replace(text.find(R"(BG="0.7")"), 8, R"(BG="1e300")");
    // The game is closed before the files are written, so that it cannot overwrite them with its
    // own state. Both copies get the same text, whichever the next start prefers.
    closeGame();
    for (const char* copy : {"/storage", "/documents"})
        ASSERT_FALSE(writeFileAtomically(data.path() + copy + "/Tindravel/gameState.xml", text));
    go({"options"});
    EXPECT_EQ(saved().volumeBG, 1);
    EXPECT_EQ(boundsOf("gear:music").x, boundsOf("gear:effects").x);
}

TEST_F(MenusTest, TheCloudSwitchCarriesProgressToAnotherDevice) {
    const TemporaryFolder otherDevice;
    options.platform = Platform::Ios;
    options.cloudDir = data / "cloud";
    saved().chapters[1].available = true;
    go({"options", "gear:cloud"});
    EXPECT_THAT(texts(), ElementsAre("ON"));
    play("wait 20\npress gear:cloud");
    // Won after the switch was turned off, so it must stay on this device. Chapter 2, open when
    // the switch went on, is the one that travels.
    saved().chapters[2].available = true;
    go({"back"});

    closeGame();
    // A new data folder with the same cloud folder acts as a second device. It knows nothing of
    // chapter 2 until its own switch is turned on.
    options.dataDir = otherDevice.path();
    EXPECT_FALSE(saved().chapters[1].available);
    go({"options", "gear:cloud"});
    closeGame();
    EXPECT_TRUE(saved().chapters[1].available);
    EXPECT_FALSE(saved().chapters[2].available) << "won while the switch was off";
}

TEST_F(MenusTest, TheGalleryReplaysOnlyWhatHasBeenSeen) {
    go({"options", "video"});
    EXPECT_THAT(soundsOf("press Vid1:3"), IsEmpty());
    saved().videos[3].available = true;
    // The gallery is left and entered again so that it is set up with the video now available. Its
    // label counts from 1, so video 3 shows "4".
    go({"back", "video"});
    EXPECT_THAT(texts(), ElementsAre("4"));

    play("press vid:3\nwait 40\nback");
    EXPECT_EQ(game().video(), 3);
    EXPECT_EQ(sound().soundByName(MENU_MUSIC)->volume(), 0);
    skipVideo();
    play("wait 61");
    EXPECT_EQ(game().screen(), "video");
    EXPECT_EQ(sound().soundByName(MENU_MUSIC)->volume(), 1);
    // Watching in the gallery does not count as having met the video in play, so it will still
    // introduce its chapter.
    EXPECT_FALSE(saved().videos[3].played);
    play("press vid:3");
    EXPECT_EQ(game().video(), 3);
}

TEST_F(MenusTest, AVideoIsAsLoudAsTheMusicSetting) {
    // The music slider's saved position: 0.55 puts the music at 0.41, under the iPhone's threshold.
    const struct {
        Platform platform;
        double slider;
        bool muted;
        double system, runtime;
    } cases[] = {{Platform::Ios, 0.55, false, std::pow(0.55, 1.5), 0.85},
                 {Platform::Ios, 0.62, false, 0.9, 0.85},
                 {Platform::Ios, 0.7, true, 0, 0.85},
                 {Platform::Android, 0.5, false, 0.9, std::pow(0.5, 1.5) / 0.85},
                 {Platform::Android, 0.7, true, 0.9, 0}};
    for (const auto& [platform, slider, muted, system, runtime] : cases) {
        closeGame();
        options.platform = platform;
        saved().volumeBG = slider;
        saved().videos[0].played = false;
        HandleXML_Game::saveXML_GAME(saved());
        // The first relaunch applies the platform; this one starts with the slider's saved value.
        // Video 0 is marked unseen in each case, since the case before has played it.
        closeGame();
        SystemVolume& device = game().device().systemVolume();
        device.setVolume(0.9);
        sound().setMuteAll(muted);

        play("press play");
        EXPECT_DOUBLE_EQ(device.volume(), system) << slider;
        EXPECT_DOUBLE_EQ(sound().volumeRuntimeSound(), runtime) << slider;
        skipVideo();
        // Both volumes must be back at their old values once the video is over, or the player's
        // device would stay turned down.
        EXPECT_DOUBLE_EQ(device.volume(), 0.9);
        EXPECT_DOUBLE_EQ(sound().volumeRuntimeSound(), 0.85);
    }
}

TEST_F(MenusTest, TheCreditsScrollWrapAndStartOverAtEachVisit) {
    go({"info"});
    const TextLabel& version = *shown<TextLabel>().at(0);
    const double arrival = version.screenBounds().y;
    play("wait 80");
    // The text climbs 0.625 a frame, so 80 frames make 50. Later it comes in again from below the
    // stage's 720.
    EXPECT_NEAR(version.screenBounds().y, arrival - 80 * 0.625, 1e-6);
    EXPECT_TRUE(game().runUntil([&] { return version.screenBounds().y > 720; }, 6000));

    go({"back", "info"});
    EXPECT_NEAR(version.screenBounds().y, arrival, 1e-6);
}

TEST_F(MenusTest, TheSilhouettesTakeTurnsAndRestWithoutFocus) {
    game();
    std::vector<DisplayImage*> shadows;
    collectVisible(HandleScreensMenu::backMenu(), shadows);
    // The first visible image is not one of the silhouettes, so it is taken out before they are
    // followed.
    shadows.erase(shadows.begin());
    const DisplayImage& first = *shadows.at(0);
    const double before = first.x;
    // Only the last 10 frames count: 10 x 1.5 = 15. The 50 without focus must not move anything,
    // and a second foreground in a row must not double the speed.
    play("background\nwait 50\nforeground\nforeground\nwait 10");
    EXPECT_NEAR(first.x, before + 10 * 1.5, 1e-9);

    // Each crosses the middle in its turn, and the first comes round again.
    shadows.push_back(shadows.front());
    for (const DisplayImage* shadow : shadows)
        ASSERT_TRUE(game().runUntil([&] { return shadow->x > 640 && shadow->x < 645; }))
            << shadow->texture().name;
}

TEST_F(MenusTest, LosingFocusDropsAPressAndEveryScreenCarriesOn) {
    markVideosSeen();
    for (const char* name :
         {"options", "video", "back", "back", "info", "back", "play", "obloMappa:0", "back"}) {
        const std::string before = game().screen();
        // The finger goes down but never comes up before the focus is lost. The press must be
        // forgotten, and the same button must still work afterwards.
        game().touchDown(0, boundsOf(name).centre());
        play("background\nwait 5\nforeground");
        EXPECT_EQ(game().screen(), before);
        game().press(name);
        // The slide lasts 42 frames, so after 100 in the background it would be long over if it
        // went on without focus.
        play("wait 5\nbackground\nwait 100\nforeground");
        EXPECT_TRUE(game().isSliding()) << name;
        play("until sliding false");
    }
    EXPECT_TRUE(sound().isSoundPlaying(MENU_MUSIC));
}

TEST_F(MenusTest, OnlyIosHasTheCloudSwitchAndNoWayToQuit) {
    for (const Platform platform : {Platform::Ios, Platform::Android}) {
        closeGame();
        options.platform = platform;
        const bool isIos = platform == Platform::Ios;
        // The fourth button on Android is the one for quitting. In the options it is iOS that has
        // one more, the cloud switch.
        EXPECT_EQ(game().buttons().size(), isIos ? 3u : 4u);
        go({"options"});
        EXPECT_EQ(game().buttons().size(), isIos ? 5u : 4u);
        go({"back"});
        play("back");
        EXPECT_EQ(game().hasQuit(), !isIos);
    }
}

TEST_F(MenusTest, OnEveryScreenSizeTheControlsAreWholeAndApart) {
    for (const ScreenSize size :
         {ScreenSize{480, 320}, {960, 640}, {1024, 768}, {1280, 720}, {2048, 1536}, {2340, 1080}})
        for (const Platform platform : {Platform::Ios, Platform::Android}) {
            closeGame();
            options.screen = size;
            options.platform = platform;
            markVideosSeen();
            for (const char* name :
                 {"options", "video", "back", "back", "info", "back", "play", "obloMappa:0"}) {
                game().press(name);
                // Long enough for the slowest case, the cards, and therefore for each plain slide
                // as well.
                game().runFrames(CARD_DROP_FRAMES);
                SCOPED_TRACE(fmt::format("{} at {}", game().screen(), size.width));
                expectButtonsWholeAndApart();
            }
        }
}

} // namespace
} // namespace tindravel
