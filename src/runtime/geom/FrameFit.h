#pragma once

#include <algorithm>

#include "runtime/geom/Point.h"

namespace runtime::geom {

// How a design frame sits in a window: scaled uniformly by the largest
// factor at which both of its sides fit, and centred. The window is taken as
// it stands (a desktop window is never turned), so a landscape window shows
// the whole portrait frame with margins at its sides.
struct FrameFit {
    double scale = 1;
    // Pixel position of the frame's origin in the window.
    double left = 0;
    double top = 0;

    static FrameFit of(double width, double height, double frameWidth, double frameHeight) {
        FrameFit fit;
        if (width <= 0 || height <= 0 || frameWidth <= 0 || frameHeight <= 0) return fit;
        fit.scale = std::min(width / frameWidth, height / frameHeight);
        fit.left = (width - frameWidth * fit.scale) / 2;
        fit.top = (height - frameHeight * fit.scale) / 2;
        return fit;
    }

    // Where a design point lies in the window.
    Point toWindow(double x, double y) const { return {left + x * scale, top + y * scale}; }
};

}  // namespace runtime::geom
