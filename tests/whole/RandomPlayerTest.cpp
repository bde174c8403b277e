// A player who does anything at all, at any moment, must never break the game or get stuck in it.
#include "audio/SoundManager.h"
#include "driver/LevelPlay.h"
#include "game/GameData.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/ALevel.h"
#include "support/PlayTest.h"
#include "whole/Abuse.h"

namespace tindravel {
namespace {

// Each finger is pressed, moved and lifted on its own, so one may hold a button while another
// drags the bulb.
constexpr int FINGERS = 3;
constexpr int ACTIONS_IN_A_BOUT = 250;

struct TestDevice {
    const char* name;
    Platform platform;
    ScreenSize screen;
};

constexpr TestDevice DEVICES[] = {
    {"iPhone", Platform::Ios, {480, 320}},
    {"iPad", Platform::Ios, {1024, 768}},
    {"Android", Platform::Android, {1280, 720}},
    {"WideAndroid", Platform::Android, {2340, 1080}},
};

// The parameter is an index into DEVICES, and also goes into the random sequence.
class RandomPlayer : public PlayTest, public testing::WithParamInterface<int> {
protected:
    RandomPlayer() {
        options.platform = DEVICES[GetParam()].platform;
        options.screen = DEVICES[GetParam()].screen;
    }

    // One roll from 0 to 99 picks the action, and the width of each band is its share: below 20 is
    // a wait, 78 to 91 a fling. Presses and lifts are not paired, so a finger may go down twice or
    // lift without having been down. Focus is lost on 94 alone and given on 95 to 99, so a player
    // without focus soon has it back.
    void act() {
        const int finger = random.below(FINGERS);
        const int roll = random.below(100);
        if (roll < 20)
            game().runFrames(random.below(60));
        else if (roll < 30)
            game().tap(anywhere());
        else if (roll < 45)
            game().tap(onAButton());
        else if (roll < 52)
            game().touchDown(finger, onAButton());
        else if (roll < 58)
            game().touchDown(finger, random.below(2) ? onTheBulb() : anywhere());
        else if (roll < 66)
            game().touchMove(finger, anywhere());
        else if (roll < 78)
            game().touchUp(finger, random.below(2) ? onAButton() : anywhere());
        else if (roll < 92)
            fling(finger);
        else if (roll < 94)
            game().pressBackKey();
        else
            game().setFocus(roll > 94);
    }

    /// By nothing but the back key, and a tap on a video.
    void returnToMainMenu() {
        // act() may have left the game without focus and with fingers still down. Both are undone
        // first, so that the back key is tried on a game at rest.
        game().setFocus(true);
        for (int finger = 0; finger < FINGERS; ++finger)
            game().touchUp(finger, {});
        // The wait comes before each look, so that a change of screen can finish. After twelve
        // steps it gives up without a word, and the caller's check of the screen reports it.
        for (int step = 0; step < 12; ++step) {
            game().runFrames(240);
            if (game().video())
                game().tap({100, 100});
            else if (game().screen() != "mainMenu")
                game().pressBackKey();
            else
                return;
        }
    }

    Random random = abuseRandom(GetParam());

private:
    Vec2 anywhere() {
        // Braces evaluate x before y, so the same random sequence gives the same place with every
        // compiler.
        return {random.between(0, options.screen.width), random.between(0, options.screen.height)};
    }

    Vec2 onAButton() {
        const auto buttons = game().buttons();
        return buttons.empty() ? anywhere() : anyOf(random, buttons).bounds.centre();
    }

    Vec2 onTheBulb() {
        // The bulb's position is in the world and touches are on the screen, hence the way through
        // the camera. Without a level any place will do.
        ALevel* level = builtLevel();
        return level ? level->camera().worldToScreen(level->getHero().position()) : anywhere();
    }

    // The drag is cut into 1 to 35 moves with frames run after each, so the game sees it under
    // way. With 4 steps the first move is a quarter of the way, and the last lands on `to`.
    void fling(int finger) {
        const Vec2 from = onTheBulb(), to = anywhere();
        game().touchDown(finger, from);
        for (int step = 1, steps = 1 + random.below(35); step <= steps; ++step) {
            game().touchMove(finger, from + (to - from) * step / steps);
            game().runFrames();
        }
        game().touchUp(finger, to);
    }
};

TEST_P(RandomPlayer, AlwaysFindsTheWayBackToTheMainMenuAndItsMusic) {
    const CapturedErrors errors;
    // 5000 actions make 20 bouts, 250000 make 1000.
    const int bouts = abuseRounds(5'000, 250'000) / ACTIONS_IN_A_BOUT;
    for (int bout = 0; bout < bouts; ++bout) {
        // Seven bouts begin in a level of each chapter, the eighth in the menus.
        const int level = bout % 8 * 14 + 1 + random.below(14);
        // Bout 9 gets a level from 15 to 28. Bout 7 gets one from 99 to 112, above the last level,
        // so none is opened.
        SCOPED_TRACE("bout " + std::to_string(bout) + ", level " + std::to_string(level));
        if (level <= 98)
            openLevel(game(), level);
        // Drawing after each action puts every state the player gets into through the drawing code
        // too.
        for (int action = 0; action < ACTIONS_IN_A_BOUT; ++action) {
            act();
            game().drawFrame();
        }
        returnToMainMenu();

        ASSERT_EQ(game().screen(), "mainMenu");
        ASSERT_GE(game().buttons().size(), 3U);
        SoundManager& sound = engine().soundManager();
        ASSERT_TRUE(sound.isSoundPlaying("soundtrackMenu"));
        // A fade that was cut short would leave this volume below 1.
        ASSERT_EQ(sound.soundByName("soundtrackMenu")->volume(), 1);
        ASSERT_EQ(sound.volumeRuntimeSound(), Constants::VOLUME_RUNTIME_SOUND);
        // The player may have turned the music down in the options, so silence is accepted when
        // the saved volume is low.
        ASSERT_TRUE(sound.soundGroup("BGM").volume() > 0 || GameData::XML_GAME.volumeBG < 0.1);
        // These loops belong to play in a level and must not go on in the menu.
        for (const char* loop : {"catapultSoundLoop", "passoRagno"})
            ASSERT_FALSE(sound.isSoundPlaying(loop)) << loop;
        // The errors are never cleared, but checking them after each bout ties the first one to
        // its bout through the trace.
        ASSERT_EQ(errors.lines, std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, RandomPlayer, testing::Range<int>(0, std::size(DEVICES)),
                         [](const auto& info) { return DEVICES[info.param].name; });

} // namespace
} // namespace tindravel
