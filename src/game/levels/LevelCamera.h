// How a level is framed: the play field's bounds, the zooms that go with them, and the player's pan,
// pinch and double tap. Points are world pixels; a zoom is screen pixels per world pixel.
#pragma once

#include "display/Touch.h"
#include "framework/SceneCamera.h"

namespace tindravel {

class LevelCamera {
public:
    static constexpr double SLOW_EASE = 0.02;
    static constexpr double QUICK_EASE = 0.1;

    explicit LevelCamera(SceneCamera& camera) : _camera(camera) {}

    /// Works out bounds and zooms for this screen, and publishes `ZOOM_OUT`, `ZOOM_IN` and `OFFSET_Y`.
    /// Objects take the offset when they are made, so this comes before the layout is read.
    void setBounds();
    void initCamera();

    /// The design stage with a margin of a tenth on every side.
    const Rect& bounds() const { return _bounds; }
    /// All that can come into view: the bounds, and more where the widest zoom shows more than their height.
    Rect reach() const;
    double zoomIn() const { return _zoomIn; }
    /// The design stage fills the screen's width.
    double zoomOut() const { return _zoomOut; }
    /// Changes `ZOOM_OUT` too, and none of the other zooms.
    void setZoomOut(double zoom);
    /// The bounds fill the screen's width.
    double zoomOutForLaunch() const { return _zoomOutForLaunch; }
    double zoomInGame() const { return 1.1 * _zoomOutForLaunch; }

    /// Follows the level's own point, `targetCam`, after moving it there.
    void lookAt(Vec2 point);
    Vec2 targetCam() const { return _targetCam; }
    /// One frame of the glide during a teleport.
    void smoothTargetCamera(Vec2 towards);
    void setEase(double ease) { _camera.moveEase = {ease, ease}; }

    /// One finger pans or double-taps, two pinch, more do nothing.
    void handleTouches(std::span<const Touch> touches);

private:
    void onSingleFingerTouch(const Touch& touch);
    void onDoubleFingerTouch(const Touch& first, const Touch& second);
    void stagePan(Vec2 movement);

    SceneCamera& _camera;
    Rect _bounds;
    Vec2 _targetCam;
    double _zoomIn = 1;
    double _zoomOut = 1;
    double _zoomOutForLaunch = 1;
    int _spareHeight = 0; ///< Screen pixels left below the zoomed-out play field.
};

} // namespace tindravel
