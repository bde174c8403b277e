/*
 * Shows one borrowed node at a time and copies a scene object's place, rotation and flags to the
 * container around it. placeAt() can run every frame: it works out the pivot only after the view
 * or the anchor has changed.
 */
#include "framework/ArtContainer.h"

#include "display/AnimationClock.h"
#include "display/FrameClip.h"
#include "framework/SceneObject.h"
#include "runtime/Diagnostics.h"

#include <algorithm>
#include <cctype>

namespace tindravel {

ViewAnchor viewAnchorNamed(std::string_view name) {
    const auto is = [name](std::string_view lowerCase) {
        // Only `name` is lowered, so the literals must be lower case: "TopLeft" becomes "topleft"
        // and matches.
        return std::ranges::equal(name, lowerCase, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    if (!is("center") && !is("topleft"))
        throw FatalError("\"viewAnchor\" must be center or topLeft");
    return is("center") ? ViewAnchor::Center : ViewAnchor::TopLeft;
}

void ArtContainer::show(DisplayNode* view) {
    if (view == _view.get())
        return;
    // A view that was lent on to another object is no longer ours to take down.
    if (_view && _view->parent() == this) {
        if (auto* clip = dynamic_cast<FrameClip*>(_view.get()))
            clip->leaveClock();
        removeChild(*_view);
    }
    _view = view;
    // Makes the next placeAt() measure the new view, even if the anchor is the same.
    _anchoredAs.reset();
    if (view)
        addChild(*view);
    if (auto* clip = dynamic_cast<FrameClip*>(view))
        animationClock().add(*clip);
}

void ArtContainer::placeAt(const SceneObject& object) {
    if (!_view)
        return;
    if (_anchoredAs != object.viewAnchor) {
        _anchoredAs = object.viewAnchor;
        const bool centred = object.viewAnchor == ViewAnchor::Center;
        // A view 80 wide and 40 high gets the pivot 40, 20, and keeps it if it grows later.
        pivotX = centred ? _view->width() / 2 : 0;
        pivotY = centred ? _view->height() / 2 : 0;
    }
    const Vec2 place = object.position();
    x = place.x + object.viewOffsetX;
    y = place.y + object.viewOffsetY;
    rotation = toRadians(object.rotation());
    scaleX = object.viewMirrored ? -1 : 1;
    visible = object.visible;
    touchable = object.touchable;
}

} // namespace tindravel
