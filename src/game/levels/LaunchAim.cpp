/*
 * Turns the drag from bulb to finger into a launch direction, a strength and a speed. `begin` sets
 * the origin, `dragTo` then stores the aim in `_vector`, and the directions, the strength and the
 * projector speeds are read from it. `isPulledFarEnough` alone measures the finger's own point
 * instead.
 */
#include "game/levels/LaunchAim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tindravel {

namespace {

constexpr int MAX_DRAG = 80; // Layout units.

struct Strength {
    double sixthsOfMaxDrag;
    double speed; // At scale factor 1.
};

constexpr std::array<Strength, LaunchAim::STRENGTHS> STRENGTH_TABLE{{
    {2.5, 3.5},
    {3, 4.5},
    {4, 6},
    {5, 8},
    {6, 12.95},
}};

// Strengths count from 1, so 0 has no row and makes `at` throw.
const Strength& rowOf(int strength) {
    return STRENGTH_TABLE.at(static_cast<std::size_t>(strength - 1));
}

} // namespace

// The first move weighs the finger 1/30 and the resting place 29/30. `begin` leaves `_moves`
// alone, so the smoothing carries on across drags.
void LaunchAim::dragTo(Vec2 point) {
    _dragPoint = point;
    _moves = std::min(_moves + 1, NUM_FRAME_MEDIA_LANCIO);
    const double share = static_cast<double>(_moves) / NUM_FRAME_MEDIA_LANCIO;
    _vector = point * share + _start * (1 - share) - _origin;
}

int LaunchAim::dragDegrees() const {
    return static_cast<int>(toDegrees(std::atan2(_vector.y, _vector.x)));
}

double LaunchAim::direction() const {
    return std::atan2(_vector.y, _vector.x) + std::numbers::pi;
}

double LaunchAim::wholeDirection() const {
    return toRadians(dragDegrees()) + std::numbers::pi;
}

// 47 degrees gives 9.4 steps and snaps to 45; 48 gives 9.6 and snaps to 50.
double LaunchAim::snappedDirection() const {
    return toRadians(STEP_ANGLE * std::round(static_cast<double>(dragDegrees()) / STEP_ANGLE)) +
           std::numbers::pi;
}

int LaunchAim::strength() const {
    int reached = 0;
    while (reached < STRENGTHS && _vector.length() > threshold(reached + 1))
        ++reached;
    return reached;
}

int LaunchAim::threshold(int strength) const {
    // Whole-number division: at scale factor 1 a sixth is 13, so strength 1 needs more than 32 and
    // strength 5 more than 78.
    const int sixth = MAX_DRAG * _scaleFactor / 6;
    return static_cast<int>(sixth * rowOf(strength).sixthsOfMaxDrag);
}

double LaunchAim::speedOf(int strength) const {
    return rowOf(strength).speed * _scaleFactor;
}

double LaunchAim::projectorSpeed(double limit) const {
    const double length = _vector.length();
    if (length > MAX_DRAG * _scaleFactor)
        return limit;
    const double gain = _scaleFactor == 3 ? 4.3 : 4.1;
    const double slack = _scaleFactor == 3 ? 30 : 20; // Layout units of drag that give no speed yet.
    // The floor of 1 keeps the logarithm from going below 0.
    return std::min(limit, gain * _scaleFactor * std::log10(std::max(1.0, length - slack * _scaleFactor)));
}

// The speed is 1 at a drag of 5 layout units and doubles with every further `doublingLength`.
double LaunchAim::waterProjectorSpeed(double limit, int screenWidth) const {
    const double doublingLength = 25.5 + screenWidth / 1024.0 * _scaleFactor * _scaleFactor;
    return std::min(limit, std::exp2((_vector.length() - 5 * _scaleFactor) / doublingLength));
}

bool LaunchAim::isPulledFarEnough() const {
    const Vec2 pull = _dragPoint - _origin;
    return std::max(std::abs(pull.x), std::abs(pull.y)) > threshold(1);
}

} // namespace tindravel
