// The display container in which a scene object's view is shown: it stands at the object's place and turns
// with it. A bare one is a plain container.
#pragma once

#include "display/DisplaySprite.h"

#include <string_view>

namespace tindravel {

class SceneObject;

/// Which point of the view lies on the object's place. The view's own place and pivot apply on top.
enum class ViewAnchor {
    Center,  ///< Half the view's size as it is when first placed: for a picture without a pivot.
    TopLeft, ///< The view's origin: for a view that is already centred by its pivot.
};

/// "center" or "topLeft", in any letter case; throws `FatalError` for another name.
ViewAnchor viewAnchorNamed(std::string_view name);

class ArtContainer : public DisplaySprite {
public:
    DisplayNode* view() const { return _view.get(); }
    /// Borrows the node in place of the one shown so far.
    void show(DisplayNode* view);
    void placeAt(const SceneObject& object);

private:
    friend class GameState;

    Watch<DisplayNode> _view;
    std::optional<ViewAnchor> _anchoredAs;
    int _drawGroup = 0;
};

} // namespace tindravel
