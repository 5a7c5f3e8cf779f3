/*
 * Answers what a display node is asked, its bounds, hit test, painting and revision, straight from
 * the one Graphics it owns. Nothing is cached, so a change made through graphics() shows in the
 * next answer.
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace runtime::display {

// A leaf node that draws vector content.
class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    geom::Rectangle localBounds() const override { return graphics_.bounds(); }
    bool hitTestLocal(const geom::Point& local) const override { return graphics_.hitTest(local); }
    void paint(cairo_t* cr) const override { graphics_.paint(cr); }
    // Hands the transform to Graphics for this paint only; the stored drawing stays as it is.
    bool paintTinted(cairo_t* cr, const geom::ColorTransform& transform) const override {
        graphics_.paint(cr, &transform);
        return true;
    }
    bool paintsNothing() const override { return graphics_.empty(); }
    std::uint64_t contentRevision() const override { return graphics_.revision(); }

private:
    Graphics graphics_;
};

}  // namespace runtime::display
