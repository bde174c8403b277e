// A level's layout: the pieces that it places, back to front, in layout units.
//
// On disk it is a Tiled map (.tmx) whose objects are the entries. An object may name a template (.tx):
// the template's properties are the entry's `params`, the object's own are its `parameters`, and the
// property `className` of either names the element. x and y are the piece's centre.
#pragma once

#include "framework/Params.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tindravel {

struct LayoutEntry {
    std::string name; ///< May be empty, and may repeat.
    int id = 0;       ///< The editor's number for the piece, by which an unnamed one is reported.
    std::string className;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0; ///< Degrees, clockwise.
    Params params;
    Params parameters; ///< These replace `params` of the same name.
};

struct Layout {
    std::string file;
    std::vector<LayoutEntry> entries;

    /// Throws the `FatalError` that names the file and the piece.
    [[noreturn]] void fail(const LayoutEntry& entry, const std::string& problem) const;
};

/// The text of a file, given by its path below the application folder; nothing if there is none.
using LayoutSource = std::function<std::optional<std::string>(const std::string& path)>;

/// Throws `FatalError` when the map or one of its templates is missing or malformed.
Layout readLayout(const std::string& file, const LayoutSource& source);

} // namespace tindravel
