#include "art/symbols/face/FacePath.h"

#include "art/SvgPath.h"

namespace art::symbols::face {

void FacePath::add(char command, std::initializer_list<double> values) {
    if (!text.empty()) text += ' ';
    text += command;
    for (double v : values) {
        text += ' ';
        appendPathNumber(text, v, 3);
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
    for (double endX : {cx + r, cx - r}) {
        text += " A";
        for (double v : {r, r}) {
            text += ' ';
            appendPathNumber(text, v, 3);
        }
        text += " 0 1 0";
        for (double v : {endX, cy}) {
            text += ' ';
            appendPathNumber(text, v, 3);
        }
    }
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
