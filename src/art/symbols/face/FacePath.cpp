/*
 * Forwards each drawing step to the shared pen and returns the path itself, so calls chain in
 * drawing order.
 */
#include "art/symbols/face/FacePath.h"

namespace art::symbols::face {

FacePath& FacePath::move(double x, double y) {
    pen.move(x, y);
    return *this;
}

FacePath& FacePath::line(double x, double y) {
    pen.line(x, y);
    return *this;
}

FacePath& FacePath::quad(double cx, double cy, double x, double y) {
    pen.quad(cx, cy, x, y);
    return *this;
}

FacePath& FacePath::close() {
    pen.close();
    return *this;
}

FacePath& FacePath::circle(double cx, double cy, double r) {
    pen.move(cx - r, cy);
    // An arc ending at its own start draws nothing, so two halves are needed: circle(0, 0, 5) runs
    // from -5 to 5 and back.
    for (double endX : {cx + r, cx - r}) pen.arc(r, r, 0, true, false, endX, cy);
    pen.close();
    return *this;
}

FacePath& FacePath::points(const std::vector<Point>& pts, bool closed) {
    pen.points(pts, closed);
    return *this;
}

}  // namespace art::symbols::face
