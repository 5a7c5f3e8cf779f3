#pragma once

#include "runtime/geom/Point.h"

namespace wendmoor::api::utils {

// Angles, distances and random whole numbers.
class NumberUtility {
public:
    NumberUtility() = delete;

    static double radsToDegrees(double radians);
    static double degreesToRads(double degrees);
    // Both x values come first, then both y values.
    static double getDist(double x1, double x2, double y1, double y2);
    // (x, y) turned about (centreX, centreY); with y pointing down a positive
    // angle turns clockwise on screen.
    static runtime::geom::Point rotatePoint(double x, double y, double centreX, double centreY,
                                            double degrees);
    // The signed turn from one angle to the other, -180..180 (both ends possible).
    static double getAngularDistance(double from, double to);
    // Whether the angle lies on the arc from start to end; the arc wraps
    // through 0 only when end < start.
    static bool isAngleWithinRange(double angle, double start, double end);
    // A whole number 0..n-1.
    static double getRandom(double n);

    // An angle brought into 0 (inclusive) to 360 (exclusive).
    static double normalizeAngle(double degrees);
};

}  // namespace wendmoor::api::utils
