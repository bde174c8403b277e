// The arithmetic of a drag on the bulb: its direction in steps of 5 degrees and its five strengths.
// Points and lengths are world pixels, speeds are metres per second.
#pragma once

#include "runtime/Geometry.h"

namespace tindravel {

class LaunchAim {
public:
    static constexpr int STEP_ANGLE = 5; ///< Degrees.
    static constexpr int STRENGTHS = 5;
    /// The level's first moves each bring the aim a thirtieth closer to the finger.
    static constexpr int NUM_FRAME_MEDIA_LANCIO = 30;

    LaunchAim() = default;
    /// `start` is where the bulb rests before his first launch.
    LaunchAim(int scaleFactor, Vec2 start) : _scaleFactor(scaleFactor), _start(start) {}

    void begin(Vec2 bulb) { _origin = _dragPoint = bulb; }
    /// From now on the aim follows the finger exactly.
    void stopSmoothing() { _moves = NUM_FRAME_MEDIA_LANCIO; }
    void dragTo(Vec2 point);

    /// From the bulb towards the finger, as of the last move. The launch goes the opposite way.
    Vec2 vector() const { return _vector; }
    /// The way the launch goes, in radians: exactly, in whole degrees, and in steps of `STEP_ANGLE`.
    double direction() const;
    double wholeDirection() const;
    double snappedDirection() const;

    /// 0 (too short) to 5.
    int strength() const;
    /// The aim has to be longer than this to reach that strength, 1 to 5.
    int threshold(int strength) const;
    double speedOf(int strength) const;
    /// The trajectory projector's stepless speed, at most `limit`. Under water it follows another curve.
    double projectorSpeed(double limit) const;
    double waterProjectorSpeed(double limit, int screenWidth) const;

    /// Whether letting go now launches; otherwise the drag is cancelled.
    bool isPulledFarEnough() const;

private:
    int dragDegrees() const;

    int _scaleFactor = 1;
    Vec2 _start{};
    Vec2 _origin{};
    Vec2 _dragPoint{};
    Vec2 _vector{};
    int _moves = 0;
};

} // namespace tindravel
