/*
 * Draws a pixel buffer through cairo and answers bounds and hit tests from its rectangle. Each
 * method checks the buffer anew, since it can be disposed while the bitmap still holds it.
 */
#include "runtime/display/Bitmap.h"

#include <cairo.h>

#include "runtime/render/Renderer.h"

namespace runtime::display {

Bitmap::Bitmap(std::shared_ptr<PixelBuffer> bitmapData, bool smoothing)
    : bitmapData_(std::move(bitmapData)), smoothing_(smoothing) {}

Bitmap::~Bitmap() = default;

geom::Rectangle Bitmap::localBounds() const {
    if (!bitmapData_ || bitmapData_->disposed()) return {};
    return bitmapData_->rect();
}

bool Bitmap::hitTestLocal(const geom::Point& local) const { return localBounds().containsPoint(local); }

void Bitmap::paint(cairo_t* cr) const {
    if (!bitmapData_ || bitmapData_->disposed()) return;
    // Either this bitmap or the renderer can ask for smoothing, but a context with antialiasing
    // off overrides both.
    const bool smooth = (smoothing_ || render::Renderer::smoothingRequested()) &&
                        cairo_get_antialias(cr) != CAIRO_ANTIALIAS_NONE;
    cairo_set_source_surface(cr, bitmapData_->surface(), 0, 0);
    // The context owns this pattern, so it is not destroyed here.
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Padding keeps the edge pixels solid up to the bitmap's border when smoothing.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // Drops any path left in the context, which the fill would otherwise include.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, bitmapData_->width(), bitmapData_->height());
    cairo_fill(cr);
}

}  // namespace runtime::display
