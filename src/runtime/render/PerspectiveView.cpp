/*
 * Shows one content object as a card turned about the view's upright axis, in perspective.
 * Painting draws whole turns the ordinary way; at other angles it maps a lone bitmap straight into
 * the target's pixels if it can, and otherwise draws the content flat into a picture, warps that
 * and paints the result. Bounds and hit tests go through the same projection. Each path asks for
 * the content's bounds first, and an empty answer ends the work before the content is used.
 */
#include "runtime/render/PerspectiveView.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/PerspectiveRenderer.h"
#include "runtime/render/Renderer.h"

namespace runtime::render {

namespace {

// Cairo's xx, yx are the image of the x axis, so they become a, b; xy, yy become c, d.
geom::Matrix fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

// An empty rectangle is left out altogether, so its position cannot stretch the result.
geom::Rectangle unite(const geom::Rectangle& a, const geom::Rectangle& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

}  // namespace

PerspectiveView::PerspectiveView(std::shared_ptr<display::DisplayObject> content) : content_(std::move(content)) {}

PerspectiveView::~PerspectiveView() = default;

// One object serves every view that has no projection of its own, so a change made through this
// reference shows in all of them.
PerspectiveProjection& PerspectiveView::sharedProjection() {
    static PerspectiveProjection projection;
    return projection;
}

const PerspectiveProjection& PerspectiveView::projection() const {
    return projection_ ? *projection_ : sharedProjection();
}

// True for whole turns in either direction: 720 degrees is 2 turns and flat, while 180 is half a
// turn and goes through the projection. Comparing in turns with a tolerance absorbs rounding in
// the angle.
bool PerspectiveView::isFlat() const {
    const double turns = rotationY_ / 360.0;
    return std::abs(turns - std::round(turns)) < 1e-9;
}

// In the view's own space, before any turn. Missing or hidden content gives an empty rectangle,
// which the callers test before they dereference content_.
geom::Rectangle PerspectiveView::contentBounds() const {
    if (!content_ || !content_->visible()) return {};
    return content_->matrix().transformRect(content_->localBounds());
}

// The focal length depends on this width, so the fallback decides how strong the perspective is
// while the view is not on a stage.
double PerspectiveView::stageWidth(double fallback) const {
    if (const display::Stage* s = stage()) return s->stageWidth();
    return fallback;
}

geom::Rectangle PerspectiveView::localBounds() const {
    const geom::Rectangle flat = contentBounds();
    if (flat.isEmpty() || isFlat()) return flat;
    // The turned picture lies where the projection puts it on screen; bring
    // that back into the view's space. A margin covers being drawn under
    // another matrix (an export), where the near edge grows a little otherwise.
    const geom::Matrix toRoot = concatenatedMatrix();
    std::array<geom::Point, 4> corners;
    geom::Rectangle turned = flat;
    // If the matrix cannot be inverted, or a corner falls behind the viewer, `turned` stays equal
    // to the flat box.
    if (toRoot.isInvertible() &&
        projection().turnedCorners(flat, toRoot, rotationY_, stageWidth(1000), corners)) {
        const geom::Matrix back = toRoot.inverted();
        for (auto& p : corners) p = back.transformPoint(p);
        turned = geom::Rectangle::enclosing(corners);
    }
    geom::Rectangle all = unite(flat, turned);
    // A tenth is added on each side: a box 100 wide starting at 0 becomes 120 wide starting at
    // -10.
    const double marginX = all.width * 0.1, marginY = all.height * 0.1;
    return {all.x - marginX, all.y - marginY, all.width + 2 * marginX, all.height + 2 * marginY};
}

// Runs the drawing backwards: the point goes to root space, through the inverse projection to
// fractions (u, v) of the flat box, and from there into the content's own space.
bool PerspectiveView::hitTestLocal(const geom::Point& local) const {
    const geom::Rectangle flat = contentBounds();
    if (flat.isEmpty()) return false;
    const auto contentHit = [&](const geom::Point& viewPoint) {
        const geom::Matrix toContent = content_->matrix().inverted();
        return content_->hitTestLocal(toContent.transformPoint(viewPoint));
    };
    if (isFlat()) return contentHit(local);
    const geom::Matrix toRoot = concatenatedMatrix();
    std::array<geom::Point, 4> corners;
    std::array<double, 9> forward;
    if (!projection().turnedCorners(flat, toRoot, rotationY_, stageWidth(1000), corners) ||
        !PerspectiveRenderer::squareToQuad(corners, forward)) {
        return false;
    }
    // Invert the projective map for this one point (Cramer's rule on the 2x2
    // system that the point's two coordinates give).
    const geom::Point p = toRoot.transformPoint(local);
    // From p.x = (m0 u + m1 v + m2) / (m6 u + m7 v + 1), multiplying out gives (m0 - p.x m6) u +
    // (m1 - p.x m7) v = p.x - m2. The y row gives the second equation in the same way.
    const double a = forward[0] - p.x * forward[6], b = forward[1] - p.x * forward[7];
    const double c = forward[3] - p.y * forward[6], d = forward[4] - p.y * forward[7];
    const double e = p.x - forward[2], f = p.y - forward[5];
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return false;
    const double u = (e * d - b * f) / det, v = (a * f - e * c) / det;
    if (u < 0 || v < 0 || u > 1 || v > 1) return false;
    // With flat.x = -50, a width of 200 and u = 0.25, the content is asked about x = 0.
    return contentHit({flat.x + u * flat.width, flat.y + v * flat.height});
}

// True means the view is finished, even if nothing had to be shown; false sends paint() to the
// slower way. Each false is returned before a pixel is written, so the fallback never draws over a
// partial result.
bool PerspectiveView::paintOnScreen(cairo_t* cr, const geom::Matrix& toDevice) const {
    // The target's pixels, when they can be written straight: an image with
    // plain "over", no device scale and a clip of whole rectangles.
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) {
        return false;
    }
    double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    // Cairo adds this offset by itself when it draws, but pixels written directly need it added to
    // the corners and the clip.
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);

    // A content that is one picture, seen through containers that add
    // nothing of their own: its pixels are mapped as they are.
    const display::DisplayObject* node = content_.get();
    geom::Matrix toView = node->matrix();
    double alpha = node->alpha();
    // Walks down while there is exactly one visible child, gathering matrix and alpha. A container
    // that paints, clips or changes colours ends the walk and then fails the bitmap test below.
    while (node->colorTransform().isIdentity()) {
        const display::Container* container = node->asContainer();
        if (!container || !node->paintsNothing() || container->clipRect()) break;
        const display::DisplayObject* only = nullptr;
        for (const auto& child : container->children()) {
            if (!child->visible()) continue;
            if (only) return false;
            only = child.get();
        }
        if (!only) return true;  // nothing to draw
        // The child's matrix applies first, then what was gathered above it, so toView always
        // leads from `node` to the view.
        toView = geom::Matrix::multiply(only->matrix(), toView);
        alpha *= only->alpha();
        node = only;
    }
    const auto* bitmap = dynamic_cast<const display::Bitmap*>(node);
    // The warp can only multiply by alpha, so any other colour change needs the slower way.
    if (!bitmap || !node->colorTransform().isIdentity() || bitmap->paintsNothing()) return false;
    cairo_surface_t* pixels = bitmap->bitmapData()->surface();
    if (!pixels || cairo_surface_get_type(pixels) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32) {
        return false;
    }
    // Bilinear sampling shows a picture well from its own size upwards; one
    // shrunk much further is drawn at screen size first, by the exact way.
    const geom::Matrix toScreenFlat = geom::Matrix::multiply(toView, toDevice);
    // The two lengths are the scales along x and y. A bitmap 400 wide shown 200 wide has scale 0.5
    // and is refused.
    if (std::hypot(toScreenFlat.a, toScreenFlat.b) < 0.75 || std::hypot(toScreenFlat.c, toScreenFlat.d) < 0.75) {
        return false;
    }

    const double w = cairo_image_surface_get_width(pixels), h = cairo_image_surface_get_height(pixels);
    const geom::Point local[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const double fallbackWidth = cairo_image_surface_get_width(target);
    std::array<geom::Point, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        // Corners go into the view's space first, because the turn is about the view's x = 0 and
        // not the bitmap's left edge.
        if (!projection().turnedPoint(toView.transformPoint(local[i]), toDevice, rotationY_,
                                      stageWidth(fallbackWidth), corners[i])) {
            return true;  // behind the viewer: nothing shows
        }
        corners[i] = {corners[i].x + offsetX, corners[i].y + offsetY};
    }

    cairo_save(cr);
    // Cairo reports clip rectangles in user space, so the identity matrix is needed to get them in
    // device units.
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    // The list carries an error status when the clip is not made of rectangles; cairo must then do
    // the clipping.
    const bool drawable = clips->status == CAIRO_STATUS_SUCCESS;
    if (drawable) {
        for (int i = 0; i < clips->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clips->rectangles[i];
            // Only pixels wholly inside count: 10.2 to 20.7 becomes 11 to 20, nine columns. The
            // 1e-9 keeps an edge that is whole but for rounding from losing a pixel.
            const double x0 = std::ceil(r.x + offsetX - 1e-9), y0 = std::ceil(r.y + offsetY - 1e-9);
            const double x1 = std::floor(r.x + r.width + offsetX + 1e-9);
            const double y1 = std::floor(r.y + r.height + offsetY + 1e-9);
            if (x1 <= x0 || y1 <= y0) continue;
            // Converting a double beyond int's range is undefined, so the values are bounded
            // before the cast.
            const double limit = 1 << 30;
            const cairo_rectangle_int_t box{static_cast<int>(std::clamp(x0, -limit, limit)),
                                            static_cast<int>(std::clamp(y0, -limit, limit)),
                                            static_cast<int>(std::clamp(x1 - x0, 0.0, limit)),
                                            static_cast<int>(std::clamp(y1 - y0, 0.0, limit))};
            PerspectiveRenderer::drawMappedFast(target, pixels, corners, alpha, &box);
        }
    }
    cairo_rectangle_list_destroy(clips);
    return drawable;
}

void PerspectiveView::paint(cairo_t* cr) const {
    const geom::Rectangle flat = contentBounds();
    if (flat.isEmpty()) return;
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    const geom::Matrix toDevice = fromCairo(current);
    if (isFlat()) {
        Renderer::drawNode(cr, *content_, toDevice);
        return;
    }
    const bool screen = Renderer::drawingScreen();
    if (screen && paintOnScreen(cr, toDevice)) return;

    // 1. The content, flat, at device resolution.
    const double unit = std::max(1e-6, std::hypot(toDevice.a, toDevice.b));
    // A flat width of 100.4 at unit 2 gives 201 pixels. The lower bound keeps a tiny view from
    // asking for an empty surface.
    const int width = std::clamp(static_cast<int>(std::ceil(flat.width * unit)), 1, 8192);
    const int height = std::clamp(static_cast<int>(std::ceil(flat.height * unit)), 1, 8192);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    geom::Matrix toPicture = content_->matrix();
    toPicture.concat(geom::Matrix::translation(-flat.x, -flat.y));
    // Uses the rounded or capped size, not `unit`, so the flat box fills the picture exactly and
    // its corners match those projected below.
    toPicture.concat(geom::Matrix::scaling(width / flat.width, height / flat.height));
    Renderer::drawInto(picture, *content_, toPicture, content_->colorTransform(), true, Quality::High);

    // 2. Where its corners go on screen.
    cairo_surface_t* target = cairo_get_group_target(cr);
    const double fallbackWidth =
        cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE ? cairo_image_surface_get_width(target) : 1000;
    std::array<geom::Point, 4> corners;
    if (!projection().turnedCorners(flat, toDevice, rotationY_, stageWidth(fallbackWidth), corners)) {
        cairo_surface_destroy(picture);
        return;
    }

    // 3. Warp into a surface over the quadrilateral's box, then paint that.
    const geom::Rectangle box = geom::Rectangle::enclosing(corners);
    // Whole-pixel origin, so the warped surface is painted back without being resampled. A box
    // from 10.3 to 20.6 starts at 10 and gets 21 - 10 + 1 = 12 columns.
    const double x0 = std::floor(box.x), y0 = std::floor(box.y);
    const int boxWidth = std::clamp(static_cast<int>(std::ceil(box.right()) - x0) + 1, 1, 8192);
    const int boxHeight = std::clamp(static_cast<int>(std::ceil(box.bottom()) - y0) + 1, 1, 8192);
    cairo_surface_t* warped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, boxWidth, boxHeight);
    // The warp writes to the small surface, so the corners must be relative to its origin.
    for (auto& p : corners) p = {p.x - x0, p.y - y0};
    if (screen) PerspectiveRenderer::drawMappedFast(warped, picture, corners, content_->alpha());
    else PerspectiveRenderer::drawMapped(warped, picture, corners, content_->alpha());
    cairo_save(cr);
    // The corners are already device pixels; leaving the view's matrix on would transform them
    // twice. The clip still applies.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, warped, x0, y0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(warped);
    cairo_surface_destroy(picture);
}

}  // namespace runtime::render
