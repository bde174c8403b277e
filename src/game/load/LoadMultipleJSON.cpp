/*
 * Keeps named body shapes read from JSON files. Names and paths are registered first, `load` then
 * reads every file, and lookups return the stored polygons. A lookup before `load` finds the name
 * but an empty list.
 */
#include "game/load/LoadMultipleJSON.h"

#include <nlohmann/json.hpp>

#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr std::size_t FEWEST_VERTICES = 3;
constexpr std::size_t MOST_VERTICES = 8; ///< The physics engine's limit.

// Returns at least one polygon or throws. Only the first entry of "body" is read, and the x and y
// lists are matched by index.
BodyPolygons readBody(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        throw FatalError(path + ": cannot be read");
    BodyPolygons polygons;
    try {
        const auto document = nlohmann::json::parse(*text);
        for (const auto& fixture : document.at("body").at(0).at("fixture")) {
            const auto& vertices = fixture.at("polygon").at("vertices");
            const auto &x = vertices.at("x"), &y = vertices.at("y");
            if (x.size() != y.size() || x.size() < FEWEST_VERTICES || x.size() > MOST_VERTICES)
                throw FatalError(path + ": a polygon needs three to eight vertices");
            auto& polygon = polygons.emplace_back();
            for (std::size_t index = 0; index < x.size(); ++index)
                polygon.push_back({x.at(index).get<double>(), y.at(index).get<double>()});
        }
    } catch (const nlohmann::json::exception&) {
        // Drops polygons read before the error, so that a half-read body ends in the exception
        // below.
        polygons.clear();
    }
    if (polygons.empty())
        throw FatalError(path + ": describes no body");
    return polygons;
}

} // namespace

// A name that is already there keeps its first path.
void LoadMultipleJSON::addObjectJSON(std::string name, std::string path) {
    _entries.try_emplace(std::move(name), Entry{std::move(path), {}});
}

// The first bad file throws and leaves the entries after it unread.
void LoadMultipleJSON::load() {
    for (auto& [name, entry] : _entries)
        entry.polygons = readBody(runtime().applicationFile(entry.path));
}

const BodyPolygons& LoadMultipleJSON::getJSONDataByName(const std::string& name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw FatalError("there is no body shape named \"" + name + '"');
    return found->second.polygons;
}

} // namespace tindravel
