/*
 * Finds the upright box around four corners, and inverts an affine map for one point.
 */
#include "display/Matrix.h"

#include <algorithm>

namespace tindravel {

Rect enclosing(const Corners& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

Vec2 Matrix::undo(Vec2 point) const {
    const Vec2 offset = point - Vec2{tx, ty};
    // With a and d at 2 and tx at 10, x = 30 goes back to 2 * 20 / 4 = 10.
    return Vec2{d * offset.x - c * offset.y, a * offset.y - b * offset.x} / (a * d - b * c);
}

} // namespace tindravel
