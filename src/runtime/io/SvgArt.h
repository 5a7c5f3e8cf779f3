#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "runtime/display/CustomDrawing.h"

typedef struct _RsvgHandle RsvgHandle;

namespace runtime::io {

// A display object that draws an SVG document with librsvg, as vectors, at
// whatever scale the tree gives it: it stays crisp when scaled up. Its
// bounds are the document's size (its width/height, else its view box) with
// the top-left corner at (0, 0). Hit tests follow the drawn shapes.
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
    RsvgHandle* handle_;
    double width_;
    double height_;
};

}  // namespace runtime::io
