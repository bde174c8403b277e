/*
 * Reads Tiled maps from text held in memory and checks how an object is combined with its template
 * and how errors are worded. The reader asks for each file through a function, so no test touches
 * the disk. Entries keep the template's properties apart from the object's own.
 */
#include "framework/Layout.h"

#include "runtime/Diagnostics.h"

#include <gmock/gmock.h>

#include <map>

namespace tindravel {
namespace {

// Answers any path not in its table with nullopt, which the reader takes as a missing file.
// Template paths are relative to the folder of the map, so "pieces/bar.tx" is asked for as
// "Levels/pieces/bar.tx".
Layout read(const std::string& map) {
    const std::map<std::string, std::string> files{
        {"Levels/a.tmx", map},
        {"Levels/pieces/bar.tx", R"(<template><object width="64" height="12"><properties>
            <property name="className" value="Bar"/><property name="bounce" type="float" value="0.5"/>
            </properties></object></template>)"},
    };
    return readLayout("Levels/a.tmx", [&](const std::string& path) {
        return files.contains(path) ? std::optional(files.at(path)) : std::nullopt;
    });
}

std::string mapOf(const std::string& objects) {
    return "<map><objectgroup>" + objects + "</objectgroup></map>";
}

TEST(Layout, AnObjectIsLaidOverItsTemplate) {
    const Layout layout = read(mapOf(R"(
        <object id="1" template="pieces/bar.tx" name="a" x="4.5" y="-2" rotation="90" width="100"/>
        <object id="2" template="pieces/bar.tx" width="8" height="9">
            <properties><property name="bounce" value="1"/></properties></object>
        <object id="3"><properties><property name="className" value="Own"/></properties></object>)"));
    ASSERT_EQ(layout.entries.size(), 3u);
    const auto fields = [&](int index) {
        const LayoutEntry& entry = layout.entries[index];
        // Here params holds what the template says and parameters what the object itself says. The
        // second object shows both at once, 0.5 and 1.
        return std::tuple(entry.name, entry.className, entry.x, entry.y, entry.width, entry.height,
                          entry.rotation, entry.params.valueOr("bounce", 0.0),
                          entry.parameters.valueOr("bounce", 0.0));
    };
    // This object gives a width of 100 but no height, so the template's whole size of 64 by 12
    // stands. The second object gives both and gets 8 by 9.
    EXPECT_EQ(fields(0), std::tuple("a", "Bar", 4.5, -2, 64, 12, 90, 0.5, 0));
    EXPECT_EQ(fields(1), std::tuple("", "Bar", 0, 0, 8, 9, 0, 0.5, 1));
    // Without a template, whatever the object leaves out is zero or empty.
    EXPECT_EQ(fields(2), std::tuple("", "Own", 0, 0, 0, 0, 0, 0, 0));
}

TEST(Layout, ErrorsNameTheFileAndThePiece) {
    // A piece is named by its name, or by its id if it has none. A missing template is reported
    // with the path that was looked up, folder included.
    const std::pair<std::string, const char*> cases[] = {
        {"<map><objectgroup></map>", "Levels/a.tmx: malformed XML"},
        {"<tileset/>", "Levels/a.tmx: not a Tiled map"},
        {mapOf(R"(<object name="fer1" x="left"/>)"), R"(Levels/a.tmx: piece "fer1": "x" must be a number)"},
        {mapOf(R"(<object id="7" template="gone.tx"/>)"), "Levels/a.tmx: piece with id 7: Levels/gone.tx"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { read(row.first); },
                    testing::ThrowsMessage<FatalError>(testing::StartsWith(row.second)));
}

} // namespace
} // namespace tindravel
