#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime::display {

// The extension point for content that other layers draw with Cairo (SVG art
// files, decoded pictures, text). A subclass draws in its own coordinates;
// the renderer has already applied the node's matrix, clip and antialiasing
// setting, and handles alpha, visibility and colour transforms around it.
// It should not change the display tree while painting.
class CustomDrawing : public DisplayObject {
public:
    CustomDrawing();
    ~CustomDrawing() override;

    void paint(cairo_t* cr) const override = 0;
    geom::Rectangle localBounds() const override = 0;
    bool hitTestLocal(const geom::Point& local) const override = 0;
};

}  // namespace runtime::display
