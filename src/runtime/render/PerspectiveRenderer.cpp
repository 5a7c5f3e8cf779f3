#include "runtime/render/PerspectiveRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t rb = (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    const std::uint32_t ag = ((((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// Scales all four channels by `factor` (0..256).
inline std::uint32_t scale(std::uint32_t p, std::uint32_t factor) {
    const std::uint32_t rb = (((p & 0x00ff00ffu) * factor) >> 8) & 0x00ff00ffu;
    const std::uint32_t ag = ((((p >> 8) & 0x00ff00ffu) * factor) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

}  // namespace

void PerspectiveRenderer::drawMapped(cairo_surface_t* target, cairo_surface_t* source,
                                     const std::array<geom::Point, 4>& corners, double alpha) {
    if (!target || !source || cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32 || !(alpha > 0)) {
        return;
    }
    const int sourceWidth = cairo_image_surface_get_width(source);
    const int sourceHeight = cairo_image_surface_get_height(source);
    const int targetWidth = cairo_image_surface_get_width(target);
    const int targetHeight = cairo_image_surface_get_height(target);
    if (sourceWidth <= 0 || sourceHeight <= 0) return;
    std::array<double, 9> forward;
    if (!squareToQuad(corners, forward)) return;
    const std::array<double, 9> back = inverse(forward);

    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const std::uint8_t* src = cairo_image_surface_get_data(source);
    const int srcStride = cairo_image_surface_get_stride(source);
    std::uint8_t* dst = cairo_image_surface_get_data(target);
    const int dstStride = cairo_image_surface_get_stride(target);

    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(targetWidth, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(targetHeight, static_cast<int>(std::ceil(maxY)) + 1);
    const auto opacity = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 256.0);

    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstStride);
        const double py = y + 0.5;
        // The inverse map's numerators and denominator are linear along a row.
        double nu = back[0] * (x0 + 0.5) + back[1] * py + back[2];
        double nv = back[3] * (x0 + 0.5) + back[4] * py + back[5];
        double w = back[6] * (x0 + 0.5) + back[7] * py + back[8];
        for (int x = x0; x < x1; ++x, nu += back[0], nv += back[3], w += back[6]) {
            if (std::abs(w) < 1e-12) continue;
            const double inverseW = 1.0 / w;
            const double u = nu * inverseW, v = nv * inverseW;
            if (u < 0 || v < 0 || u > 1 || v > 1) continue;
            // Bilinear sample around the source pixel centres.
            const double sx = u * sourceWidth - 0.5, sy = v * sourceHeight - 0.5;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const auto fx = static_cast<std::uint32_t>((sx - ix) * 256.0);
            const auto fy = static_cast<std::uint32_t>((sy - iy) * 256.0);
            std::uint32_t p00, p10, p01, p11;
            if (ix >= 0 && iy >= 0 && ix + 1 < sourceWidth && iy + 1 < sourceHeight) {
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
            std::uint32_t out = mix(mix(p00, p10, fx), mix(p01, p11, fx), fy);
            if (opacity < 256) out = scale(out, opacity);
            const std::uint32_t a = out >> 24;
            if (a == 0) continue;
            if (a == 255) {
                row[x] = out;
                continue;
            }
            // Premultiplied "over".
            row[x] = out + scale(row[x], 256 - a - (a >> 7));
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace runtime::render
