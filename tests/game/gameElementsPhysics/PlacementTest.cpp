/*
 * Builds levels from single pieces and compares the resulting bodies with the layout: places,
 * radii, friction and the pictures that lie on them. The placement test runs on several screens,
 * because each length is multiplied by the scale and each place is then shifted down by a fixed
 * offset. The remaining tests cover properties that are ignored, a polygon as a landing place and
 * the error for a piece that cannot be built.
 */
#include "game/Constants.h"
#include "game/gameElementsPhysics/MyPlatform.h"
#include "game/gravity/GravitalFocus.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

constexpr int COIL_LEVEL = 72;

class PlacementTest : public LevelPlayTest {
protected:
    // Reads the first fixture of a named body; at(0) throws if the body has none.
    static const FixtureDefinition& fixtureOf(const char* name) {
        return runningLevel().objectByName<PhysicsObject>(name)->body().fixtures().at(0);
    }
};

class PlacementOnScreens : public PlacementTest, public testing::WithParamInterface<ScreenSize> {
protected:
    // The screen is set in the constructor, before a test body opens its level.
    PlacementOnScreens() { options.screen = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(EveryScale, PlacementOnScreens,
                         testing::Values(ScreenSize{480, 320}, ScreenSize{1024, 768},
                                         ScreenSize{2340, 1080}));

TEST_P(PlacementOnScreens, BodiesAreScaledAndPicturesLieOnThem) {
    ALevel& level = openWith({50, 60},
                             piece("sensor", "round", {100, 50}, {{"radius", "8"}}) +
                                 piece("catapult", "unshifted", {200, 200}, {{"shiftVert", "false"}}) +
                                 piece("coin", "gold", {315, 115}) +
                                 piece("pickup", "gift", {415, 115}, {{"typePU", "PortalGun"}}) +
                                 piece("coil", "coil", {500, 250}),
                             {600, 100}, COIL_LEVEL);
    const double scale = HandleScale::SCALE_FACTOR;
    // Centres and radii are in layout units. Coins and pick-ups are centred 15 units left of and
    // above their layout place, so {315, 115} becomes {300, 100}.
    const struct {
        const char* name;
        Vec2 centre;
        double radius;
        const char* shownBy;
    } rows[] = {
        {"bulb", {50, 60}, 15, nullptr},
        {"round", {100, 50}, 8, nullptr},
        {"endLevelSensor", {600, 100}, 16, nullptr},
        {"unshifted", {200, 200 - Constants::OFFSET_Y / scale}, 20, "catapulta"},
        {"gold", {300, 100}, 14.4, "coin"},
        {"gift", {400, 100}, 12, "gift"},
        {"coil", {500, 250}, 15, "radialView"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Vec2 centre = row.centre * scale + Vec2{0, 1.0 * Constants::OFFSET_Y};
        EXPECT_LT(distance(level.objectByName(row.name)->position(), centre), 0.01);
        // Fixtures are measured in metres and the table in layout units, so both sides are brought
        // to pixels.
        EXPECT_NEAR(fixtureOf(row.name).shape.radius * PIXELS_PER_METRE, row.radius * scale, 0.01);
        if (row.shownBy) {
            EXPECT_LT(distance(level.objectByName(row.shownBy)->art().bounds().centre(), centre), 0.01);
        }
    }
    EXPECT_DOUBLE_EQ(level.objectByName<GravitalFocus>("coil")->orbitalRadius, 90 * scale);
}

TEST_F(PlacementTest, PlatformsStaySlipperyAndOnlyTheStartCanBeLeftOut) {
    // Both platforms ask to be inactive, but the request is followed for the one named start and
    // ignored for the bar. The bar's friction of 0.9 is replaced by 0.02 as well, while its
    // restitution is kept.
    ALevel& level = openWith(
        {50, 60}, piece("iron", "start", {200, 100}, {{"activeOnStart", "false"}}) +
                      piece("iron", "bar", {200, 200},
                            {{"activeOnStart", "false"}, {"friction", "0.9"}, {"restitution", "0.4"}}));
    EXPECT_FALSE(level.objectByName<MyPlatform>("start")->body().isActive());
    EXPECT_TRUE(level.objectByName<MyPlatform>("bar")->body().isActive());
    EXPECT_EQ(fixtureOf("bar").friction, 0.02);
    EXPECT_EQ(fixtureOf("bar").restitution, 0.4);
}

TEST_F(PlacementTest, TheBulbLandsOnAPolygonBody) {
    openWith({300, 50}, piece("polygon", "ragnatela", {300, 250}));
    // The bulb is thrown up and falls back onto the hexagon. At rest his centre is one radius of
    // 15 above its top, at about 250 - 85.7 - 15 = 149.3.
    play("launch -90 1\nwait 400");
    // The hexagon's top lies 85 units above its middle.
    EXPECT_NEAR(bulbMotion()->place.y, 250 - 85.7 - 15, 1.5);
}

TEST_F(PlacementTest, APieceThatCannotBeBuiltIsNamed) {
    // The pieces fail for different reasons: a polygon name that is not known, a known one with an
    // unfitting number of fixtures, and a wind with a direction that is not accepted.
    const std::pair<const char*, std::string> faults[] = {
        {"unknown", piece("polygon", "unknown", {})},
        {"ragnatela", piece("polygon", "ragnatela", {}, {{"numFixture", "2"}})},
        {"gale", piece("wind", "gale", {}, {{"direction", "north"}})},
    };
    for (const auto& [name, faulty] : faults) {
        // Each faulty piece gets a new game, so a failed opening does not reach into the next.
        closeGame();
        try {
            openWith({50, 60}, faulty);
            ADD_FAILURE() << name << " was built";
        } catch (const FatalError& error) {
            // The message must contain the piece's name, so that whoever edits the layout can find
            // it.
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace tindravel
