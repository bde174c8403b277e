// Points, rectangles and angles, in whatever unit the user counts. The y axis points down, so a
// positive angle turns clockwise.
#pragma once

#include <cmath>
#include <numbers>

namespace tindravel {

inline constexpr double PI = std::numbers::pi;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / PI;
}

struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    /// In radians, from the positive x axis.
    double angle() const { return std::atan2(y, x); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const {
        const double size = length();
        // {3, 4} has length 5 and gives {0.6, 0.8}. Without the test, zero would be divided by 0
        // and give NaN.
        return size > 0 ? *this / size : Vec2{};
    }
    // The reverse of length and angle: polar(2, PI / 2) gives about {0, 2}, which points straight
    // down.
    static Vec2 polar(double length, double radians) {
        return {length * std::cos(radians), length * std::sin(radians)};
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(double divisor) { return *this = *this / divisor; }
    // Compares exactly, with no tolerance: an x of 0.1 + 0.2 differs from an x of 0.3.
    bool operator==(const Vec2&) const = default;
};

// 0 at right angles and negative when the vectors point more than 90 degrees apart: {1, 0} and
// {-2, 3} give -2.
constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// {1, 0} turned by PI / 2 gives about {0, 1}: from right to down, clockwise on the screen.
inline Vec2 rotateVector(Vec2 vector, double radians) {
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

// The right and bottom edges are worked out from the size, so a change of x or y moves the whole
// rectangle. With a negative width or height it contains no point.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not. A point on
    // the border between two adjoining rectangles is thus in one of them: with x 0 and width 10,
    // an x of 10 is already outside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    // Rectangles that merely touch do not intersect. One of no size still does when it lies
    // strictly inside the other, although it contains no point.
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    bool operator==(const Rect&) const = default;
};

} // namespace tindravel
