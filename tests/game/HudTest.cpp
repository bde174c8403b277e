// The ways through the HUD, the pause menu and the end screen, by touch.
#include <gmock/gmock.h>

#include "audio/SoundManager.h"
#include "display/TextLabel.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/MySceneSprite.h"
#include "game/screens/HudMenuScreen.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Walks the tree depth first, a parent before its children. A node that is invisible or has an
// alpha of 0 hides its whole subtree, even if the nodes below it are marked visible.
void collectTexts(const DisplayNode& node, std::vector<std::string>& texts) {
    if (!node.visible || node.alpha == 0)
        return;
    if (const auto* label = dynamic_cast<const TextLabel*>(&node))
        texts.push_back(label->text());
    if (const auto* container = dynamic_cast<const DisplaySprite*>(&node))
        for (const DisplayNode* child : container->children())
            collectTexts(*child, texts);
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    collectTexts(stage(), texts);
    return texts;
}

// Reads the file itself and not the game's state in memory, so it shows what has really been
// written. If the file cannot be read, value() throws and the test fails there.
std::optional<SavedGame> savedOnDisk() {
    return SavedGame::fromXml(
        readFile(runtime().device.storageFolder() + "/Tindravel/gameState.xml").value());
}

using Journey = PlayTest;
// Ends with a line break so that further commands can be appended. An angle of -90 points straight
// up, because y grows downwards.
constexpr const char* WIN_LEVEL_1 = "launch -90 3\nuntil end win\n";

TEST_F(Journey, AFirstLaunchLeadsThroughBothVideosAndLevelOneToLevelTwo) {
    const std::string skipVideo = "down 0 600 300\nup 0 600 300\n";
    play("press play\nuntil video 0\n" + skipVideo + "until screen handleMenuChaptersChoice\nwait 60");
    play("press obloMappa:0\nwait 150\npress cartaOk:1\nuntil video 1\n" + skipVideo + "until playFrame 60");
    EXPECT_THAT(shownTexts(), Contains("1-1"));
    play(WIN_LEVEL_1);
    // Discards the sounds up to here, so that the three steam sounds counted below all come from
    // the end screen.
    game().takeStartedSounds();
    play("wait 10");
    EXPECT_THAT(shownTexts(), Not(Contains("RECORD !!!")));
    play("wait 150");
    // The total is the sum of both lines: 18000 + 6000 = 24000. It beats the empty record of a
    // first win, whereas the replay below reaches the same 24000 and is no record.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"3 x 6000 = 18000", "6 x 1000 = 6000", "24000", "RECORD !!!"}));
    EXPECT_THAT(game().takeStartedSounds(), Contains("soundSteam").Times(3));

    play(std::string("press replay\nuntil playFrame 60\n") + WIN_LEVEL_1 + "wait 150");
    EXPECT_THAT(shownTexts(), Not(Contains("RECORD !!!"))) << "the same score is no record";
    play("press play\nuntil level 2\nuntil ready true");
    EXPECT_EQ(savedOnDisk()->level(1), (SavedLevel{true, 3, 24000}));
}

TEST_F(Journey, ADefeatRecordsNothingAndOffersARetry) {
    play("open 1\nlaunch 180 3\nuntil end defeat\nbackground\nforeground");
    EXPECT_FALSE(engine().isRunning());
    EXPECT_THAT(shownTexts(), IsSupersetOf({"1-1", "TRY AGAIN !!!"}));
    // A defeat offers no way on to the next level, and pressing a button that is not there throws.
    EXPECT_THROW(game().press("play"), DriverError);
    EXPECT_FALSE(savedOnDisk()->level(2).available);
    play(std::string("press replay\nuntil playFrame 60\n") + WIN_LEVEL_1);
}

TEST_F(Journey, APausedFlightGoesOnFromWhereItWas) {
    play("open 1\npress audio_ingameOn\nlaunch -90 3\nwait 5\nback");
    // A copy of the position, compared exactly later on: not even one step of the flight may
    // happen during the pause, the options or the loss of focus.
    const Vec2 place = bulbMotion()->place;
    play("wait 60\nbackground\nforeground\npress options\nwait 60\nback\nwait 60");
    EXPECT_EQ(game().screen(), "menuGame");
    EXPECT_EQ(bulbMotion()->place, place);
    play("press play\nuntil end win\npress replay\nuntil playFrame 60");
    EXPECT_TRUE(engine().soundManager().muteAll());
    play("press audio_ingameOff");
    EXPECT_FALSE(engine().soundManager().muteAll());

    play("press Menu_ingame\nwait 60\nback\nwait 60\nbackground\nforeground");
    EXPECT_EQ(game().screen(), "mainMenu");
    EXPECT_FALSE(engine().isRunning());
}

// Levels with a layout of their own, in which the exit lies straight above the bulb and carries a
// power-up as its prize.
struct OwnLayout : LevelPlayTest {
    void flyIntoExit(int number, const std::string& powerUp) {
        // The layout is written before the level is opened from it. The script stops at state 4,
        // when the exit has been reached but the end screen is not yet there, so that a test can
        // step in between.
        writeLayout(
            surroundings() + piece("bulb", "bulb", {300, 250}) +
                piece("exit", "endLevelSensor", {300, 150}, {{"obloSpecialPU", "true"}, {"typePU", powerUp}}),
            number);
        openLevel(game(), number);
        play("launch -90 3\nuntil statoGioco 4");
    }
};

TEST_F(OwnLayout, TheBackKeyBeforeTheEndScreenStillRecordsTheWin) {
    flyIntoExit(14, "TrajectoryProjector");
    play("back");
    // The layout has no coins, so only the 6 x 1000 part of the score is left.
    EXPECT_EQ(savedOnDisk()->level(14).punteggio, 6000);
    EXPECT_TRUE(savedOnDisk()->level(15).available && savedOnDisk()->powerUps[0].available);
    play("wait 300");
    EXPECT_EQ(game().screen(), "handleMenuLevelsChoice");
    EXPECT_THROW(game().press("replay"), DriverError);
    play("press cartaOk:14\nuntil playFrame 30");
}

TEST_F(OwnLayout, NextPlaysTheFollowingChaptersVideoAndOpensItsFirstLevel) {
    // Level 57 is needed too, since the win in level 56 leads on to it. With 14 levels to a
    // chapter, 4 x 14 + 1 = 57 is the first of chapter 5.
    writeLayout(surroundings() + piece("bulb", "bulb", {300, 250}) + piece("exit", "endLevelSensor", {}), 57);
    flyIntoExit(56, "FireBall");
    play("until end win\npress play\nuntil video 5\nback\ndown 0 600 300\nup 0 600 300\nuntil level "
         "57\nuntil ready true");
    EXPECT_EQ(GameData::CURRENT_CHAPTER, 5);
    EXPECT_TRUE(savedOnDisk()->videos[5].played);
}

TEST_F(OwnLayout, HeartsFollowHitsAndRefills) {
    ALevel& level = openWith({300, 250});
    IndicatoreCuori& hearts = level.hud().indicatoreScudo();
    level.takeShieldHit();
    level.takeShieldHit();
    EXPECT_EQ(hearts.salute(), 3);
    // Five hearts are the limit: 5 - 2 hits = 3, and a refill of 4 stops at 5 instead of 7.
    level.refillShields(4);
    EXPECT_EQ(hearts.salute(), 5);
    level.takeShieldHit();
    play("press replay_ingame\nuntil playFrame 5");
    // The indicator is still read after the restart, as it belongs to the HUD. The level reference
    // is of no use by then, because the restart replaces the level.
    EXPECT_EQ(hearts.salute(), 5);
}

// False both when the level has no finger and when it has one whose first child is hidden, so a
// test cannot tell the two apart.
bool isFingerShown() {
    auto* finger = runningLevel().objectByName<MySceneSprite>("finger");
    return finger && dynamic_cast<DisplaySprite&>(*finger->view()).children().front()->visible;
}

TEST_F(Journey, TheLaunchHintGoesAtTheFirstTouchAndComesBackForTheLamp) {
    play("open 3");
    EXPECT_TRUE(isFingerShown());
    play("launch -60 3");
    EXPECT_FALSE(isFingerShown());
    play("until ready true");
    EXPECT_TRUE(isFingerShown());
    play("wait 170");
    EXPECT_FALSE(isFingerShown());
}

// The lesson of level 29 belongs to power-up 1. Confirming power-up 0 arms it without a hint, and
// only the confirmed 1 brings the finger.
TEST_F(OwnLayout, APowerUpLessonHintsOnlyOnceItsOwnPowerUpIsConfirmed) {
    openWith({300, 250}, {}, {-500, -500}, 29);
    play("press superpower_ingameOn\nwait 60\npress SupBloccato:2\nwait 30");
    EXPECT_EQ(GameData::INDEX_CURRENT_POWERUP, -1) << "the fireball is still locked";
    play("press :IconPU_Selected\nwait 60\npress 0:0\nwait 30\npress :confermated");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_POWERUP);
    EXPECT_FALSE(isFingerShown());
    play("press :IconPU_Selected\nwait 60\npress 1:1\nwait 30");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_CATAPULTA) << "a new choice disarms";
    play("press :confermated");
    EXPECT_TRUE(isFingerShown());

    play("press replay_ingame\nuntil playFrame 5");
    EXPECT_EQ(GameData::INDEX_CURRENT_POWERUP, -1);
}

} // namespace
} // namespace tindravel
