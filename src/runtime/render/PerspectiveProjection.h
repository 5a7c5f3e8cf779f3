#pragma once

#include <array>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::render {

// The perspective projection of a 2D display tree: a field of view across
// the stage's width and a projection centre in device pixels. A point at depth
// z (positive = further away) is drawn scaled towards the centre by
// f / (f + z), with the focal length f = (stage width / 2) / tan(fov / 2).
class PerspectiveProjection {
public:
    PerspectiveProjection() = default;
    PerspectiveProjection(double fieldOfViewDegrees, geom::Point projectionCenter);

    double fieldOfView() const { return fieldOfView_; }
    // Kept strictly between 0 and 180 degrees.
    void setFieldOfView(double degrees);
    const geom::Point& projectionCenter() const { return center_; }
    void setProjectionCenter(const geom::Point& center) { center_ = center; }

    double focalLength(double stageWidth) const;

    // Nothing (the point is behind the viewer) gives false.
    bool project(double x, double y, double z, double stageWidth, geom::Point& out) const;

    // Where a point of a container's local plane goes on screen when the
    // container is turned as below; false when it falls behind the viewer.
    bool turnedPoint(const geom::Point& local, const geom::Matrix& toScreen, double rotationYDegrees,
                     double stageWidth, geom::Point& out) const;

    // Screen corners (top-left, top-right, bottom-right, bottom-left) of a
    // container's local rectangle when the container is turned by
    // rotationYDegrees about its own vertical axis (local x = 0) and placed by
    // its 2D matrix `toScreen`. Positive angles turn the right side away.
    // False when any corner falls behind the viewer.
    bool turnedCorners(const geom::Rectangle& local, const geom::Matrix& toScreen, double rotationYDegrees,
                       double stageWidth, std::array<geom::Point, 4>& corners) const;

private:
    double fieldOfView_ = 55;
    geom::Point center_{0, 0};
};

}  // namespace runtime::render
