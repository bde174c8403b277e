/*
 * Builds a level's objects from layout entries in two passes: the first makes them, the second
 * hands them to the state. For an entry with a class name, the registry supplies the maker,
 * recordOf merges the entry's values into one record, and addPicture swaps a picture's name there
 * for a function that builds the picture. The level atlas is stored statically before the first
 * maker runs, because elements take their pictures from it. Both passes go through forPiece, which
 * ties an error to its entry.
 */
#include "game/utility/HandleLayoutObjects.h"

#include "display/FrameClip.h"
#include "framework/GameState.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/ElementRegistry.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"
#include "runtime/Text.h"

#include <algorithm>
#include <array>

namespace tindravel {

namespace {

constexpr double SIDE_WALL_STRETCH = 1.5;
constexpr double DEFAULT_FPS = 12;
constexpr Range FPS_RANGE{0, 1000};

// The pictures that come from the common atlas; all others are on the level sheet.
constexpr std::array<std::string_view, 2> COMMON_STILLS{"metal", "angolo"};
constexpr std::array<std::string_view, 3> COMMON_CLIPS{"vetro", "gateBlue", "gateOrange"};

constexpr std::array<std::string_view, 4> FILE_ENDINGS{".png", ".gif", ".jpg", ".tmx"};
constexpr std::array<std::string_view, 7> RESERVED_NAMES{
    "bulb", "endLevelSensor", "floor", "ceiling", "leftSide", "rightSide", "gravityComp"};

bool isAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// Takes the name by value so that it can be lowercased in place: "Ball.PNG" counts as a file name.
bool isFileName(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(FILE_ENDINGS, [&](std::string_view ending) { return name.ends_with(ending); });
}

/// Replaces the name in `view` by the picture itself: a still at its own size, or a clip at the piece's.
void addPicture(Params& record, const AtlasSheet& levelAtlas) {
    const std::string name = record.text("view");
    const std::string animated = record.text("isAnimated");
    // Without a name to look up in an atlas, or without "isAnimated", the record keeps its "view"
    // untouched.
    if (name.empty() || isFileName(name) || animated.empty())
        return;

    const AtlasSheet& common = AssetsInit::animBulbTextureAtlas();
    Texture first;
    if (animated == "no") {
        first = (isAmong(name, COMMON_STILLS) ? common : levelAtlas).texture(name);
        record.set("view", ViewMaker([first] { return makeOwned<DisplayImage>(first); }));
    } else {
        const std::vector<Texture> frames = (isAmong(name, COMMON_CLIPS) ? common : levelAtlas).frames(name);
        first = frames.front();
        double fps = DEFAULT_FPS;
        record.read("fps", fps, FPS_RANGE);
        Vec2 size{};
        record.read("width", size.x, SIZE_RANGE);
        record.read("height", size.y, SIZE_RANGE);
        // The piece's size goes from layout units to pixels here, and the clip is stretched to it
        // by its first frame: a width of 100 at factor 2 is 200, which over a frame 50 wide gives
        // a scaleX of 4.
        size = size * HandleScale::SCALE_FACTOR;
        record.set("view", ViewMaker([frames, fps, size] {
                       auto clip = makeOwned<FrameClip>(frames, fps);
                       clip->scaleX = size.x / frames.front().region.width;
                       clip->scaleY = size.y / frames.front().region.height;
                       return clip;
                   }));
    }
    record.set("nameView", name);
    record.set("originalWidth", first.width());
    record.set("originalHeight", first.height());
}

Params recordOf(const LayoutEntry& entry, const AtlasSheet& atlas) {
    // Only the two side walls are stretched: a height of 100 becomes 150 in the record, while the
    // entry itself keeps 100.
    const bool isSideWall = entry.name == "leftSide" || entry.name == "rightSide";
    Params record = entry.params;
    record.merge({{"x", entry.x},
                  {"y", entry.y},
                  {"width", entry.width},
                  {"height", isSideWall ? entry.height * SIDE_WALL_STRETCH : entry.height},
                  {"rotation", entry.rotation}});
    record.merge(entry.parameters);
    record.holdToRanges();
    addPicture(record, atlas);
    return record;
}

/// A pick-up lies in the level only until its power-up has been won.
bool isWantedPickUp(const Params& record) {
    // A record without "typePU" counts as "InvertGravity". A type for which the saved game gives
    // null is not wanted, unless the debug switch lets every pick-up in.
    const SavedPowerUp* saved =
        GameData::XML_GAME.powerUp(record.valueOr("typePU", std::string("InvertGravity")));
    return Constants::DEBUG_COMPARSA_POWER_UP || (saved && !saved->available);
}

void checkReservedNames(const Layout& layout) {
    for (const std::string_view name : RESERVED_NAMES)
        if (std::ranges::count(layout.entries, name, &LayoutEntry::name) > 1)
            layout.fail({.name = std::string(name)}, "only one piece may have this name");
}

/// Runs one step in the making of a piece, and puts the piece's name on whatever goes wrong in it.
void forPiece(const Layout& layout, const LayoutEntry& entry, const auto& step) {
    // Only a FatalError is caught; another exception passes through without the piece's name.
    try {
        step();
    } catch (const FatalError& error) {
        layout.fail(entry, error.what());
    }
}

} // namespace

std::vector<std::string> HandleLayoutObjects::FromLayout(const Layout& layout, const AtlasSheet& atlas,
                                                         GameState& state) {
    textureAtlasLevel = atlas;
    checkReservedNames(layout);

    struct Piece {
        const LayoutEntry& entry;
        Owned<SceneObject> object;
    };
    std::vector<Piece> pieces;
    std::vector<std::string> types;

    for (const LayoutEntry& entry : layout.entries) {
        if (entry.className.empty())
            continue;
        forPiece(layout, entry, [&] {
            const ElementMaker makeElement = findElement(entry.className);
            const Params record = recordOf(entry, atlas);
            // "a.b.Bulb" becomes "Bulb". Without a dot rfind gives npos, adding 1 wraps to 0, and
            // the whole name is kept.
            const std::string className = entry.className.substr(entry.className.rfind('.') + 1);
            const std::string type = className == "MonsterZone" ? record.text("chooseMonster") : className;
            // The type is noted before the pick-up test below, so "SensorPowerUp" is returned even
            // when its pick-up is left out.
            if (!isAmong(type, types))
                types.push_back(type);
            // The return leaves only the lambda, so the loop goes on with the next entry.
            if (className == "SensorPowerUp" && !isWantedPickUp(record))
                return;
            const std::string name = entry.name.empty() ? "piece" + std::to_string(entry.id) : entry.name;
            pieces.push_back({entry, makeElement(name, record)});
        });
    }
    // Adding waits until the loop above has made every piece, so an entry that fails there leaves
    // nothing half added to the state.
    for (Piece& piece : pieces)
        forPiece(layout, piece.entry, [&] { state.addObject(std::move(piece.object)); });
    return types;
}

} // namespace tindravel
