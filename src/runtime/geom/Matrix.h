#pragma once

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::geom {

// A 2x3 affine matrix. A point (x, y) maps to
//   (a*x + c*y + tx, b*x + d*y + ty).
// The combining operations follow the "apply this, then that" convention:
// m.concat(n) leaves m holding the transform "m first, then n". A display
// object's global matrix is therefore local.concat(parent's global).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Matrix() = default;
    constexpr Matrix(double pa, double pb, double pc, double pd, double ptx, double pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static constexpr Matrix identity() { return {}; }
    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);
    // Scale, then rotate (radians), then translate.
    static Matrix fromComponents(double scaleX, double scaleY, double radians, double dx, double dy);
    // The matrix of a gradient box: maps the gradient's unit space (a ramp
    // from -819.2 to 819.2, or a circle of radius 819.2) onto a box of the
    // given size at (dx, dy), rotated about the box's centre.
    static Matrix createGradientBox(double width, double height, double radians = 0, double dx = 0,
                                    double dy = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Like transformPoint without the translation (for vectors).
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Bounding box of the transformed rectangle (empty stays empty).
    Rectangle transformRect(const Rectangle& r) const;

    // this := this, then m.
    Matrix& concat(const Matrix& m);
    // The product "first, then second".
    static Matrix multiply(const Matrix& first, const Matrix& second);
    // this := this, then a translation / scale / rotation.
    Matrix& translate(double dx, double dy);
    Matrix& scale(double sx, double sy);
    Matrix& rotate(double radians);

    double determinant() const { return a * d - b * c; }
    bool isInvertible() const;
    // The inverse; a singular matrix inverts to a matrix that maps everything
    // to (-tx, -ty) collapsed (all linear entries zero).
    Matrix inverted() const;
    Matrix& invert() { return *this = inverted(); }

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    constexpr bool operator==(const Matrix&) const = default;
};

}  // namespace runtime::geom
