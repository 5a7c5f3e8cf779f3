/*
 * Turns depth into a perspective position on screen. A rectangle is handled as four points: each
 * is turned about the line local x = 0, placed by the 2D matrix, then scaled about the projection
 * centre according to its depth. The focal length is worked out afresh on each call from the stage
 * width passed in.
 */
#include "runtime/render/PerspectiveProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime::render {

PerspectiveProjection::PerspectiveProjection(double fieldOfViewDegrees, geom::Point projectionCenter)
    : center_(projectionCenter) {
    setFieldOfView(fieldOfViewDegrees);
}

void PerspectiveProjection::setFieldOfView(double degrees) {
    // std::clamp would let a NaN through, so a value that is not finite leaves the old angle in
    // place.
    if (!std::isfinite(degrees)) return;
    fieldOfView_ = std::clamp(degrees, 0.01, 179.99);
}

double PerspectiveProjection::focalLength(double stageWidth) const {
    return (stageWidth / 2) / std::tan(fieldOfView_ * std::numbers::pi / 360.0);
}

bool PerspectiveProjection::project(double x, double y, double z, double stageWidth, geom::Point& out) const {
    const double f = focalLength(stageWidth);
    // Stopping at a thousandth of f keeps the divisor well above zero and k below 1000. At z = f,
    // k is 0.5.
    if (f + z <= f * 1e-3) return false;
    const double k = f / (f + z);
    out = {center_.x + (x - center_.x) * k, center_.y + (y - center_.y) * k};
    return true;
}

bool PerspectiveProjection::turnedPoint(const geom::Point& local, const geom::Matrix& toScreen,
                                        double rotationYDegrees, double stageWidth, geom::Point& out) const {
    const double angle = rotationYDegrees * std::numbers::pi / 180.0;
    // Depth is measured in screen pixels: a local unit along x is this long on screen.
    const double unit = std::hypot(toScreen.a, toScreen.b);
    // At 60 degrees and unit 2, local x = 100 is placed as x = 50 with a depth of about 173
    // pixels.
    const geom::Point flat = toScreen.transformPoint({local.x * std::cos(angle), local.y});
    return project(flat.x, flat.y, local.x * std::sin(angle) * unit, stageWidth, out);
}

bool PerspectiveProjection::turnedCorners(const geom::Rectangle& local, const geom::Matrix& toScreen,
                                          double rotationYDegrees, double stageWidth,
                                          std::array<geom::Point, 4>& corners) const {
    const geom::Point localCorners[4] = {
        {local.x, local.y}, {local.x + local.width, local.y},
        {local.x + local.width, local.y + local.height}, {local.x, local.y + local.height}};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!turnedPoint(localCorners[i], toScreen, rotationYDegrees, stageWidth, corners[i])) return false;
    }
    return true;
}

}  // namespace runtime::render
