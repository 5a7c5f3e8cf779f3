#include "runtime/io/SvgArt.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace runtime::io {

std::shared_ptr<SvgArt> SvgArt::fromData(std::span<const std::uint8_t> bytes, const std::string& name) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot read art " + name + ": " + message);
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        // No absolute size: fall back to the view box, then to the drawn extent.
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (hasViewBox) {
            width = viewBox.width;
            height = viewBox.height;
        } else {
            RsvgRectangle ink, logical;
            if (rsvg_handle_get_geometry_for_layer(handle, nullptr, nullptr, &ink, &logical, nullptr)) {
                width = ink.x + ink.width;
                height = ink.y + ink.height;
            }
        }
    }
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
    if (handle_) g_object_unref(handle_);
}

geom::Rectangle SvgArt::localBounds() const { return {0, 0, width_, height_}; }

void SvgArt::paint(cairo_t* cr) const {
    const RsvgRectangle viewport{0, 0, width_, height_};
    rsvg_handle_render_document(handle_, cr, &viewport, nullptr);
}

bool SvgArt::hitTestLocal(const geom::Point& local) const {
    if (local.x < 0 || local.y < 0 || local.x >= width_ || local.y >= height_) return false;
    // Draw the one pixel under the point and look at its coverage.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(probe);
    cairo_translate(cr, -std::floor(local.x), -std::floor(local.y));
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(probe);
    const bool covered = cairo_image_surface_get_data(probe)[0] > 0;
    cairo_surface_destroy(probe);
    return covered;
}

}  // namespace runtime::io
