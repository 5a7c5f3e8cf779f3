/*
 * Angle, distance and random-number arithmetic in which the degree-based range and difference
 * tests first bring their inputs into one turn through normalizeAngle.
 */
#include "wendmoor/api/utils/NumberUtility.h"
#include "runtime/loop/RandomSource.h"

#include <cmath>
#include <numbers>

namespace wendmoor::api::utils {

double NumberUtility::radsToDegrees(double radians) { return radians * 180 / std::numbers::pi; }

double NumberUtility::degreesToRads(double degrees) { return degrees * std::numbers::pi / 180; }

double NumberUtility::getDist(double x1, double x2, double y1, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

runtime::geom::Point NumberUtility::rotatePoint(double x, double y, double centreX, double centreY,
                                               double degrees) {
    const double a = degreesToRads(degrees);
    const double dx = x - centreX;
    const double dy = y - centreY;
    return {dx * std::cos(a) - dy * std::sin(a) + centreX, dx * std::sin(a) + dy * std::cos(a) + centreY};
}

double NumberUtility::normalizeAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign of the input, so -30 stays -30 here and becomes 330.
    if (a < 0) a += 360;
    return a;
}

double NumberUtility::getAngularDistance(double from, double to) {
    double d = normalizeAngle(to) - normalizeAngle(from);
    // Takes the shorter way round: from 350 to 10 the raw difference -340 becomes 20. An exact
    // half turn flips sign, so 0 to 180 gives -180 and 180 to 0 gives 180.
    if (std::abs(d) >= 180) d += d < 0 ? 360 : -360;
    return d;
}

bool NumberUtility::isAngleWithinRange(double angle, double start, double end) {
    angle = normalizeAngle(angle);
    start = normalizeAngle(start);
    end = normalizeAngle(end);
    if (start <= angle && angle <= end) return true;
    // With end below start the arc crosses 0, so either side of it counts: 350 to 10 holds both
    // 355 and 5.
    if (end < start) return (start <= angle && angle <= 360) || (0 <= angle && angle <= end);
    return false;
}

double NumberUtility::getRandom(double n) {
    return std::floor(runtime::loop::RandomSource::uniform() * n);
}

}  // namespace wendmoor::api::utils
