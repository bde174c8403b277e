/*
 * Puts a spider, caterpillar or blowfish into a zone of its own and plays the bulb against it. The
 * tests set off events through launches, fire, gears and direct changes of state, then read the
 * monster's state, the names the bulb touched and the shields he lost. Many expectations are exact
 * frame counts, taken from the play frame, which stands still during a pause. Properties that hold
 * a monster still or move it aside keep its own behaviour out of tests about its web, bombs or
 * size.
 */
#include "support/FoePlayTest.h"

#include "audio/SoundManager.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MyMissile.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

using enum StatoMonster;
using Properties = std::vector<std::pair<std::string, std::string>>;

// Plain levels whose sheets hold the monsters' pictures.
constexpr int WEB_LEVEL = 33;
constexpr int FISH_LEVEL = 64;
constexpr Vec2 START{150, 200};
constexpr Vec2 ZONE{335, 200};

class MonstersTest : public FoePlayTest {
protected:
    // Opens a level with one zone and returns its monster. The exit lies at {-500, -500}, out of
    // the bulb's way, so no flight ends in a win by chance. A zone without a monster makes at(0)
    // throw.
    AMonster& open(const std::string& kind, const Properties& properties = {},
                   const std::string& others = {}) {
        const int number = kind == "blowfish" ? FISH_LEVEL : WEB_LEVEL;
        return *openWith(START, piece(kind, "zone", ZONE, properties) + others, {-500, -500}, number)
                    .arrayMonster()
                    .at(0);
    }

    bool entersWeb() {
        return game().runUntil([] { return runningLevel().bulbInsideRagnatela(); });
    }
    static bool stepsAreHeard() { return engine().soundManager().isSoundPlaying("passoRagno"); }
    static std::vector<MyMissile*> bombs() { return runningLevel().objectsByType<MyMissile>(); }
    // Takes off the play field's origin and then the scale, so that places can be compared in the
    // units of the layout on any screen.
    static Vec2 layoutPlace(const SceneObject& object) {
        return (object.position() - toPlayField({})) / HandleScale::SCALE_FACTOR;
    }
};

// Seventy units above the middle of the zone, the spider is clear of the bulb's path and the web
// acts alone.
const Properties STILL_SPIDER_ASIDE{{"speedMonster", "0"}, {"coordY_Monster", "-70"}};
const Properties STILL_FISH{{"movementX", "0"}, {"movementY", "0"}};

TEST_F(MonstersTest, AnOffsetThatReachesTheZonesEdgeEndsJustInsideIt) {
    const AMonster& spider = open("spider", {{"coordX_Monster", "1000"}, {"coordY_Monster", "-75"}});
    // The offset of 1000 is cut to 73 and the one of -75 to -70.
    EXPECT_LT(distance(layoutPlace(spider), ZONE + Vec2{73, -70}), 0.01);
}

TEST_F(MonstersTest, AZoneOfAnUnknownKindIsABareSensor) {
    const ALevel& level = openWith(START, piece("spider", "zone", ZONE, {{"chooseMonster", "moth"}}));
    play("launch 0 5\nuntil end defeat");
    EXPECT_TRUE(level.arrayMonster().empty());
    // The zone is touched, but neither slows nor stops the bulb, who flies on to the right side.
    EXPECT_EQ(level.touchedNames(), (std::vector<std::string>{"zone", "rightSide"}));
}

TEST_F(MonstersTest, AWebSlowsTheBulbAlongHisLineAndTrapsHimAfterFourSeconds) {
    open("spider", STILL_SPIDER_ASIDE);
    play("launch -10 3");
    ASSERT_TRUE(entersWeb());
    const BulbMotion entry = *bulbMotion();
    play("wait 20");
    EXPECT_NEAR(bulbMotion()->velocity.angle(), entry.velocity.angle(), 0.06);
    // Each frame in the web leaves 0.93 of the speed, so about 0.23 of it is left after 20.
    EXPECT_NEAR(bulbMotion()->velocity.length() / entry.velocity.length(), std::pow(0.93, 20), 0.01);
    // With the 20 frames above this makes 239, one short of the four seconds, which are 240
    // frames.
    play("wait 219");
    EXPECT_FALSE(runningLevel().isLost());
    play("wait 1");
    EXPECT_TRUE(runningLevel().isLost());
    EXPECT_FALSE(stepsAreHeard());
}

TEST_F(MonstersTest, TheWebsTrapWaitsWhileTheGameIsPausedOrInTheBackground) {
    open("spider", STILL_SPIDER_ASIDE);
    play("launch -10 3");
    ASSERT_TRUE(entersWeb());
    const int entry = runningLevel().playFrame();
    pauseAndGoOn();
    play("background\nwait 600\nforeground");
    ASSERT_TRUE(game().runUntil([] { return runningLevel().isLost(); }));
    // The pause and the 600 frames in the background add nothing to the 240 of play.
    EXPECT_EQ(runningLevel().playFrame() - entry, 240);
}

TEST_F(MonstersTest, TheSpiderRunsDownABulbInHisWeb) {
    const AMonster& spider = open("spider", {{"coordY_Monster", "-60"}});
    play("launch -10 3");
    ASSERT_TRUE(entersWeb());
    EXPECT_TRUE(stepsAreHeard());
    // The limit is half the 240 frames the web needs by itself, so the loss must come from the
    // spider.
    EXPECT_TRUE(game().runUntil([] { return runningLevel().isLost(); }, 120));
    EXPECT_EQ(spider.statoMonster(), STATO_KILL_HERO);
    EXPECT_EQ(runningLevel().touchedNames(), (std::vector<std::string>{"zone", spider.name()}));
}

TEST_F(MonstersTest, ABulbLeavesAWebAtHalfHisSpeedAndEvenAQuickSpiderFindsHome) {
    // The weak friction of 0.995 lets the bulb get through the web, and the catapult point behind
    // it catches him, so the level goes on while the spider walks home.
    const AMonster& spider =
        open("spider", {{"coordY_Monster", "-70"}, {"coeffAttrito", "0.995"}, {"speedMonster", "2.7"}},
             piece("catapult", "catapult", {560, 225}));
    const Vec2 home = spider.position();
    play("launch 0 5");
    ASSERT_TRUE(entersWeb());
    const double entrySpeed = bulbMotion()->velocity.x;
    ASSERT_TRUE(game().runUntil([] { return !runningLevel().bulbInsideRagnatela(); }));
    EXPECT_NEAR(bulbMotion()->velocity.x, entrySpeed / 2, 0.01);
    // Without proof that the spider had left, finding him at home below would mean nothing.
    EXPECT_GT(distance(spider.position(), home), 30);

    play("until ready true\nwait 300");
    EXPECT_EQ(spider.statoMonster(), STATO_IDLE);
    EXPECT_LT(distance(spider.position(), home), 3);
    EXPECT_FALSE(stepsAreHeard());
}

TEST_F(MonstersTest, ASpiderKilledWhileHeHoldsTheBulbLetsGo) {
    AMonster& spider = open("spider", STILL_SPIDER_ASIDE, piece("iron", "shelf", {320, 320}));
    play("launch -10 3");
    ASSERT_TRUE(entersWeb());
    play("wait 100");
    touchWithFire(spider);
    // Paralysis comes after the fire and must not keep him from dying.
    spider.setStatoMonster(STATO_PARALIZE);
    // By the end 500 frames have passed since the bulb entered, far more than the 240 of the trap.
    // He has dropped onto the shelf instead of being lost.
    play("wait 400");
    EXPECT_EQ(spider.statoMonster(), STATO_GONE);
    EXPECT_EQ(runningLevel().touchedNames().back(), "shelf");
    EXPECT_FALSE(runningLevel().bulbInsideRagnatela());
    EXPECT_FALSE(runningLevel().isLost());
}

TEST_F(MonstersTest, FireAndGearsKillEveryKind) {
    for (const char* kind : {"spider", "caterpillar", "blowfish"}) {
        SCOPED_TRACE(kind);
        const AMonster& burnt = open(kind);
        touchWithFire(burnt);
        play("wait 400");
        EXPECT_FALSE(burnt.body().exists());
        EXPECT_FALSE(burnt.view()->visible);
        // A living caterpillar throws his first bomb at frame 293, so one that burns must have
        // stopped his wind-up.
        EXPECT_TRUE(bombs().empty());

        // The gear starts 150 units above the middle of the zone and falls onto the monster.
        const AMonster& crushed = open(kind, STILL_FISH, piece("gear", "gear", ZONE - Vec2{0, 150}));
        EXPECT_TRUE(game().runUntil([&] { return crushed.isKilled(); }, 300));
    }
}

TEST_F(MonstersTest, ACaterpillarThrowsOneBombForEachWindUpHoweverOftenTheGameIsPaused) {
    // The long fuse and the speed of zero keep each bomb in the level, so the number of bombs is
    // the number thrown.
    open("caterpillar",
         {{"missileFuseDuration", "60000"}, {"missileMaxSpeed", "0"}, {"missileMinSpeed", "0"}});
    for (const int bombFrame : {293, 585}) {
        const std::size_t before = bombs().size();
        // Pauses again and again until 50 frames before the bomb is due. A wind-up restarted or
        // doubled by a pause would show as a wrong frame or an extra bomb.
        while (runningLevel().playFrame() < bombFrame - 50)
            pauseAndGoOn();
        ASSERT_TRUE(game().runUntil([&] { return bombs().size() > before; }));
        EXPECT_NEAR(runningLevel().playFrame(), bombFrame, 2);
    }
    EXPECT_EQ(bombs().size(), 2U);
}

TEST_F(MonstersTest, AParalysedCaterpillarSkipsHisShot) {
    AMonster& caterpillar = open("caterpillar");
    caterpillar.setStatoMonster(STATO_PARALIZE);
    play("wait 200");
    caterpillar.setStatoMonster(STATO_IDLE);
    ASSERT_TRUE(game().runUntil([] { return !bombs().empty(); }));
    // The wind-up begins anew after the paralysis: a full 293 frames from frame 212, which is 505,
    // and not the remainder of the first.
    EXPECT_EQ(runningLevel().playFrame(), 212 + 293);
}

TEST_F(MonstersTest, ABombFliesStraightAndStaysUntilItsExplosionHasBeenSeen) {
    open("caterpillar", {{"missileMinAngle", "-180"},
                         {"missileMaxAngle", "-180"},
                         {"missileMinSpeed", "1"},
                         {"missileMaxSpeed", "1"},
                         {"missileFuseDuration", "1000"}});
    ASSERT_TRUE(game().runUntil([] { return !bombs().empty(); }));
    // The watch turns empty when the bomb is deleted, so it can be asked after that.
    const Watch<MyMissile> bomb = bombs().front();
    ASSERT_TRUE(game().runUntil([&] { return bomb->hasExploded; }));
    // The bomb starts 29 units left of and 30 above the middle of the zone. At speed 1 it covers
    // 61 more in its second of about 60 frames, with no drop in height.
    EXPECT_LT(distance(layoutPlace(*bomb), ZONE + Vec2{-29 - 61, -30}), 0.1);
    EXPECT_TRUE(game().runUntil([&] { return !bomb || !bomb->visible; }));
    // The bomb must still exist in the frame in which it is hidden. Its deletion follows within
    // ten more.
    EXPECT_TRUE(bomb);
    EXPECT_TRUE(game().runUntil([&] { return !bomb; }, 10));
}

TEST_F(MonstersTest, ABombBouncesOffTheWaitingBulbButBlastsALaunchedOneOutOfHisCatapultPoint) {
    const auto aimedAt = [](const char* degrees) -> Properties {
        // Equal limits leave the random angle a single value.
        return {{"missileMinAngle", degrees}, {"missileMaxAngle", degrees}, {"missileMinSpeed", "2"}};
    };
    open("caterpillar", aimedAt("169"));
    play("wait 340");
    EXPECT_EQ(runningLevel().touchedNames(), std::vector<std::string>{"0"});
    EXPECT_FALSE(bombs().at(0)->hasExploded);

    open("caterpillar", aimedAt("-150"), piece("catapult", "catapult", {150, 80}));
    // No launch follows once the bulb is held, so it is the blast that sets him flying again.
    play("launch -90 3\nuntil ready true\nuntil statoGioco 2");
    EXPECT_TRUE(bombs().at(0)->hasExploded);
    EXPECT_LT(bulbMotion()->velocity.x, -300);
    EXPECT_EQ(runningLevel().nRimbalzi(), 0);
}

TEST_F(MonstersTest, ABlowfishKeepsToHisZoneAndFacesTheWayHeSwims) {
    const AMonster& fish = open("blowfish", {{"movementX", "3"}, {"movementY", "-3"}});
    Vec2 furthest;
    for (int frame = 0; frame < 600; ++frame) {
        game().runFrames();
        const Vec2 offset = layoutPlace(fish) - ZONE;
        furthest = {std::max(furthest.x, std::abs(offset.x)), std::max(furthest.y, std::abs(offset.y))};
        // The picture faces left at a positive scale, so scale and velocity must have opposite
        // signs. A product of zero fails too, so the fish may not stop.
        ASSERT_LT(fish.view()->scaleX * fish.body().linearVelocity().x, 0);
    }
    EXPECT_NEAR(furthest.x, 75, 1.1);
    EXPECT_NEAR(furthest.y, 45, 1.1);
}

TEST_F(MonstersTest, ABlowfishInflatesEarlierOnLargerScreensAndHisTouchCostsAShield) {
    for (const auto& [width, height, scale] : {std::array{480, 320, 1}, {1024, 768, 2}, {1280, 720, 3}}) {
        SCOPED_TRACE(width);
        useScreen(width, height);
        const AMonster& fish = open("blowfish", STILL_FISH);
        // The limit grows with the scale both in layout units and in pixels. At scale 2 the fish
        // is small at 61 units, or 122 pixels, and inflated at 59, or 118.
        for (const auto& [units, radius] : {std::pair{30 * scale + 1, 10}, {30 * scale - 1, 30}}) {
            runningLevel().getHero().setX(fish.x() - units * scale);
            play("wait 1");
            EXPECT_EQ(fish.radius, radius * scale);
        }

        open("blowfish", STILL_FISH);
        play("launch -5 5");
        ASSERT_TRUE(game().runUntil([] { return runningLevel().nRimbalzi() > 0; }));
        play("wait 5");
        // The extra frames show that one touch costs one shield, though the two bodies may stay
        // close.
        EXPECT_EQ(runningLevel().nRimbalzi(), 1);
        EXPECT_LT(bulbMotion()->velocity.x, -300);
    }
}

TEST_F(MonstersTest, ParalysisNeverMakesABlowfishGrow) {
    AMonster& fish = open("blowfish", {{"movementX", "0"}, {"movementY", "0"}, {"coordX_Monster", "-1000"}});
    // The radii of 30 and 90 below are those of scale 3, where the fish inflates within 90 * 3 =
    // 270 pixels. At 200 he is already large when the paralysis comes.
    runningLevel().getHero().setX(fish.x() - 200);
    play("wait 5");
    fish.setStatoMonster(STATO_PARALIZE);
    play("wait 5");
    fish.setStatoMonster(STATO_IDLE);
    play("wait 5");
    EXPECT_EQ(fish.radius, 90);
    runningLevel().getHero().setX(0);
    play("wait 60");
    EXPECT_EQ(fish.radius, 30);
}

TEST_F(MonstersTest, ALevelCanBePausedRestartedAndLeftWhateverItsMonsterIsDoing) {
    for (const char* kind : {"spider", "caterpillar", "blowfish"}) {
        for (const int frames : {5, 25, 40, 70}) {
            SCOPED_TRACE(std::string(kind) + " after " + std::to_string(frames));
            const auto getGoing = [&] {
                play("launch -10 4");
                game().runFrames(frames);
            };
            // These values bring bombs and explosions early, so that the chosen moments fall into
            // different stages of a shot.
            open(kind, {{"fireRate", "0"}, {"missileFuseDuration", "300"}});
            getGoing();
            if (!runningLevel().isOver())
                pauseAndGoOn();
            restartLevel();
            EXPECT_FALSE(stepsAreHeard());
            getGoing();
            openWith(START);
            // Leaves time for anything still pending from the old level to go off. It must not
            // disturb the new bulb, who has not been launched.
            play("wait 300");
            EXPECT_EQ(runningLevel().statoGioco(), STATO_CATAPULTA);
        }
    }
}

} // namespace
} // namespace tindravel
