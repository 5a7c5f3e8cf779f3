#include "runtime/render/PerspectiveRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/geom/Rectangle.h"

namespace runtime::render {

bool PerspectiveRenderer::squareToQuad(const std::array<geom::Point, 4>& q, std::array<double, 9>& m) {
    const double dx1 = q[1].x - q[2].x, dy1 = q[1].y - q[2].y;
    const double dx2 = q[3].x - q[2].x, dy2 = q[3].y - q[2].y;
    const double sx = q[0].x - q[1].x + q[2].x - q[3].x;
    const double sy = q[0].y - q[1].y + q[2].y - q[3].y;
    double g = 0, h = 0;
    if (std::abs(sx) > 1e-12 || std::abs(sy) > 1e-12) {
        const double den = dx1 * dy2 - dx2 * dy1;
        if (std::abs(den) < 1e-12) return false;
        g = (sx * dy2 - dx2 * sy) / den;
        h = (dx1 * sy - sx * dy1) / den;
    }
    m = {q[1].x - q[0].x + g * q[1].x, q[3].x - q[0].x + h * q[3].x, q[0].x,
         q[1].y - q[0].y + g * q[1].y, q[3].y - q[0].y + h * q[3].y, q[0].y,
         g, h, 1.0};
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    return std::abs(det) > 1e-9;
}

namespace {

std::array<double, 9> inverse(const std::array<double, 9>& m) {
    // Adjugate; the overall scale does not matter for a projective map.
    return {m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
            m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
            m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
}

// One premultiplied ARGB32 pixel, or transparent outside the picture.
inline std::uint32_t texel(const std::uint8_t* data, int stride, int width, int height, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
}

// Mixes two premultiplied pixels, `weight` (0..256) parts of b; two channels
// at a time in the 0x00ff00ff lanes.
[[maybe_unused]] inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t rb = (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    const std::uint32_t ag = ((((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// Scales all four channels by `factor` (0..256).
[[maybe_unused]] inline std::uint32_t scale(std::uint32_t p, std::uint32_t factor) {
    const std::uint32_t rb = (((p & 0x00ff00ffu) * factor) >> 8) & 0x00ff00ffu;
    const std::uint32_t ag = ((((p >> 8) & 0x00ff00ffu) * factor) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// What both warps need: the pixels of both surfaces, the inverse map and
// the target rows and columns that the quadrilateral's box covers.
struct Warp {
    const std::uint8_t* src = nullptr;
    int srcStride = 0, sourceWidth = 0, sourceHeight = 0;
    std::uint8_t* dst = nullptr;
    int dstStride = 0;
    std::array<double, 9> back{};
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    std::uint32_t opacity = 256;

    bool prepare(cairo_surface_t* target, cairo_surface_t* source, const std::array<geom::Point, 4>& corners,
                 double alpha, const cairo_rectangle_int_t* clip = nullptr) {
        if (!target || !source || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
            cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32 || !(alpha > 0)) {
            return false;
        }
        sourceWidth = cairo_image_surface_get_width(source);
        sourceHeight = cairo_image_surface_get_height(source);
        const int targetWidth = cairo_image_surface_get_width(target);
        const int targetHeight = cairo_image_surface_get_height(target);
        if (sourceWidth <= 0 || sourceHeight <= 0) return false;
        for (const auto& p : corners) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        }
        std::array<double, 9> forward;
        if (!PerspectiveRenderer::squareToQuad(corners, forward)) return false;
        back = inverse(forward);

        const geom::Rectangle box = geom::Rectangle::enclosing(corners);
        x0 = static_cast<int>(std::clamp(std::floor(box.left()), 0.0, static_cast<double>(targetWidth)));
        x1 = static_cast<int>(std::clamp(std::ceil(box.right()) + 1, 0.0, static_cast<double>(targetWidth)));
        y0 = static_cast<int>(std::clamp(std::floor(box.top()), 0.0, static_cast<double>(targetHeight)));
        y1 = static_cast<int>(std::clamp(std::ceil(box.bottom()) + 1, 0.0, static_cast<double>(targetHeight)));
        if (clip) {
            x0 = std::max(x0, clip->x);
            y0 = std::max(y0, clip->y);
            x1 = std::min(x1, clip->x + clip->width);
            y1 = std::min(y1, clip->y + clip->height);
        }
        if (x0 >= x1 || y0 >= y1) return false;
        opacity = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 256.0);

        cairo_surface_flush(source);
        cairo_surface_flush(target);
        src = cairo_image_surface_get_data(source);
        srcStride = cairo_image_surface_get_stride(source);
        dst = cairo_image_surface_get_data(target);
        dstStride = cairo_image_surface_get_stride(target);
        return src && dst;
    }

    // Bilinear sample at whole source pixel (ix, iy) plus 1/256 fractions
    // (fx, fy), times the opacity, composited over `*pixel`. Both versions
    // below compute the same numbers: per channel, (a * (256 - w) + b * w) >> 8
    // across, then down, then the opacity and "over".
    [[gnu::always_inline]] inline void put(std::uint32_t* pixel, int ix, int iy, std::uint32_t fx,
                                           std::uint32_t fy) const {
        std::uint32_t p00, p10, p01, p11;
        if (static_cast<unsigned>(ix) < static_cast<unsigned>(sourceWidth - 1) &&
            static_cast<unsigned>(iy) < static_cast<unsigned>(sourceHeight - 1)) {
            const auto* top = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(iy) * srcStride) + ix;
            const auto* bottom = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(top) + srcStride);
            p00 = top[0];
            p10 = top[1];
            p01 = bottom[0];
            p11 = bottom[1];
        } else {
            p00 = texel(src, srcStride, sourceWidth, sourceHeight, ix, iy);
            p10 = texel(src, srcStride, sourceWidth, sourceHeight, ix + 1, iy);
            p01 = texel(src, srcStride, sourceWidth, sourceHeight, ix, iy + 1);
            p11 = texel(src, srcStride, sourceWidth, sourceHeight, ix + 1, iy + 1);
        }
        // Inside a patch of one colour (most of flat-coloured art) the sample is that colour.
        if (p00 == p10 && p00 == p01 && p00 == p11 && opacity == 256) {
            if (p00 >> 24 == 255) *pixel = p00;
            else if (p00 != 0) *pixel = p00 + scale(*pixel, 256 - (p00 >> 24) - (p00 >> 31));
            return;
        }
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // Left texels (top, bottom) in the low half, right ones in the high half, as 16-bit channels.
        const __m128i texels = _mm_set_epi32(static_cast<int>(p11), static_cast<int>(p10), static_cast<int>(p01),
                                             static_cast<int>(p00));
        const __m128i left = _mm_unpacklo_epi8(texels, zero), right = _mm_unpackhi_epi8(texels, zero);
        const __m128i across = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(left, _mm_set1_epi16(static_cast<short>(256 - fx))),
                          _mm_mullo_epi16(right, _mm_set1_epi16(static_cast<short>(fx)))),
            8);
        __m128i out = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(across, _mm_set1_epi16(static_cast<short>(256 - fy))),
                          _mm_mullo_epi16(_mm_unpackhi_epi64(across, across), _mm_set1_epi16(static_cast<short>(fy)))),
            8);
        if (opacity < 256) out = _mm_srli_epi16(_mm_mullo_epi16(out, _mm_set1_epi16(static_cast<short>(opacity))), 8);
        const std::uint32_t a = static_cast<std::uint32_t>(_mm_extract_epi16(out, 3));
        if (a == 0) return;
        if (a != 255) {
            // Premultiplied "over".
            const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*pixel)), zero);
            const auto keep = static_cast<short>(256 - a - (a >> 7));
            out = _mm_add_epi16(out, _mm_srli_epi16(_mm_mullo_epi16(under, _mm_set1_epi16(keep)), 8));
        }
        *pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
#else
        std::uint32_t out = mix(mix(p00, p10, fx), mix(p01, p11, fx), fy);
        if (opacity < 256) out = scale(out, opacity);
        const std::uint32_t a = out >> 24;
        if (a == 0) return;
        if (a == 255) {
            *pixel = out;
            return;
        }
        // Premultiplied "over".
        *pixel = out + scale(*pixel, 256 - a - (a >> 7));
#endif
    }

    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstStride);
    }
};

}  // namespace

void PerspectiveRenderer::drawMapped(cairo_surface_t* target, cairo_surface_t* source,
                                     const std::array<geom::Point, 4>& corners, double alpha) {
    Warp warp;
    if (!warp.prepare(target, source, corners, alpha)) return;
    const std::array<double, 9>& back = warp.back;
    const int x0 = warp.x0;
    for (int y = warp.y0; y < warp.y1; ++y) {
        std::uint32_t* row = warp.row(y);
        const double py = y + 0.5;
        // The inverse map's numerators and denominator are linear along a row.
        double nu = back[0] * (x0 + 0.5) + back[1] * py + back[2];
        double nv = back[3] * (x0 + 0.5) + back[4] * py + back[5];
        double w = back[6] * (x0 + 0.5) + back[7] * py + back[8];
        for (int x = x0; x < warp.x1; ++x, nu += back[0], nv += back[3], w += back[6]) {
            if (std::abs(w) < 1e-12) continue;
            const double inverseW = 1.0 / w;
            const double u = nu * inverseW, v = nv * inverseW;
            if (u < 0 || v < 0 || u > 1 || v > 1) continue;
            // Bilinear sample around the source pixel centres.
            const double sx = u * warp.sourceWidth - 0.5, sy = v * warp.sourceHeight - 0.5;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const auto fx = static_cast<std::uint32_t>((sx - ix) * 256.0);
            const auto fy = static_cast<std::uint32_t>((sy - iy) * 256.0);
            warp.put(row + x, ix, iy, fx, fy);
        }
    }
    cairo_surface_mark_dirty(target);
}

void PerspectiveRenderer::drawMappedFast(cairo_surface_t* target, cairo_surface_t* source,
                                         const std::array<geom::Point, 4>& corners, double alpha,
                                         const cairo_rectangle_int_t* clip) {
    Warp warp;
    if (!warp.prepare(target, source, corners, alpha, clip)) return;
    std::array<double, 9> back = warp.back;
    // Scale the map so that the denominator is positive inside the
    // quadrilateral: "inside" is then four linear conditions along a row.
    {
        double cx = 0, cy = 0;
        for (const auto& p : corners) {
            cx += p.x / 4;
            cy += p.y / 4;
        }
        const double w = back[6] * cx + back[7] * cy + back[8];
        if (!(std::abs(w) > 1e-12)) return;
        if (w < 0) {
            for (double& m : back) m = -m;
        }
    }
    const double width = warp.sourceWidth, height = warp.sourceHeight;

    // A picture turned about its upright axis keeps its left and right edges
    // upright, and then every source column lands on one screen column: the
    // source x and the denominator depend on the screen column only, and the
    // source y moves linearly down it. That is worked out once per column.
    struct Column {
        int ix = 0;
        std::uint32_t fx = 0;
        double syAtZero = 0, syPerRow = 0;
    };
    const bool upright = std::abs(corners[0].x - corners[3].x) < 1e-6 && std::abs(corners[1].x - corners[2].x) < 1e-6;
    std::vector<Column> columns;
    if (upright) {
        columns.resize(static_cast<std::size_t>(warp.x1 - warp.x0));
        const double middle = (warp.y0 + warp.y1) / 2.0;
        for (int x = warp.x0; x < warp.x1; ++x) {
            const double X = x + 0.5;
            const double w = back[6] * X + back[7] * middle + back[8];
            if (!(std::abs(w) > 1e-12)) continue;  // never inside: the row runs below skip it
            const double sx = std::clamp((back[0] * X + back[1] * middle + back[2]) / w * width - 0.5, -1.0, width);
            Column& column = columns[static_cast<std::size_t>(x - warp.x0)];
            column.ix = static_cast<int>(sx + 1.0) - 1;
            column.fx = static_cast<std::uint32_t>((sx - column.ix) * 256.0);
            column.syAtZero = (back[3] * X + back[5]) / w * height - 0.5;
            column.syPerRow = back[4] / w * height;
        }
    }

    for (int y = warp.y0; y < warp.y1; ++y) {
        const double py = y + 0.5;
        // Along the row, at pixel centre X: nu = u0 + u1 X, nv = v0 + v1 X, w = w0 + w1 X.
        const double u0 = back[1] * py + back[2], u1 = back[0];
        const double v0 = back[4] * py + back[5], v1 = back[3];
        const double w0 = back[7] * py + back[8], w1 = back[6];
        const auto inside = [&](int x) {
            const double X = x + 0.5;
            const double w = w0 + w1 * X;
            if (!(w > 1e-12)) return false;
            const double u = (u0 + u1 * X) / w, v = (v0 + v1 * X) / w;
            return u >= 0 && v >= 0 && u <= 1 && v <= 1;
        };
        // 0 <= nu <= w and 0 <= nv <= w: each a half-line of X.
        double lo = -1e300, hi = 1e300;
        bool empty = false;
        const auto keep = [&](double c0, double c1) {
            if (c1 > 0) lo = std::max(lo, -c0 / c1);
            else if (c1 < 0) hi = std::min(hi, -c0 / c1);
            else if (c0 < 0) empty = true;
        };
        keep(u0, u1);
        keep(w0 - u0, w1 - u1);
        keep(v0, v1);
        keep(w0 - v0, w1 - v1);
        if (empty || !(lo <= hi)) continue;
        // One pixel of slack each side; the ends are then settled by the exact test.
        int xs = static_cast<int>(std::clamp(std::floor(lo - 0.5), static_cast<double>(warp.x0), static_cast<double>(warp.x1)));
        int xe = static_cast<int>(std::clamp(std::ceil(hi - 0.5), static_cast<double>(warp.x0 - 1), static_cast<double>(warp.x1 - 1)));
        while (xs <= xe && !inside(xs)) ++xs;
        while (xe >= xs && !inside(xe)) --xe;
        if (xs > xe) continue;

        // Inside pixels are never left of -0.5 in the source, so adding 1
        // before truncating gives the floor without a library call.
        std::uint32_t* row = warp.row(y);
        if (upright) {
            for (int x = xs; x <= xe; ++x) {
                const Column& column = columns[static_cast<std::size_t>(x - warp.x0)];
                const double sy = column.syAtZero + column.syPerRow * py;
                const int iy = static_cast<int>(sy + 1.0) - 1;
                warp.put(row + x, column.ix, iy, column.fx, static_cast<std::uint32_t>((sy - iy) * 256.0));
            }
            continue;
        }
        const double su0 = u0 * width, su1 = u1 * width, sv0 = v0 * height, sv1 = v1 * height;
        for (int x = xs; x <= xe; ++x) {
            const double X = x + 0.5;
            const double inverseW = 1.0 / (w0 + w1 * X);
            const double sx = (su0 + su1 * X) * inverseW - 0.5, sy = (sv0 + sv1 * X) * inverseW - 0.5;
            const int ix = static_cast<int>(sx + 1.0) - 1, iy = static_cast<int>(sy + 1.0) - 1;
            warp.put(row + x, ix, iy, static_cast<std::uint32_t>((sx - ix) * 256.0),
                     static_cast<std::uint32_t>((sy - iy) * 256.0));
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace runtime::render
