/*
 * A plain pair of doubles with vector arithmetic, where each operator returns a new value and
 * leaves its operands alone.
 */
#pragma once

#include <cmath>

namespace runtime::geom {

// A point or a vector in some display object's coordinate space.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}

    // hypot avoids the overflow that squaring very large coordinates would cause.
    double length() const { return std::hypot(x, y); }
    static double distance(const Point& p, const Point& q) { return std::hypot(p.x - q.x, p.y - q.y); }

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(double k) const { return {x * k, y * k}; }
    // Exact comparison without tolerance, so rounding can make computed points differ.
    constexpr bool operator==(const Point&) const = default;
};

}  // namespace runtime::geom
