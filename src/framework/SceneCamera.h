// The camera over a state's art layer. It eases towards what it follows and towards its zoom target, and
// never shows anything outside its bounds; a view larger than the bounds is centred on them.
// World points are play-field pixels; a zoom is screen pixels per world pixel. It does not rotate.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Owner.h"

namespace tindravel {

class SceneObject;

class SceneCamera {
public:
    Vec2 moveEase{1, 1}; ///< The share of the remaining distance covered in each tick.
    double zoomEase = 0.05;

    /// `offset` is the screen point at which the target is shown: the middle of the screen. The camera
    /// starts on the target, with the whole width of the bounds in view.
    void setUpCamera(const Vec2& target, Vec2 offset, Rect bounds, Vec2 easing);

    /// The point is read in every tick, so it has to outlive the camera or the next `follow`.
    void follow(const Vec2& point);
    void follow(SceneObject& object);

    void setZoomTarget(double zoom) { _zoomTarget = zoom; }
    /// Exactly the value last given to `setZoomTarget`.
    double currentZoom() const { return _zoomTarget; }
    /// The eased zoom that is on the screen now.
    double shownZoom() const { return _zoom; }

    Vec2 screenToWorld(Vec2 point) const { return _centre + (point - _offset) / _zoom; }
    Vec2 worldToScreen(Vec2 point) const { return _offset + (point - _centre) * _zoom; }

    void update();

private:
    Vec2 withinBounds(Vec2 centre) const;

    const Vec2* _point = nullptr;
    Watch<SceneObject> _object;
    Vec2 _offset{};
    Rect _bounds{};
    Vec2 _centre{};
    double _zoom = 1;
    double _zoomTarget = 1;
};

} // namespace tindravel
