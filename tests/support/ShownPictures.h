// What a view shows, by the names of its pictures.
#pragma once

#include "display/DisplayImage.h"
#include "display/DisplaySprite.h"

#include <string>

namespace tindravel {

/// The names of the visible pictures at and under the node, bottom to top, each followed by a space.
/// A clip's name is that of its frames without "_" and the number.
inline std::string shownPictures(const DisplayNode& node) {
    std::string names;
    if (!node.visible)
        return names;
    if (const auto* image = dynamic_cast<const DisplayImage*>(&node)) {
        const std::string& name = image->texture().name;
        names = name.substr(0, name.find("_0")) + ' ';
    } else if (const auto* sprite = dynamic_cast<const DisplaySprite*>(&node)) {
        for (const DisplayNode* child : sprite->children())
            names += shownPictures(*child);
    }
    return names;
}

} // namespace tindravel
