#include "art/symbols/face/FacePath.h"

#include <cstdio>

namespace art::symbols::face {

void FacePath::add(char command, std::initializer_list<double> values) {
    if (!text.empty()) text += ' ';
    text += command;
    char buf[32];
    for (double v : values) {
        std::snprintf(buf, sizeof buf, " %.3f", v);
        text += buf;
    }
}

FacePath& FacePath::move(double x, double y) {
    add('M', {x, y});
    return *this;
}

FacePath& FacePath::line(double x, double y) {
    add('L', {x, y});
    return *this;
}

FacePath& FacePath::quad(double cx, double cy, double x, double y) {
    add('Q', {cx, cy, x, y});
    return *this;
}

FacePath& FacePath::close() {
    add('Z', {});
    return *this;
}

FacePath& FacePath::circle(double cx, double cy, double r) {
    add('M', {cx - r, cy});
    // Arc flags must be written as bare 0 or 1.
    char buf[96];
    std::snprintf(buf, sizeof buf, " A %.3f %.3f 0 1 0 %.3f %.3f A %.3f %.3f 0 1 0 %.3f %.3f", r, r, cx + r, cy, r, r,
                  cx - r, cy);
    text += buf;
    return close();
}

FacePath& FacePath::points(const std::vector<Point>& pts, bool closed) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) move(pts[i].x, pts[i].y);
        else line(pts[i].x, pts[i].y);
    }
    if (closed && !pts.empty()) close();
    return *this;
}

}  // namespace art::symbols::face
