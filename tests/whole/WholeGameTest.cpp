// From a fresh saved game to the ending, by touches alone.
#include <algorithm>
#include <set>

#include "driver/BossPlayer.h"
#include "driver/LevelPlay.h"
#include "game/GameData.h"
#include "game/levels/ALevel.h"
#include "levels/LevelPlan.h"
#include "runtime/Files.h"
#include "support/PlayTest.h"

namespace tindravel {
namespace {

constexpr int CATERPILLAR_LEVEL = 83;

class WholeGame : public PlayTest {
protected:
    /// Lets a video that comes in between play to its end.
    void waitFor(const std::function<bool()>& condition) {
        // The condition also notes the video on show each time it is asked, so no wait passes a
        // video without recording it.
        ASSERT_TRUE(game().runUntil([&] {
            if (const auto video = game().video())
                videosSeen.insert(*video);
            return condition();
        }));
    }

    bool tryToWin(int number) {
        // The level must be built, running, the right one and exactly at the end of its opening,
        // as the waits in a solution count from that frame.
        waitFor([number] {
            return builtLevel() && builtLevel() == engine().levelSequence.runningLevel() &&
                   engine().levelSequence.runningNumber() == number &&
                   builtLevel()->playFrame() == OPENING_FRAMES;
        });
        // The boss is fought without a script, so an empty text will do for him.
        const std::string solution =
            readFile(LevelPlan(sourceFolder(), number).solutionPath("1280x720")).value_or("");
        // The level is open already, so the script is played from the end of its "open " line:
        // "open 3\nwait 10" leaves "\nwait 10".
        try {
            if (number == BOSS_LEVEL)
                fightBoss(game());
            else
                play(solution.substr(solution.find('\n', solution.find("open "))));
            // Settles both ways of playing, which is why the result of fightBoss is not looked at.
            play("until end win");
        } catch (const DriverError&) {
            // A script that goes wrong is a lost try and not yet a failure of the test.
            return false;
        }
        // A win with fewer than three coins counts as a lost try too.
        return builtLevel()->nCollectable() == 3;
    }

    std::set<int> videosSeen;
};

TEST_F(WholeGame, IsPlayedToItsEndWithEveryCoin) {
    const CapturedErrors errors;
    options.platform = Platform::Android;
    play("press play");
    waitFor([this] { return game().screen() == "handleMenuChaptersChoice" && !game().isSliding(); });
    play("press obloMappa:0\nwait 150\npress cartaOk:1");

    for (int number = 1; number <= BOSS_LEVEL; ++number) {
        // Where monsters throw at random, a player may need another go.
        int tries = number == CATERPILLAR_LEVEL || number == BOSS_LEVEL ? 5 : 1;
        while (!tryToWin(number)) {
            // Counted down after a lost try: with 1 the first loss fails the test, with 5 the
            // fifth does.
            ASSERT_GT(--tries, 0) << "level " << number << " was not won with three coins";
            // The button for another go depends on whether the end of the level is already on
            // show.
            game().press(builtLevel()->shownEnd() ? "replay" : "replay_ingame");
        }
        play("wait 30\npress play");
    }
    waitFor([this] { return game().screen() == "mainMenu" && !game().isSliding(); });
    // A set, so a video that is shown again after a replay counts once.
    EXPECT_EQ(videosSeen.size(), Constants::NUM_TOT_VIDEO);
    EXPECT_EQ(GameData::CURRENT_LEVEL, BOSS_LEVEL);
    EXPECT_EQ(GameData::CURRENT_CHAPTER, Constants::NUM_TOT_CHAP);

    // What follows is seen by a game started anew, so it has to come from the saved file.
    closeGame();
    play("press options\nwait 60\npress video\nwait 60");
    EXPECT_EQ(std::ranges::count_if(game().buttons(),
                                    [](const auto& button) { return button.name.starts_with("vid:"); }),
              Constants::NUM_TOT_VIDEO);
    int coins = 0;
    for (int number = 1; number <= BOSS_LEVEL; ++number)
        coins += GameData::XML_GAME.level(number).collectable;
    // Three coins in each of 98 levels.
    EXPECT_EQ(coins, 294);
    EXPECT_TRUE(std::ranges::all_of(GameData::XML_GAME.powerUps, &SavedPowerUp::available));
    EXPECT_EQ(errors.lines, std::vector<std::string>());
}

} // namespace
} // namespace tindravel
