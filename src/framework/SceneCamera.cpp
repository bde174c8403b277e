/*
 * Eases zoom and centre towards their targets once per update, with the centre held inside the
 * bounds at the zoom just reached.
 */
#include "framework/SceneCamera.h"

#include "framework/SceneObject.h"

#include <algorithm>

namespace tindravel {

namespace {

double keepInside(double centre, double halfView, double start, double length) {
    // A view as long as the bounds or longer has no room to move, and the limits below would
    // cross, so it is centred.
    if (2 * halfView >= length)
        return start + length / 2;
    return std::min(std::max(centre, start + halfView), start + length - halfView);
}

} // namespace

void SceneCamera::setUpCamera(const Vec2& target, Vec2 offset, Rect bounds, Vec2 easing) {
    follow(target);
    _offset = offset;
    _bounds = bounds;
    moveEase = easing;
    // With an offset of 320 and bounds 1280 wide the zoom is 0.5. It has to be set before
    // `withinBounds`, which divides by it.
    _zoom = _zoomTarget = 2 * offset.x / bounds.width;
    _centre = withinBounds(target);
}

void SceneCamera::follow(const Vec2& point) {
    // One target at a time: setting either kind clears the other.
    _point = &point;
    _object = nullptr;
}

void SceneCamera::follow(SceneObject& object) {
    _point = nullptr;
    _object = &object;
}

void SceneCamera::update() {
    if (!_point && !_object)
        return;
    // Zoom goes first, since the limits for the centre depend on it.
    _zoom += (_zoomTarget - _zoom) * zoomEase;
    // Easing towards a place that can be reached lets the camera come to rest softly at the bounds.
    const Vec2 way = withinBounds(_point ? *_point : _object->position()) - _centre;
    _centre = withinBounds(_centre + Vec2{way.x * moveEase.x, way.y * moveEase.y});
}

Vec2 SceneCamera::withinBounds(Vec2 centre) const {
    return {keepInside(centre.x, _offset.x / _zoom, _bounds.x, _bounds.width),
            keepInside(centre.y, _offset.y / _zoom, _bounds.y, _bounds.height)};
}

} // namespace tindravel
