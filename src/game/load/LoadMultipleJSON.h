// A set of named JSON files that describe physics bodies: the polygons of the first body's fixtures, in
// the file's own units about the body's origin. They are small, and read at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace tindravel {

using BodyPolygons = std::vector<std::vector<Vec2>>;

class LoadMultipleJSON {
public:
    /// The path lies below the application folder.
    void addObjectJSON(std::string name, std::string path);
    /// Throws FatalError naming a file that is missing or describes no body.
    void load();
    /// Throws FatalError for a name that the set does not hold.
    const BodyPolygons& getJSONDataByName(const std::string& name) const;

private:
    struct Entry {
        std::string path;
        BodyPolygons polygons;
    };
    std::map<std::string, Entry> _entries;
};

} // namespace tindravel
