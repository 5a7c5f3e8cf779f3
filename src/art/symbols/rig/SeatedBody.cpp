#include "art/symbols/rig/SeatedBody.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/geom/HashMix.h"
#include "runtime/render/Renderer.h"

namespace art::symbols::rig {

using runtime::display::Clip;
using runtime::display::Container;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;

namespace {

constexpr double DEG = std::numbers::pi / 180;

// The legs in the body holder's coordinates (the body template's): the
// middle of each leg at the hip line, at the knee and at the ankle of the
// standing figure, and the line between the legs.
struct Leg {
    Point hip, knee, ankle;
    bool front;
};
constexpr double CROTCH_X = -1.8;
constexpr double HIP_Y = 5;  // above this line the body is drawn as it is
constexpr Leg FRONT_LEG{{8.5, HIP_Y}, {8, 16}, {7, 41.5}, true};
constexpr Leg BACK_LEG{{-10.8, HIP_Y}, {-13, 16}, {-19.5, 40.5}, false};
// The thigh comes at the viewer: it shows a little larger, shortened and
// turned a little towards the face (-x) about the hip, ending in the
// knee's rounded front, which reaches this far below the knee line.
constexpr double THIGH_SCALE = 1.08, THIGH_LENGTH = 0.9, THIGH_TURN = 8;
constexpr double KNEE_DROP = 5;
// The torso piece reaches this far below the hip line, over the thighs' tops.
constexpr double HIPS_DOWN = 0.5;
// Long clothing keeps its standing outline this far below the hip line,
// under the thighs, so the hip stays one line where the thigh turns away.
constexpr double BACK_HIP = 6;
// The shin under the knee, a little narrower, the knee overhanging it.
constexpr double SHIN_WIDTH = 0.92;
// The shin starts under the knee, this far above the knee line.
constexpr double SHIN_TUCK = 3;
constexpr double REACH = 30;  // how far a leg's pieces reach sideways from the crotch
constexpr double WIDE = 400;  // the torso piece's far sides
constexpr double SHADOW_ALPHA = 0.3, SHADOW_WIDTH = 5, SHADOW_DROP = 2.6;
constexpr double KNEE_LINE = BodyTemplate::SKIN_OUTLINE * 0.8;

Point unit(Point a) {
    const double l = std::hypot(a.x, a.y);
    return l > 1e-9 ? a * (1 / l) : Point{0, 1};
}

Clip* childClip(const Container& parent, const char* name) {
    auto child = parent.getChildByName(name);
    return child ? child->asClip() : nullptr;
}

// Where a foot holder shows its foot: its first shown child (the skin of a
// Tavi's foot, a customer's shoe part) carries the seat's placement.
Point ankleOf(const Clip& foot) {
    for (const auto& child : foot.children()) {
        if (child->visible()) return foot.matrix().transformPoint({child->x(), child->y()});
    }
    return {foot.x(), foot.y()};
}

// The affine map that takes the segment a-b to the segment p-q, turning and
// stretching along it and keeping widths across it.
Matrix segmentMap(Point a, Point b, Point p, Point q, double widthScale) {
    const Point u = unit(b - a), v{-u.y, u.x};
    const Point t = unit(q - p), n = Point{-t.y, t.x} * widthScale;
    const double k = std::hypot(q.x - p.x, q.y - p.y) / std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    const double ma = k * t.x * u.x + n.x * v.x, mc = k * t.x * u.y + n.x * v.y;
    const double mb = k * t.y * u.x + n.y * v.x, md = k * t.y * u.y + n.y * v.y;
    return {ma, mb, mc, md, p.x - (ma * a.x + mc * a.y), p.y - (mb * a.x + md * a.y)};
}

bool isWhole(const runtime::display::DisplayObject& child) {
    return child.name().rfind(SeatedBody::WHOLE_PREFIX, 0) == 0;
}

bool hasNoKnees(const Clip& body) {
    for (const auto& child : body.children()) {
        const Container* part = child->asContainer();
        if (!child->visible() || !part) continue;
        const auto marker = part->getChildByName(SeatedBody::NO_KNEES);
        if (marker && marker->visible()) return true;
    }
    return false;
}

using runtime::geom::hashMix;
std::uint64_t hashMix(std::uint64_t h, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = hashMix(h, v);
    return h;
}

// The signature of what a node draws: its own content's revision, then each
// shown child's signature, place, opacity and colours. 0 when some content
// has no revision (it cannot tell whether it changed).
std::uint64_t signatureOf(const runtime::display::DisplayObject& node) {
    std::uint64_t h = 0x5EA7;
    if (!node.paintsNothing()) {
        const std::uint64_t revision = node.contentRevision();
        if (revision == 0) return 0;
        h = hashMix(h, revision);
    }
    if (const Container* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            if (!child->visible()) continue;
            const std::uint64_t sig = signatureOf(*child);
            if (sig == 0) return 0;
            h = hashMix(hashMix(hashMix(h, sig), child->matrix()), child->alpha());
            const auto& t = child->colorTransform();
            for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                             t.greenOffset, t.blueOffset, t.alphaOffset}) {
                h = hashMix(h, v);
            }
        }
    }
    return h;
}

void unite(Rectangle& all, const Rectangle& part) {
    if (part.isEmpty()) return;
    if (all.isEmpty()) {
        all = part;
        return;
    }
    const double l = std::min(all.x, part.x), t = std::min(all.y, part.y);
    all = {l, t, std::max(all.right(), part.right()) - l, std::max(all.bottom(), part.bottom()) - t};
}

std::vector<Point> box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Whether the body's clothing covers the legs down the shins: a long coat,
// a robe, a gown, a midi or maxi skirt. It fills the space between the
// standing legs from the knees to the calves, where bare legs, shorter
// skirts and trousers leave the background (trouser legs may touch at the
// knee, not below it; wide ones drawn as one piece are filled like a skirt
// and hang the same way).
bool fillsBetweenTheLegs(const Clip& body) {
    // A few points down the middle of that space, one pixel each.
    constexpr Point SAMPLES[] = {{-3.6, 20}, {-3, 22}, {-4, 25}, {-4.5, 27}};
    constexpr int N = sizeof(SAMPLES) / sizeof(SAMPLES[0]);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, N, 1);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < N; ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, i, 0, 1, 1);
        cairo_clip(cr);
        const Matrix toPixel = Matrix::translation(i + 0.5 - SAMPLES[i].x, 0.5 - SAMPLES[i].y);
        for (const auto& child : body.children()) {
            if (!isWhole(*child)) runtime::render::Renderer::drawNode(cr, *child, toPixel, body.colorTransform());
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* alpha = cairo_image_surface_get_data(surface);
    bool covered = true;
    for (int i = 0; i < N; ++i) covered = covered && alpha[i] >= 250;
    cairo_surface_destroy(surface);
    return covered;
}

// The rounded front of a knee: an arc across the leg from side to side,
// lowest in the leg's middle.
std::vector<Point> kneeArc(const Leg& leg, double left, double right) {
    std::vector<Point> arc;
    const double y = leg.knee.y, mid = leg.knee.x;
    for (int i = 0; i <= 16; ++i) {
        const double x = left + (right - left) * i / 16.0;
        const double u = std::clamp((x - mid) / std::max(mid - left, right - mid), -1.0, 1.0);
        arc.push_back({x, y + KNEE_DROP * std::sqrt(std::max(0.0, 1 - u * u)) - KNEE_DROP});
    }
    return arc;
}

void pathOf(cairo_t* cr, const std::vector<Point>& points, bool close) {
    cairo_new_path(cr);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) cairo_move_to(cr, points[i].x, points[i].y);
        else cairo_line_to(cr, points[i].x, points[i].y);
    }
    if (close) cairo_close_path(cr);
}

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t c{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &c);
}

bool inside(const std::vector<Point>& polygon, Point p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

SeatedBody::SeatedBody(Clip* body) : body_(body) {
    setName(NAME);
    setMouseEnabled(false);
}

SeatedBody* SeatedBody::of(const Container& rig) {
    auto child = rig.getChildByName(NAME);
    return child ? dynamic_cast<SeatedBody*>(child.get()) : nullptr;
}

void SeatedBody::seat(Container& rig, bool seated) {
    Clip* body = childClip(rig, "body");
    if (!body) return;
    SeatedBody* current = of(rig);
    if (seated && !current) {
        rig.addChildAt(std::make_shared<SeatedBody>(body), rig.getChildIndex(body) + 1);
        body->setVisible(false);
    } else if (!seated && current) {
        rig.removeChild(current);
        body->setVisible(true);
    }
}

bool SeatedBody::coversLegs() const {
    const std::uint64_t signature = signatureOf(*body_);
    if (signature == 0 || signature != coveredSignature_) {
        covered_ = fillsBetweenTheLegs(*body_);
        coveredSignature_ = signature;
    }
    return covered_;
}

std::vector<SeatedBody::Piece> SeatedBody::pieces() const {
    std::vector<Piece> out;
    const Container* rig = parent();
    if (!body_ || !rig) return out;
    const Matrix bodyToRig = body_->matrix();
    if (hasNoKnees(*body_)) {
        out.push_back({box(-WIDE, -WIDE, WIDE, WIDE), bodyToRig, {}});
        return out;
    }
    const Matrix rigToBody = bodyToRig.inverted();
    // Where each leg's shin now runs: from under the knee (the thigh turns
    // forward about the hip joint, seen coming at the viewer, so it shows a
    // little larger and shorter) to the foot wherever it is now.
    struct Bent {
        Matrix thighMap;
        Point shinTop, shinTopThere, ankle;
    };
    auto bend = [&](const Leg& l) {
        Bent b;
        b.thighMap = Matrix::translation(-l.hip.x, -l.hip.y);
        b.thighMap.scale(THIGH_SCALE, THIGH_SCALE * THIGH_LENGTH).rotate(THIGH_TURN * DEG).translate(l.hip.x, l.hip.y);
        const Point knee = b.thighMap.transformPoint(l.knee);
        const Clip* foot = childClip(*rig, l.front ? "front_foot" : "back_foot");
        b.ankle = foot ? rigToBody.transformPoint(ankleOf(*foot)) : l.ankle;
        b.shinTop = {l.knee.x, l.knee.y - SHIN_TUCK};
        b.shinTopThere = knee + unit(knee - b.ankle) * SHIN_TUCK;
        return b;
    };
    const Bent back = bend(BACK_LEG), front = bend(FRONT_LEG);
    if (coversLegs()) {
        // Under both legs, the clothing between the standing legs hangs
        // from the lap over the knees down between the shins, so a long
        // skirt or coat reads as one piece of cloth over the lap rather
        // than two trouser legs.
        auto mid = [](Point a, Point b) { return (a + b) * 0.5; };
        const Matrix drape = segmentMap(mid(back.shinTop, front.shinTop), mid(BACK_LEG.ankle, FRONT_LEG.ankle),
                                        mid(back.shinTopThere, front.shinTopThere), mid(back.ankle, front.ankle), 1);
        out.push_back({box(BACK_LEG.knee.x, HIP_Y, FRONT_LEG.knee.x, WIDE), Matrix::multiply(drape, bodyToRig), {}});
        // The cloth at the back hip as it stands, where the front thigh
        // turning forward would leave a notch below the torso.
        out.push_back({box(CROTCH_X, HIP_Y, CROTCH_X + REACH, HIP_Y + BACK_HIP), bodyToRig, {}});
    }
    auto leg = [&](const Leg& l, const Bent& b) {
        const double left = l.front ? CROTCH_X : CROTCH_X - REACH, right = l.front ? CROTCH_X + REACH : CROTCH_X;
        const Matrix& thighMap = b.thighMap;
        out.push_back({box(left, b.shinTop.y, right, WIDE),
                       Matrix::multiply(segmentMap(b.shinTop, l.ankle, b.shinTopThere, b.ankle, SHIN_WIDTH), bodyToRig),
                       {}});
        // The thigh over it, ending in the knee's rounded front.
        std::vector<Point> thigh = {{left, HIP_Y}, {right, HIP_Y}};
        const std::vector<Point> arc = l.front ? kneeArc(l, -0.5, 17.5) : kneeArc(l, -23, -3);
        thigh.push_back({right, arc.back().y});
        thigh.insert(thigh.end(), arc.rbegin(), arc.rend());
        thigh.push_back({left, arc.front().y});
        out.push_back({thigh, Matrix::multiply(thighMap, bodyToRig), arc});
    };
    leg(BACK_LEG, back);
    out.push_back({box(-WIDE, -WIDE, WIDE, HIP_Y + HIPS_DOWN), bodyToRig, {}});
    leg(FRONT_LEG, front);
    return out;
}

void SeatedBody::paint(cairo_t* cr) const {
    if (!body_) return;
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    const Matrix rigToDevice{current.xx, current.yx, current.xy, current.yy, current.x0, current.y0};
    const Matrix bodyToDevice = Matrix::multiply(body_->matrix(), rigToDevice);
    auto drawWhole = [&](bool under) {
        bool bent = false;
        for (const auto& child : body_->children()) {
            if (!isWhole(*child)) {
                bent = true;
            } else if (bent != under) {
                runtime::render::Renderer::drawNode(cr, *child, bodyToDevice, body_->colorTransform());
            }
        }
    };
    auto drawBody = [&](const Matrix& toDevice) {
        for (const auto& child : body_->children()) {
            if (!isWhole(*child)) runtime::render::Renderer::drawNode(cr, *child, toDevice, body_->colorTransform());
        }
    };
    drawWhole(true);
    // The last piece drawn, as a picture: a knee's ink and shadow fall only
    // where the shin under it is drawn.
    cairo_pattern_t* below = nullptr;
    for (const Piece& piece : pieces()) {
        const Matrix toDevice = Matrix::multiply(piece.toRig, rigToDevice);
        if (!toDevice.isInvertible()) continue;
        cairo_save(cr);
        // The piece is put together whole, then cut out, so the skin under
        // the clothes never shows along a cut.
        cairo_identity_matrix(cr);
        cairo_push_group(cr);
        drawBody(toDevice);
        cairo_identity_matrix(cr);
        cairo_pattern_t* drawn = cairo_pop_group(cr);
        cairo_save(cr);
        setCairoMatrix(cr, toDevice);
        pathOf(cr, piece.clip, true);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
        cairo_restore(cr);
        if (!piece.edge.empty() && below) {
            cairo_push_group(cr);
            setCairoMatrix(cr, toDevice);
            pathOf(cr, piece.edge, false);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            const double r = ((Palette::INK >> 16) & 0xFF) / 255.0, g = ((Palette::INK >> 8) & 0xFF) / 255.0,
                         b = (Palette::INK & 0xFF) / 255.0;
            cairo_save(cr);
            cairo_translate(cr, 0, SHADOW_DROP);
            cairo_set_source_rgba(cr, r, g, b, SHADOW_ALPHA);
            cairo_set_line_width(cr, SHADOW_WIDTH);
            cairo_stroke_preserve(cr);
            cairo_restore(cr);
            cairo_set_source_rgb(cr, r, g, b);
            cairo_set_line_width(cr, KNEE_LINE);
            cairo_stroke(cr);
            cairo_identity_matrix(cr);
            cairo_pattern_t* lines = cairo_pop_group(cr);
            cairo_set_source(cr, lines);
            cairo_mask(cr, below);
            cairo_pattern_destroy(lines);
        }
        if (below) cairo_pattern_destroy(below);
        below = drawn;
        cairo_restore(cr);
    }
    if (below) cairo_pattern_destroy(below);
    drawWhole(false);
}

std::uint64_t SeatedBody::contentRevision() const {
    const Container* rig = parent();
    if (!body_ || !rig) return 0;
    std::uint64_t h = signatureOf(*body_);
    if (h == 0) return 0;
    h = hashMix(hashMix(h, body_->matrix()), body_->colorTransform().alphaMultiplier);
    for (const char* name : {"front_foot", "back_foot"}) {
        if (const Clip* foot = childClip(*rig, name)) {
            const Point ankle = ankleOf(*foot);
            h = hashMix(hashMix(h, ankle.x), ankle.y);
        }
    }
    return h == 0 ? 1 : h;
}

Rectangle SeatedBody::localBounds() const {
    Rectangle all;
    if (!body_) return all;
    // The whole children as they are, and the bent ones' drawing through
    // each piece.
    Rectangle drawn;
    for (const auto& child : body_->children()) {
        if (!child->visible()) continue;
        const Rectangle b = child->matrix().transformRect(child->localBounds());
        if (isWhole(*child)) unite(all, body_->matrix().transformRect(b));
        else unite(drawn, b);
    }
    if (drawn.isEmpty()) return all;
    for (const Piece& piece : pieces()) {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Point& p : piece.clip) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        x0 = std::max(x0, drawn.x), y0 = std::max(y0, drawn.y);
        x1 = std::min(x1, drawn.right()), y1 = std::min(y1, drawn.bottom());
        if (x1 <= x0 || y1 <= y0) continue;
        unite(all, piece.toRig.transformRect({x0, y0, x1 - x0, y1 - y0}));
    }
    return all;
}

bool SeatedBody::hitTestLocal(const Point& local) const {
    if (!body_) return false;
    const Point inBody = body_->matrix().inverted().transformPoint(local);
    for (const auto& child : body_->children()) {
        if (child->visible() && isWhole(*child) &&
            child->hitTestLocal(child->matrix().inverted().transformPoint(inBody))) {
            return true;
        }
    }
    for (const Piece& piece : pieces()) {
        const Point q = piece.toRig.inverted().transformPoint(local);
        if (!inside(piece.clip, q)) continue;
        for (const auto& child : body_->children()) {
            if (child->visible() && !isWhole(*child) &&
                child->hitTestLocal(child->matrix().inverted().transformPoint(q))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace art::symbols::rig
