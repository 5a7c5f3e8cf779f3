/*
 * Keeps a picture in a Cairo image surface and edits its memory directly, turning straight colours
 * into premultiplied ones on the way in and back on the way out. The CPU paths locate pixels
 * through row() and share one order: check that the surface is live, flush pending Cairo drawing,
 * touch memory, then mark what was written as dirty. Drawing of display objects goes to the
 * renderer instead, which receives the same surface. The surface pointer doubles as the live flag,
 * so disposal makes later pixel work throw.
 */
#include "runtime/display/PixelBuffer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/render/Renderer.h"

namespace runtime::display {

namespace {

// Scales each colour channel by alpha, with 127 added so the division rounds to nearest: 100 at
// alpha 128 gives 12927 / 255 = 50. Alpha 0 drops the colour altogether.
std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// Undoes premultiply() as far as 8 bits allow: 50 at alpha 128 returns to 100, but 200 at alpha 1
// is stored as 1 and comes back as 255. The early return for alpha 0 also avoids dividing by zero.
std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // A channel larger than its alpha would exceed 255 here; the cap keeps it from spilling into
    // the neighbouring channel's bits.
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a pixel buffer needs a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the surface's status, not a null pointer. The destructor does
    // not run when a constructor throws, so the failed surface is released here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " pixel buffer");
    }
    fillRect(rect(), fillColor);
}

PixelBuffer::~PixelBuffer() { dispose(); }

std::shared_ptr<PixelBuffer> PixelBuffer::clone() const {
    requireLive();
    // The initial fill is only a placeholder, as copyPixels() then overwrites the full area.
    auto copy = std::make_shared<PixelBuffer>(width_, height_, transparent_, 0);
    copy->copyPixels(*this, rect(), {0, 0});
    return copy;
}

void PixelBuffer::requireLive() const {
    if (!surface_) throw std::logic_error("the pixel buffer has been disposed");
}

// The stride counts bytes, so the offset is added before the cast to pixels. There is no range
// check or flush; callers do both first.
std::uint32_t* PixelBuffer::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

std::uint32_t PixelBuffer::getPixel32(int x, int y) const {
    requireLive();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    return unpremultiply(row(y)[x]);
}

void PixelBuffer::setPixel32(int x, int y, std::uint32_t argb) {
    requireLive();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Alpha is forced before premultiplying; otherwise 0x00FF0000 would collapse to 0 and lose its
    // red.
    if (!transparent_) argb |= 0xFF000000u;
    cairo_surface_flush(surface_);
    row(y)[x] = premultiply(argb);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

void PixelBuffer::setPixel(int x, int y, std::uint32_t rgb) {
    requireLive();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Keeps the pixel's present alpha. Where that is 0, the pixel stays 0 whatever colour is
    // given.
    setPixel32(x, y, (getPixel32(x, y) & 0xFF000000u) | (rgb & 0xFFFFFF));
}

void PixelBuffer::fillRect(const geom::Rectangle& area, std::uint32_t argb) {
    requireLive();
    const geom::Rectangle r = area.intersection(rect());
    if (r.isEmpty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    const std::uint32_t value = premultiply(argb);
    // Rounds outward, so partly covered pixels are filled whole: x from 1.5 to 3.5 fills columns
    // 1, 2 and 3. Values are replaced, not blended.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
    cairo_surface_flush(surface_);
    for (int y = y0; y < y1; ++y) std::fill(row(y) + x0, row(y) + x1, value);
    cairo_surface_mark_dirty(surface_);
}

void PixelBuffer::copyPixels(const PixelBuffer& source, const geom::Rectangle& sourceRect, const geom::Point& dest) {
    requireLive();
    source.requireLive();
    const geom::Rectangle from = sourceRect.intersection(source.rect());
    if (from.isEmpty()) return;
    const int sx = static_cast<int>(std::floor(from.x)), sy = static_cast<int>(std::floor(from.y));
    const int w = static_cast<int>(std::ceil(from.right())) - sx, h = static_cast<int>(std::ceil(from.bottom())) - sy;
    // Moves the destination by whatever clipping cut from the left or top: with sourceRect.x = -3
    // and dest.x = 10, copying starts at source column 0 and target column 13.
    const int dx = static_cast<int>(std::floor(dest.x + (from.x - sourceRect.x)));
    const int dy = static_cast<int>(std::floor(dest.y + (from.y - sourceRect.y)));
    cairo_surface_flush(source.surface_);
    cairo_surface_flush(surface_);
    // Rows may overlap when copying within one buffer: pick the safe direction.
    const bool upward = &source == this && dy > sy;
    for (int i = 0; i < h; ++i) {
        // Moving down within one buffer takes the last row first. Copying rows 0 to 2 one row down
        // would otherwise overwrite row 1 before it was read.
        const int r = upward ? h - 1 - i : i;
        const int ty = dy + r;
        if (ty < 0 || ty >= height_) continue;
        // Clips the columns to the target: with dx = -4, w = 10 and a width of 8, x0 is 4 and x1
        // is 10, so six pixels land in columns 0 to 5.
        const int x0 = std::max(0, -dx), x1 = std::min(w, width_ - dx);
        if (x0 >= x1) continue;
        std::uint32_t* to = row(ty) + dx + x0;
        const std::uint32_t* src = source.row(sy + r) + sx + x0;
        // memmove, because the two spans can overlap when a row is shifted sideways within itself.
        std::memmove(to, src, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
        if (!transparent_) {
            for (int k = 0; k < x1 - x0; ++k) {
                // Straight colour, forced opaque.
                to[k] = unpremultiply(to[k]) | 0xFF000000u;
            }
        }
    }
    cairo_surface_mark_dirty(surface_);
}

void PixelBuffer::drawReduced(const PixelBuffer& source, int factor) {
    requireLive();
    source.requireLive();
    // Testing factor < 1 first keeps the remainders from dividing by zero.
    if (factor < 1 || source.width_ % factor != 0 || source.height_ % factor != 0) {
        throw std::invalid_argument("cannot reduce a " + std::to_string(source.width_) + "x" +
                                    std::to_string(source.height_) + " picture by " + std::to_string(factor));
    }
    const int w = std::min(width_, source.width_ / factor);
    const int h = std::min(height_, source.height_ / factor);
    const std::uint32_t n = static_cast<std::uint32_t>(factor) * static_cast<std::uint32_t>(factor);
    cairo_surface_flush(source.surface_);
    cairo_surface_flush(surface_);
    // Channel sums of one row of blocks, two channels to a 32-bit word
    // (alpha and green, red and blue: 16 bits each, room for 257 pixels of
    // 255). Premultiplied channels average correctly, so edges against
    // transparency do not darken.
    auto average = [n](std::uint32_t sum) { return (sum + n / 2) / n; };
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(w) * 2);
    std::vector<std::uint32_t> wide(static_cast<std::size_t>(w) * 4);
    // Factors up to 16 fit (256 x 255 = 65280); at 17 a sum could reach 73695 and carry into the
    // channel above, so larger factors use one word per channel.
    const bool packed = n <= 257;
    for (int ty = 0; ty < h; ++ty) {
        std::fill(sums.begin(), sums.end(), 0u);
        std::fill(wide.begin(), wide.end(), 0u);
        for (int k = 0; k < factor; ++k) {
            const std::uint32_t* from = source.row(ty * factor + k);
            for (int tx = 0; tx < w; ++tx) {
                if (packed) {
                    std::uint32_t ag = 0, rb = 0;
                    for (int j = 0; j < factor; ++j, ++from) {
                        // The shift brings alpha to bits 16-23 and green to bits 0-7, so one
                        // addition sums both.
                        ag += (*from >> 8) & 0x00FF00FFu;
                        rb += *from & 0x00FF00FFu;
                    }
                    sums[2 * tx] += ag;
                    sums[2 * tx + 1] += rb;
                } else {
                    std::uint32_t* sum = &wide[4 * static_cast<std::size_t>(tx)];
                    for (int j = 0; j < factor; ++j, ++from) {
                        sum[0] += *from >> 24;
                        sum[1] += (*from >> 16) & 0xFF;
                        sum[2] += (*from >> 8) & 0xFF;
                        sum[3] += *from & 0xFF;
                    }
                }
            }
        }
        // Written only after its source rows, ty * factor onward, have been summed; later passes
        // read rows below ty.
        std::uint32_t* to = row(ty);
        for (int tx = 0; tx < w; ++tx) {
            std::uint32_t a, r, g, b;
            if (packed) {
                // Two opaque and two clear pixels at factor 2 give (510 + 2) / 4 = 128.
                a = average(sums[2 * tx] >> 16);
                g = average(sums[2 * tx] & 0xFFFF);
                r = average(sums[2 * tx + 1] >> 16);
                b = average(sums[2 * tx + 1] & 0xFFFF);
            } else {
                const std::uint32_t* sum = &wide[4 * static_cast<std::size_t>(tx)];
                a = average(sum[0]), r = average(sum[1]), g = average(sum[2]), b = average(sum[3]);
            }
            if (a == 255) {
                to[tx] = 0xFF000000u | (r << 16) | (g << 8) | b;
            } else {
                // Over what is there (premultiplied: source + target x (1 - alpha)).
                const std::uint32_t d = to[tx], keep = 255 - a;
                // An opaque target stays opaque: for a = 128, keep is 127 and the target adds 127,
                // making 255. For a = 0 the target is unchanged.
                auto over = [keep](std::uint32_t s, std::uint32_t t) { return s + (t * keep + 127) / 255; };
                to[tx] = (over(a, d >> 24) << 24) | (over(r, (d >> 16) & 0xFF) << 16) |
                         (over(g, (d >> 8) & 0xFF) << 8) | over(b, d & 0xFF);
            }
        }
    }
    cairo_surface_mark_dirty(surface_);
}

void PixelBuffer::draw(const DisplayObject& source, const geom::Matrix& matrix,
                       const geom::ColorTransform& colorTransform, bool smoothing, render::Quality quality) {
    requireLive();
    render::Renderer::drawInto(surface_, source, matrix, colorTransform, smoothing, quality);
}

// May be called repeatedly, and the destructor relies on that. Zeroing the size makes rect() empty
// too.
void PixelBuffer::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
}

// Flushes so that the bytes include finished Cairo drawing. The memory belongs to the surface, so
// the pointer must not be kept past dispose().
std::uint8_t* PixelBuffer::data() {
    requireLive();
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

const std::uint8_t* PixelBuffer::data() const {
    requireLive();
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int PixelBuffer::stride() const {
    requireLive();
    return cairo_image_surface_get_stride(surface_);
}

void PixelBuffer::markDirty() {
    requireLive();
    cairo_surface_mark_dirty(surface_);
}

}  // namespace runtime::display
