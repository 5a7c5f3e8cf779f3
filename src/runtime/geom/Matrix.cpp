/*
 * Builds, combines, applies and inverts 2x3 affine matrices. Translate, scale and rotate each make
 * an elementary matrix and pass it through concat to multiply, so chained calls take effect in the
 * order they are written.
 */
#include "runtime/geom/Matrix.h"

#include <algorithm>
#include <cmath>

namespace runtime::geom {

Matrix Matrix::rotation(double radians) {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::fromComponents(double scaleX, double scaleY, double radians, double dx, double dy) {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, dx, dy};
}

Matrix Matrix::createGradientBox(double width, double height, double radians, double dx, double dy) {
    // The box spans 1638.4 units, twice 819.2, centred on the origin, so it is scaled and turned
    // before it is moved. With width 200 and no rotation, x = 819.2 becomes 100, then dx + 200,
    // the right edge.
    Matrix m = scaling(width / 1638.4, height / 1638.4);
    m.rotate(radians);
    m.translate(dx + width / 2, dy + height / 2);
    return m;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped.
    const Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                        transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Matrix Matrix::multiply(const Matrix& m, const Matrix& n) {
    return {m.a * n.a + m.b * n.c,           m.a * n.b + m.b * n.d,
            m.c * n.a + m.d * n.c,           m.c * n.b + m.d * n.d,
            m.tx * n.a + m.ty * n.c + n.tx,  m.tx * n.b + m.ty * n.d + n.ty};
}

Matrix& Matrix::concat(const Matrix& m) { return *this = multiply(*this, m); }
Matrix& Matrix::translate(double dx, double dy) { return concat(translation(dx, dy)); }
Matrix& Matrix::scale(double sx, double sy) { return concat(scaling(sx, sy)); }
Matrix& Matrix::rotate(double radians) { return concat(rotation(radians)); }

bool Matrix::isInvertible() const {
    const double det = determinant();
    // An overflowed or NaN determinant counts as singular too.
    return std::isfinite(det) && det != 0;
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (!isInvertible()) return {0, 0, 0, 0, -tx, -ty};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted linear part, so (tx, ty) maps back to the
    // origin.
    return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

}  // namespace runtime::geom
