/*
 * Turns a level's layout file into a list of pieces and answers questions about them. Reading
 * shortens class names and moves coins to where they are drawn, so lookups, outlines and links all
 * work from the adjusted pieces. The map file is then parsed once more for its idea alone.
 */
#include "levels/LevelPlan.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "game/Constants.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

/// A coin is drawn and caught this far from its layout point.
constexpr Vec2 COIN_SHIFT{-15, -15};

// In layout units. A type that is neither here nor a platform gets no outline.
const std::map<std::string, double, std::less<>> RADIUS_OF_ROUND_PIECES{
    {"CatapultPoint", 20}, {"MyCoin", 11},          {"SwitchOnOff", 12},   {"Molla", 16},
    {"MyTeleporter", 14},  {"MyTeleporterOut", 14}, {"ObloEnd", 21},       {"ObloStart", 21},
    {"Gear", 15},          {"GravitalFocus", 15},   {"SensorPowerUp", 15},
};

Piece pieceOf(const LayoutEntry& entry) {
    // The type is what follows the last dot of the class name; without a dot, npos + 1 is 0 and
    // the whole name stays.
    Piece piece{entry.name,
                entry.id,
                entry.className.substr(entry.className.rfind('.') + 1),
                {entry.x, entry.y},
                {entry.width, entry.height},
                entry.rotation,
                entry.params};
    piece.params.merge(entry.parameters);
    // A coin laid at (100, 80) gets its centre at (85, 65).
    if (piece.type == "MyCoin")
        piece.centre += COIN_SHIFT;
    return piece;
}

} // namespace

std::string Piece::label() const {
    return name.empty() ? fmt::format("{}#{}", type, id) : name;
}

bool Piece::isWall() const {
    return name == "floor" || name == "ceiling" || name == "leftSide" || name == "rightSide";
}

bool Piece::isSolid() const {
    return type.ends_with("Platform") || type == "Gear";
}

std::vector<Vec2> Piece::outline() const {
    constexpr int SIDES_OF_A_CIRCLE = 16;
    std::vector<Vec2> points;
    if (type.ends_with("Platform")) {
        // The corners go round in order, since overlap takes neighbours as edges. An unrotated
        // platform of 40 by 10 at (100, 50) reaches from (80, 45) to (120, 55).
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
            points.push_back(
                centre + rotateVector({corner.x * size.x / 2, corner.y * size.y / 2}, toRadians(rotation)));
    } else if (const auto round = RADIUS_OF_ROUND_PIECES.find(type); round != RADIUS_OF_ROUND_PIECES.end()) {
        for (int side = 0; side < SIDES_OF_A_CIRCLE; ++side)
            points.push_back(centre + Vec2::polar(round->second, 2 * PI * side / SIDES_OF_A_CIRCLE));
    }
    return points;
}

LevelPlan::LevelPlan(std::string folder, int levelNumber)
    : appFolder(std::move(folder)), number(levelNumber) {
    const Layout layout = readLayout("Levels/" + name() + ".tmx", [this](const std::string& path) {
        return readFile(appFolder + '/' + path);
    });
    for (const LayoutEntry& entry : layout.entries)
        if (!entry.className.empty())
            pieces.push_back(pieceOf(entry));

    // If the map or the property is missing, pugixml's empty nodes give an empty idea, which
    // checkInventory reports.
    pugi::xml_document map;
    map.load_file((appFolder + '/' + layout.file).c_str());
    idea = map.child("map")
               .child("properties")
               .find_child_by_attribute("name", "idea")
               .attribute("value")
               .value();
}

std::string levelName(int number) {
    constexpr int PER_CHAPTER = Constants::NUM_TOT_LIVEL_FOR_CHAP;
    // Taking 1 off before dividing keeps a chapter's last level in it: with 10 to a chapter, 10
    // would be Level10_Chap_1 and 11 Level1_Chap_2.
    return fmt::format("Level{}_Chap_{}", (number - 1) % PER_CHAPTER + 1, (number - 1) / PER_CHAPTER + 1);
}

std::string LevelPlan::solutionPath(std::string_view screen) const {
    const std::string stem = appFolder + "/tests/solutions/" + name();
    const std::string special = fmt::format("{}.{}.txt", stem, screen);
    return fileExists(special) ? special : stem + ".txt";
}

const Piece* LevelPlan::find(std::string_view pieceName) const {
    // The first piece of that name wins. The pointer holds only while the list of pieces is
    // unchanged.
    const auto found = std::ranges::find(pieces, pieceName, &Piece::name);
    return found == pieces.end() ? nullptr : &*found;
}

std::vector<const Piece*> LevelPlan::ofType(std::string_view type) const {
    std::vector<const Piece*> found;
    for (const Piece& piece : pieces)
        if (piece.type == type)
            found.push_back(&piece);
    return found;
}

std::vector<std::string> LevelPlan::references(const Piece& piece) {
    std::vector<std::string> names;
    // Whatever is not a switch is asked for an exit, so callers need not sort the pieces first;
    // drawLinks passes every one.
    piece.params.read(piece.type == "SwitchOnOff" ? "targetSwitch" : "exitReference", names);
    return names;
}

} // namespace tindravel
