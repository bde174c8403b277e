/*
 * Plays the boss fight of level 98 and checks its timing, aim, damage, ending and clean-up. The
 * tests look up the level and the boss afresh through level() and boss(), since restarting or
 * reopening makes earlier references useless. Many call beginFight and then shelterBulb, which
 * lets volleys run on without losing the level. awaitState then steps the game to a chosen point
 * in the boss's cycle of shooting, idling and charging.
 */
#include "support/FoePlayTest.h"

#include "display/AssetRegistry.h"
#include "driver/BossPlayer.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gameElementsPhysics/Tesla.h"
#include "game/gameElementsPhysics/TeslaProjectile.h"
#include "game/gravity/GravitalFocus.h"
#include "game/levels/Chap7/Level_14_Chap_7.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

constexpr int LAST_LEVEL = 98;
constexpr std::array<int, 2> SCREENS[] = {{480, 320}, {1024, 768}, {1280, 720}, {2340, 1080}};

class TeslaTest : public FoePlayTest {
protected:
    TeslaTest() { options.appDir = sourceFolder(); }

    static Level_14_Chap_7& level() { return dynamic_cast<Level_14_Chap_7&>(runningLevel()); }
    static Tesla& boss() { return *level().objectByName<Tesla>("TeslaBoss"); }

    /// The fight has begun, and the bulb sits in the bottom right catapult point.
    void beginFight() { play("open 98\nlaunch -15 4\nuntil ready true"); }
    /// Bolts pass through the bulb, and he stays where he is.
    static void shelterBulb() { level().getHero().body().setCollisionMask(CollisionCategories::Items); }
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
    void awaitState(StatoTesla state) {
        ASSERT_TRUE(game().runUntil([state] { return boss().stato() == state; }));
    }
    // Works only while the boss charges, so it waits for that first. The full collision mask must
    // come back before the launch, because a sheltered bulb would not touch him. Angles grow
    // clockwise on the screen: -160 points left and 20 degrees upwards from the bottom right
    // point.
    void strike() {
        ASSERT_TRUE(game().runUntil([] { return boss().isCharging(); }));
        level().getHero().body().setCollisionMask(CollisionCategories::all);
        play("launch -160 4");
        awaitState(Tesla::STATO_DAMAGED);
    }
};

using BossArenaTest = LevelPlayTest;

TEST_F(BossArenaTest, FindsItsPiecesOnlyOncePreparedAndTakesTheLaterOfTwoNamesakes) {
    // The game is started first, so that its services are there when the level is constructed by
    // hand below.
    game();
    const Level_14_Chap_7 unprepared{Layout{}};
    EXPECT_EQ(unprepared.catapult(0), nullptr);
    EXPECT_EQ(unprepared.teslaCoil(1), nullptr);

    std::string arena;
    // catapult00 and teslaCoil01 each appear twice with different places. The later piece of each
    // pair is the last of its type, which is what back() picks out below.
    for (const auto& [name, place] : {std::pair{"catapult00", Vec2{90, 83}},
                                      {"catapult01", {580, 83}},
                                      {"catapult02", {90, 295}},
                                      {"catapult03", {580, 295}},
                                      {"catapult00", {335, 83}}})
        arena += piece("catapult", name, place);
    arena += piece("coil", "teslaCoil00", {245, 195}) + piece("coil", "teslaCoil01", {425, 195}) +
             piece("coil", "teslaCoil01", {425, 100});
    auto& level = dynamic_cast<Level_14_Chap_7&>(openWith({335, 300}, arena, {-500, -500}, LAST_LEVEL));
    EXPECT_EQ(level.catapult(0), level.objectsByType<CatapultPoint>().back());
    EXPECT_EQ(level.teslaCoil(1), level.objectsByType<GravitalFocus>().back());
}

TEST_F(TeslaTest, APlayerWhoWatchesHimWinsWithThreeCoinsOnEveryScreen) {
    for (const auto& [width, height] : SCREENS) {
        int wins = 0;
        for (int seed = 1; seed <= 10; ++seed) {
            useScreen(width, height);
            options.seed = seed;
            openLevel(game(), LAST_LEVEL);
            // The coins and touches are looked at only after a won fight. A win with fewer than
            // three coins, or with a number of boss touches other than three, does not count
            // towards the eight needed out of ten seeds.
            wins += fightBoss(game()) && level().nCollectable() == 3 &&
                    std::ranges::count(level().touchedNames(), "TeslaBoss") == 3;
        }
        EXPECT_GE(wins, 8) << width;
    }
}

TEST_F(TeslaTest, HeWaitsForTheFirstLaunchAndThenFiresThreeVolleysBeforeEachCharge) {
    // The 600 frames before the launch show that he does not begin by himself. Counted from the
    // launch, his body is still active after 64 frames and inactive after 65.
    play("open 98\nwait 600\nlaunch -15 4\nwait 64");
    shelterBulb();
    EXPECT_TRUE(boss().body().isActive());
    play("wait 1");
    EXPECT_FALSE(boss().body().isActive());

    // Nine volleys make three full rounds, so a charge is expected after volleys 3, 6 and 9 and
    // the loop goes straight on after the others.
    for (int volley = 1; volley <= 9; ++volley) {
        // Read before the wait, because he moves to another place between one volley and the next.
        const TeslaPlace before = boss().place();
        awaitState(Tesla::STATO_SHOOT);
        EXPECT_NE(boss().place(), before);
        EXPECT_NE(boss().place(), TeslaPlace::Bottom);
        awaitState(Tesla::STATO_IDLE);
        if (volley % 3 != 0)
            continue;
        awaitState(Tesla::STATO_CHARGING);
        EXPECT_EQ(boss().place(), TeslaPlace::Bottom);
        // Pins the length of the charge to the frame: it still holds after 188 frames and is over
        // after 189.
        play("wait 188");
        EXPECT_TRUE(boss().isCharging());
        play("wait 1");
        EXPECT_FALSE(boss().isCharging());
    }
}

TEST_F(TeslaTest, HisBoltsStartClearAndFlyStraightThroughTheCatapultPointsOppositeHim) {
    // Indexed by the boss's place as a number. Each row names the catapult points that the first
    // and third bolts of a volley must head for; at place 0 these are points 2 and 3. There is no
    // row for the bottom, where he charges and does not shoot.
    constexpr int TARGETS[][2] = {{2, 3}, {1, 3}, {0, 2}};
    for (const auto& [width, height] : SCREENS) {
        useScreen(width, height);
        beginFight();
        shelterBulb();
        for (int volley = 0; volley < 12; ++volley) {
            awaitState(Tesla::STATO_SHOOT);
            const auto& [first, second] = TARGETS[static_cast<int>(boss().place())];
            const auto bolts = level().objectsByType<TeslaProjectile>();
            // Volleys take turns with two sets of three bolts: volley 0 uses bolts 0 to 2, volley
            // 1 uses 3 to 5, and volley 2 uses 0 to 2 again.
            const auto fired = std::span(bolts).subspan(volley % 2 * 3, 3);
            awaitState(Tesla::STATO_IDLE);
            // The middle bolt has no catapult point as its target, so it is only checked for not
            // having exploded.
            for (const auto& [bolt, target] : {std::pair{fired[0], first}, {fired[2], second}}) {
                ASSERT_FALSE(bolt->hasExploded) << width << ", volley " << volley;
                const Vec2 toTarget = level().catapult(target)->position() - bolt->position();
                // Both vectors have length one, so the dot product is the cosine of the angle
                // between them; 0.99999 allows about a quarter of a degree.
                EXPECT_GT(dot(toTarget.normalized(), bolt->body().linearVelocity().normalized()), 0.99999);
            }
            EXPECT_FALSE(fired[1]->hasExploded);
        }
    }
}

TEST_F(TeslaTest, ABoltOrHisShieldLosesTheLevel) {
    for (const char* launch : {"launch -15 4", "launch -90 3"}) {
        SCOPED_TRACE(launch);
        play("open 98");
        // Empties the list of sounds, so that the count below covers only what happens from the
        // launch on.
        game().takeStartedSounds();
        play(launch);
        play("until end defeat");
        EXPECT_EQ(std::ranges::count(game().takeStartedSounds(), "soundTeslaWin"), 1);
        EXPECT_EQ(boss().lives(), 3);
    }
}

TEST_F(TeslaTest, AStrikeCostsALifeAndDropsTheBulbIntoACatapultPointOnEveryScreen) {
    for (const auto& [width, height] : SCREENS) {
        useScreen(width, height);
        beginFight();
        shelterBulb();
        strike();
        EXPECT_EQ(boss().lives(), 2);
        play("until ready true");
        EXPECT_LT(distance(level().getHero().position(), level().catapult(2)->position()), 1) << width;
    }
}

TEST_F(TeslaTest, TheFireBallStartsTheFightAndTakesALifeThroughHisShield) {
    play("open 98\npress superpower_ingameOn\nwait 60\npress 2:2\nwait 30\npress :confermated\nlaunch -90 5");
    awaitState(Tesla::STATO_DAMAGED_FIREBALL);
    EXPECT_EQ(boss().lives(), 2);
    // Waiting for the next volley shows that the same fire ball does not take a second life once
    // the damage state has passed.
    awaitState(Tesla::STATO_SHOOT);
    EXPECT_EQ(boss().lives(), 2);
    EXPECT_TRUE(level().firstLaunch());
}

TEST_F(TeslaTest, AFireBallThatTakesHisLastLifeDuringAVolleyStillKillsHim) {
    beginFight();
    shelterBulb();
    for (int life = 0; life < 3; ++life) {
        // Each touch waits for a new volley, so the third one takes the last life while he is
        // shooting. The end must then show within 240 frames.
        awaitState(Tesla::STATO_SHOOT);
        touchWithFire(boss());
    }
    ASSERT_TRUE(game().runUntil([] { return level().shownEnd().has_value(); }, 240));
    EXPECT_EQ(level().shownEnd(), STATO_WINNER);
}

TEST_F(TeslaTest, HisDeathWaitsWhileTheGameIsPaused) {
    beginFight();
    shelterBulb();
    awaitState(Tesla::STATO_SHOOT);
    for (int life = 0; life < 3; ++life)
        touchWithFire(boss());
    awaitState(Tesla::STATO_KILLED);
    // The pause comes after the killed state has begun but before the level is over, so 600 frames
    // of waiting would expose a death that runs on behind the menu.
    play("press Menu_ingame\nwait 600");
    EXPECT_FALSE(level().isOver());
    play("press play\nuntil end win");
}

TEST_F(TeslaTest, TheFightCanBePausedRestartedAndLeftAtAnyMoment) {
    // Each number is used twice: as the frames between the strike and the pause, and after the
    // restart as the frames between the launch and leaving. This catches the fight in different
    // states.
    for (const int frames : {0, 20, 45, 130, 200, 260}) {
        SCOPED_TRACE(frames);
        beginFight();
        shelterBulb();
        strike();
        game().runFrames(frames);
        pauseAndGoOn();
        restartLevel();
        EXPECT_EQ(boss().lives(), 3);
        play("launch -15 4");
        game().runFrames(frames);
        // He is left through the pause menu and the level selection. Once level 1 is open, his
        // atlas frames and his texture must be gone, whatever he was doing at that moment.
        play("press Menu_ingame\nwait 60\npress LevelSelect\nwait 300\nopen 1\nwait 120");
        EXPECT_EQ(runningLevel().statoGioco(), STATO_CATAPULTA);
        EXPECT_FALSE(AssetsInit::teslaTextureAtlas().hasFrames("idle"));
        EXPECT_FALSE(HandleAssets::assets().hasTexture("tesla"));
    }
}

} // namespace
} // namespace tindravel
