/*
 * Checks a level's plan without running it: one entry point compares its pieces with a row of the
 * inventory table, the other looks at where their outlines lie. The prefix of a piece's name picks
 * a family, which fixes the column it is counted in and the type and view it must have. Outlines
 * are compared in pairs by projecting them onto the normals of their edges. Faults are gathered so
 * that one run can show several, but a missing inventory row throws.
 */
#include "levels/LayoutChecks.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "game/Constants.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

/// Bars that meet at an angle have to reach into each other, or they would leave a notch.
constexpr double DEEPEST_JOINT = 5;
// Slack in layout units, both at the stage's edge and between pieces of which at least one is not
// solid.
constexpr double ROUNDING = 1;

// The table is searched from the top, so a longer prefix has to stand before a shorter one:
// "vetromov2" would otherwise count as "vetro", and "mov1" as "m". An empty type fits every class,
// and an empty view is not compared.
struct Family {
    std::string_view prefix;
    std::string_view column; ///< Of the inventory; empty for the few pieces that it lists by name.
    std::string_view type;   ///< The end of its class's name.
    std::string_view view;
};

/// A name belongs to the first family whose prefix it has.
constexpr Family FAMILIES[] = {
    {"cater", "", "MonsterZone"},
    {"teslaCoil", "", "GravitalFocus"},
    {"TeslaBoss", "", "Tesla"},
    {"ric", "", ""},
    {"cat", "cat", "CatapultPoint"},
    {"coin", "coin", "MyCoin"},
    {"fe", "fer", "MyPlatform", "metal"},
    {"ang", "ang", "MyPlatform", "angolo"},
    {"vetromov", "vmov", "MyMovingPlatform", "vetro"},
    {"vetro", "vetro", "MyPlatform", "vetro"},
    {"metalmov", "mmov", "MyMovingPlatform", "metal"},
    {"mov", "mov", "MyMovingPlatform"},
    {"switch", "sw", "SwitchOnOff"},
    {"m", "molla", "Molla"},
    {"in", "in", "MyTeleporter"},
    {"tele", "in", "MyTeleporter"},
    {"out", "out", "MyTeleporterOut"},
    {"ragno", "ragno", "MonsterZone"},
    {"gear", "gear", "Gear"},
    {"pala", "pala", "MyRevolutePlatform", "pale"},
    {"pesc", "pesc", "MonsterZone"},
    {"fish", "pesc", "MonsterZone"},
    {"bobina", "bob", "GravitalFocus"},
};

const std::set<std::string, std::less<>> RESERVED_NAMES{"bulb",     "endLevelSensor", "floor",      "ceiling",
                                                        "leftSide", "rightSide",      "gravityComp"};
const std::set<std::string, std::less<>> SWITCHABLE_TYPES{
    "CatapultPoint",    "LinearGravity",      "GravitalFocus",      "Molla",
    "MyMovingPlatform", "MyRevolutePlatform", "MyRevolvingPlatform"};

// Empty parts inside the text are kept, but not one after a final separator: "3,,2," gives "3", ""
// and "2".
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

/// By column. The cells of a level whose pieces are the designer's choice are empty.
std::map<std::string, std::string> inventoryRow(const LevelPlan& plan) {
    const std::string path = plan.appFolder + "/Levels/inventory.csv";
    const auto lines = split(readFile(path).value_or(""), '\n');
    if (std::ssize(lines) <= plan.number)
        throw FatalError(path + ": has no row for " + plan.name());
    const auto columns = split(lines.front(), ',');
    auto cells = split(lines[plan.number], ',');
    // Restores an empty last cell that split drops, so that each column has a cell.
    cells.resize(columns.size());
    std::map<std::string, std::string> row;
    for (std::size_t index = 2; index < columns.size(); ++index)
        row[columns[index]] = cells[index];
    return row;
}

void checkReferences(const LevelPlan& plan, const Piece& piece, Faults& faults) {
    const bool isSwitch = piece.type == "SwitchOnOff";
    if (!isSwitch && piece.type != "MyTeleporter")
        return;
    const auto names = LevelPlan::references(piece);
    if (names.empty())
        faults.push_back(piece.label() + " leads to nothing");
    for (const std::string& name : names) {
        const Piece* target = plan.find(name);
        if (!target ||
            (isSwitch ? !SWITCHABLE_TYPES.contains(target->type) : target->type != "MyTeleporterOut"))
            faults.push_back(fmt::format("{} names {}, on which it cannot act", piece.label(), name));
    }
}

/// How far two convex outlines would have to move to come apart; 0 or less when they are apart.
double overlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    // Convex shapes are apart if the normal of some edge separates their projections, so the
    // smallest overlap over these normals is the answer. If a covers 0 to 10 along one and b 8 to
    // 20, moving them by 2 or 20 clears them, and 2 counts; with b from 12 to 20 it is -2. Neither
    // outline may be empty.
    double least = std::numeric_limits<double>::infinity();
    for (const auto* shape : {&a, &b}) {
        for (std::size_t index = 0; index < shape->size(); ++index) {
            const Vec2 edge = ((*shape)[(index + 1) % shape->size()] - (*shape)[index]).normalized();
            const auto along = [axis = Vec2{edge.y, -edge.x}](Vec2 point) { return dot(point, axis); };
            const auto [lowA, highA] = std::ranges::minmax(a, {}, along);
            const auto [lowB, highB] = std::ranges::minmax(b, {}, along);
            least = std::min({least, along(highA) - along(lowB), along(highB) - along(lowA)});
        }
    }
    return least;
}

} // namespace

Faults checkInventory(const LevelPlan& plan) {
    auto row = inventoryRow(plan);
    std::map<std::string, int> listedNames, names, counts;
    // Taking the names out leaves only cells with numbers for the comparison below. A name listed
    // twice is expected twice.
    for (const std::string& name : split(row.extract("names").mapped(), ' '))
        ++listedNames[name];
    for (const std::string& name : RESERVED_NAMES)
        listedNames[name] = 1;

    Faults faults;
    for (const Piece& piece : plan.pieces) {
        checkReferences(plan, piece, faults);
        if (piece.name.empty()) {
            ++counts["unnamed"];
            continue;
        }
        ++names[piece.name];
        if (RESERVED_NAMES.contains(piece.name))
            continue;
        const auto* family = std::ranges::find_if(
            FAMILIES, [&piece](const Family& candidate) { return piece.name.starts_with(candidate.prefix); });
        // A family without a column has no count to be checked against, so its pieces must be
        // listed by name.
        if (family == std::end(FAMILIES) || (family->column.empty() && !listedNames.contains(piece.name)))
            faults.push_back(piece.name + " is of no family that the level has");
        else if (!piece.type.ends_with(family->type) ||
                 (!family->view.empty() && piece.params.text("view") != family->view))
            faults.push_back(piece.name + " is not the kind of piece that its name says");
        else
            ++counts[std::string(family->column)];
    }

    // A column in which no piece was counted reads as 0; an empty cell asks for nothing.
    for (const auto& [column, cell] : row)
        if (!cell.empty() && std::stoi(cell) != counts[column])
            faults.push_back(fmt::format("{}: {} pieces, not {}", column, counts[column], cell));
    // A name that the inventory does not list may occur once, so two pieces called "coin1" are a
    // fault. Counts already listed stay as they are.
    for (const auto& [name, count] : names)
        listedNames.try_emplace(name, 1);
    for (const auto& [name, count] : listedNames)
        if (names[name] != count)
            faults.push_back(fmt::format("{} pieces are named {}, not {}", names[name], name, count));
    if (plan.ofType("MyCoin").size() != 3 || plan.ofType("ObloStart").size() != 1)
        faults.push_back("a level has three coins and one start porthole");
    if (plan.idea.empty())
        faults.push_back("the map has no idea");
    return faults;
}

Faults checkPlacement(const LevelPlan& plan) {
    constexpr Rect STAGE{-ROUNDING, -ROUNDING, Constants::STAGE_WIDTH + 2 * ROUNDING,
                         Constants::STAGE_HEIGHT + 2 * ROUNDING};
    Faults faults;
    std::vector<const Piece*> earlier;
    for (const Piece& piece : plan.pieces) {
        if (piece.isWall() || piece.type == "Gravity" ||
            (plan.number == BOSS_LEVEL && piece.type == "ObloEnd"))
            continue;
        const auto outline = piece.outline();
        // The centre is tested by itself because an empty outline would pass all_of.
        if (!STAGE.contains(piece.centre) ||
            !std::ranges::all_of(outline, [&](Vec2 point) { return STAGE.contains(point); }))
            faults.push_back(piece.label() + " reaches off the stage");
        if (outline.empty())
            continue;
        for (const Piece* other : earlier) {
            const double depth = overlap(outline, other->outline());
            // Two platforms may meet 4 deep, but a coin 4 deep in a platform is a fault.
            if (depth > (piece.isSolid() && other->isSolid() ? DEEPEST_JOINT : ROUNDING))
                faults.push_back(
                    fmt::format("{} lies {:.1f} deep on {}", piece.label(), depth, other->label()));
        }
        // Pieces are compared only with those before them, so each pair is looked at once.
        earlier.push_back(&piece);
    }
    return faults;
}

} // namespace tindravel
