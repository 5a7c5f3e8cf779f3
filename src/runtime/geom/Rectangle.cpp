/*
 * Overlap, union and bounding-box arithmetic on rectangles, with empty ones filtered out before
 * any edge is compared.
 */
#include "runtime/geom/Rectangle.h"

#include <algorithm>
#include <cmath>

namespace runtime::geom {

bool Rectangle::intersects(const Rectangle& o) const {
    if (isEmpty() || o.isEmpty()) return false;
    // Strict comparisons mean touching edges do not count: spans 0 to 10 and 10 to 20 are
    // disjoint.
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    if (!intersects(o)) return {};
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    return {l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t};
}

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    return fromCorners(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()),
                       std::max(bottom(), o.bottom()));
}

Rectangle Rectangle::fromCorners(double x0, double y0, double x1, double y1) {
    // Corners may come in any order: x0 = 8 and x1 = 3 give x = 3 and width 5.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rectangle Rectangle::enclosing(std::span<const Point> points) {
    if (points.empty()) return {};
    // Seeding from the first point, not zero, keeps the origin out of the box. A single point
    // yields zero size, which isEmpty reports as empty.
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace runtime::geom
