// The ways into, through and out of a level: HUD, pause menu and end screen, all by touch.
#include <gmock/gmock.h>

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/GameData.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleSoundtracks.h"
#include "game/utility/HandleXML_Game.h"
#include "support/LevelPlayTest.h"
#include "support/ShownNodes.h"

namespace tindravel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* LEVEL_CHOICE = "handleMenuLevelsChoice";
constexpr const char* RECORD = "RECORD !!!";
// Both scripts end with a line break, so that they can be used alone or with more commands behind
// them. Upwards is -90 and downwards 90, because y grows downwards.
constexpr const char* WIN = "launch -90 4\nuntil end win\n";
constexpr const char* LOSE = "launch 90 3\nuntil end defeat\n";
// Start and exit share their x, so a launch straight up travels 150 units to the exit without any
// aiming.
constexpr Vec2 START{335, 300};
constexpr Vec2 EXIT{335, 150};

class LevelJourneysTest : public LevelPlayTest {
protected:
    /// A level that is won straight upwards, past these pieces, and lost straight downwards.
    void writeShaft(int number, const std::string& pieces = {}) {
        // Only writes the layout, for a level that the game is to open by itself later on, from a
        // card or after a win. openShaft() also enters the level.
        writeLayout(surroundings() + piece("bulb", "bulb", START) + piece("exit", "endLevelSensor", EXIT) +
                        pieces,
                    number);
    }
    void openShaft(int number, const std::string& pieces = {}) { openWith(START, pieces, EXIT, number); }
    static std::string coins(int count) {
        std::string pieces;
        // The coins stand 15 to the right of the flight line, 25 apart: the first three at y 255,
        // 230 and 205. More than five would end up beyond the exit at 150. Each needs its own
        // name, hence the number.
        for (int coin = 1; coin <= count; ++coin)
            pieces += piece("coin", "coin" + std::to_string(coin), {350, 280.0 - 25 * coin});
        return pieces;
    }
    static std::string capsule() { return piece("pickup", "capsule", {335, 240}); }

    /// Until another level than the present one has started, with its HUD in place.
    void awaitNewLevel(std::string_view script) {
        // Taken before the script runs, for afterwards the old level may be gone. Waiting for
        // readiness alone would not do: the old level may still be ready for a few frames after
        // the press, and the wait would end too early.
        const Watch<ALevel> old = ALevel::running();
        play(script);
        // A failure here leaves only this helper, not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(game().runUntil([&] { return !old && builtLevel() && builtLevel()->isReadyToAim(); }));
        play("until sliding false\nwait 60");
    }
    // Runs the commands and then waits for the slide that they set off. Use play() instead where a
    // test has to act while the screens are still moving.
    void go(const std::string& command) { play(command + "\nuntil sliding false"); }
    void skipVideo() { game().tap({5, 5}); }

    std::vector<std::string> soundsOf(std::string_view script) {
        // The first call throws away what was heard before, so that the result holds only the
        // sounds that the script starts.
        game().takeStartedSounds();
        play(script);
        return game().takeStartedSounds();
    }
    std::vector<std::string> buttons() {
        std::vector<std::string> names;
        for (const ShownButton& button : game().buttons())
            names.push_back(button.name);
        return names;
    }
    /// The tracks that are heard: "menu", "chapter" or both, each with "quiet " in front below full volume.
    static std::string music() {
        // A track that is not playing counts as volume 0 and is not looked up. The results are
        // joined without a separator: a full menu track over a chapter track at 0.4 reads
        // "menuquiet chapter", so an expected "chapter" also proves that the menu music is silent.
        const auto heard = [](const std::string& key, const std::string& name) {
            SoundManager& sound = engine().soundManager();
            const double volume = sound.isSoundPlaying(key) ? sound.soundByName(key)->volume() : 0;
            return volume == 0 ? "" : volume < 1 ? "quiet " + name : name;
        };
        return heard(MENU_MUSIC, "menu") + heard(HandleSoundtracks::currentKey(), "chapter");
    }
    static SavedGame savedOnDisk() {
        // Saving may still be under way when a test gets here. Without waiting for it, the file
        // could show the state before the last change.
        HandleXML_Game::finishSaving();
        const std::string path = runtime().device.storageFolder() + "/Tindravel/gameState.xml";
        return SavedGame::fromXml(readFile(path).value()).value();
    }
    /// What a new start of the program finds.
    SavedGame& reloaded() {
        // Closes the program and starts it again, so that progress comes from the disk. Levels and
        // screens of the earlier run are gone afterwards, which is why tests call this last.
        closeGame();
        game();
        return GameData::XML_GAME;
    }
};

TEST_F(LevelJourneysTest, AFirstLaunchLeadsThroughAWonLevelOneToLevelTwo) {
    writeShaft(1, coins(3));
    writeShaft(2);
    play("press play\nuntil video 0");
    skipVideo();
    play("until sliding false\npress obloMappa:0\nwait 140\npress cartaOk:1\nuntil video 1");
    skipVideo();
    play("until screen hudGame\nuntil sliding false\nwait 60");
    EXPECT_THAT(texts(), Contains("1-1"));

    play(WIN);
    play("wait 10");
    EXPECT_THAT(texts(), Not(Contains(RECORD))) << "before the total has arrived";
    const char *steam = "soundSteam", *lamp = "soundLampBulbometro";
    // The order matters here: first the needle, then one pair of steam and lamp for each of the
    // three coins.
    EXPECT_THAT(soundsOf("wait 150"), ElementsAre("soundLancetta", steam, lamp, steam, lamp, steam, lamp));
    EXPECT_THAT(texts(), IsSupersetOf({"1-1", "3 x 6000 = 18000", "6 x 1000 = 6000", "24000", RECORD}));

    awaitNewLevel("press play");
    EXPECT_THAT(texts(), Contains("2-1"));
    EXPECT_EQ(music(), "chapter");
    EXPECT_EQ(reloaded().level(1), (SavedLevel{.available = true, .collectable = 3, .punteggio = 24000}));
    EXPECT_TRUE(GameData::XML_GAME.level(2).available);
}

TEST_F(LevelJourneysTest, ADefeatOffersARetryAndAnEqualScoreIsNoRecord) {
    openShaft(2);
    play(LOSE);
    play("background\nforeground");
    EXPECT_FALSE(engine().isRunning());
    // The exact list also proves that "play" is missing, so that nobody gets past a level by
    // losing it.
    EXPECT_THAT(buttons(), ElementsAre("replay", "LevelSelect"));
    EXPECT_THAT(texts(), ElementsAre("2-1", "TRY AGAIN !!!"));
    EXPECT_FALSE(GameData::XML_GAME.level(3).available);
    EXPECT_FALSE(savedOnDisk().level(3).available);

    // The first win follows a defeat, which left no score behind, and is a record. The second
    // reaches the same score and is not. The flag compares as 1 or 0 with the number of times the
    // text is shown.
    for (const bool isRecord : {true, false}) {
        awaitNewLevel("press replay");
        EXPECT_EQ(music(), "chapter");
        play(WIN);
        play("wait 150");
        EXPECT_EQ(std::ranges::count(texts(), RECORD), isRecord);
    }
}

TEST_F(LevelJourneysTest, APausedFlightStandsThroughOptionsAndLostFocusAndThenGoesOn) {
    openShaft(2);
    play("press audio_ingameOn\nlaunch -90 4\nwait 3\npress Menu_ingame");
    const Vec2 place = bulbMotion()->place;
    // The pause menu is still sliding in, and a second back must neither click nor leave it. The
    // go() that follows lets the slide end, with a loss of focus in the middle of it.
    EXPECT_THAT(soundsOf("back"), IsEmpty()) << "during the slide";
    go("background\nwait 5\nforeground");
    go("press options");
    go("background\nwait 5\nforeground\nback");
    EXPECT_EQ(game().screen(), "menuGame");
    EXPECT_EQ(music(), "menu");
    EXPECT_EQ(bulbMotion()->place, place);

    play("press play\nuntil end win\nwait 60");
    EXPECT_FALSE(HandleScreensMenu::backMenu().visible);
    // The chapter's music goes on under the end screen, but below full volume.
    EXPECT_EQ(music(), "quiet chapter");
    EXPECT_THAT(buttons(), ElementsAre("play", "replay", "LevelSelect"));

    awaitNewLevel("press replay");
    EXPECT_TRUE(engine().soundManager().muteAll());
    EXPECT_THAT(buttons(), Contains("audio_ingameOff"));
}

TEST_F(LevelJourneysTest, RestartOnTheDepartingHudLeavesThePauseAlone) {
    openShaft(2);
    // After 15 frames the HUD is still on its way out and its restart button can be touched. The
    // one click heard is that of the back key, so the restart was ignored.
    EXPECT_THAT(soundsOf("back\nwait 15\npress replay_ingame\nwait 60"), Contains("soundMenu").Times(1));
    EXPECT_EQ(game().screen(), "menuGame");
    EXPECT_FALSE(engine().isRunning());
}

TEST_F(LevelJourneysTest, ALevelAbandonedFromThePauseMenuKeepsNothingAndCanBePlayedAgain) {
    for (const bool byMainMenu : {false, true}) {
        closeGame();
        openShaft(2, capsule());
        play("launch -90 4");
        // The level may be left only once the capsule has been picked up; otherwise there would be
        // nothing that could wrongly be kept.
        ASSERT_TRUE(game().runUntil([] { return !GameData::COLLECTABLE.empty(); }));
        go("back");
        go(byMainMenu ? "back" : "press LevelSelect");
        play("background\nforeground\nwait 140");
        EXPECT_EQ(game().screen(), byMainMenu ? "mainMenu" : LEVEL_CHOICE);
        EXPECT_FALSE(engine().isRunning());
        EXPECT_EQ(music(), "menu");
        if (byMainMenu)
            play("press play\nuntil screen handleMenuChaptersChoice\nwait 60\npress obloMappa:0\nwait 140");

        writeShaft(1);
        awaitNewLevel("press cartaOk:1");
        EXPECT_EQ(music(), "chapter");
        play(WIN);
        // Level 1 has no capsule. If the one from the abandoned level were still held, this win
        // would record it and open power-up 1.
        EXPECT_FALSE(GameData::XML_GAME.powerUps[1].available);
    }
}

TEST_F(LevelJourneysTest, TheBackKeyBetweenAWinAndItsScreenStillRecordsIt) {
    openShaft(2, capsule());
    // State 4 lies between reaching the exit and the end screen. The back key at this moment has
    // to record the win at once and also keep the end screen and its fanfare from appearing later.
    play("launch -90 4\nuntil statoGioco 4");
    play("back");
    EXPECT_EQ(savedOnDisk().level(2).punteggio, 6000) << "at once";
    EXPECT_THAT(soundsOf("wait 200"), Not(Contains("vittoria")));
    EXPECT_EQ(game().screen(), LEVEL_CHOICE);
    EXPECT_EQ(music(), "menu");
    EXPECT_THAT(buttons(), IsSupersetOf({"cartaOk:3", "1:1"}));
    EXPECT_THAT(buttons(), Not(Contains("replay")));
    awaitNewLevel("press cartaOk:2");
    EXPECT_TRUE(reloaded().powerUps[1].available);
}

TEST_F(LevelJourneysTest, TheBackKeyAtAChaptersLastExitStillWinsItsPrizeAndTheNextChapter) {
    // Written by hand, because openShaft() gives the exit no prize. Level 14 is the last of
    // chapter 1, so the win also has to open level 15 in the next chapter.
    writeLayout(surroundings() + piece("bulb", "bulb", START) +
                    piece("exit", "endLevelSensor", EXIT,
                          {{"obloSpecialPU", "true"}, {"typePU", "TrajectoryProjector"}}),
                14);
    play("open 14\nlaunch -90 3\nuntil statoGioco 4\nback");
    EXPECT_TRUE(savedOnDisk().level(15).available);
    EXPECT_TRUE(savedOnDisk().powerUps[0].available);
}

TEST_F(LevelJourneysTest, AnEndScreenThatIsLeftAtOnceFallsSilentAndLetsGoOfTheWinsPictures) {
    const auto holdsWinSheet = [] { return HandleAssets::assets().hasTexture("win"); };
    // The last of the four ways goes on from level 6 to level 7, which therefore needs a layout as
    // well.
    writeShaft(7);
    for (const char* way : {"back", "press LevelSelect", "press replay", "press play"}) {
        // The coin is there for the sound: the end screen gives one blast of steam for each coin,
        // so with none the silence below would prove nothing. The 200 frames outlast the counting.
        openShaft(6, coins(1));
        EXPECT_FALSE(holdsWinSheet()) << "in play";
        play(WIN);
        EXPECT_TRUE(holdsWinSheet());
        EXPECT_THAT(soundsOf(std::string(way) + "\nwait 200"), Not(Contains("soundSteam"))) << way;
        EXPECT_FALSE(holdsWinSheet()) << way;
    }
}

TEST_F(LevelJourneysTest, AChaptersLastLevelLeadsThroughAVideoToTheNextChapter) {
    // Chapter 2 keeps the music of chapter 1; chapter 5 has its own.
    for (const auto& [chapter, first] : {std::pair{2, 15}, {5, 57}}) {
        writeShaft(first);
        openShaft(first - 1);
        play(WIN);
        // Neither the back key nor a loss of focus ends the video; the tap further down does.
        play("press play\nwait 5\nback\nbackground\nforeground");
        EXPECT_EQ(game().video(), chapter);
        EXPECT_FALSE(HandleAssets::assets().hasTexture("win")) << "the end screen has closed";
        skipVideo();
        play("until level " + std::to_string(first) + "\nuntil ready true\nwait 90");
        EXPECT_EQ(GameData::CURRENT_CHAPTER, chapter);
        // The label gives the level within its chapter first and the chapter second, so level 57
        // reads "1-5".
        EXPECT_THAT(texts(), Contains("1-" + std::to_string(chapter)));
        EXPECT_EQ(music(), "chapter");
        EXPECT_TRUE(reloaded().videos[chapter].played);
    }
}

TEST_F(LevelJourneysTest, HeartsFollowHitsAndRefillsAndARestartKeepsOnlyTheMute) {
    // The iron lies 100 units straight below the start, so that a launch downwards costs exactly
    // one heart.
    ALevel& level = openWith({335, 200}, piece("iron", "iron", {335, 300}));
    level.takeShieldHit();
    level.takeShieldHit();
    EXPECT_THAT(texts(), Contains("3"));
    // Two hits leave 3 of 5 hearts. The refill of 4 stops at 5, and the hit on the iron then
    // leaves 4.
    level.refillShields(4);
    EXPECT_THAT(texts(), Contains("5"));
    play("press audio_ingameOn\nlaunch 90 2\nuntil hits 1");
    EXPECT_THAT(texts(), Contains("4"));
    awaitNewLevel("press replay_ingame");
    EXPECT_THAT(texts(), Contains("5"));
    EXPECT_TRUE(engine().soundManager().muteAll());
    play("press audio_ingameOff");
    EXPECT_FALSE(engine().soundManager().muteAll());
}

TEST_F(LevelJourneysTest, APowerUpIsChosenFromTheFanArmedByConfirmAndLockedInFlight) {
    openShaft(30);
    // Opens the fan, gives it 50 frames to unfold and touches the entry with this label. It does
    // not confirm the choice, so the power-up is not yet armed.
    const auto pick = [this](const std::string& label) {
        play("press :IconPU_Selected\nwait 50\npress " + label + "\nwait 20");
    };
    pick("SupBloccato:2");
    EXPECT_EQ(GameData::INDEX_CURRENT_POWERUP, -1);
    pick("0:0");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_CATAPULTA);
    play("press pUpInactive");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_POWERUP);
    pick("1:1");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_CATAPULTA) << "another choice disarms";

    play("launch -90 4");
    // In flight the fan no longer answers, not even with a click, and the confirm button is gone.
    // Both are back after the restart.
    EXPECT_THAT(soundsOf("press :IconPU_Selected"), Not(Contains("soundMenu")));
    EXPECT_THAT(buttons(), Not(Contains("pUpInactive:confermated")));
    awaitNewLevel("press replay_ingame");
    EXPECT_THAT(buttons(), IsSupersetOf({"1:IconPU_Selected", "pUpInactive:confermated"}));
}

TEST_F(LevelJourneysTest, TheEndingLeadsToTheMainMenuFromWhichPlayGoesOn) {
    // The coils and catapults are placed at x -900, far from the flight line at 335, so that the
    // shaft stays clear.
    std::string arena = piece("coil", "teslaCoil00", {-900, 0}) + piece("coil", "teslaCoil01", {-900, 0});
    for (const char* name : {"catapult00", "catapult01", "catapult02", "catapult03"})
        arena += piece("catapult", name, {-900, 0});
    openShaft(98, arena);
    EXPECT_THAT(texts(), Contains("FINAL  STAGE"));
    play(WIN);
    play("press play");
    EXPECT_EQ(game().video(), 8);
    skipVideo();
    play("wait 90");
    EXPECT_EQ(game().screen(), "mainMenu");
    EXPECT_EQ(music(), "menu");
    // The ending leaves chapter 7 and level 98 as the current ones. The walk to level 1 below
    // shows that play can start elsewhere from this state.
    EXPECT_EQ(GameData::CURRENT_CHAPTER, 7);
    EXPECT_EQ(GameData::CURRENT_LEVEL, 98);

    writeShaft(1);
    play("press play\nuntil screen handleMenuChaptersChoice\nwait 60\npress obloMappa:0\nwait 140");
    awaitNewLevel("press cartaOk:1");
    play(WIN);
}

TEST_F(LevelJourneysTest, OnEveryScreenSizeTheControlsOfALevelAreWholeAndApart) {
    for (const ScreenSize size : {ScreenSize{480, 320}, {1024, 768}, {1280, 720}, {2340, 1080}}) {
        closeGame();
        options.screen = size;
        openShaft(30);
        // The steps build on each other: the open fan and a choice, the pause, the flight resumed,
        // the defeat screen, the restart and the win screen. Changing their order would press
        // buttons that are not shown.
        for (const char* step : {"press :IconPU_Selected\nwait 50\npress 0:0", "back", "press play", LOSE,
                                 "press replay", WIN}) {
            SCOPED_TRACE(std::to_string(size.width) + ": " + step);
            play(step);
            // Lets the slides and drops that the step has begun come to rest, as buttons still
            // moving could overlap or be cut off by the edge.
            play("wait 70");
            expectButtonsWholeAndApart();
        }
    }
}

} // namespace
} // namespace tindravel
