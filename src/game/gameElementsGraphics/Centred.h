// Most play-field pictures turn and scale about their middle.
#pragma once

#include "display/DisplayImage.h"
#include "display/DisplaySprite.h"

namespace tindravel {

/// Makes a child of `parent`, on top, whose middle lies on the parent's origin.
template <class T = DisplayImage, class... Args>
T& addCentred(DisplaySprite& parent, Args&&... args) {
    T& child = parent.add<T>(std::forward<Args>(args)...);
    child.alignPivot();
    return child;
}

} // namespace tindravel
