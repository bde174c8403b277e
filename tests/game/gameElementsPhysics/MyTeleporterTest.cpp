/*
 * Sends the bulb through teleporters, either by flying into an entry linked to an exit by name or
 * by calling a move from code. Both ways make him wait about half a second of play at the target
 * and then give him his speed back. The sound teleporterIn marks the return, and for an entry the
 * start as well, so the tests count frames between sounds to time the wait.
 */
#include "game/gameElementsPhysics/MyTeleporter.h"

#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/levels/BulletTime.h"
#include "support/MechanismTest.h"

namespace tindravel {
namespace {

constexpr Vec2 OUT{400, 100};

class MyTeleporterTest : public MechanismTest {
protected:
    /// As the boss does: a teleporter of its own, never added to the level, puts the flying bulb on OUT.
    Owned<MyTeleporter> moveToSafePoint() {
        // The caller keeps the returned teleporter through the bulb's wait, since the level does
        // not hold it.
        ALevel& level = openWeightless("");
        play("launch 0 3");
        Owned<MyTeleporter> teleporter = make<MyTeleporter>("own");
        teleporter->safePointTeleport(level.getHero(), toPlayField(OUT));
        return teleporter;
    }
};

std::string entry(Vec2 place, double degrees, const std::string& exit = "out1") {
    return turned(piece("teleportIn", "in1", place, {{"exitReference", exit}}), degrees);
}

TEST_F(MyTeleporterTest, TakesTheBulbFromItsOpenSideAndSendsHimTheWayTheExitFaces) {
    const struct {
        int heading, entryAngle, exitAngle;
        // The sign of the bulb's horizontal speed after the exit, or empty if he meets the closed
        // side and nothing happens.
        std::optional<int> leavingSide;
    } rows[] = {{1, 180, 0, 1},  {1, 180, 180, -1}, {-1, 0, 0, 1},
                {-1, 0, 90, -1}, {1, 0, 0, {}},     {-1, 180, 0, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        // The entry is 80 units ahead and 14 lower. A flight 10 degrees below the level drops 80 *
        // tan(10°), about 14, so he meets it near its middle.
        ALevel& level = openWeightless(entry(START + Vec2{80.0 * row.heading, 14}, row.entryAngle) +
                                       turned(piece("teleportOut", "out1", OUT), row.exitAngle));
        launchBulb(game(), row.heading > 0 ? 10 : 170, 3);
        const Vec2 entering = velocityOf("bulb");
        ASSERT_EQ(framesUntilSound("teleporterIn", 25).has_value(), row.leavingSide.has_value());
        if (!row.leavingSide)
            continue;

        game().runFrames(20);
        EXPECT_TRUE(isNear(placeOf("bulb"), OUT));
        EXPECT_FALSE(level.getHeroGraphic().visible);
        EXPECT_TRUE(level.inTeleportPhase());

        // With the 20 frames above this makes 31, the half second of waiting.
        EXPECT_NEAR(framesUntilSound("teleporterIn").value_or(0), 11, 1);
        game().runFrames(3);
        EXPECT_TRUE(level.getHeroGraphic().visible);
        EXPECT_FALSE(level.inTeleportPhase());
        EXPECT_EQ(level.statoGioco(), STATO_VOLO);
        // The exit decides the side, while the amount of horizontal speed and the whole vertical
        // speed are those he came in with.
        EXPECT_TRUE(isNear(velocityOf("bulb"), {*row.leavingSide * std::abs(entering.x), entering.y}));
        EXPECT_GT(distance(placeOf("bulb"), OUT), 10);
    }
}

TEST_F(MyTeleporterTest, ServesAgainAndItsExitStaysInSight) {
    // The exit faces the entry, so the bulb goes round again and again. Each trip sounds twice, so
    // the fifth sound opens the third trip and the restart below falls into its wait.
    openWeightless(entry({300, 200}, 180) + piece("teleportOut", "out1", START));
    play("launch 0 3");
    for (int sound = 0; sound < 5; ++sound)
        ASSERT_TRUE(framesUntilSound("teleporterIn"));
    EXPECT_TRUE(named<SceneObject>("out1").art().parent());
    // A restart in the middle of a teleport leaves the new bulb alone.
    game().runFrames(2);
    openLevel(game(), DRY_LEVEL);
    EXPECT_TRUE(isNear(placeOf("bulb"), START));
}

TEST_F(MyTeleporterTest, WithoutAnExitTeleportsNothing) {
    for (const std::string reference : {"", "nowhere"}) {
        const CapturedErrors errors;
        openWeightless(entry({280, 200}, 180, reference));
        play("launch 0 3");
        EXPECT_FALSE(framesUntilSound("teleporterIn", 30));
        EXPECT_GT(placeOf("bulb").x, 340);
        // A name that matches no exit still builds the entry's body and logs one error, yet the
        // bulb flies through.
        EXPECT_EQ(named<MyTeleporter>("in1").body().exists(), !reference.empty());
        EXPECT_EQ(errors.lines.size(), reference.empty() ? 0 : 1);
    }
}

TEST_F(MyTeleporterTest, AMoveByCodeStopsTheBulbForHalfASecond) {
    for (const bool direct : {true, false}) {
        ALevel& level = openWeightless("");
        play("launch 0 3");
        const Vec2 velocity = velocityOf("bulb");
        const auto teleporter = make<MyTeleporter>("own");
        if (direct) {
            teleporter->directTeleport(level.getHero(), toPlayField(OUT));
            // Bullet time that begins during the wait must not alter the velocity given back at
            // its end.
            level.bulletTimeHandler().startBulletTime(24, 100);
        } else {
            teleporter->safePointTeleport(level.getHero(), toPlayField(OUT));
        }
        // A direct teleport hides the bulb and counts as a teleport phase. A move to a safe point
        // does neither.
        EXPECT_EQ(level.inTeleportPhase(), direct);

        // After 28 frames he still waits, and the 3 below carry him past the 30 of half a second.
        game().runFrames(28);
        EXPECT_TRUE(isNear(placeOf("bulb"), OUT));
        EXPECT_EQ(level.getHeroGraphic().visible, !direct);
        game().runFrames(3);
        EXPECT_TRUE(level.getHeroGraphic().visible);
        EXPECT_TRUE(isNear(velocityOf("bulb"), velocity));
    }
}

TEST_F(MyTeleporterTest, TheHalfSecondIsOneOfPlay) {
    const Owned<MyTeleporter> teleporter = moveToSafePoint();
    game().runFrames(20);
    play("back");
    EXPECT_FALSE(framesUntilSound("teleporterIn", 100)) << "behind the pause menu";
    game().press("play");
    // Twenty frames passed before the pause, so 10 are left. The hundred behind the menu do not
    // count.
    EXPECT_NEAR(framesUntilSound("teleporterIn").value_or(0), 10, 1);
}

TEST_F(MyTeleporterTest, EachMoveHasAReturnOfItsOwn) {
    const Owned<MyTeleporter> teleporter = moveToSafePoint();
    game().runFrames(10);
    teleporter->safePointTeleport(runningLevel().getHero(), toPlayField(START));
    // The first move returns at frame 30, which is 20 from now, and the second at frame 40. The
    // later move does not cancel or delay the earlier return.
    EXPECT_NEAR(framesUntilSound("teleporterIn").value_or(0), 20, 1);
    EXPECT_TRUE(isNear(placeOf("bulb"), START)) << "the later move's target";
    EXPECT_NEAR(framesUntilSound("teleporterIn").value_or(0), 10, 1);
}

} // namespace
} // namespace tindravel
