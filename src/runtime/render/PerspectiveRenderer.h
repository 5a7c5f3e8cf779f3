#pragma once

#include <array>

#include <cairo.h>

#include "runtime/geom/Point.h"

namespace runtime::render {

// Draws a flat picture (a display subtree already rendered into an ARGB32
// surface) onto a quadrilateral with a projective mapping: what a card turned
// in 3D looks like. Each target pixel is looked up through the inverse
// mapping and smoothed by bilinear sampling, then composited over the target.
//
// Two warps give the same picture: drawMapped tests every pixel of the
// quadrilateral's box and is the reference (pictures that are saved);
// drawMappedFast, for frames on screen, solves for each row's run inside the
// quadrilateral and visits only those pixels; when the quadrilateral's left
// and right edges are upright (a card turned about its upright axis) it
// works out the source column once per screen column and divides no more.
class PerspectiveRenderer {
public:
    // `corners` are the target positions (device pixels of `target`) of the
    // source's top-left, top-right, bottom-right and bottom-left corners.
    // Both surfaces must be CAIRO_FORMAT_ARGB32 image surfaces. A degenerate
    // quadrilateral (edge-on) draws nothing. `alpha` multiplies the picture.
    static void drawMapped(cairo_surface_t* target, cairo_surface_t* source, const std::array<geom::Point, 4>& corners,
                           double alpha = 1.0);
    // `clip`, when given, limits the pixels of `target` that are touched.
    static void drawMappedFast(cairo_surface_t* target, cairo_surface_t* source,
                               const std::array<geom::Point, 4>& corners, double alpha = 1.0,
                               const cairo_rectangle_int_t* clip = nullptr);

    // The 3x3 projective matrix (row-major, last entry 1) taking the unit
    // square's corners (0,0), (1,0), (1,1), (0,1) to `corners`; false when the
    // corners do not make a proper quadrilateral.
    static bool squareToQuad(const std::array<geom::Point, 4>& corners, std::array<double, 9>& matrix);
};

}  // namespace runtime::render
