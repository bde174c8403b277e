// The chapter's background. It hangs from the top-left corner of the camera's bounds and covers them on
// every screen.
#pragma once

#include "display/Texture.h"
#include "framework/SceneObject.h"

namespace tindravel {

class BackgroundSingleImage : public ArtObject {
public:
    BackgroundSingleImage(const Texture& texture, const Rect& bounds);
};

} // namespace tindravel
