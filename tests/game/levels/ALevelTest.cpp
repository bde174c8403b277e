/*
 * Plays small written layouts to check the rules of a level: how it ends, what hits cost, how the
 * bulb is aimed by touch, and what is kept or freed when one level follows another. A test opens
 * its level with openWith, acts through play or directly on the level, and then steps frames until
 * a condition holds. Started sounds pile up in the game until they are taken, so a count covers
 * the time since the last take. Several tests share the engine, the sound manager and the loaded
 * sheets across two levels on purpose.
 */
#include "support/LevelPlayTest.h"

#include "audio/SoundManager.h"
#include "display/AssetRegistry.h"
#include "framework/GameEngine.h"
#include "framework/ObjectEmitter.h"
#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/BulletTime.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/utility/HandleAssets.h"

#include <algorithm>

namespace tindravel {
namespace {

constexpr Vec2 MIDDLE{335, 200};

class ALevelTest : public LevelPlayTest {
protected:
    // Returns how many frames passed. If the condition does not come true in time, the expectation
    // fails here, but the number is still returned to the caller.
    int framesUntil(const std::function<bool()>& condition) {
        const int start = game().frame();
        EXPECT_TRUE(game().runUntil(condition));
        return game().frame() - start;
    }
    int framesUntilEndScreen() {
        return framesUntil([] { return runningLevel().shownEnd().has_value(); });
    }
    // Taking the sounds empties the list, so asking for a second name straight afterwards would
    // find nothing from before the first call.
    long timesStarted(const std::string& sound) {
        return std::ranges::count(game().takeStartedSounds(), sound);
    }

    static Vec2 bulbOnScreen() {
        return runningLevel().camera().worldToScreen(runningLevel().getHero().position());
    }

    /// Holds the bulb with finger 0, pulled well to the left.
    void pullBulb() {
        const Vec2 bulb = bulbOnScreen();
        game().touchDown(0, bulb);
        for (int move = 0; move < 30; ++move)
            game().touchMove(0, bulb - Vec2{200, 0});
    }
};

TEST_F(ALevelTest, EachEndHasItsOwnDelayAndStopsTheEngine) {
    struct Case {
        std::function<void()> end;
        StatoGioco shown;
        int frames;
    };
    // The delay depends on how the level ended: a win shows after 30 frames, a loss against the
    // floor after 19, and a loss set directly after 61.
    const Case cases[] = {
        {[this] { play("launch -90 3\nuntil statoGioco 4"); }, STATO_WINNER, 30},
        {[this] { play("launch 90 3\nuntil statoGioco 5"); }, STATO_GAMEOVER, 1 + 18},
        {[] { runningLevel().setStatoGioco(STATO_GAMEOVER); }, STATO_GAMEOVER, 1 + 60},
    };
    for (const Case& row : cases) {
        const ALevel& level = openWith(MIDDLE, {}, {335, 100});
        row.end();
        EXPECT_EQ(framesUntilEndScreen(), row.frames);
        EXPECT_EQ(level.shownEnd(), row.shown);
        // Coming back to the foreground must not start the engine again behind the end screen.
        play("background\nforeground");
        EXPECT_FALSE(engine().isRunning());
    }
}

TEST_F(ALevelTest, EveryWallLosesOnEveryScreen) {
    const std::pair<int, std::string> shots[] = {
        {0, "rightSide"}, {90, "floor"}, {180, "leftSide"}, {-90, "ceiling"}};
    for (const ScreenSize screen : {ScreenSize{480, 320}, ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        // The game is closed before the size changes, so that the next openWith starts one on the
        // new screen.
        closeGame();
        options.screen = screen;
        for (const auto& [degrees, wall] : shots) {
            const ALevel& level = openWith(MIDDLE);
            launchBulb(game(), degrees, 5);
            play("until end defeat");
            // Comparing the whole list also proves that nothing else was touched on the way, nor a
            // second wall afterwards.
            EXPECT_EQ(level.touchedNames(), std::vector{wall}) << screen.width;
        }
    }
}

TEST_F(ALevelTest, OnceWonOrLostItStaysSoAndEndsOnce) {
    for (const StatoGioco outcome : {STATO_WINNER, STATO_GAMEOVER}) {
        ALevel& level = openWith(MIDDLE, {}, {335, 60});
        play("launch -90 4");
        // A running bullet time is left over when the level ends, to show that it does not disturb
        // the outcome.
        level.bulletTimeHandler().startBulletTime(5, 2);
        level.setStatoGioco(outcome);
        // The outcome is already set here, so the ending sound counted below is one that starts
        // after this point.
        game().takeStartedSounds();
        // For 200 frames each possible later outcome, a win, a shield hit and a flight into exit
        // and ceiling are thrown at the finished level.
        for (int frame = 0; frame < 200; ++frame) {
            level.win();
            for (const StatoGioco late : {STATO_VOLO, STATO_GAMEOVER, STATO_WINNER})
                level.setStatoGioco(late);
            level.takeShieldHit();
            level.getHero().body().setLinearVelocity({0, -30}); // Through the exit, into the ceiling.
            game().runFrames();
        }
        EXPECT_EQ(level.shownEnd(), outcome);
        EXPECT_EQ(level.getHeroGraphic().stateBulb(), outcome == STATO_WINNER ? BULB_WINNER : BULB_GAME_OVER);
        const std::vector<std::string> sounds = game().takeStartedSounds();
        // The comparison gives 1 or 0, so the sound must be heard exactly once for its own outcome
        // and not at all for the other.
        EXPECT_EQ(std::ranges::count(sounds, "vittoria"), outcome == STATO_WINNER);
        EXPECT_EQ(std::ranges::count(sounds, "soundSconfitta"), outcome == STATO_GAMEOVER);
    }
}

TEST_F(ALevelTest, IronCostsShieldsEverMoreQuietlyUntilTheLastIsGone) {
    ALevel& level = openWith(MIDDLE, piece("iron", "fer1", {335, 300}, {{"restitution", "0.95"}}));
    play("launch 90 1");
    std::vector<double> volumes;
    for (int hit = 1; hit <= 6; ++hit) {
        // Checked before each hit, so the level survives five hits and the sixth is the one that
        // loses it.
        EXPECT_FALSE(level.isOver());
        framesUntil([&] { return level.nRimbalzi() == hit; });
        // In tenths, to compare whole numbers. The volume falls by 0.4 with each hit, 1, 0.6, 0.2,
        // and then stays at 0 instead of turning negative.
        volumes.push_back(std::round(engine().soundManager().soundByName("metal")->volume() * 10));
    }
    EXPECT_EQ(volumes, (std::vector<double>{10, 6, 2, 0, 0, 0}));
    EXPECT_TRUE(level.isLost());
    // A hit after the loss must not push the shields below zero.
    level.takeShieldHit();
    EXPECT_EQ(level.shieldsLeft(), 0);
    EXPECT_EQ(framesUntilEndScreen(), 61);
}

TEST_F(ALevelTest, AHitThatPassesTheLimitLosesToo) {
    // With a limit of 0 the first hit brings the count to 1, past the limit without ever being
    // equal to it. The level must still be lost, with 0 shields left and not -1.
    writeLayout(surroundings() + piece("bulb", "bulb", MIDDLE, {{"numeroRimbalzi", "0"}}) +
                piece("exit", "endLevelSensor", {}) + piece("iron", "fer1", {335, 300}));
    play("open 2\nlaunch 90 2\nuntil hits 1");
    EXPECT_TRUE(runningLevel().isLost());
    EXPECT_EQ(runningLevel().shieldsLeft(), 0);
}

TEST_F(ALevelTest, GlassIsFreeAndRingsAtFullVolume) {
    const ALevel& level = openWith(MIDDLE, piece("glass", "vetro1", {335, 300}));
    play("launch 90 1");
    // Three touches of the glass: each rings, and none is counted as a hit.
    framesUntil([&] { return level.touchedNames().size() == 3; });
    EXPECT_EQ(timesStarted("vetro"), 3);
    EXPECT_EQ(engine().soundManager().soundByName("vetro")->volume(), 1);
    EXPECT_EQ(level.nRimbalzi(), 0);
}

TEST_F(ALevelTest, ThePickUpsFreezeEndsAfterASecond) {
    // Counts pauses minus resumes. A value of 1 means paused exactly once, and a return to 0 means
    // that each pause was matched by a resume.
    struct Timed : SceneObject {
        int held = 0;
        void pauseTimer() override { ++held; }
        void resumeTimer() override { --held; }
    };
    ALevel& level = openWith(MIDDLE);
    const Timed& timed = level.addObject(make<Timed>("timed"));
    play("launch -90 2");
    level.slowingCollectablePU();
    // The freeze is bracketed: after 59 frames the bulb is still in the middle, and two frames
    // later it has moved on and the zoom is back.
    play("wait 59");
    EXPECT_LT(distance(bulbMotion()->place, MIDDLE), 1);
    EXPECT_EQ(level.camera().currentZoom(), Constants::ZOOM_IN);
    EXPECT_EQ(timed.held, 1);
    play("wait 2");
    EXPECT_GT(distance(bulbMotion()->place, MIDDLE), 5);
    EXPECT_EQ(level.camera().currentZoom(), level.framing().zoomInGame());
    EXPECT_EQ(timed.held, 0);
}

TEST_F(ALevelTest, ADragLaunchesOnlyWhenItsOwnFingerLiftsFarEnoughAway) {
    const ALevel& level = openWith(MIDDLE);
    // Two ways to call a drag off: bringing the finger back to the bulb before lifting it, and
    // sending the game to the background. Both must leave the bulb ready, since the next round
    // pulls it again.
    const std::function<void()> cancels[] = {
        [this] {
            game().touchMove(0, bulbOnScreen());
            game().touchUp(0, bulbOnScreen());
        },
        [this] { play("background\nforeground"); },
    };
    for (const auto& cancel : cancels) {
        pullBulb();
        EXPECT_EQ(level.getHeroGraphic().stateBulb(), BULB_CATAPULTA);
        cancel();
        EXPECT_EQ(level.getHeroGraphic().stateBulb(), BULB_IDLE);
        EXPECT_TRUE(level.isReadyToAim());
    }

    // A second finger taps the bulb while finger 0 holds it; that lift must neither launch nor let
    // go. Only when finger 0 lifts does the bulb fly, to the right, because it was pulled to the
    // left.
    pullBulb();
    game().touchDown(1, bulbOnScreen());
    game().touchUp(1, bulbOnScreen());
    EXPECT_TRUE(level.bulbTouched());
    game().touchUp(0, {});
    EXPECT_EQ(level.statoGioco(), STATO_VOLO);
    EXPECT_GT(bulbMotion()->velocity.x, 100);
}

TEST_F(ALevelTest, TheBulbCannotBeTouchedThroughThePauseMenu) {
    const ALevel& level = openWith({100, 330});
    play("back\nwait 60");
    pullBulb();
    EXPECT_EQ(timesStarted("soundTocco"), 0);
    EXPECT_FALSE(level.bulbTouched());
}

TEST_F(ALevelTest, AReplayLoadsNothingAndStartsInItsFirstFrame) {
    openWith(MIDDLE, piece("coin", "coin1", {350, 300}));
    play("launch 90 3\nuntil end defeat");
    // A Watch does not keep its target alive: it turns false once the page or sound is freed,
    // which is how the checks below tell reuse from loading again.
    const Watch<TexturePage> sheet = HandleAssets::assets().textureByName("levelCommons").page;
    const Watch<Sound> sound = engine().soundManager().soundByName("collectable");
    // Left playing on purpose, so that the replay has a sound to stop.
    engine().soundManager().startSound("collectable");

    // Opens the same level through the sequence instead of openWith, with both flags set by hand.
    // The single frame that follows must be enough to make it playable and to clear
    // CREATING_LEVEL.
    Constants::CACHE = Constants::CREATING_LEVEL = true;
    engine().setRunning(true);
    engine().levelSequence.openLevel(OWN_LEVEL);
    game().runFrames();
    EXPECT_TRUE(runningLevel().isReadyToAim());
    EXPECT_FALSE(Constants::CREATING_LEVEL);
    EXPECT_NE(runningLevel().objectByName("coin1"), nullptr);
    ASSERT_TRUE(sheet && sound);
    EXPECT_FALSE(sound->isPlaying());

    // This layout has no coin, so the coin's sound is no longer needed and must go, while the
    // chapter's sheet stays.
    openWith(MIDDLE);
    EXPECT_FALSE(sound);
    EXPECT_TRUE(sheet) << "another level of the chapter keeps its sheet";
}

TEST_F(ALevelTest, ALevelOfAnotherChapterTakesThePlaceOfTheLastLevelsSheets) {
    // Each chapter has 14 levels, so 86 belongs to chapter 7 and the 1 opened next belongs to
    // chapter 1.
    openWith(MIDDLE, {}, {-500, -500}, 86);
    const Watch<TexturePage> coil = HandleAssets::assets().textureByName("levelCommonsCoil").page;
    openWith(MIDDLE, {}, {-500, -500}, 1);
    game().runFrames(2);
    EXPECT_FALSE(coil) << "the last chapter's own sheet is freed";
    EXPECT_FALSE(HandleAssets::assets().hasTexture("levelCommonsCoil"));
    // Both chapters use the name levelCommons, so only the page's source tells that the sheet was
    // really exchanged.
    EXPECT_NE(HandleAssets::assets().textureByName("levelCommons").page->source.find("chapter1"),
              std::string::npos);
}

TEST_F(ALevelTest, ALevelReplacedWhileItLoadsLeavesMusicAndMenusAsTheyWere) {
    writeLayout(surroundings() + piece("bulb", "bulb", MIDDLE) + piece("exit", "endLevelSensor", {}), 16);
    // Noted before level 16 begins to load, because loading turns the music down to 0.
    const double volume = game().engine().soundManager().soundGroup("BGM").volume();
    GameData::CURRENT_CHAPTER = 2;
    engine().levelSequence.openLevel(16);
    // A single frame leaves level 16 in the middle of loading, which the next line makes sure of
    // before the level is replaced.
    game().runFrames();
    ASSERT_FALSE(runningLevel().hasStarted());
    EXPECT_EQ(engine().soundManager().soundGroup("BGM").volume(), 0);

    openWith(MIDDLE, {}, {}, 17);
    EXPECT_EQ(engine().soundManager().soundGroup("BGM").volume(), volume);
    EXPECT_EQ(HandleScreensMenu::screenNavigator().screen("mainMenu").alpha, 1);
}

TEST_F(ALevelTest, EveryChapterBuildsAndFourHaveWeatherThatComesIntoView) {
    for (int chapter = 1; chapter <= 7; ++chapter) {
        // Picks one level from each chapter: 12 for the first, 26 for the second, and so on up to
        // 96. The odd chapters are the four with weather.
        ALevel& level = openWith(MIDDLE, {}, {}, 14 * chapter - 2);
        const auto* weather = level.objectByName<ObjectEmitter>("emitter");
        ASSERT_EQ(weather != nullptr, chapter % 2 == 1) << chapter;
        if (weather) {
            // The level's centre is moved into the emitter's own coordinates, since the bounds it
            // is compared with are local to the emitter's view.
            const Vec2 middle = level.myBounds().centre() - weather->position();
            framesUntil([&] { return weather->view()->localBounds().contains(middle); });
        }
    }
}

} // namespace
} // namespace tindravel
