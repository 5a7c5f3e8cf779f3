#pragma once

// A caption on a review sheet: one line of bold ink text in a box of
// `width` by `height` design units at (x, y), the sheet drawn at `scale`
// pixels per unit.

#include <string>

#include "art/Palette.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/geom/Matrix.h"

namespace mw::testing {

inline void drawSheetLabel(runtime::display::PixelBuffer& into, const std::string& text, double x, double y,
                           double scale, double size, double width, double height) {
    runtime::display::TextField field;
    runtime::display::TextField::Format format;
    format.size = size;
    format.bold = true;
    format.color = art::Palette::INK;
    field.setDefaultTextFormat(format);
    field.setWidth(width);
    field.setHeight(height);
    field.setText(text);
    into.draw(field, runtime::geom::Matrix(scale, 0, 0, scale, x * scale, y * scale), {}, true);
}

}  // namespace mw::testing
