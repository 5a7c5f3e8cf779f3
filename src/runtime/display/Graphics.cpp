/*
 * Records drawing calls as a list of items, each a path with an optional fill and stroke, and
 * replays them through Cairo to paint, measure and hit-test. fillItem_ and strokeItem_ are indexes
 * of the items being extended, -1 for none; when they are equal, one item carries both the fill
 * and its line. Segments go through append() to whichever items are open, so a fill or line style
 * has to be set before the segments it applies to. Copies share the item list until one of them is
 * edited, and changes to the drawing call changed() to renew the revision and drop the cached
 * bounds.
 */
#include "runtime/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime::display {

namespace {

// A tiny surface for geometry queries (extents, insideness).
cairo_t* scratchContext() {
    // One context per thread, kept for reuse. Cairo's extent and inside tests ignore the surface
    // size, so a single pixel is enough.
    thread_local struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Scratch() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    } scratch;
    // Clears what the last query left behind. Under the identity matrix one user unit is one
    // device unit, so a line of thickness 0 is measured as 1 wide.
    cairo_new_path(scratch.cr);
    cairo_identity_matrix(scratch.cr);
    return scratch.cr;
}

// For 0x336699 and shift 8 this gives 0x66, or 102 / 255 = 0.4.
double channel(std::uint32_t color, int shift) { return ((color >> shift) & 0xFF) / 255.0; }

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;
// Copies the pointer to the items, not the items; edit() separates the two objects at the first
// change.
Graphics::Graphics(const Graphics&) = default;
Graphics& Graphics::operator=(const Graphics&) = default;

void Graphics::clear() {
    // Drops this object's reference instead of emptying the list, which a copy may still be using.
    items_.reset();
    fillItem_ = strokeItem_ = -1;
    currentStroke_.reset();
    pen_ = subpathStart_ = {};
    changed();
}

void Graphics::startFill(Fill fill) {
    // If a line was sharing the previous fill, this opens a stroke-only item for it. The new fill
    // then takes the line over, and the leftover item with its lone Move is skipped when painting.
    endFill();
    Item item;
    item.fill = std::move(fill);
    item.stroke = currentStroke_;
    edit().push_back(std::move(item));
    fillItem_ = static_cast<int>(edit().size()) - 1;
    strokeItem_ = currentStroke_ ? fillItem_ : -1;
    // A new fill starts where the pen is.
    edit().back().path.push_back({PathOp::Kind::Move, pen_.x, pen_.y});
    subpathStart_ = pen_;
    changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    Fill fill;
    fill.color = color & 0xFFFFFF;
    fill.alpha = std::clamp(alpha, 0.0, 1.0);
    startFill(std::move(fill));
}

void Graphics::beginGradientFill(GradientType type, std::vector<GradientStop> stops, const geom::Matrix& matrix,
                                 SpreadMethod spread, double focalPointRatio) {
    Fill fill;
    fill.gradient = true;
    fill.type = type;
    fill.stops = std::move(stops);
    fill.matrix = matrix;
    fill.spread = spread;
    fill.focal = std::clamp(focalPointRatio, -1.0, 1.0);
    startFill(std::move(fill));
}

const std::vector<Graphics::Item>& Graphics::items() const {
    // Lets readers loop without testing for a null list.
    static const std::vector<Item> none;
    return items_ ? *items_ : none;
}

// Copy on write: a list shared with another Graphics is duplicated before it is changed.
// References into the result go stale when items are added, which is why open items are remembered
// by index.
std::vector<Graphics::Item>& Graphics::edit() {
    if (!items_) items_ = std::make_shared<std::vector<Item>>();
    else if (items_.use_count() > 1) items_ = std::make_shared<std::vector<Item>>(*items_);
    return *items_;
}

void Graphics::changed() {
    static std::uint64_t counter = 0;  // revisions are never reused, even across objects
    revision_ = ++counter;
    boundsCache_.reset();
}

void Graphics::setFillRule(FillRule rule) {
    changed();
    // Affects the open fill alone; a fill started later begins with its own default rule.
    if (fillItem_ >= 0) edit()[static_cast<std::size_t>(fillItem_)].fill->rule = rule;
}

void Graphics::endFill() {
    changed();
    if (fillItem_ >= 0 && strokeItem_ == fillItem_) {
        // The line goes on after the fill ends: continue it in a stroke-only item.
        Item item;
        item.stroke = currentStroke_;
        item.path.push_back({PathOp::Kind::Move, pen_.x, pen_.y});
        edit().push_back(std::move(item));
        strokeItem_ = static_cast<int>(edit().size()) - 1;
    }
    fillItem_ = -1;
}

void Graphics::detachStrokeFromFill() {
    if (fillItem_ < 0 || strokeItem_ != fillItem_) return;
    // The fill and its line shared one path; the line ends here, the fill goes
    // on. The line so far becomes its own stroke-only item.
    Item& shared = edit()[static_cast<std::size_t>(fillItem_)];
    Item line;
    line.stroke = shared.stroke;
    line.path = shared.path;
    // The edits to shared come before the push_back, which may move the items and leave the
    // reference dangling. Being appended, the line is painted above the fill.
    shared.stroke.reset();
    edit().push_back(std::move(line));
    strokeItem_ = -1;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    // A thickness that is negative, infinite or NaN becomes 0, which applyStroke draws as one
    // device unit.
    Stroke stroke{std::isfinite(thickness) ? std::max(thickness, 0.0) : 0.0, color & 0xFFFFFF,
                  std::clamp(alpha, 0.0, 1.0), caps, joints, miterLimit};
    changed();
    currentStroke_ = stroke;
    if (fillItem_ >= 0) {
        Item& fill = edit()[static_cast<std::size_t>(fillItem_)];
        // A path of one step holds just the Move from startFill. So beginFill then lineStyle gives
        // one shared item, while beginFill, moveTo, lineStyle finds two steps and opens a separate
        // stroke item.
        if (fill.path.size() <= 1 && (!fill.stroke || strokeItem_ == fillItem_)) {
            fill.stroke = stroke;  // nothing drawn yet: the fill and the line share the path
            strokeItem_ = fillItem_;
            return;
        }
        detachStrokeFromFill();
    }
    // An item holds a single stroke, so a new style needs a new item; the earlier line keeps its
    // old style.
    Item item;
    item.stroke = stroke;
    item.path.push_back({PathOp::Kind::Move, pen_.x, pen_.y});
    edit().push_back(std::move(item));
    strokeItem_ = static_cast<int>(edit().size()) - 1;
}

void Graphics::lineStyle() {
    changed();
    currentStroke_.reset();
    // Must come before strokeItem_ is reset, since it compares the two indexes. Otherwise the fill
    // would keep its stroke and later segments would still be outlined.
    detachStrokeFromFill();
    strokeItem_ = -1;
}

void Graphics::append(const PathOp& op) {
    changed();
    // Separate fill and line items each get the step; a shared item gets it once. With neither
    // open the step is dropped, though the caller has already moved the pen.
    if (fillItem_ >= 0) edit()[static_cast<std::size_t>(fillItem_)].path.push_back(op);
    if (strokeItem_ >= 0 && strokeItem_ != fillItem_) edit()[static_cast<std::size_t>(strokeItem_)].path.push_back(op);
}

void Graphics::reservePath(std::size_t steps) {
    // A shared item is listed once, so its room is not reserved twice. This affects capacity
    // alone, so the revision stays as it is.
    for (int item : {fillItem_, strokeItem_ == fillItem_ ? -1 : strokeItem_}) {
        if (item < 0) continue;
        auto& path = edit()[static_cast<std::size_t>(item)].path;
        path.reserve(path.size() + steps);
    }
}

void Graphics::moveTo(double x, double y) {
    // Remembers where the subpath begins, which is where closePath() puts the pen back.
    pen_ = subpathStart_ = {x, y};
    append({PathOp::Kind::Move, x, y});
}

void Graphics::lineTo(double x, double y) {
    pen_ = {x, y};
    append({PathOp::Kind::Line, x, y});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    // The quadratic as a cubic: control points two thirds of the way to (cx, cy).
    const double c1x = pen_.x + 2.0 / 3.0 * (cx - pen_.x), c1y = pen_.y + 2.0 / 3.0 * (cy - pen_.y);
    // From (0, 0) with control point (30, 60) to (60, 0), the cubic control points are (20, 40)
    // and (40, 40). They must be worked out before cubicCurveTo moves the pen.
    const double c2x = ax + 2.0 / 3.0 * (cx - ax), c2y = ay + 2.0 / 3.0 * (cy - ay);
    cubicCurveTo(c1x, c1y, c2x, c2y, ax, ay);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    pen_ = {ax, ay};
    append({PathOp::Kind::Cubic, c1x, c1y, c2x, c2y, ax, ay});
}

void Graphics::closePath() {
    // Matches Cairo, whose current point after a close is the start of the subpath.
    pen_ = subpathStart_;
    append({PathOp::Kind::Close});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, std::optional<double> eh) {
    // ew and eh are full corner widths and heights, so they are halved, then capped at half the
    // side. For a 100 by 20 box with ew 40 and no eh, rx is 20 and ry is min(20, 10) = 10.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2);
    double ry = std::min(std::abs(eh.value_or(ew)) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    constexpr double k = 0.5522847498307936;  // cubic approximation of a quarter circle
    const double r = x + w, b = y + h;
    // Starts just after the top left corner and goes right, down, left and up, with each corner
    // curve leaving along one edge and arriving along the next.
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + k * rx, y, r, y + ry - k * ry, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + k * ry, r - rx + k * rx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - k * rx, b, x, b - ry + k * ry, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - k * ry, x + rx - k * rx, y, x + rx, y);
    closePath();
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    constexpr double k = 0.5522847498307936;
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // Four quarter curves starting and ending at the right-hand point, which is where the pen is
    // left. For a radius of 10 the control points lie about 5.52 along the tangents.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    closePath();
}

void Graphics::appendPathTo(cairo_t* cr, const Item& item) const {
    cairo_new_path(cr);
    for (const PathOp& op : item.path) {
        switch (op.kind) {
            case PathOp::Kind::Move: cairo_move_to(cr, op.x1, op.y1); break;
            case PathOp::Kind::Line: cairo_line_to(cr, op.x1, op.y1); break;
            case PathOp::Kind::Cubic: cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x3, op.y3); break;
            case PathOp::Kind::Close: cairo_close_path(cr); break;
        }
    }
}

namespace {
// A colour and alpha through a colour transform, as straight 0xAARRGGBB.
std::uint32_t tinted(std::uint32_t rgb, double alpha, const geom::ColorTransform* tint) {
    // Rounded to 8 bits: alpha 0.5 is 127.5, which becomes 128, so 0xFF8000 turns into 0x80FF8000.
    const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    const std::uint32_t argb = (a << 24) | (rgb & 0xFFFFFF);
    return tint ? tint->apply(argb) : argb;
}
}  // namespace

void Graphics::setColor(cairo_t* cr, std::uint32_t rgb, double alpha, const geom::ColorTransform* tint) {
    // Without a tint the alpha keeps its full precision, as it does not pass through the 8-bit
    // form.
    if (!tint) {
        cairo_set_source_rgba(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
        return;
    }
    const std::uint32_t c = tinted(rgb, alpha, tint);
    cairo_set_source_rgba(cr, channel(c, 16), channel(c, 8), channel(c, 0), channel(c, 24));
}

void Graphics::setFillSource(cairo_t* cr, const Fill& fill, const geom::ColorTransform* tint) {
    cairo_set_fill_rule(cr, fill.rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (!fill.gradient) {
        setColor(cr, fill.color, fill.alpha, tint);
        return;
    }
    // The gradient is laid out between -R and R, and the fill's matrix places and sizes it. For a
    // radial one, the focal ratio shifts the inner point along x: 0.5 puts it at 409.6.
    constexpr double R = 819.2;
    cairo_pattern_t* pattern = fill.type == GradientType::Linear
                                   ? cairo_pattern_create_linear(-R, 0, R, 0)
                                   : cairo_pattern_create_radial(fill.focal * R, 0, 0, 0, 0, R);
    for (const GradientStop& stop : fill.stops) {
        const std::uint32_t c = tinted(stop.color, stop.alpha, tint);
        // Ratios run from 0 to 255 and Cairo's offsets from 0 to 1, so 51 becomes 0.2.
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.ratio, 0.0, 255.0) / 255.0, channel(c, 16),
                                          channel(c, 8), channel(c, 0), channel(c, 24));
    }
    cairo_pattern_set_extend(pattern, fill.spread == SpreadMethod::Pad       ? CAIRO_EXTEND_PAD
                                      : fill.spread == SpreadMethod::Reflect ? CAIRO_EXTEND_REFLECT
                                                                             : CAIRO_EXTEND_REPEAT);
    // A pattern matrix maps user space to pattern space: the gradient matrix's inverse.
    if (fill.matrix.isInvertible()) {
        // A matrix without an inverse skips this step, and the pattern keeps Cairo's default
        // identity matrix.
        const geom::Matrix inv = fill.matrix.inverted();
        cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
        cairo_pattern_set_matrix(pattern, &m);
    }
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so the one from creation is released
    // here.
    cairo_pattern_destroy(pattern);
}

void Graphics::applyStroke(cairo_t* cr, const Stroke& stroke) {
    double width = stroke.thickness;
    if (width <= 0) {
        // Finds the length of one device unit in user space: under a scale of 4 it is 0.25, so the
        // line stays one unit thick on the device at that scale. The context's matrix must
        // therefore be set before this call.
        double dx = 1, dy = 0;
        cairo_device_to_user_distance(cr, &dx, &dy);
        width = std::hypot(dx, dy);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, stroke.caps == CapsStyle::None    ? CAIRO_LINE_CAP_BUTT
                           : stroke.caps == CapsStyle::Round ? CAIRO_LINE_CAP_ROUND
                                                             : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, stroke.joints == JointStyle::Miter   ? CAIRO_LINE_JOIN_MITER
                            : stroke.joints == JointStyle::Round ? CAIRO_LINE_JOIN_ROUND
                                                                 : CAIRO_LINE_JOIN_BEVEL);
    cairo_set_miter_limit(cr, std::max(stroke.miterLimit, 1.0));
}

void Graphics::paint(cairo_t* cr, const geom::ColorTransform* tint) const {
    for (const Item& item : items()) {
        // A lone Move draws nothing; such items remain when a fill or line style is set and no
        // segment follows.
        if (item.path.size() <= 1) continue;
        appendPathTo(cr, item);
        if (item.fill) {
            setFillSource(cr, *item.fill, tint);
            // The plain fill would discard the path that the stroke below still needs. Stroking
            // second puts the line over the fill's edge.
            if (item.stroke) cairo_fill_preserve(cr);
            else cairo_fill(cr);
        }
        if (item.stroke) {
            const Stroke& s = *item.stroke;
            setColor(cr, s.color, s.alpha, tint);
            applyStroke(cr, s);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
}

double Graphics::opacity() const {
    // Takes the highest alpha and does not blend: a fill at 0.3 with a line at 0.8 gives 0.8. An
    // empty drawing gives 0, and items without segments count too.
    double most = 0;
    for (const Item& item : items()) {
        if (item.fill) {
            if (item.fill->gradient) {
                for (const GradientStop& stop : item.fill->stops) most = std::max(most, stop.alpha);
            } else {
                most = std::max(most, item.fill->alpha);
            }
        }
        if (item.stroke) most = std::max(most, item.stroke->alpha);
    }
    return most;
}

geom::Rectangle Graphics::bounds() const {
    // Stays valid until changed() resets it, so repeated queries do not rebuild the paths.
    if (boundsCache_) return *boundsCache_;
    cairo_t* cr = scratchContext();
    geom::Rectangle total;
    for (const Item& item : items()) {
        if (item.path.size() <= 1) continue;
        appendPathTo(cr, item);
        double x0, y0, x1, y1;
        if (item.stroke) {
            // The stroke extents depend on width, caps, joints and miter limit, so these are set
            // before measuring.
            applyStroke(cr, *item.stroke);
            cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
            total = total.unionWith({x0, y0, x1 - x0, y1 - y0});
        }
        if (item.fill) {
            cairo_path_extents(cr, &x0, &y0, &x1, &y1);
            total = total.unionWith({x0, y0, x1 - x0, y1 - y0});
        }
    }
    cairo_new_path(cr);
    boundsCache_ = total;
    return total;
}

// With a minimum of 0, even a fully transparent fill or line can be hit.
bool Graphics::hitTest(const geom::Point& p) const { return hitTest(p, 0); }

bool Graphics::hitTest(const geom::Point& p, double minimumAlpha) const {
    // bounds() uses the same scratch context, so it has to run before a path is built there. The
    // box test, widened by half a unit, spares distant points the path work.
    const geom::Rectangle b = bounds();
    if (!b.inflated(0.5, 0.5).containsPoint(p)) return false;
    auto opaque = [minimumAlpha](const Fill& fill) {
        if (!fill.gradient) return fill.alpha >= minimumAlpha;
        // A gradient passes as a whole when one stop reaches the minimum; the alpha at the point
        // itself is not computed. Stops at 0 and 1 with a minimum of 0.5 count across the whole
        // filled area.
        return std::any_of(fill.stops.begin(), fill.stops.end(),
                           [minimumAlpha](const GradientStop& stop) { return stop.alpha >= minimumAlpha; });
    };
    cairo_t* cr = scratchContext();
    bool hit = false;
    for (const Item& item : items()) {
        if (item.path.size() <= 1) continue;
        const bool fills = item.fill && opaque(*item.fill);
        const bool strokes = item.stroke && item.stroke->alpha >= minimumAlpha;
        if (!fills && !strokes) continue;
        appendPathTo(cr, item);
        if (fills) {
            cairo_set_fill_rule(cr, item.fill->rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                         : CAIRO_FILL_RULE_WINDING);
            if (cairo_in_fill(cr, p.x, p.y)) hit = true;
        }
        // The line is tested when the fill missed, which catches points on the outer half of the
        // outline.
        if (!hit && strokes) {
            applyStroke(cr, *item.stroke);
            if (cairo_in_stroke(cr, p.x, p.y)) hit = true;
        }
        if (hit) break;
    }
    cairo_new_path(cr);
    return hit;
}

}  // namespace runtime::display
