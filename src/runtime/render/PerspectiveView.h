#pragma once

#include <memory>

#include "runtime/display/CustomDrawing.h"
#include "runtime/render/PerspectiveProjection.h"

namespace runtime::render {

// Shows a display subtree turned about its vertical axis in 3D, for the
// card's turn. The view's own x = 0 line is the axis; the content sits in the
// view's space under its own matrix. The content is drawn flat into a buffer
// at screen resolution and mapped onto the projected quadrilateral with a
// smoothed projective warp. On screen, a content that is one picture (a
// Bitmap, maybe inside containers that add nothing of their own) is mapped
// from that picture's pixels straight into the frame instead, so a turning
// frame costs one warp. At no turn the content is drawn directly, exactly as
// a child would be.
//
// The projection is the app-wide one of the root (sharedProjection()) unless
// another is set: field of view across the stage's width, centre in device
// pixels. The content is held, not adopted: it has no parent, and pointer hits
// on it reach the view (hit tests follow the turned content's shapes).
class PerspectiveView : public display::CustomDrawing {
public:
    explicit PerspectiveView(std::shared_ptr<display::DisplayObject> content = nullptr);
    ~PerspectiveView() override;

    // The root's projection, shared by every view that has no projection of its own.
    static PerspectiveProjection& sharedProjection();

    const std::shared_ptr<display::DisplayObject>& content() const { return content_; }
    void setContent(std::shared_ptr<display::DisplayObject> content) { content_ = std::move(content); }

    // Degrees; positive turns the right side away from the viewer.
    double rotationY() const { return rotationY_; }
    void setRotationY(double degrees) { rotationY_ = degrees; }

    void setProjection(std::shared_ptr<PerspectiveProjection> projection) { projection_ = std::move(projection); }
    const PerspectiveProjection& projection() const;

    geom::Rectangle localBounds() const override;
    bool hitTestLocal(const geom::Point& local) const override;
    void paint(cairo_t* cr) const override;

    // Whether the current turn is flat (a whole number of half-turns is not:
    // at 180 degrees the content shows mirrored).
    bool isFlat() const;

private:
    // The fast way for a frame on screen: a content that is one picture is
    // mapped from its own pixels straight into the target. False when that
    // cannot be done here (the caller draws the exact way).
    bool paintOnScreen(cairo_t* cr, const geom::Matrix& toDevice) const;
    // The content's bounds in the view's space, unturned.
    geom::Rectangle contentBounds() const;
    // Width of the stage in device pixels (the focal length depends on it).
    double stageWidth(double fallback) const;

    std::shared_ptr<display::DisplayObject> content_;
    std::shared_ptr<PerspectiveProjection> projection_;
    double rotationY_ = 0;
};

}  // namespace runtime::render
