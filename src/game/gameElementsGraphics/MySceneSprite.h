// The base of the play field's decorations, and of the views that pieces put beside themselves.
//
// A sprite that has its view when this class's `initialize` runs is a piece of the layout: its place is
// turned from layout units into pixels, and the picture is centred on it. One that gets its view later is
// placed by its maker, in pixels.
#pragma once

#include "framework/SceneObject.h"

namespace tindravel {

class MySceneSprite : public ArtObject {
public:
    MySceneSprite();

    bool shiftVert = true; ///< `off_Set` is added to the scaled y.
    int off_Set;           ///< The level's vertical offset in pixels, unless the layout gives another.
    std::string isAnimated = "no"; ///< Anything else: the layout's picture is a frame clip.

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

    const int scaleFactor;
};

} // namespace tindravel
