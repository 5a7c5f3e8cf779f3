#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "runtime/display/CustomDrawing.h"

typedef struct _RsvgHandle RsvgHandle;
typedef struct _cairo_surface cairo_surface_t;

namespace runtime::io {

// A display object that draws an SVG document with librsvg, as vectors, at
// whatever scale the tree gives it: it stays crisp when scaled up. Its
// bounds are the document's size (its width/height, else its view box) with
// the top-left corner at (0, 0). Hit tests follow the drawn shapes.
//
// Rendering a large document takes librsvg several milliseconds, so the
// rendering at the current device scale is kept and reused while the art is
// drawn unrotated at the same scale and sub-pixel offset (a still or
// whole-pixel-panned background costs one blit per frame).
class SvgArt : public display::CustomDrawing {
public:
    // Parses the document; throws std::runtime_error with librsvg's message
    // when it is not a usable SVG.
    static std::shared_ptr<SvgArt> fromData(std::span<const std::uint8_t> bytes, const std::string& name = {});

    ~SvgArt() override;

    double documentWidth() const { return width_; }
    double documentHeight() const { return height_; }

    geom::Rectangle localBounds() const override;
    bool hitTestLocal(const geom::Point& local) const override;
    void paint(cairo_t* cr) const override;

    SvgArt(RsvgHandle* handle, double width, double height);  // use fromData

private:
    struct Cache {
        cairo_surface_t* surface = nullptr;
        double scaleX = 0, scaleY = 0, fractionX = 0, fractionY = 0;
        int antialias = -1;
        double originX = 0, originY = 0;  // device position of the surface's top-left pixel, less the fraction
    };

    void renderVectors(cairo_t* cr) const;
    bool paintCached(cairo_t* cr) const;

    RsvgHandle* handle_;
    double width_;
    double height_;
    mutable Cache cache_;
};

}  // namespace runtime::io
