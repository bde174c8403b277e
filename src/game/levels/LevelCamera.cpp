/*
 * Derives the play field's bounds and zooms from the screen, then turns touches into a new target
 * point or zoom for the `SceneCamera`. `setBounds` has to run before `initCamera` and before
 * touches are handled, because both read the bounds and zooms it stores. Panning moves
 * `_targetCam`, while pinching sets the zoom target only.
 */
#include "game/levels/LevelCamera.h"

#include "game/Constants.h"
#include "game/utility/HandleScale.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr double MARGIN = 0.1; // Of the design stage, on every side.
constexpr double CLOSEST_ZOOM = 1.6;
constexpr double OPENING_EASE = 0.04;
constexpr double PINCH_STEP = 0.05;
constexpr double SENSIBILITA_PAN = 2; // Screen pixels that a finger has to move.
constexpr double SPOSTAMENTO_PAN = 8; // Layout units that the view then moves.
constexpr double TELEPORT_GLIDE = 1.0 / 30;
constexpr double SQUAT_SCREEN_RATIO = 1.45;

// Cutting to whole pixels makes a pinch ignore changes within one pixel: 10.2 and 10.9 both count
// as 10.
Vec2 wholePixelsApart(Vec2 one, Vec2 other) {
    return {std::trunc(std::abs(one.x - other.x)), std::trunc(std::abs(one.y - other.y))};
}

} // namespace

void LevelCamera::setBounds() {
    const double scale = HandleScale::SCALE_FACTOR;
    const double ratio = HandleScale::ASPECT_RATIO;
    const double width = Constants::STAGE_WIDTH * scale;
    // Below the threshold ratio the stage takes the screen's own shape, so its height follows from
    // the width.
    const double height =
        ratio < Constants::SOGLIA_ASPECT_RATIO ? std::trunc(width / ratio) : Constants::STAGE_HEIGHT * scale;
    // A width of 1000 gives a left edge of -100 and a total of 1200.
    _bounds = {-MARGIN * width, -MARGIN * height, (1 + 2 * MARGIN) * width, (1 + 2 * MARGIN) * height};

    _zoomOutForLaunch = HandleScale::SCREEN_WIDTH / _bounds.width;
    setZoomOut(HandleScale::SCREEN_WIDTH / width);
    // `_zoomOut` has to be set by now, as the closest zoom is a multiple of it.
    Constants::ZOOM_IN = _zoomIn = CLOSEST_ZOOM * _zoomOut;

    _spareHeight = std::max(0, static_cast<int>(HandleScale::SCREEN_HEIGHT - _zoomOut * _bounds.height + 40));
    if (Constants::IS_IPHONE3GS)
        Constants::OFFSET_Y = 60;
    else
        Constants::OFFSET_Y = ratio > SQUAT_SCREEN_RATIO ? _spareHeight : static_cast<int>(100 * scale);
}

void LevelCamera::initCamera() {
    _targetCam = {_bounds.width / 4, _bounds.height / 4};
    _camera.setUpCamera(_targetCam, {HandleScale::SCREEN_WIDTH / 2.0, HandleScale::SCREEN_HEIGHT / 2.0},
                        _bounds, {OPENING_EASE, OPENING_EASE});
    _camera.zoomEase = OPENING_EASE;
    _camera.setZoomTarget(_zoomIn);
}

// The excess is split evenly above and below: 1800 world pixels in view over bounds 1500 high add
// 150 on either side.
Rect LevelCamera::reach() const {
    const double excess = std::max(0.0, HandleScale::SCREEN_HEIGHT / _zoomOut - _bounds.height);
    return {_bounds.x, _bounds.y - excess / 2, _bounds.width, _bounds.height + excess};
}

void LevelCamera::setZoomOut(double zoom) {
    Constants::ZOOM_OUT = _zoomOut = zoom;
}

void LevelCamera::lookAt(Vec2 point) {
    _targetCam = point;
    _camera.follow(_targetCam);
}

// Covers a thirtieth of what is left, so the glide slows down as it nears: from 300 pixels away it
// moves 10, then 9.67.
void LevelCamera::smoothTargetCamera(Vec2 towards) {
    _targetCam += (towards - _targetCam) * TELEPORT_GLIDE;
}

void LevelCamera::handleTouches(std::span<const Touch> touches) {
    if (touches.size() == 1)
        onSingleFingerTouch(touches[0]);
    else if (touches.size() == 2)
        onDoubleFingerTouch(touches[0], touches[1]);
}

// Only the start of a double tap can zoom; any other touch goes to `stagePan`, which drops small
// movements. Zooming back out needs the current zoom to equal `_zoomIn` exactly.
void LevelCamera::onSingleFingerTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Began || touch.tapCount != 2) {
        stagePan(touch.movement());
    } else if (_camera.currentZoom() < _zoomIn) {
        setEase(SLOW_EASE);
        _targetCam = _camera.screenToWorld(touch.position);
        _camera.setZoomTarget(_zoomIn);
    } else if (_camera.currentZoom() == _zoomIn) {
        _camera.setZoomTarget(_zoomOut);
    }
}

void LevelCamera::stagePan(Vec2 movement) {
    if (movement.length() < SENSIBILITA_PAN)
        return;
    setEase(QUICK_EASE);
    const double step = SPOSTAMENTO_PAN * HandleScale::SCALE_FACTOR;
    // The step is the same however far the finger moved, and the target goes against the finger.
    // It stops at a quarter of the screen on the near side, but a step past `field` puts it at
    // `fallBack`.
    const auto pan = [step](double& at, double finger, double screen, double field, double fallBack) {
        if (finger > 0)
            at = std::max(at - step, screen / 4);
        else
            at = at + step > field ? fallBack : at + step;
    };
    const double width = HandleScale::SCREEN_WIDTH;
    const double height = HandleScale::SCREEN_HEIGHT;
    if (std::abs(movement.x) >= std::abs(movement.y))
        pan(_targetCam.x, movement.x, width, _bounds.width, width);
    else
        pan(_targetCam.y, movement.y, height, _bounds.height, height + _spareHeight);
}

void LevelCamera::onDoubleFingerTouch(const Touch& first, const Touch& second) {
    setEase(QUICK_EASE);
    const Vec2 now = wholePixelsApart(first.position, second.position);
    const Vec2 before = wholePixelsApart(first.previousPosition, second.previousPosition);
    double zoom = _camera.currentZoom();
    // Both checks can apply in one move: when one axis grows and the other shrinks, the steps
    // cancel out between the limits. A step may overshoot a limit by less than 0.05, and the next
    // one in that direction sets the limit itself.
    if (now.x > before.x || now.y > before.y)
        zoom = zoom >= _zoomIn ? _zoomIn : zoom + PINCH_STEP;
    if (now.x < before.x || now.y < before.y)
        zoom = zoom <= _zoomOut ? _zoomOut : zoom - PINCH_STEP;
    _camera.setZoomTarget(zoom);
}

} // namespace tindravel
