// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include <array>

#include "runtime/Geometry.h"

namespace tindravel {

/// Of a rectangle: top left, top right, bottom right, bottom left.
using Corners = std::array<Vec2, 4>;

/// The smallest upright rectangle that holds the corners.
Rect enclosing(const Corners& corners);

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 operator*(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const {
        const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    Corners cornersOf(const Rect& rect) const {
        return {*this * Vec2{rect.x, rect.y}, *this * Vec2{rect.right(), rect.y},
                *this * Vec2{rect.right(), rect.bottom()}, *this * Vec2{rect.x, rect.bottom()}};
    }
    /// The point that is mapped to `point`. With a scale of 0 it is not finite, and lies in no rectangle.
    Vec2 undo(Vec2 point) const;
};

} // namespace tindravel
