/*
 * Feeds layouts to the reader, first as entries built in memory and then as level files on disk,
 * and checks what comes out. The first test compares the returned type names and the physics
 * objects added to a running level. The second writes one faulty level file after another, opens
 * it, and expects a fatal error that names the file and the piece while the saved game stays equal
 * to its earlier copy.
 */
#include "game/utility/HandleLayoutObjects.h"

#include "framework/GameEngine.h"
#include "framework/PhysicsObject.h"
#include "game/GameData.h"
#include "runtime/Diagnostics.h"
#include "support/LevelPlayTest.h"

#include <gmock/gmock.h>

namespace tindravel {
namespace {

using LayoutReader = LevelPlayTest;

constexpr const char* PHYSICS = "com.kestovar.gameElementsPhysics.";

// The reader returns each type in order of first appearance, so three platforms give one
// "MyPlatform". The entry without a class name adds neither a type nor a physics object.
TEST_F(LayoutReader, MakesTheRecordsAndListsEachTypeOnce) {
    ALevel& level = openWith({335, 200});
    // With the power-up already available, no sensor appears among the objects expected below,
    // although its type is still listed.
    GameData::XML_GAME.powerUp("FireBall")->available = true;
    // The two parameter lists compete: a value in parameters wins over the same key in params, as
    // the second "twin" shows with destroyBulb false. The "height" of 1 in params does not replace
    // the entry's own height of 200.
    const auto entry = [](std::string name, const char* type, Params parameters = {}) {
        return LayoutEntry{.name = name,
                           .className = std::string(PHYSICS) + type,
                           .width = 20,
                           .height = 200,
                           .params = {{"destroyBulb", true}, {"height", 1}},
                           .parameters = parameters};
    };
    const Layout layout{
        "test",
        {
            entry("leftSide", "MyPlatform", {{"view", "wall.PNG"}, {"isAnimated", "no"}}),
            {.name = "drawing"},
            entry("twin", "SensorPowerUp", {{"typePU", "FireBall"}}),
            entry("twin", "MyPlatform", {{"destroyBulb", false}, {"view", "metal"}, {"isAnimated", "no"}}),
            entry("twin", "MyPlatform", {{"view", "metal"}}),
        }};
    // The level already holds physics objects of its own; this count lets them be cut from the
    // front of the list later.
    const std::size_t before = level.objectsByType<PhysicsObject>().size();
    const AtlasSheet atlas = HandleLayoutObjects::textureAtlasLevel;

    EXPECT_THAT(HandleLayoutObjects::FromLayout(layout, atlas, level),
                testing::ElementsAre("MyPlatform", "SensorPowerUp"));
    std::vector<std::tuple<std::string, double, bool, std::string, bool>> made;
    for (const PhysicsObject* object : level.objectsByType<PhysicsObject>())
        made.emplace_back(object->name(), object->height / 3, object->destroyBulb, object->nameView,
                          object->view());
    made.erase(made.begin(), made.begin() + before);
    // The platform called "leftSide" comes out 300 high although its entry says 200, while the
    // twins keep 200. A picture is made only where a view comes with isAnimated "no", and not for
    // "wall.PNG".
    EXPECT_THAT(made, testing::ElementsAre(std::tuple("leftSide", 300, true, "", false),
                                           std::tuple("twin", 200, false, "metal", true),
                                           std::tuple("twin", 200, true, "", false)));
}

TEST_F(LayoutReader, ABrokenLayoutEndsTheGameWithOneLineAndLeavesTheSavedGameAlone) {
    const std::string bulb = piece("bulb", "bulb", {});
    const std::string exit = piece("exit", "endLevelSensor", {});
    // Each case after the third carries a good bulb and exit, so that the complaint about a
    // missing piece cannot hide the one under test. The texts are regular expressions.
    const std::pair<std::string, const char*> cases[] = {
        {exit, R"("bulb": it is missing)"},
        {bulb, R"("endLevelSensor": it is missing)"},
        {exit + piece("iron", "bulb", {}), R"("bulb": it is of the wrong class)"},
        {bulb + exit + piece("iron", "floor", {}), R"("floor": only one piece)"},
        {bulb + exit + piece("iron", "fer1", {}, {{"className", "Anvil"}}),
         R"("fer1": there is no element class "Anvil")"},
        {bulb + exit + piece("iron", "fer2", {}, {{"view", "rust"}}), R"("fer2": .*rust)"},
        {bulb + exit + piece("glass", "vetro1", {}, {{"fps", "fast"}}),
         R"("vetro1": "fps" must be a number)"},
        {bulb + exit + piece("glass", "vetro2", {}, {{"fps", "2000"}}),
         R"("vetro2": "fps" must be from 0 to 1000)"},
        {bulb + exit + piece("iron", "fer3", {}, {{"restitution", "11"}}),
         R"("fer3": "restitution" must be from 0 to 10)"},
        {bulb + exit + piece("coil", "coil1", {}, {{"density", "-1"}}),
         R"("coil1": "density" must be from 0 to 1000)"},
        {bulb + exit + piece("spider", "web1", {}, {{"coeffAttrito", "2"}}),
         R"("web1": "coeffAttrito" must be from 0 to 1)"},
    };
    for (const auto& [pieces, complaint] : cases) {
        closeGame();
        writeLayout(surroundings() + pieces, 1);
        // The comma runs game() first, so the copy of the saved game is taken once a game exists.
        const SavedGame before = (game(), GameData::XML_GAME);
        const auto open = [this] {
            engine().levelSequence.openLevel(1);
            game().runFrames(60);
        };
        EXPECT_THAT(open, testing::ThrowsMessage<FatalError>(testing::ContainsRegex(
                              std::string("^Levels/Level1_Chap_1.tmx: piece ") + complaint)));
        EXPECT_EQ(GameData::XML_GAME, before);
    }
    // Level 98 is named as level 14 of chapter 7, which fits fourteen levels to a chapter: 6 × 14
    // + 14.
    EXPECT_THAT([] { engine().levelSequence.openLevel(98); },
                testing::ThrowsMessage<FatalError>(testing::StartsWith("Levels/Level14_Chap_7.tmx: ")));
}

} // namespace
} // namespace tindravel
