/*
 * Produces path steps in two ways: SvgPath::parse reads them from path text, and PathWriter takes
 * them as method calls. Both reduce their input to moves, lines, cubic curves and closes, sharing
 * quadAsCubic and appendArc for the other curves. Both track the current point and the start of
 * the subpath, which later steps build on. PathWriter first rounds its numbers with pathNumber,
 * which gives the value that would be read back from text written with that many decimals.
 */
#include "art/SvgPath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <charconv>
#include <numbers>
#include <string>

namespace art {
namespace {

// A forward-moving cursor over the path text. Its reading methods skip separators themselves, so
// the parser never has to. It holds only a view, so the text must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void skipSeparators() {
        // The cast matters because std::isspace is undefined for negative char values, which bytes
        // above 127 can be.
        while (pos_ < text_.size() &&
               (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ','))
            ++pos_;
    }

    bool atEnd() {
        skipSeparators();
        return pos_ >= text_.size();
    }

    // Looks ahead without taking the number; the parser uses it to see whether a command repeats
    // with more values. A lone sign or dot passes here and is refused by number().
    bool nextIsNumber() {
        skipSeparators();
        if (pos_ >= text_.size()) return false;
        char c = text_[pos_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }

    // Reads without a bounds check, so atEnd() must have returned false just before.
    char command() {
        skipSeparators();
        return text_[pos_++];
    }

    double number() {
        if (!nextIsNumber()) fail("number expected");
        // Scan the longest number the SVG grammar allows; "1.5.5" is 1.5 then .5.
        size_t start = pos_;
        // The scan moves p and leaves pos_ alone, so an error reports where the number began.
        size_t p = pos_;
        if (text_[p] == '-' || text_[p] == '+') ++p;
        bool digits = false;
        while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) ++p, digits = true;
        if (p < text_.size() && text_[p] == '.') {
            ++p;
            while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) ++p, digits = true;
        }
        // One digit on either side of the dot is enough: "5." and ".5" pass, "-" and "." fail.
        if (!digits) fail("number expected");
        if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
            // The exponent is taken only if a digit follows it. In "2e" the number is 2, and the
            // "e" stays behind to be read as a command.
            size_t q = p + 1;
            if (q < text_.size() && (text_[q] == '-' || text_[q] == '+')) ++q;
            if (q < text_.size() && std::isdigit(static_cast<unsigned char>(text_[q]))) {
                while (q < text_.size() && std::isdigit(static_cast<unsigned char>(text_[q]))) ++q;
                p = q;
            }
        }
        pos_ = p;
        // Read in place: art is made of thousands of these, and copying
        // each into a string for strtod cost more than the parse.
        if (text_[start] == '+') ++start;  // from_chars takes no plus sign
        double value = 0;
        std::from_chars(text_.data() + start, text_.data() + p, value);
        return value;
    }

    // Arc flags may be written without separators ("a5 5 0 015 5").
    bool flag() {
        skipSeparators();
        // Takes a single character, so "015" gives false, then true, and leaves the 5 for
        // number().
        if (pos_ < text_.size() && (text_[pos_] == '0' || text_[pos_] == '1')) return text_[pos_++] == '1';
        fail("arc flag expected");
    }

    // The position is a byte offset into the text. Being noreturn is what lets flag() end without
    // a return value.
    [[noreturn]] void fail(const std::string& what) const {
        throw SvgPathError("bad path data at " + std::to_string(pos_) + ": " + what);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Appends the cubic curves of an elliptical arc (SVG implementation notes,
// endpoint to centre parameterisation), one curve per quarter turn at most.
void appendArc(std::vector<PathStep>& out, double x1, double y1, double rx, double ry, double angleDeg,
               bool largeArc, bool sweep, double x2, double y2) {
    // With equal end points no single ellipse is determined, so nothing is drawn; a full circle
    // takes two arcs.
    if (x1 == x2 && y1 == y2) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // An ellipse without width or height becomes a straight line, which also keeps the divisions
    // by the radii below from dividing by zero.
    if (rx == 0 || ry == 0) {
        out.push_back({PathStep::Kind::LineTo, 0, 0, 0, 0, x2, y2});
        return;
    }
    const double phi = angleDeg * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    // Half the chord, turned into the ellipse's own axes, so the centre can be found as if the
    // ellipse were not rotated.
    const double x1p = cosPhi * dx + sinPhi * dy;
    const double y1p = -sinPhi * dx + cosPhi * dy;
    // Above 1 the radii are too short to span the two points, and both grow by the same factor
    // until they just do. From (0, 0) to (20, 0) with radii 5, lambda is 100 / 25 = 4, so both
    // become 10.
    double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // After the radii were enlarged, num should be 0 but rounding can make it slightly negative;
    // the max keeps the root from becoming NaN.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points, and the sign picks the centre of one.
    // Equal flags take the negative root.
    if (largeArc == sweep) coef = -coef;
    const double cxp = coef * rx * y1p / ry;
    const double cyp = -coef * ry * x1p / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;

    // Signed angle from u to v, from their cross and dot products, between minus pi and pi.
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    double theta = angle(1, 0, ux, uy);
    double delta = angle(ux, uy, vx, vy);
    // The arc must turn the way sweep says, so an angle of the wrong sign goes the other way
    // round: a quarter turn of pi / 2 without sweep becomes -3 pi / 2.
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;

    // The small subtraction keeps a quarter turn that rounding made a hair too large from being
    // cut in two. A half turn gives 2 segments.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / segments;
    // Length of the control arms as a share of the derivative. For a quarter turn it is 4 / 3 *
    // tan(pi / 8), about 0.5523. A negative step makes k negative too, which points the arms along
    // the reversed direction.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto point = [&](double t, double& px, double& py) {
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        px = cosPhi * ex - sinPhi * ey + cx;
        py = sinPhi * ex + cosPhi * ey + cy;
    };
    auto derivative = [&](double t, double& px, double& py) {
        double ex = -rx * std::sin(t), ey = ry * std::cos(t);
        px = cosPhi * ex - sinPhi * ey;
        py = sinPhi * ex + cosPhi * ey;
    };
    for (int i = 0; i < segments; ++i) {
        double t1 = theta + i * step, t2 = t1 + step;
        double p1x, p1y, p2x, p2y, d1x, d1y, d2x, d2y;
        point(t1, p1x, p1y);
        point(t2, p2x, p2y);
        derivative(t1, d1x, d1y);
        derivative(t2, d2x, d2y);
        PathStep s{PathStep::Kind::CubicTo, p1x + k * d1x, p1y + k * d1y, p2x - k * d2x, p2y - k * d2y, p2x, p2y};
        // The last curve ends on the given point itself, not the computed one, so rounding leaves
        // no gap before the next step.
        if (i == segments - 1) {
            s.x = x2;
            s.y = y2;
        }
        out.push_back(s);
    }
}

// A quadratic curve is the cubic with control points 2/3 of the way from
// each end to the quadratic control point.
PathStep quadAsCubic(double fromX, double fromY, double qx, double qy, double x, double y) {
    // Along one axis, from 0 to 12 with the control at 6, the cubic controls are 4 and 8.
    return {PathStep::Kind::CubicTo, fromX + 2.0 / 3 * (qx - fromX), fromY + 2.0 / 3 * (qy - fromY),
            x + 2.0 / 3 * (qx - x), y + 2.0 / 3 * (qy - y), x, y};
}

}  // namespace

// The outer loop takes a command letter, the inner one its sets of values, repeating the command
// while numbers follow. Empty text gives no steps. An error throws, so no partial path is
// returned.
std::vector<PathStep> SvgPath::parse(std::string_view data) {
    using K = PathStep::Kind;
    std::vector<PathStep> out;
    Reader in(data);
    double curX = 0, curY = 0, startX = 0, startY = 0;
    // Reflection points for S/s and T/t.
    double lastCubicX = 0, lastCubicY = 0, lastQuadX = 0, lastQuadY = 0;
    // Upper-case form of the last command handled. S and T reflect a stored control point only if
    // this shows that it came from a curve of their own family.
    char previous = 0;
    bool started = false;

    while (!in.atEnd()) {
        char cmd = in.command();
        if (!std::isalpha(static_cast<unsigned char>(cmd))) in.fail(std::string("command expected, got '") + cmd + "'");
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        if (!started && up != 'M') in.fail("path must start with a move");
        bool first = true;
        do {
            // Taken anew for each set of values, so relative sets add up: "l5 0 5 0" from the
            // origin goes to x = 5 and then to 10.
            const double ox = rel ? curX : 0, oy = rel ? curY : 0;
            char effective = up;
            switch (up) {
            case 'M': {
                // Separate declarators run in order, so x is read before y. As arguments of one
                // call the two reads would have no fixed order.
                double x = in.number() + ox, y = in.number() + oy;
                if (first) {
                    out.push_back({K::MoveTo, 0, 0, 0, 0, x, y});
                    startX = x;
                    startY = y;
                    started = true;
                } else {
                    // Further pairs after a move are implicit lines.
                    out.push_back({K::LineTo, 0, 0, 0, 0, x, y});
                    effective = 'L';
                }
                curX = x;
                curY = y;
                break;
            }
            case 'L': {
                double x = in.number() + ox, y = in.number() + oy;
                out.push_back({K::LineTo, 0, 0, 0, 0, x, y});
                curX = x;
                curY = y;
                break;
            }
            case 'H': {
                double x = in.number() + ox;
                out.push_back({K::LineTo, 0, 0, 0, 0, x, curY});
                curX = x;
                break;
            }
            case 'V': {
                double y = in.number() + oy;
                out.push_back({K::LineTo, 0, 0, 0, 0, curX, y});
                curY = y;
                break;
            }
            case 'C': {
                double c1x = in.number() + ox, c1y = in.number() + oy;
                double c2x = in.number() + ox, c2y = in.number() + oy;
                double x = in.number() + ox, y = in.number() + oy;
                out.push_back({K::CubicTo, c1x, c1y, c2x, c2y, x, y});
                lastCubicX = c2x;
                lastCubicY = c2y;
                curX = x;
                curY = y;
                break;
            }
            case 'S': {
                double c1x = curX, c1y = curY;
                // The reflection continues the curve smoothly: at (10, 0) with the last control at
                // (8, 4) the new one is (12, -4). After another kind of command the current point
                // serves as the control.
                if (previous == 'C' || previous == 'S') {
                    c1x = 2 * curX - lastCubicX;
                    c1y = 2 * curY - lastCubicY;
                }
                double c2x = in.number() + ox, c2y = in.number() + oy;
                double x = in.number() + ox, y = in.number() + oy;
                out.push_back({K::CubicTo, c1x, c1y, c2x, c2y, x, y});
                lastCubicX = c2x;
                lastCubicY = c2y;
                curX = x;
                curY = y;
                break;
            }
            case 'Q':
            case 'T': {
                double qx, qy;
                if (up == 'Q') {
                    qx = in.number() + ox;
                    qy = in.number() + oy;
                } else if (previous == 'Q' || previous == 'T') {
                    qx = 2 * curX - lastQuadX;
                    qy = 2 * curY - lastQuadY;
                } else {
                    qx = curX;
                    qy = curY;
                }
                double x = in.number() + ox, y = in.number() + oy;
                // Needs the old current point as its start, so the point is moved afterwards.
                out.push_back(quadAsCubic(curX, curY, qx, qy, x, y));
                // Stored for T as well, even when derived, so a chain of T commands reflects the
                // control of the one before.
                lastQuadX = qx;
                lastQuadY = qy;
                curX = x;
                curY = y;
                break;
            }
            case 'A': {
                // Radii and angle are not positions, so a relative arc offsets just its end point.
                double rx = in.number(), ry = in.number(), angle = in.number();
                bool large = in.flag(), sweep = in.flag();
                double x = in.number() + ox, y = in.number() + oy;
                appendArc(out, curX, curY, rx, ry, angle, large, sweep, x, y);
                curX = x;
                curY = y;
                break;
            }
            case 'Z':
                out.push_back({K::Close});
                // A command after the close continues from the start of the subpath, and relative
                // values count from there.
                curX = startX;
                curY = startY;
                break;
            default:
                in.fail(std::string("unknown command '") + cmd + "'");
            }
            previous = effective;
            first = false;
        } while (up != 'Z' && in.nextIsNumber());
    }
    return out;
}

// Rounds as if the value were written with that many decimals and read back, but takes the text
// route only for large values or unusual decimals. With 1 decimal, 1.25 scales to 12.5 and goes to
// the even 12, giving 1.2; with 2 decimals, 0.375 scales to 37.5 and goes to 38, giving 0.38.
double pathNumber(double value, int decimals) {
    static constexpr double SCALES[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    // Where value * scale stops being exact enough to round here: 1e15 / scale.
    static constexpr double LIMITS[] = {1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9};
    if (!std::isfinite(value)) throw SvgPathError("a path point is not a finite number");
    // The range tests on decimals come first because they guard the index into LIMITS.
    if (decimals < 0 || decimals > 6 || std::fabs(value) >= LIMITS[decimals]) {
        std::string text;
        appendPathNumber(text, value, decimals);
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        // Adding 0.0 turns a negative zero into plain zero.
        return read + 0.0;
    }
    // Round the exact decimal value half to even, as the text is written:
    // value * scale is exactly hi + lo, and whole - hi is exact on the
    // magnitude, so at a half the sign of lo decides (lo is only needed
    // there: a figure's art rounds tens of thousands of these).
    const double scale = SCALES[decimals];
    const bool negative = std::signbit(value);
    double hi = value * scale;
    if (negative) hi = -hi;
    double whole = std::floor(hi);
    const double part = hi - whole;
    if (part > 0.5) {
        whole += 1;
    } else if (part == 0.5) {
        // The fused multiply-add gives the error that rounding left in the product. The double
        // nearest 0.15 lies just below it, yet times 10 it rounds to 1.5; lo is negative, so the
        // result is 0.1, not 0.2.
        double lo = std::fma(value, scale, -(value * scale));
        if (negative) lo = -lo;
        if (lo > 0 || (lo == 0 && std::fmod(whole, 2) != 0)) whole += 1;
    }
    // Division rounds correctly, as reading the decimal text does; a
    // coordinate read as "-0.00" is 0.
    const double read = whole / scale;
    return negative && read != 0 ? -read : read;
}

double PathWriter::number(double value) const { return pathNumber(value, decimals_); }

void PathWriter::requireStart() const {
    if (!started_) throw SvgPathError("path must start with a move");
}

PathWriter& PathWriter::move(double x, double y) {
    // The rounded values become the current point, so later curves and closes build on the point
    // stored in the steps, not on the raw input.
    curX_ = startX_ = number(x);
    curY_ = startY_ = number(y);
    steps_.push_back({PathStep::Kind::MoveTo, 0, 0, 0, 0, curX_, curY_});
    started_ = true;
    return *this;
}

PathWriter& PathWriter::line(double x, double y) {
    requireStart();
    curX_ = number(x);
    curY_ = number(y);
    steps_.push_back({PathStep::Kind::LineTo, 0, 0, 0, 0, curX_, curY_});
    return *this;
}

PathWriter& PathWriter::quad(double cx, double cy, double x, double y) {
    requireStart();
    // The control point is rounded before the conversion, as it would be in text; the two cubic
    // controls derived from it are not rounded again.
    const double qx = number(cx), qy = number(cy), ex = number(x), ey = number(y);
    steps_.push_back(quadAsCubic(curX_, curY_, qx, qy, ex, ey));
    curX_ = ex;
    curY_ = ey;
    return *this;
}

PathWriter& PathWriter::cubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    requireStart();
    const double ax = number(c1x), ay = number(c1y), bx = number(c2x), by = number(c2y);
    curX_ = number(x);
    curY_ = number(y);
    steps_.push_back({PathStep::Kind::CubicTo, ax, ay, bx, by, curX_, curY_});
    return *this;
}

PathWriter& PathWriter::arc(double rx, double ry, double angleDegrees, bool largeArc, bool sweep, double x, double y) {
    requireStart();
    const double ex = number(x), ey = number(y);
    // Radii and angle are rounded as well, to match an arc read from text. If the rounded end
    // equals the current point, no step is added.
    appendArc(steps_, curX_, curY_, number(rx), number(ry), number(angleDegrees), largeArc, sweep, ex, ey);
    curX_ = ex;
    curY_ = ey;
    return *this;
}

PathWriter& PathWriter::close() {
    requireStart();
    steps_.push_back({PathStep::Kind::Close});
    curX_ = startX_;
    curY_ = startY_;
    return *this;
}

// The first point starts a new subpath, so this may be called on a fresh writer. An empty list
// changes nothing, and with closed set it adds no stray close.
PathWriter& PathWriter::points(const std::vector<runtime::geom::Point>& pts, bool closed) {
    steps_.reserve(steps_.size() + pts.size() + 1);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) move(pts[i].x, pts[i].y);
        else line(pts[i].x, pts[i].y);
    }
    if (closed && !pts.empty()) close();
    return *this;
}

void appendPathNumber(std::string& out, double value, int decimals) {
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (written.ec == std::errc()) {
        out.append(buf, written.ptr);
        return;
    }
    // Too wide for the buffer: far outside any drawing, but written all the same.
    std::vector<char> wide(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)) + 1);
    // The size measured above leaves one place for the terminating zero that snprintf writes, and
    // the append below stops at it.
    std::snprintf(wide.data(), wide.size(), "%.*f", decimals, value);
    out += wide.data();
}

}  // namespace art
