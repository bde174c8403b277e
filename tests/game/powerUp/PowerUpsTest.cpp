/*
 * Plays the power-ups through the game's own buttons and launches and checks what each does to the
 * bulb, to gravity and to the level's objects. A test opens a level, arms a power-up in the bar
 * and launches, then reads the running level frame by frame. The helpers bring pixel positions
 * back to layout units, so that most expectations hold at every screen size. The last tests cut
 * each use short at every step by a replay, an exit or a pause.
 */
#include <gmock/gmock.h>

#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/SavedGame.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/powerUp/InvertGravity.h"
#include "game/powerUp/ParalizeMonster.h"
#include "game/screens/HudMenuScreen.h"
#include "game/utility/HandleScale.h"
#include "support/LevelPlayTest.h"
#include "support/ShownPictures.h"

namespace tindravel {
namespace {

using testing::Contains;

// The numbers are also the labels of the buttons pressed in arm(), so their order must match that
// of the bar.
enum PowerUp { PROJECTOR, INVERSION, FIRE_BALL, PORTAL_GUN };

// Levels of a plain class, from before which every power-up has been won.
constexpr int AIR_LEVEL = 87;
constexpr int WATER_LEVEL = 59;
constexpr Vec2 START{150, 200};

class PowerUpsTest : public LevelPlayTest {
protected:
    // The exit is put far off at (-500, -500), so that a flight does not end there by chance.
    ALevel& openArmed(PowerUp powerUp, const std::string& pieces = {}, int number = AIR_LEVEL) {
        ALevel& level = openWith(START, pieces, {-500, -500}, number);
        arm(powerUp);
        return level;
    }

    // Also works when a power-up is already armed, which then gives way to the new one.
    void arm(PowerUp powerUp) {
        play("press :IconPU_Selected\nwait 60\npress :" + std::to_string(powerUp) +
             "\nwait 20\npress :confermated");
    }

    // The vertical offset is in pixels and has to come off before the division. With a scale
    // factor of 3 and an offset of 100, pixel (450, 700) becomes (150, 200).
    static Vec2 inLayoutUnits(Vec2 pixels) {
        return Vec2{pixels.x, pixels.y - Constants::OFFSET_Y} / HandleScale::SCALE_FACTOR;
    }

    static std::vector<Vec2> shownDots() {
        const SceneObject& view = *runningLevel().objectByName("viewTrajectory");
        std::vector<Vec2> dots;
        // A dot counts only if the view holding it is visible too, so a hidden view gives an empty
        // list.
        for (const DisplayNode* dot : dynamic_cast<DisplaySprite&>(*view.view()).children())
            if (view.visible && dot->visible)
                dots.push_back(inLayoutUnits(dot->position()));
        return dots;
    }

    /// The bulb's places, frame by frame, until he is lost or that many have run.
    std::vector<Vec2> followBulb(int frames) {
        std::vector<Vec2> path;
        // The path may be shorter than asked for, since it stops when the level is over.
        while (std::ssize(path) < frames && !runningLevel().isOver()) {
            game().runFrames();
            path.push_back(bulbMotion()->place);
        }
        return path;
    }
};

/// Once for each scale factor, and for a very wide screen.
class PowerUpsOnScreenTest : public PowerUpsTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    PowerUpsOnScreenTest() { options.screen = {GetParam().first, GetParam().second}; }
};

INSTANTIATE_TEST_SUITE_P(Screens, PowerUpsOnScreenTest,
                         testing::Values(std::pair{480, 320}, std::pair{1024, 768}, std::pair{1280, 720},
                                         std::pair{2340, 1080}));

TEST_P(PowerUpsOnScreenTest, ProjectorDotsLieOnThePathInAirAndWater) {
    const struct {
        int level;
        const char* launch;
        double speed;
    } rows[] = {{AIR_LEVEL, "launch -72 2", 6.4},
                {AIR_LEVEL, "launch -3 1", 6},
                {AIR_LEVEL, "launch -17 5", 15},
                {WATER_LEVEL, "launch -58 3", 6},
                {WATER_LEVEL, "launch -33 5", 12.95}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.launch);
        openArmed(PROJECTOR, {}, row.level);
        play(row.launch);
        // The speed is read before any frame runs, while neither gravity nor drag has changed it.
        EXPECT_NEAR(bulbMotion()->velocity.length() / PIXELS_PER_METRE, row.speed, 0.001);
        std::vector<Vec2> dots = shownDots();
        // One dot is dropped next, and at least two must be left for the comparison to mean
        // anything.
        ASSERT_GE(dots.size(), 3u);
        dots.pop_back(); // It may lie beyond the wall that ends the flight.
        const std::vector<Vec2> path = followBulb(170);
        // Each dot needs a place of the bulb within one layout unit of it. The reverse is not
        // asked, as the bulb has many more places than there are dots.
        for (const Vec2 dot : dots)
            EXPECT_TRUE(std::ranges::any_of(path, [&](Vec2 place) { return distance(place, dot) < 1; }))
                << dot.x << ", " << dot.y;
    }
}

TEST_F(PowerUpsTest, ProjectorLooksThroughCoinsStopsAtIronAndEndsOnTheThirdFrame) {
    // Two coins and a catapult point lie near the line of flight before the iron. None of them may
    // shorten the row of dots.
    const std::string sensors = piece("coin", "coin", {265, 215}) + piece("catapult", "point", {320, 205}) +
                                piece("coin", "lastCoin", {415, 228});
    ALevel& level = openArmed(PROJECTOR, sensors + piece("corner", "block", {435, 216}));
    play("launch 0 5\nwait 2");
    ASSERT_EQ(shownDots().size(), 4u);
    EXPECT_NEAR(shownDots().back().x, 450, 0.01);
    EXPECT_FALSE(level.getHeroGraphic().puUsed);
    // The third frame is the border: after two frames the dots still show and the power-up is
    // unused, after three both have changed.
    play("wait 1");
    EXPECT_TRUE(shownDots().empty());
    EXPECT_TRUE(level.getHeroGraphic().puUsed);
}

TEST_F(PowerUpsTest, GravityIsInvertedFor300Frames) {
    // The iron roof, made harmless to the bulb, holds him up while gravity points upwards, so that
    // the flight lasts for the whole 300 frames.
    ALevel& level = openArmed(INVERSION, piece("iron", "roof", {150, 170}, {{"destroyBulb", "false"}}));
    // This is a reference and follows every change, while the copy below keeps the value from
    // before the inversion.
    const Vec2& gravity = level.getPhysicsWorld().worldGravity;
    const Vec2 normal = gravity;
    play("launch -90 1");
    // The launch alone changes nothing yet; the inversion shows once frames have run.
    EXPECT_EQ(gravity, normal);
    const DisplayNode& icon = level.hud().barPoweUpHud().curPU_Icon();
    std::vector<double> alphas;
    for (int frame = 1; frame < 300; ++frame) {
        game().runFrames();
        alphas.push_back(icon.alpha);
    }
    EXPECT_NEAR(std::ranges::min(alphas), 0.475, 0.03);
    // Entry n belongs to frame n + 1. The icon fades by 0.025 a frame early on and by 0.05 near
    // the end, so it blinks twice as fast.
    EXPECT_NEAR(std::abs(alphas[10] - alphas[11]), 0.025, 1e-9);
    EXPECT_NEAR(std::abs(alphas[223] - alphas[222]), 0.05, 1e-9);
    EXPECT_EQ(gravity, normal * -3);
    EXPECT_LT(bulbMotion()->place.y, START.y);
    // Earlier sounds are thrown away, so the closing sound must come from the 300th frame itself.
    game().takeStartedSounds();
    play("wait 1");
    EXPECT_EQ(gravity, normal);
    EXPECT_THAT(game().takeStartedSounds(), Contains("soundFinePowerup"));
}

TEST_F(PowerUpsTest, ACatchOrTheBarsButtonEndsTheInversion) {
    // The first way waits until the catapult point above has caught the bulb, and the second
    // presses the bar's button after three frames.
    for (const char* stop : {"until statoGioco 1", "wait 3\npress :confermated"}) {
        SCOPED_TRACE(stop);
        ALevel& level = openArmed(INVERSION, piece("catapult", "point", {150, 80}));
        const Vec2 normal = level.getPhysicsWorld().worldGravity;
        play("launch -90 1");
        game().takeStartedSounds();
        play(stop);
        EXPECT_EQ(level.getPhysicsWorld().worldGravity, normal);
        // This runs past the 300 frames the inversion would have lasted. Its timer must not end it
        // again, so the sound is heard once.
        play("wait 320");
        EXPECT_EQ(std::ranges::count(game().takeStartedSounds(), "soundFinePowerup"), 1);
    }
}

TEST_F(PowerUpsTest, StoppingAnInversionThatHasNotBegunLeavesGravityAlone) {
    ALevel& level = openArmed(INVERSION);
    const Vec2 normal = level.getPhysicsWorld().worldGravity;
    // Nothing has been inverted yet, so undoing it here would itself spoil gravity. The cast
    // throws if another power-up is armed.
    dynamic_cast<InvertGravity&>(*level.curPowerUP()).killEffect();
    EXPECT_EQ(level.getPhysicsWorld().worldGravity, normal);
    play("launch -60 3\nwait 5");
    EXPECT_EQ(level.statoGioco(), STATO_VOLO);
    EXPECT_EQ(level.getPhysicsWorld().worldGravity, normal);
}

TEST_P(PowerUpsOnScreenTest, FireBallKillsAMonsterFliesOnAndLeavesTheBulbToHisLaunch) {
    ALevel& level = openArmed(FIRE_BALL, piece("caterpillar", "monster", {400, 205}));
    play("launch 0 5");
    // The ball does not exist until a frame has run after the launch.
    EXPECT_FALSE(level.objectByName(FIRE_BALL_BODY));
    play("wait 1");
    // The watch turns empty when the ball is destroyed, which a plain pointer would not show.
    const Watch<PhysicsObject> ball = level.objectByName<PhysicsObject>(FIRE_BALL_BODY);
    ASSERT_TRUE(ball);
    // The ball starts 108 units ahead of the bulb and has moved 12.95 in its first frame: 150 +
    // 108 + 12.95 = 270.95.
    EXPECT_NEAR(inLayoutUnits(ball->position()).x, START.x + 108 + 12.95, 0.01);
    // The ball is still there after 1 + 76 = 77 frames and is gone after the 78th.
    play("wait 76");
    ASSERT_TRUE(ball);
    // A killed monster may already have left its slot, so the null test has to come first.
    EXPECT_TRUE(level.arrayMonster().at(0) == nullptr || level.arrayMonster()[0]->isKilled());
    play("wait 1");
    EXPECT_FALSE(ball);
    EXPECT_FALSE(level.objectByName("viewFireBall"));
    EXPECT_LT(distance(bulbMotion()->place, START), 0.01);
    // The shot did not use up the bulb's own launch.
    play("launch -60 3");
    EXPECT_EQ(level.statoGioco(), STATO_VOLO);
}

TEST_F(PowerUpsTest, ACoilPullsTheFireBall) {
    const auto heightAfterFlight = [&](const std::string& pieces) {
        ALevel& level = openArmed(FIRE_BALL, pieces);
        play("launch 0 3\nwait 30");
        return level.objectByName(FIRE_BALL_BODY)->y();
    };
    // Smaller y is higher up. The coil hangs 50 units above the line of fire and must lift the
    // ball by more than 30 pixels.
    EXPECT_LT(heightAfterFlight(piece("coil", "coil", {320, 150})), heightAfterFlight({}) - 30);
}

TEST_P(PowerUpsOnScreenTest, PortalCarriesTheBulbWithHisVelocity) {
    ALevel& level = openArmed(PORTAL_GUN, piece("teleportIn", "in", {600, 300}));
    const PhysicsBody& teleporter = level.objectByName<PhysicsObject>("in")->body();
    // The first launch places the portal and leaves the bulb where he is, ready for a second.
    play("launch -20 4");
    EXPECT_EQ(level.statoGioco(), STATO_CATAPULTA);
    // While the gun's gate is in use, the level's own teleporter is switched off; it is active
    // again once the bulb jumps.
    EXPECT_FALSE(teleporter.isActive());

    // The gate follows the aim, also away from the portal; and it outlasts the gun's 30 seconds.
    play("wait 1800\nlaunch -120 3");
    Vec2 velocity;
    ASSERT_TRUE(game().runUntil([&] {
        // The velocity is stored only before the jump begins, so what remains is the last one he
        // had on entering the gate.
        if (!level.inTeleportPhase())
            velocity = bulbMotion()->velocity;
        return level.inTeleportPhase();
    }));
    EXPECT_TRUE(teleporter.isActive());
    ASSERT_TRUE(game().runUntil([&] { return level.getHeroGraphic().visible; }));
    // A launch of strength 4 puts the portal 275 units away along the aim, here at about (408,
    // 106). The tolerance leaves room for the first movement after he comes out.
    EXPECT_LT(distance(bulbMotion()->place, START + Vec2::polar(275, toRadians(-20))), 6.5);
    EXPECT_LT(distance(bulbMotion()->velocity, velocity), 6);
    EXPECT_EQ(level.statoGioco(), STATO_VOLO);
    play("wait 35");
    EXPECT_FALSE(level.objectByName("gateIn"));
    EXPECT_EQ(shownPictures(*level.objectByName("portalGunView")->view()), "");
}

TEST_F(PowerUpsTest, APauseInMidJumpDoesNotCarryTheBulbPastACatapultPoint) {
    // Strength 3 puts the portal 225 units off, at x = 375, so the bulb comes out short of the
    // point at 460 and has to fly into it.
    ALevel& level = openArmed(PORTAL_GUN, piece("catapult", "point", {460, 200}));
    play("launch 0 3\nlaunch 0 5");
    ASSERT_TRUE(game().runUntil([&] { return level.inTeleportPhase(); }));
    // The pause falls while the bulb is unseen between gate and portal. Being ready to aim
    // afterwards means that the point has caught him.
    play("press Menu_ingame\nwait 100\npress play\nwait 60");
    EXPECT_TRUE(level.isReadyToAim());
}

TEST_F(PowerUpsTest, ThePortalsExitIsHeardInALevelWithoutTeleporters) {
    ALevel& level = openArmed(PORTAL_GUN);
    play("launch 0 3\nlaunch 0 5");
    ASSERT_TRUE(game().runUntil([&] { return level.inTeleportPhase(); }));
    ASSERT_TRUE(game().runUntil([&] { return level.getHeroGraphic().visible; }));
    EXPECT_EQ(std::ranges::count(game().takeStartedSounds(), "teleporterIn"), 1);
}

TEST_F(PowerUpsTest, TheUnseenBulbDoesNotFallOnWhatLiesBeneathThePortal) {
    // The shelf lies 40 units below the place where the portal opens, so an unseen bulb that went
    // on falling there would touch it.
    ALevel& level = openArmed(PORTAL_GUN, piece("iron", "shelf", START + Vec2{225, 40}));
    play("launch 0 3\nlaunch -90 5");
    ASSERT_TRUE(game().runUntil([&] { return level.inTeleportPhase(); }));
    ASSERT_TRUE(game().runUntil([&] { return level.getHeroGraphic().visible; }));
    EXPECT_EQ(level.touchedNames(), std::vector<std::string>{"gateIn"});
}

TEST_F(PowerUpsTest, PortalNeedsRoomAndAClearLine) {
    const std::string wind = piece("wind", "wind", {375, 200});
    const std::string coinInLine = piece("coin", "coin", {235, 215});
    const std::string coinAtExit = piece("coin", "prize", {390, 215});
    const std::string block = piece("corner", "block", {290, 200});
    // Wind is no obstacle, nor is a coin on the way, but a block in the line or a coin at the exit
    // is. The mixed rows come in both orders, because the result must not depend on which piece is
    // met first.
    const std::pair<std::string, bool> rows[] = {{wind + coinInLine, true},   {block, false},
                                                 {coinInLine + block, false}, {block + coinInLine, false},
                                                 {coinAtExit, false},         {wind + coinAtExit, false},
                                                 {coinAtExit + wind, false}};
    for (const auto& [pieces, opens] : rows) {
        SCOPED_TRACE(pieces);
        ALevel& level = openArmed(PORTAL_GUN, pieces);
        play("launch 0 3");
        // A refused portal leaves the level in the power-up state, with the gun still armed.
        EXPECT_EQ(level.statoGioco(), opens ? STATO_CATAPULTA : STATO_POWERUP);
        EXPECT_EQ(shownPictures(*level.objectByName("portalGunView")->view()),
                  opens ? "pUpGateIn " : "cursorNo ");
    }
}

TEST_F(PowerUpsTest, PortalStaysInsideTheLevel) {
    ALevel& level = openArmed(PORTAL_GUN);
    play("launch -135 5");
    // The position is in pixels: layout units times the scale factor of 3.
    EXPECT_EQ(level.objectByName("portalGunView")->position(), (Vec2{-48, -13} * 3));
}

TEST_F(PowerUpsTest, PortalGunThatRunsOutUnusedGivesTheBulbBack) {
    // The block stands in the line of the shot, so no portal opens and the gun stays unused until
    // its time is up.
    ALevel& level = openArmed(PORTAL_GUN, piece("corner", "block", {290, 200}));
    play("launch 0 3\nwait 1799");
    EXPECT_EQ(level.statoGioco(), STATO_POWERUP);
    play("wait 1");
    EXPECT_EQ(level.statoGioco(), STATO_CATAPULTA);
    play("launch -60 3");
    EXPECT_EQ(level.statoGioco(), STATO_VOLO);
}

TEST_F(PowerUpsTest, ParalysisHoldsTheMonstersWhileItLasts) {
    ALevel& level = openWith(START, piece("spider", "web", {400, 150}), {-500, -500}, AIR_LEVEL);
    const AMonster& spider = *level.arrayMonster().at(0);
    // This one is made by hand and not armed in the level, so the test has to call its update
    // itself before each frame.
    ParalizeMonster paralysis(SavedPowerUp{.duration = 500});
    paralysis.setActive(true);
    for (int frame = 1; frame <= 30; ++frame) {
        paralysis.update(0);
        game().runFrames();
        // The spider is held for 29 frames and free on the 30th, which fits 500 milliseconds at 60
        // frames a second.
        EXPECT_EQ(spider.statoMonster() == AMonster::STATO_PARALIZE, frame < 30) << frame;
    }
}

TEST_F(PowerUpsTest, ArmingAgainLeavesNothingOfTheLastOneBehind) {
    ALevel& level = openArmed(INVERSION);
    const std::size_t objects = level.objectList().size();
    // The round ends with the power-up it began with, so the two object counts can be compared
    // directly.
    for (const PowerUp powerUp : {PROJECTOR, FIRE_BALL, PORTAL_GUN, INVERSION}) {
        arm(powerUp);
        play("wait 2");
    }
    EXPECT_EQ(level.objectList().size(), objects);
}

/// Each power-up's whole use.
std::vector<std::string> stepsOfUse(PowerUp powerUp) {
    std::vector<std::string> steps{"wait 1", "launch -30 3", "wait 1"};
    // These two take the first launch for themselves, so a second one is needed to send the bulb
    // off.
    if (powerUp == FIRE_BALL || powerUp == PORTAL_GUN)
        steps.emplace_back("launch -70 3");
    // Six steps result for the inversion, ten for the projector and eleven for the other two.
    steps.insert(steps.end(), powerUp == INVERSION ? 3 : 7, "wait 8");
    return steps;
}

TEST_F(PowerUpsTest, ALevelCanBeRestartedOrLeftAtAnyMomentOfTheirUse) {
    for (const PowerUp powerUp : {PROJECTOR, INVERSION, FIRE_BALL, PORTAL_GUN}) {
        std::string use;
        for (const std::string& step : stepsOfUse(powerUp)) {
            // The use grows by one step at each pass, and the whole of it is played again in a
            // fresh level before it is broken off.
            use += step + '\n';
            SCOPED_TRACE(std::to_string(powerUp) + '\n' + use);
            // Normal gravity is read right after arming, while even the inversion has not touched
            // it.
            const Vec2 normal = openArmed(powerUp).getPhysicsWorld().worldGravity;
            play(use + "press replay_ingame\nwait 90");
            EXPECT_EQ(runningLevel().getPhysicsWorld().worldGravity, normal);
            EXPECT_EQ(runningLevel().curPowerUP(), nullptr);
            EXPECT_LT(distance(bulbMotion()->place, START), 0.01);

            // After the replay the same steps are played once more, and this time the level is
            // left through the menu.
            play("press :confermated\n" + use + "press Menu_ingame\nwait 60\npress exit\nwait 60");
            EXPECT_EQ(game().screen(), "mainMenu");
        }
    }
}

TEST_F(PowerUpsTest, APauseAtAnyMomentLeavesTheFlightAsItWas) {
    // A pauseAfter of 0 means no pause, because the count of steps done is already 1 at the first
    // comparison.
    const auto endOfFlight = [&](PowerUp powerUp, std::size_t pauseAfter) {
        ALevel& level = openArmed(powerUp);
        for (std::size_t done = 0; const std::string& step : stepsOfUse(powerUp)) {
            play(step);
            // Once the level is over there is no flight left to pause.
            if (++done == pauseAfter && !level.isOver())
                play("press Menu_ingame\nwait 400\npress play\nuntil sliding false");
            if (level.isOver())
                break;
        }
        // The place is read only when the end is shown, so paused and unpaused runs are compared
        // at the same moment of the game.
        EXPECT_TRUE(game().runUntil([&] { return level.shownEnd().has_value(); }));
        return bulbMotion()->place;
    };
    for (const PowerUp powerUp : {PROJECTOR, INVERSION, FIRE_BALL, PORTAL_GUN}) {
        const Vec2 unpaused = endOfFlight(powerUp, 0);
        // Pausing after the last step is included. The end may differ by less than a tenth of a
        // unit from the unpaused flight.
        for (std::size_t pauseAfter = 1; pauseAfter <= stepsOfUse(powerUp).size(); ++pauseAfter)
            EXPECT_LT(distance(endOfFlight(powerUp, pauseAfter), unpaused), 0.1)
                << powerUp << " paused after step " << pauseAfter;
    }
}

} // namespace
} // namespace tindravel
