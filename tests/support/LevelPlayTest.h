// A fixture for tests that play a layout of their own.
#pragma once

#include <filesystem>

#include "driver/LevelPlay.h"
#include "game/levels/ALevel.h"
#include "runtime/Files.h"
#include "support/PlayTest.h"

namespace tindravel {

/// One line of a layout, from a template of Levels/pieces/. Properties are pairs of name and value.
inline std::string piece(const std::string& kind, const std::string& name, Vec2 place,
                         const std::vector<std::pair<std::string, std::string>>& properties = {}) {
    std::string xml = "<object template='pieces/" + kind + ".tx' name='" + name + "' x='" +
                      std::to_string(place.x) + "' y='" + std::to_string(place.y) + "'><properties>";
    for (const auto& [key, value] : properties)
        xml += "<property name='" + key + "' value='" + value + "'/>";
    return xml + "</properties></object>";
}

class LevelPlayTest : public PlayTest {
protected:
    /// A level whose layout no test needs, and whose class is a plain one.
    static constexpr int OWN_LEVEL = 2;

    LevelPlayTest() {
        options.appDir = _app.path();
        std::filesystem::create_directory(_app / "Levels");
        for (const char* shared : {"assets", "video", "Levels/pieces"})
            std::filesystem::create_directory_symlink(sourceFolder() + '/' + shared, _app / shared);
    }

    /// Walls and gravity, which every layout needs.
    static std::string surroundings() {
        return piece("wall", "ceiling", {335, 0}) + piece("wall", "floor", {335, 0}) +
               piece("side", "leftSide", {0, 189}) + piece("side", "rightSide", {0, 189}) +
               piece("gravity", "gravityComp", {});
    }

    /// Makes these pieces, and no others, the layout of that level.
    void writeLayout(const std::string& pieces, int number = OWN_LEVEL) {
        const std::string name = "Levels/Level" + std::to_string((number - 1) % 14 + 1) + "_Chap_" +
                                 std::to_string((number - 1) / 14 + 1) + ".tmx";
        ASSERT_FALSE(
            writeFileAtomically(_app / name, "<map><objectgroup>" + pieces + "</objectgroup></map>"));
    }

    /// Opens a level with the bulb at `start` among these pieces. The exit is out of the way unless placed.
    ALevel& openWith(Vec2 start, const std::string& pieces = {}, Vec2 exit = {-500, -500},
                     int number = OWN_LEVEL) {
        writeLayout(surroundings() + piece("bulb", "bulb", start) + piece("exit", "endLevelSensor", exit) +
                        pieces,
                    number);
        openLevel(game(), number);
        return runningLevel();
    }

private:
    TemporaryFolder _app;
};

} // namespace tindravel
