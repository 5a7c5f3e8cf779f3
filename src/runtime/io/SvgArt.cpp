/*
 * Turns SVG bytes into a display object through librsvg functions bound at run time, and paints it
 * with cairo. fromData parses the bytes, settles a positive size and gives the handle to the new
 * object, whose destructor releases it. paint first tries paintCached, which keeps one bitmap for
 * the latest scale, sub-pixel offset and antialias mode, and otherwise draws through
 * renderVectors. Filling the bitmap and hit testing use renderVectors too, so they work from the
 * same shapes.
 */
#include "runtime/io/SvgArt.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/io/SharedLibrary.h"

namespace runtime::io {

namespace {

// librsvg, with the image and XML libraries under it, loads with the first
// packaged art file read (a background, a help page), not with the program.
struct Rsvg {
    decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_get_geometry_for_layer) geometryForLayer = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    std::string error;  // why the library cannot be used; empty when it can
};

const Rsvg& svgLibrary() {
    // Filled once, on the first call. A failed load is kept as well, so later calls report the
    // same error without trying again.
    static const Rsvg api = [] {
        Rsvg r;
        SharedLibrary library("librsvg-2.so.2");
        // Binding stops at the first name that fails and leaves the later pointers null, so error
        // has to be checked before any pointer is called.
        const bool bound = library.bind(r.newFromData, "rsvg_handle_new_from_data") &&
                           library.bind(r.intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels") &&
                           library.bind(r.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions") &&
                           library.bind(r.geometryForLayer, "rsvg_handle_get_geometry_for_layer") &&
                           library.bind(r.renderDocument, "rsvg_handle_render_document");
        if (!bound) r.error = "the vector art library cannot be loaded: " + library.error();
        return r;
    }();
    return api;
}

}  // namespace

std::shared_ptr<SvgArt> SvgArt::fromData(std::span<const std::uint8_t> bytes, const std::string& name) {
    const Rsvg& rsvg = svgLibrary();
    if (!rsvg.error.empty()) throw std::runtime_error("cannot read art " + name + ": " + rsvg.error);
    GError* error = nullptr;
    // The reference returned here must be released on each failure path below until the art takes
    // it over.
    RsvgHandle* handle = rsvg.newFromData(bytes.data(), bytes.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot read art " + name + ": " + message);
    }
    gdouble width = 0, height = 0;
    if (!rsvg.intrinsicSizeInPixels(handle, &width, &height)) {
        // No absolute size: fall back to the view box, then to the drawn extent.
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        // A view box of "0 0 200 100" gives a size of 200 by 100.
        rsvg.intrinsicDimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (hasViewBox) {
            width = viewBox.width;
            height = viewBox.height;
        } else {
            RsvgRectangle ink, logical;
            // A null layer id measures the whole document.
            if (rsvg.geometryForLayer(handle, nullptr, nullptr, &ink, &logical, nullptr)) {
                // Bounds start at (0, 0), so the size reaches to the far edge of the ink: ink at x
                // 10 and 90 wide gives a width of 100.
                width = ink.x + ink.width;
                height = ink.y + ink.height;
            }
        }
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) {
        g_object_unref(handle);
        throw std::runtime_error("cannot read art " + name + ": the document has no size");
    }
    auto art = std::make_shared<SvgArt>(handle, width, height);
    art->setName(name);
    return art;
}

SvgArt::SvgArt(RsvgHandle* handle, double width, double height) : handle_(handle), width_(width), height_(height) {}

SvgArt::~SvgArt() {
    if (cache_.surface) cairo_surface_destroy(cache_.surface);
    if (handle_) g_object_unref(handle_);
}

geom::Rectangle SvgArt::localBounds() const { return {0, 0, width_, height_}; }

void SvgArt::renderVectors(cairo_t* cr) const {
    // The viewport equals the document size, so one document unit is one local unit and all
    // scaling comes from the matrix of cr.
    const RsvgRectangle viewport{0, 0, width_, height_};
    svgLibrary().renderDocument(handle_, cr, &viewport, nullptr);
}

// Returns false when nothing was painted and the caller has to draw the vectors itself.
bool SvgArt::paintCached(cairo_t* cr) const {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Only axis-aligned, unmirrored drawing reuses a rendering.
    if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0)) return false;
    const double pixelsWide = width_ * m.xx, pixelsHigh = height_ * m.yy;
    // Bounds the memory of the bitmap, which takes four bytes a pixel. Art 1000 wide at scale 5
    // would need 5000 pixels, so it is drawn directly.
    if (pixelsWide > 4096 || pixelsHigh > 4096) return false;
    // floor keeps the fraction in [0, 1) for negative offsets too: 12.25 gives 0.25 and -0.25
    // gives 0.75.
    const double fractionX = m.x0 - std::floor(m.x0), fractionY = m.y0 - std::floor(m.y0);
    const int antialias = static_cast<int>(cairo_get_antialias(cr));
    const bool hit = cache_.surface && cache_.scaleX == m.xx && cache_.scaleY == m.yy &&
                     cache_.fractionX == fractionX && cache_.fractionY == fractionY && cache_.antialias == antialias;
    if (!hit) {
        if (cache_.surface) cairo_surface_destroy(cache_.surface);
        // Cleared before the new surface is made, so the failure return below leaves no pointer to
        // the destroyed one.
        cache_ = Cache{};
        // One pixel of margin for antialiased edges on each side.
        const int w = static_cast<int>(std::ceil(pixelsWide + fractionX)) + 2;
        const int h = static_cast<int>(std::ceil(pixelsHigh + fractionY)) + 2;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return false;
        }
        cairo_t* offscreen = cairo_create(surface);
        cairo_set_antialias(offscreen, static_cast<cairo_antialias_t>(antialias));
        // Translating before scaling keeps this offset in device pixels: one for the margin, plus
        // the fraction that puts edges at the same sub-pixel position as on the target.
        cairo_translate(offscreen, 1 + fractionX, 1 + fractionY);
        cairo_scale(offscreen, m.xx, m.yy);
        renderVectors(offscreen);
        cairo_destroy(offscreen);
        // The origin of -1 takes the margin back out when the bitmap is placed.
        cache_ = Cache{surface, m.xx, m.yy, fractionX, fractionY, antialias, -1, -1};
    }
    // Whole device pixels only, so the blit is an exact copy.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // With x0 at 12.25 the bitmap starts at device pixel 11, so the art's left edge, 1.25 pixels
    // into it, lands on 12.25.
    cairo_set_source_surface(cr, cache_.surface, std::floor(m.x0) + cache_.originX, std::floor(m.y0) + cache_.originY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void SvgArt::paint(cairo_t* cr) const {
    if (!paintCached(cr)) renderVectors(cr);
}

bool SvgArt::hitTestLocal(const geom::Point& local) const {
    // The right and bottom edges are outside, so neighbouring art does not share edge points.
    if (local.x < 0 || local.y < 0 || local.x >= width_ || local.y >= height_) return false;
    // Draw the one pixel under the point and look at its coverage.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(probe);
    // For the point (10.7, 3.2) the drawing moves by (-10, -3), which brings the unit square at
    // (10, 3) onto the probe's only pixel.
    cairo_translate(cr, -std::floor(local.x), -std::floor(local.y));
    renderVectors(cr);
    cairo_destroy(cr);
    cairo_surface_flush(probe);
    // The probe holds alpha only, so colour plays no part and even faint coverage counts as a hit.
    const bool covered = cairo_image_surface_get_data(probe)[0] > 0;
    cairo_surface_destroy(probe);
    return covered;
}

}  // namespace runtime::io
