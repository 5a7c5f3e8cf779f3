/*
 * Shared drawing and geometry helpers for hats. The Hat constructor gathers lower-cased words from
 * its row and lets surfaceOf turn them into a texture kind, and surface() tiles such a kind over a
 * polygon. The point helpers return new lists and leave their input alone, while the drawing
 * helpers paint into the ShapeArt they are given. Those set their own fill and outline first and
 * leave them set, so a caller must choose its paint again afterwards. Coordinates have y growing
 * downward, so a top is the smallest y. Hat::choose keeps state between calls, which makes the
 * order of its calls matter.
 */
#include "art/symbols/clothing_head/HatKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Palette.h"

namespace art::symbols::clothing_head::hats {

namespace {

constexpr double PI = std::numbers::pi;

// The words of the art name without its "tintclothes_" prefix.
std::string artWords(const HeadwearRow& row) {
    std::string b = row.base;
    // The prefix is 12 characters long and is cut only at the very start; a name without it passes
    // through whole.
    if (b.rfind("tintclothes_", 0) == 0) b = b.substr(12);
    return K::lower(b);
}

// Starts inside out, so the first point replaces all four sides. An empty list leaves left at 1e9
// and right at -1e9, so callers need at least one point.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

Box boxOf(const Points& pts) {
    Box b;
    for (const Point& p : pts) {
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

}  // namespace

// With evenOdd on, a path made of an outer polygon plus inner ones leaves the inner ones open,
// which is how the hoods and masks get their face and eye holes. The rule is switched off again at
// the end so that later shapes on the same art are not affected.
void fill(ShapeArt& a, const Tone& t, const PathData& path, bool evenOdd) {
    a.evenOdd(evenOdd).fill(t.base).outline(LINE).path(path).evenOdd(false);
}

void fill(ShapeArt& a, const Tone& t, const Points& polygon) { fill(a, t, K::polygon(polygon)); }

// Laid over a shape already filled, this covers the inner half of that shape's outline where they
// meet, so drawHood and drawFaceMask stroke the outline again after it.
void shadow(ShapeArt& a, const Tone& t, const Points& polygon) { a.fill(t.shade).noOutline().path(K::polygon(polygon)); }

void ribbon(ShapeArt& a, const Tone& t, const Points& pts, double width, std::uint32_t colour) {
    // The wide ink stroke goes first and the coloured one on top, leaving an ink edge of 0.8 *
    // LINE on each side. In the other order the ink would hide the colour.
    a.noFill().outline(width + 2 * LINE * 0.8, Palette::INK).path(K::polyline(pts));
    // 0xFFFFFFFF stands for no colour given and falls back to the tone's base.
    a.outline(width, colour == 0xFFFFFFFF ? t.base : colour).path(K::polyline(pts));
}

void seam(ShapeArt& a, const Tone& t, const Points& pts, double width) {
    a.noFill().outline(width, t.deep).path(K::polyline(pts));
}

// The dash pattern runs on through the corners instead of starting afresh at each point. The dash
// length must be above zero, or the inner loop never advances.
void stitches(ShapeArt& a, const Tone& t, const Points& pts, double dash) {
    a.noFill().outline(0.9, t.deep);
    // Dashes along the line, a dash and a gap each `dash` long.
    double carried = 0;
    bool on = true;
    for (size_t i = 1; i < pts.size(); ++i) {
        const Point p = pts[i - 1], q = pts[i];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        // Starts before the segment by the length left over from the last one. With dash 2 and a
        // first segment of 5, steps run 0-2 and 2-4, 1 is carried, and the next segment begins at
        // -1, so its first step ends at 1.
        double at = -carried;
        while (at + dash <= len) {
            const double from = std::max(0.0, at), to = at + dash;
            if (on && to > from)
                a.path(K::polyline({p + (q - p) * (from / len), p + (q - p) * (to / len)}));
            on = !on;
            at += dash;
        }
        // Also adds up over segments too short to hold a step: 1 carried into a segment of 0.5
        // becomes 1.5.
        carried = len - at;
    }
}

Points arc(double from, double to, double extra, double step) {
    Points p;
    // The 0.01 keeps the last angle in when repeated adding of step overshoots by rounding. From 0
    // to 90 by 15 gives seven points; the step must be positive.
    for (double d = from; d <= to + 0.01; d += step) p.push_back(K::around(d, extra));
    return p;
}

// Smooths a line while still passing through its own points. Each span gives its start and steps -
// 1 points between, and the last point is added once at the end, so 4 points with 5 steps become
// 16. Fewer than three points come back unchanged.
Points curve(const Points& c, int steps) {
    if (c.size() < 3) return c;
    Points out;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        // The first and last spans have no neighbour beyond them, so the end point is used twice.
        const Point p0 = c[i ? i - 1 : 0], p1 = c[i], p2 = c[i + 1], p3 = c[i + 2 < c.size() ? i + 2 : i + 1];
        for (int k = 0; k < steps; ++k) {
            const double t = double(k) / steps, t2 = t * t, t3 = t2 * t;
            // Catmull-Rom through p1 and p2.
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5);
        }
    }
    out.push_back(c.back());
    return out;
}

// The n points are not closed by repeating the first. The turn is applied after the radii, about
// c, and positive degrees turn clockwise because y grows downward.
Points ellipse(Point c, double rx, double ry, double degrees, int n) {
    Points p;
    const double r = degrees * PI / 180;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * i / n;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        p.push_back({c.x + x * std::cos(r) - y * std::sin(r), c.y + x * std::sin(r) + y * std::cos(r)});
    }
    return p;
}

Points dome(double extra, double rimY, double tilt) { return K::craniumAbovePoints(extra, rimY, tilt); }

// The point o stays where it is and the others move towards or away from it: with o.x 10 and sx
// 0.5, an x of 20 becomes 15.
Points scaled(Points points, Point o, double sx, double sy) {
    for (Point& p : points) p = {o.x + (p.x - o.x) * sx, o.y + (p.y - o.y) * sy};
    return points;
}

Points moved(Points points, Point by) {
    for (Point& p : points) p = p + by;
    return points;
}

// Finds the point a share t of the way along by length, not by point count. On (0,0), (10,0),
// (10,10) with t 0.75, want is 15; the first segment takes 10 and the remaining 5 gives (10,5).
// The line needs at least one point.
Point along(const Points& line, double t) {
    double total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    double want = std::clamp(t, 0.0, 1.0) * total;
    for (size_t i = 1; i < line.size(); ++i) {
        const double len = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        // The length test skips repeated points, which would otherwise divide by zero.
        if (want <= len && len > 0) return line[i - 1] + (line[i] - line[i - 1]) * (want / len);
        want -= len;
    }
    // Reached by a single point, a line of no length, or rounding that leaves a sliver of want
    // after the last segment.
    return line.back();
}

// Gives the seam's x at height y. The first segment that spans y wins if the seam crosses it more
// than once. Beyond the ends x is held, not extended, and this expects the seam to be listed from
// top to bottom.
double seamX(const Points& seam, double y) {
    for (size_t i = 1; i < seam.size(); ++i) {
        const Point p = seam[i - 1], q = seam[i];
        // The product is zero or negative when y lies between the two ends or on one. Level
        // segments are passed over, as they would divide by zero.
        if ((y - p.y) * (y - q.y) <= 0 && q.y != p.y) return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
    }
    return y < seam.front().y ? seam.front().x : seam.back().x;
}

Point rimOf(const Points& crown, double x) {
    Point l{1e9, 0}, r{-1e9, 0};
    for (const Point& p : crown) {
        if (p.x < l.x) l = p;
        if (p.x > r.x) r = p;
    }
    // The rim is the straight cut between the crown's lowest left and right points.
    Point bl = l, br = r;
    // Looks for the lowest point within 3 units of each extreme. The strips are measured from l
    // and r, which stay fixed, so they do not drift as bl and br move.
    for (const Point& p : crown) {
        if (p.x < l.x + 3 && p.y > bl.y) bl = p;
        if (p.x > r.x - 3 && p.y > br.y) br = p;
    }
    // With bl at (-40,-20) and br at (20,-26), x -10 is halfway and gives (-10,-23). An x outside
    // the crown carries on along the same line, and the crown must have some width.
    return bl + (br - bl) * ((x - bl.x) / (br.x - bl.x));
}

// Looks at the listed points only, not the edges between them, so the result may lie up to 2.5 to
// either side of x. When none is that near, y stays at 1e9, so the crown must be closely pointed
// where this is asked.
Point topOf(const Points& crown, double x) {
    Point best{x, 1e9};
    for (const Point& p : crown)
        if (std::abs(p.x - x) < 2.5 && p.y < best.y) best = p;
    return best;
}

// The first match wins, so the order ranks the words: a plaid fleece becomes Checks, not Fleece.
// Knit is never returned here; surface() draws it when handed that kind directly.
Surface surfaceOf(std::string_view words) {
    const auto has = [&](std::initializer_list<std::string_view> w) { return K::has(words, w); };
    if (has({"pinstripe"})) return Surface::Pinstripe;
    if (has({"houndstooth"})) return Surface::Houndstooth;
    if (has({"argyle"})) return Surface::Argyle;
    if (has({"paisley"})) return Surface::Paisley;
    if (has({"camo"})) return Surface::Camo;
    if (has({"plaid", "check", "gingham", "tartan"})) return Surface::Checks;
    if (has({"polka", "dotted"})) return Surface::Dots;
    if (has({"stripe", "nautical"})) return Surface::Stripes;
    if (has({"studded"})) return Surface::Studs;
    if (has({"straw", "panama"})) return Surface::Straw;
    if (has({"woven", "braided", "wicker"})) return Surface::Woven;
    if (has({"fleece"})) return Surface::Fleece;
    if (has({"suede"})) return Surface::Suede;
    if (has({"corduroy"})) return Surface::Corduroy;
    if (has({"mesh", "trail", "lightweight"})) return Surface::Mesh;
    if (has({"floral", "flower", "tropical", "sunflower", "bloom"})) return Surface::Floral;
    if (has({"disco", "glitter", "sequin", "metallic"})) return Surface::Sequins;
    if (has({"velvet"})) return Surface::Velvet;
    return Surface::Plain;
}

void surface(ShapeArt& a, const Tone& t, Surface kind, const Points& region, double inset) {
    if (kind == Surface::Plain || region.size() < 3) return;
    const Box b = boxOf(region);
    const auto in = [&](Point p) {
        // A point counts only if it and its four neighbours at the inset distance are all inside,
        // which keeps marks off the region's edge.
        return K::inside(region, p) && K::inside(region, p + Point{inset, 0}) && K::inside(region, p + Point{-inset, 0}) &&
               K::inside(region, p + Point{0, inset}) && K::inside(region, p + Point{0, -inset});
    };
    // The inside run of a horizontal or vertical line, or none.
    const auto run = [&](Point from, Point step, int n, Point& first, Point& last) {
        // Walks the line in small steps and keeps the first and last points inside, so each line
        // yields one stroke. Runs of 2 units or less are dropped.
        bool found = false;
        for (int i = 0; i <= n; ++i) {
            const Point p = from + step * i;
            if (!in(p)) continue;
            if (!found) first = p;
            last = p, found = true;
        }
        return found && std::hypot(last.x - first.x, last.y - first.y) > 2;
    };
    // Number of half-unit steps across and down the box, matching the 0.5 steps that rows and
    // columns pass to run.
    const int across = static_cast<int>((b.right - b.left) / 0.5), down = static_cast<int>((b.bottom - b.top) / 0.5);
    const auto rows = [&](double step, double offset, double width, std::uint32_t colour) {
        a.noFill().outline(width, colour);
        for (double y = b.top + offset; y < b.bottom; y += step) {
            Point p, q;
            if (run({b.left, y}, {0.5, 0}, across, p, q)) a.path(K::polyline({p, q}));
        }
    };
    const auto columns = [&](double step, double offset, double width, std::uint32_t colour) {
        a.noFill().outline(width, colour);
        for (double x = b.left + offset; x < b.right; x += step) {
            Point p, q;
            if (run({x, b.top}, {0, 0.5}, down, p, q)) a.path(K::polyline({p, q}));
        }
    };
    // Calls `mark` at the points of a staggered grid that lie well inside.
    const auto grid = [&](double dx, double dy, const std::function<void(Point, int)>& mark) {
        // Odd rows shift by half a column: with dx 9 the first marks stand 4.5 and then 9 from the
        // left. Only marks that are drawn raise n, so patterns that alternate on n follow the
        // drawn marks, not the grid places.
        int row = 0, n = 0;
        for (double y = b.top + dy / 2; y < b.bottom; y += dy, ++row)
            for (double x = b.left + dx / 2 + (row % 2) * dx / 2; x < b.right; x += dx)
                if (in({x, y})) mark({x, y}, n++);
    };
    switch (kind) {
    case Surface::Stripes: rows(7, 4, 2.6, t.deep); break;
    case Surface::Pinstripe: columns(4.5, 2, 0.9, t.deep); break;
    case Surface::Corduroy: columns(2.8, 1, 1.2, t.shade); break;
    case Surface::Straw:
        rows(3.2, 1.5, 0.8, t.deep);
        columns(9, 4, 0.6, t.shade);
        break;
    case Surface::Checks:
        rows(6, 3, 2.2, t.shade);
        columns(6, 3, 2.2, t.shade);
        // Same offset but twice the step, so the thin dark lines fall on every other broad band:
        // bands at 3, 9, 15 and lines at 3, 15.
        rows(12, 3, 0.7, t.deep);
        columns(12, 3, 0.7, t.deep);
        break;
    case Surface::Mesh: grid(3.2, 3.2, [&](Point p, int) { a.fill(t.deep).noOutline().circle(p.x, p.y, 0.8); }); break;
    case Surface::Dots: grid(6.5, 6, [&](Point p, int) { a.fill(t.deep).noOutline().circle(p.x, p.y, 1.6); }); break;
    case Surface::Studs:
        grid(7, 6.5, [&](Point p, int) {
            a.fill(t.shade).outline(0.8).circle(p.x, p.y, 1.5);
            a.fill(t.base).noOutline().circle(p.x - 0.5, p.y - 0.5, 0.5);
        });
        break;
    case Surface::Houndstooth:
        grid(4.5, 4.5, [&](Point p, int) {
            a.fill(t.deep).noOutline().path(K::polygon({p + Point{-1.5, -1.5}, p + Point{0.5, -1.5}, p + Point{1.8, 0.2},
                                                        p + Point{0.4, 1.6}, p + Point{-0.4, 0.4}, p + Point{-1.6, 0.4}}));
        });
        break;
    case Surface::Argyle:
        grid(10, 7, [&](Point p, int) {
            a.fill(t.shade).noOutline().path(K::polygon({p + Point{0, -3.5}, p + Point{4, 0}, p + Point{0, 3.5}, p + Point{-4, 0}}));
        });
        a.noFill().outline(0.7, t.deep);
        // The lines cross 10 units for each 7 down, the same figures as the diamond grid, with l
        // leaning one way and r the other. Five samples inside are needed before a line is drawn.
        for (double x = b.left - (b.bottom - b.top); x < b.right; x += 10) {
            Points l, r;
            for (double s = 0; s <= b.bottom - b.top; s += 0.5) {
                if (in({x + s * 10 / 7, b.top + s})) l.push_back({x + s * 10 / 7, b.top + s});
                if (in({x + (b.bottom - b.top) - s * 10 / 7, b.top + s})) r.push_back({x + (b.bottom - b.top) - s * 10 / 7, b.top + s});
            }
            if (l.size() > 4) a.path(K::polyline({l.front(), l.back()}));
            if (r.size() > 4) a.path(K::polyline({r.front(), r.back()}));
        }
        break;
    case Surface::Paisley:
        grid(9, 7.5, [&](Point p, int n) {
            const double s = n % 2 ? 1 : -1;
            a.fill(t.shade).outline(0.7, t.deep)
                .path(K::smooth({p + Point{-2, 1}, p + Point{0, -2}, p + Point{2, -1}, p + Point{2.5 * s, -3.5}, p + Point{2.2, 1.5}}, 0.6));
            a.fill(t.deep).noOutline().circle(p.x + 0.4, p.y - 0.2, 0.6);
        });
        break;
    case Surface::Camo:
        grid(8, 7, [&](Point p, int n) {
            Points blob;
            for (int i = 0; i < 6; ++i) {
                // Adding n radians turns each blob differently, and n * 31 + i gives every corner
                // its own number, since i stays below 6.
                const double ang = 2 * PI * i / 6 + n;
                const double r = 2.2 + 1.6 * K::unit(static_cast<std::uint32_t>(n * 31 + i), 3);
                blob.push_back({p.x + r * 1.3 * std::cos(ang), p.y + r * std::sin(ang)});
            }
            a.fill(n % 3 == 0 ? t.deep : t.shade).noOutline().path(K::smooth(blob, 0.8));
        });
        break;
    case Surface::Knit:
        // The marks only add paths, so the paint is set once before the grid.
        a.noFill().outline(1.0, t.deep);
        grid(5, 4.5, [&](Point p, int) { a.path(K::polyline({p + Point{-1.6, -1.2}, p + Point{0, 0.6}, p + Point{1.6, -1.2}})); });
        break;
    case Surface::Woven:
        grid(4.4, 4.4, [&](Point p, int n) {
            a.noFill().outline(0.8, t.deep);
            if (n % 2) a.path(K::polyline({p + Point{-1.6, -0.8}, p + Point{1.6, -0.8}})).path(K::polyline({p + Point{-1.6, 0.8}, p + Point{1.6, 0.8}}));
            else a.path(K::polyline({p + Point{-0.8, -1.6}, p + Point{-0.8, 1.6}})).path(K::polyline({p + Point{0.8, -1.6}, p + Point{0.8, 1.6}}));
        });
        break;
    case Surface::Fleece:
        a.noFill().outline(0.9, t.deep);
        grid(4.6, 4, [&](Point p, int) { a.path(K::polyline({p + Point{1.2, -1}, p + Point{-0.6, -1}, p + Point{-1.2, 0.2}, p + Point{-0.4, 1.1}, p + Point{1, 1}})); });
        break;
    case Surface::Suede:
        a.noFill().outline(0.9, t.shade);
        grid(4.2, 3.8, [&](Point p, int n) {
            const double j = K::unit(static_cast<std::uint32_t>(n), 5) - 0.5;
            a.path(K::polyline({p + Point{-1 + j, 1}, p + Point{1 + j, -1}}));
        });
        break;
    case Surface::Floral:
        grid(9, 8, [&](Point p, int) {
            a.fill(t.shade).outline(0.6, t.deep);
            for (int i = 0; i < 5; ++i) {
                // The quarter turn back puts the first petal straight up.
                const double ang = 2 * PI * i / 5 - PI / 2;
                a.circle(p.x + 1.7 * std::cos(ang), p.y + 1.7 * std::sin(ang), 1.2);
            }
            a.fill(t.deep).noOutline().circle(p.x, p.y, 0.8);
        });
        break;
    case Surface::Sequins:
        grid(4.5, 4, [&](Point p, int n) {
            a.fill(n % 3 ? t.shade : t.deep).noOutline().path(K::polygon({p + Point{0, -1.4}, p + Point{1.2, 0}, p + Point{0, 1.4}, p + Point{-1.2, 0}}));
        });
        break;
    case Surface::Velvet: {
        // A soft nap: the shadow side deepens in long brushed strokes.
        a.noFill().outline(1.8, t.shade);
        for (double y = b.top + 2; y < b.bottom; y += 1.6) {
            Point p, q;
            if (!run({b.left, y}, {0.5, 0}, across, p, q)) continue;
            // Strokes fill only the right 38 percent of each run: from 0 to 50 they go from 31 to
            // 50.
            const double from = p.x + (q.x - p.x) * 0.62;
            if (q.x - from > 1) a.path(K::polyline({{from, y}, {q.x, y}}));
        }
        break;
    }
    case Surface::Plain: break;
    }
}

// The texture is read from words, and members are built in the order the class declares them, so
// words must be declared before texture whatever the order of this list.
Hat::Hat(const HeadwearRow& r, SymbolBuilder& builder)
    : row(r), s(builder), paint(builder, r), words(artWords(r) + " " + K::lower(r.title)), seed(K::hash(r.base)),
      texture(surfaceOf(words)), left(r.sibling) {}

// Takes one digit off the row's sibling number, using count as the base. From 5, choose(2) gives 1
// and leaves 2, then choose(3) gives 2 and leaves 0, after which every pick is 0. The same picks
// need the same calls in the same order, and count must not be zero.
int Hat::choose(int count) {
    const int c = left % count;
    left /= count;
    return c;
}

// Tries the drawing on a scratch art first, so that no shape is started for an empty one. The
// callback must therefore bear being run more than once and should not call choose(), which would
// use up picks.
void Hat::overlay(const std::function<void(ShapeArt&)>& draw) {
    ShapeArt probe;
    draw(probe);
    if (!probe.empty()) s.shape().art(draw);
}

void gloss(ShapeArt& a, Point at, double rx, double ry, double alpha) {
    a.fill(Palette::WHITE, alpha).noOutline().ellipse(at.x, at.y, rx, ry);
}

void stud(ShapeArt& a, Point at, double r, std::uint32_t metal) {
    a.fill(metal).outline(0.9).circle(at.x, at.y, r);
    // The highlight sits up and to the left and reaches about 0.85 r from the centre, so it stays
    // within the disc.
    a.fill(Palette::WHITE, 0.8).noOutline().circle(at.x - r * 0.35, at.y - r * 0.35, r * 0.35);
}

}  // namespace art::symbols::clothing_head::hats
