#include "art/symbols/rig/HoodTrim.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/rig/RigSkeleton.h"

namespace art::symbols::rig {

using runtime::geom::Matrix;
using runtime::geom::Point;

namespace {

// A jacket is cut about 2.5 outside the skin; with its outline, 3.5 keeps
// every garment's own edge.
constexpr double CLOTH = 3.5;
// A hood lying down: a roll round the back of the neck as high as the
// neck's top and a shoulder's width either side, centred on the neck's base.
constexpr double HOOD_HALF_WIDTH = 24, HOOD_HEIGHT = 14;
// Nothing below this line across the chest is ever cut (a robe's skirt, a
// cape's sweep).
constexpr double CHEST_Y = -24;

Matrix toBody(const char* holder) {
    Matrix m = RigSkeleton::holderMatrix(RigSkeleton::MANNEQUIN, 1, holder);
    m.concat(RigSkeleton::holderMatrix(RigSkeleton::MANNEQUIN, 1, "body").inverted());
    return m;
}

// A holder's outline carried into the body holder's coordinates, as the
// mannequin pieces place their holders.
Outline inBody(const Outline& outline, const char* holder) {
    const Matrix m = toBody(holder);
    Outline out;
    out.points.reserve(outline.points.size());
    for (const Point& p : outline.points) out.points.push_back(m.transformPoint(p));
    return out;
}

Outline hoodDown() {
    const Point base = toBody("neck").transformPoint({0, 0});
    Outline o;
    constexpr int STEPS = 72;
    for (int i = 0; i < STEPS; ++i) {
        const double t = i * 2 * std::numbers::pi / STEPS;
        o.points.push_back({base.x + HOOD_HALF_WIDTH * std::cos(t), base.y + HOOD_HEIGHT * std::sin(t)});
    }
    return o;
}

void trace(cairo_t* cr, const Outline& o) {
    if (o.points.empty()) return;
    cairo_move_to(cr, o.points[0].x, o.points[0].y);
    for (std::size_t i = 1; i < o.points.size(); ++i) cairo_line_to(cr, o.points[i].x, o.points[i].y);
    cairo_close_path(cr);
}

// The same for every picture of a gender: made once.
const std::vector<Outline>& keptOf(BodyTemplate::Gender gender) {
    const auto kept = [](BodyTemplate::Gender g) {
        return std::vector<Outline>{BodyTemplate::offset(BodyTemplate::torso(g), CLOTH),
                                    BodyTemplate::offset(inBody(BodyTemplate::bicep(), "front_bicep"), CLOTH),
                                    BodyTemplate::offset(inBody(BodyTemplate::bicep(), "back_bicep"), CLOTH)};
    };
    static const std::vector<Outline> male = kept(BodyTemplate::Gender::Male);
    static const std::vector<Outline> female = kept(BodyTemplate::Gender::Female);
    return gender == BodyTemplate::Gender::Female ? female : male;
}

const Outline& hoodOutline() {
    static const Outline hood = hoodDown();
    return hood;
}

}  // namespace

HoodTrim::HoodTrim(BodyTemplate::Gender gender) : hood_(hoodOutline()), kept_(keptOf(gender)) {}

bool HoodTrim::reaches(const runtime::geom::Rectangle& content) {
    static const double top = [] {
        double y = hoodOutline().minY();
        for (auto g : {BodyTemplate::Gender::Male, BodyTemplate::Gender::Female})
            y = std::min(y, BodyTemplate::offset(BodyTemplate::torso(g), CLOTH).minY());
        return y;
    }();
    return !content.isEmpty() && content.y < top;
}

void HoodTrim::paint(cairo_t* cr) const {
    // What may be cut: above the chest (all the drawing below stays inside
    // that band), outside the hood lying down and outside the torso and
    // upper arms.
    const auto spare = [&] {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (const Outline& o : kept_) {
            trace(cr, o);
            cairo_fill(cr);
        }
    };
    cairo_save(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    if (y0 >= CHEST_Y || x1 <= x0) {
        cairo_restore(cr);
        return;
    }
    cairo_rectangle(cr, x0, y0, x1 - x0, CHEST_Y - y0);
    cairo_clip(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    trace(cr, hood_);
    cairo_fill(cr);
    spare();
    cairo_pattern_t* cut = cairo_pop_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask(cr, cut);
    cairo_pattern_destroy(cut);
    // The new edge, inked on what is left inside it (the outer half of the
    // line falls where everything was cleared and draws nothing there).
    cairo_push_group(cr);
    const std::uint32_t ink = Palette::INK;
    cairo_set_source_rgb(cr, ((ink >> 16) & 0xFF) / 255.0, ((ink >> 8) & 0xFF) / 255.0, (ink & 0xFF) / 255.0);
    cairo_set_line_width(cr, 2 * BodyTemplate::SKIN_OUTLINE);
    trace(cr, hood_);
    cairo_stroke(cr);
    spare();
    cairo_pattern_t* edge = cairo_pop_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
    cairo_restore(cr);
}

}  // namespace art::symbols::rig
