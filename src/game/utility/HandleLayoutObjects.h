// Turns a layout into the objects of a level.
#pragma once

#include "display/AtlasSheet.h"
#include "framework/Layout.h"

namespace tindravel {

class GameState;

class HandleLayoutObjects {
public:
    /// The level sheet of the latest `FromLayout`, from which elements take their pictures.
    static inline AtlasSheet textureAtlasLevel;

    /// Makes an object of every entry that names a class, then adds them all to the state in that order.
    /// Returns the types present, each once, in the order first met: class names, and for a monster zone
    /// its monster. Throws a `FatalError` that names the file and the piece when one cannot be made.
    static std::vector<std::string> FromLayout(const Layout& layout, const AtlasSheet& atlas,
                                               GameState& state);
};

} // namespace tindravel
