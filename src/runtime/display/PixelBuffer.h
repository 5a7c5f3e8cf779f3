#pragma once

#include <cstdint>
#include <memory>

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/Quality.h"

typedef struct _cairo_surface cairo_surface_t;

namespace runtime::display {

class DisplayObject;

// A picture in memory that display objects can be drawn into and that a
// Bitmap node shows.
//
// Memory format (for codecs): rows of 32-bit pixels, each 0xAARRGGBB in a
// native-endian uint32_t, alpha-premultiplied (a Cairo ARGB32 image surface);
// stride() is in bytes. An opaque buffer (transparent == false) keeps every
// alpha at 0xFF.
// The pixel API (getPixel32 / setPixel32 / fillRect) takes straight,
// non-premultiplied 0xAARRGGBB values; getPixel / setPixel take 0xRRGGBB.
// Coordinates outside the buffer read 0 and ignore writes.
// After dispose() the buffer is 0 by 0 and every pixel operation throws
// std::logic_error.
class PixelBuffer {
public:
    // Width and height must be positive (else std::invalid_argument); the
    // surface starts filled with `fillColor` (0xAARRGGBB).
    PixelBuffer(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    std::shared_ptr<PixelBuffer> clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool disposed() const { return surface_ == nullptr; }
    geom::Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel(int x, int y, std::uint32_t rgb);
    void fillRect(const geom::Rectangle& rect, std::uint32_t argb);
    // Copies the source's pixels in `sourceRect` to `destPoint`, replacing
    // what is there (alpha included; an opaque target stays opaque).
    void copyPixels(const PixelBuffer& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint);

    // Draws a display object over the buffer's pixels with the same renderer
    // as the screen. The source's own matrix, colour transform, alpha and
    // visibility are not applied (it is drawn as if it stood alone);
    // `matrix` and `colorTransform` take their place. `smoothing` smooths
    // bitmaps inside the source; `quality` sets antialiasing.
    void draw(const DisplayObject& source, const geom::Matrix& matrix = geom::Matrix(),
              const geom::ColorTransform& colorTransform = geom::ColorTransform(), bool smoothing = false,
              render::Quality quality = render::Quality::High);

    // Draws `source` shrunk by a whole `factor` with its top-left corner on
    // pixel (0, 0), over what is there: each target pixel takes the average
    // of one factor-by-factor block of source pixels (a box filter, the
    // smoothing a whole-number reduction calls for). What falls outside the
    // buffer is cut off. Needs factor >= 1 and source sides that are
    // multiples of it (else std::invalid_argument).
    void drawReduced(const PixelBuffer& source, int factor);

    void dispose();

    // Raw access (see the memory format above). Call markDirty() after
    // writing through data() so that Cairo sees the change.
    std::uint8_t* data();
    const std::uint8_t* data() const;
    int stride() const;
    void markDirty();
    cairo_surface_t* surface() const { return surface_; }

private:
    void requireLive() const;
    std::uint32_t* row(int y) const;

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace runtime::display
