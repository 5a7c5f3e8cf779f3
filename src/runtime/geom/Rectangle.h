#pragma once

#include <span>

#include "runtime/geom/Point.h"

namespace runtime::geom {

// An axis-aligned rectangle: top-left corner plus size. A rectangle whose
// width or height is not positive is empty; empty rectangles take no part in
// unions (the union of empty and R is R).
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // Left and top edges inside, right and bottom edges outside.
    constexpr bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr bool containsPoint(const Point& p) const { return contains(p.x, p.y); }

    bool intersects(const Rectangle& o) const;
    Rectangle intersection(const Rectangle& o) const;  // empty (all zero) when disjoint
    Rectangle unionWith(const Rectangle& o) const;
    // Grows every edge by dx / dy.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    // The smallest rectangle holding both corners.
    static Rectangle fromCorners(double x0, double y0, double x1, double y1);
    // The smallest rectangle holding every point (all zero for none).
    static Rectangle enclosing(std::span<const Point> points);

    constexpr bool operator==(const Rectangle&) const = default;
};

}  // namespace runtime::geom
