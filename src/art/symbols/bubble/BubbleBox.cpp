#include "art/symbols/bubble/BubbleBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Palette.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/Point.h"

namespace art::symbols::bubble {

using runtime::display::Graphics;
using runtime::geom::Point;

namespace {

// The outline of a rounded rectangle centred on the origin (half sizes a
// and b, corner radius r), walked clockwise on screen from the middle of
// its top edge, as points with their outward normals.
class RoundedOutline {
public:
    RoundedOutline(double a, double b, double r) : a(a), b(b), r(std::clamp(r, 0.0, std::min(a, b))) {}

    double length() const { return 4 * (a - r) + 4 * (b - r) + 2 * std::numbers::pi * r; }

    // The point `s` units along the outline, and its outward normal.
    void at(double s, Point& point, Point& normal) const {
        const double quarter = std::numbers::pi * r / 2;
        const double straightX = 2 * (a - r), straightY = 2 * (b - r);
        s = std::fmod(std::fmod(s, length()) + length(), length());
        // Top edge, right half.
        if (s <= a - r) return edge({s, -b}, {0, -1}, point, normal);
        s -= a - r;
        if (s <= quarter) return arc({a - r, -b + r}, -90, s, point, normal);
        s -= quarter;
        if (s <= straightY) return edge({a, -b + r + s}, {1, 0}, point, normal);
        s -= straightY;
        if (s <= quarter) return arc({a - r, b - r}, 0, s, point, normal);
        s -= quarter;
        if (s <= straightX) return edge({a - r - s, b}, {0, 1}, point, normal);
        s -= straightX;
        if (s <= quarter) return arc({-a + r, b - r}, 90, s, point, normal);
        s -= quarter;
        if (s <= straightY) return edge({-a, b - r - s}, {-1, 0}, point, normal);
        s -= straightY;
        if (s <= quarter) return arc({-a + r, -b + r}, 180, s, point, normal);
        s -= quarter;
        return edge({-a + r + s, -b}, {0, -1}, point, normal);
    }

private:
    static void edge(Point p, Point n, Point& point, Point& normal) {
        point = p;
        normal = n;
    }
    void arc(Point centre, double startDegrees, double along, Point& point, Point& normal) const {
        const double t = (startDegrees * std::numbers::pi / 180) + (r > 0 ? along / r : 0);
        normal = {std::cos(t), std::sin(t)};
        point = {centre.x + r * normal.x, centre.y + r * normal.y};
    }

    double a, b, r;
};

// Dashes along a rounded outline, each `dash` long with `gap` between.
void dashedOutline(Graphics& g, const RoundedOutline& outline, double dash, double gap) {
    const double total = outline.length();
    const int count = std::max(4, static_cast<int>(std::round(total / (dash + gap))));
    const double period = total / count;
    const double drawn = period * dash / (dash + gap);
    Point p, n;
    for (int i = 0; i < count; ++i) {
        const double start = i * period;
        outline.at(start, p, n);
        g.moveTo(p.x, p.y);
        for (double s = start + 1; s < start + drawn; s += 1) {
            outline.at(s, p, n);
            g.lineTo(p.x, p.y);
        }
        outline.at(start + drawn, p, n);
        g.lineTo(p.x, p.y);
    }
}

// The speech balloon: round ends on a one-line box, round corners on a taller one.
void drawBalloon(Graphics& g, double a, double b) {
    const double r = std::min({a, b, 34.0});
    g.lineStyle(Palette::OUTLINE, Palette::INK);
    g.beginFill(Palette::WHITE);
    g.drawRoundRect(-a, -b, 2 * a, 2 * b, 2 * r);
    g.endFill();
}

// The caption banner: a dark strip with two fine gold rules, for white text.
void drawBanner(Graphics& g, double a, double b) {
    g.lineStyle();
    g.beginFill(Palette::INK, 0.88);
    g.drawRect(-a, -b, 2 * a, 2 * b);
    g.endFill();
    const double inset = std::min(5.0, b / 3);
    g.lineStyle(Palette::OUTLINE_THIN, Palette::SUN);
    g.moveTo(-a, -b + inset);
    g.lineTo(a, -b + inset);
    g.moveTo(-a, b - inset);
    g.lineTo(a, b - inset);
    g.lineStyle();
}

// The corner caption: a square-cornered card with its shade on the lower right.
void drawCaptionBox(Graphics& g, double a, double b) {
    const double lip = 4, r = 5;
    g.lineStyle(Palette::OUTLINE, Palette::INK);
    g.beginFill(Palette::PAPER_SHADE);
    g.drawRoundRect(-a + lip, -b + lip, 2 * a - lip, 2 * b - lip, 2 * r);
    g.endFill();
    g.beginFill(Palette::PAPER);
    g.drawRoundRect(-a, -b, 2 * a - lip, 2 * b - lip, 2 * r);
    g.endFill();
}

// The shout box: a heavy, tight-cornered box with emphasis strokes
// bursting from its corners. Its edges stay straight, so a tail meets a
// clean stretch of outline wherever it is placed.
void drawShout(Graphics& g, double a, double b) {
    const double r = std::min({a, b, 12.0});
    g.lineStyle(4.5, Palette::INK);
    g.beginFill(Palette::WHITE);
    g.drawRoundRect(-a, -b, 2 * a, 2 * b, 2 * r);
    g.endFill();
    g.lineStyle(Palette::OUTLINE, Palette::INK);
    for (const double sx : {-1.0, 1.0}) {
        for (const double sy : {-1.0, 1.0}) {
            // From the corner's round, outward along and beside its diagonal.
            const double cx = sx * (a - r * 0.3), cy = sy * (b - r * 0.3);
            const double diagonal = std::atan2(sy, sx);
            for (const double turn : {-0.55, 0.0, 0.55}) {
                const double t = diagonal + turn;
                const double from = 7, to = turn == 0 ? 19 : 14;
                g.moveTo(cx + std::cos(t) * from, cy + std::sin(t) * from);
                g.lineTo(cx + std::cos(t) * to, cy + std::sin(t) * to);
            }
        }
    }
    g.lineStyle();
}

// The chooser's picture of a text-only bubble with dark text.
void drawDarkTextOnly(Graphics& g, double a, double b) {
    g.lineStyle(Palette::OUTLINE_THIN, Palette::INK_SOFT);
    dashedOutline(g, RoundedOutline(a - 2, b - 2, 16), 9, 6);
    g.lineStyle();
}

// The chooser's picture of a text-only bubble with white text.
void drawWhiteTextOnly(Graphics& g, double a, double b) {
    g.lineStyle(Palette::OUTLINE, Palette::INK);
    g.beginFill(Palette::INK_SOFT);
    g.drawRoundRect(-a, -b, 2 * a, 2 * b, 36);
    g.endFill();
    g.lineStyle(Palette::OUTLINE_THIN, Palette::WHITE);
    dashedOutline(g, RoundedOutline(a - 7, b - 7, 11), 9, 6);
    g.lineStyle();
}

}  // namespace

BubbleBox::BubbleBox() { redraw(); }

double BubbleBox::width() const { return boxWidth_ * std::fabs(scaleX()); }
double BubbleBox::height() const { return boxHeight_ * std::fabs(scaleY()); }

void BubbleBox::setWidth(double value) {
    const double scale = std::fabs(scaleX());
    const double box = std::max(0.0, scale > 0 ? value / scale : value);
    if (box == boxWidth_) return;
    boxWidth_ = box;
    redraw();
}

void BubbleBox::setHeight(double value) {
    const double scale = std::fabs(scaleY());
    const double box = std::max(0.0, scale > 0 ? value / scale : value);
    if (box == boxHeight_) return;
    boxHeight_ = box;
    redraw();
}

void BubbleBox::redraw() {
    Graphics& g = graphics();
    g.clear();
    const double a = boxWidth_ / 2, b = boxHeight_ / 2;
    if (a <= 0 || b <= 0) return;
    switch (std::max(1, currentFrame())) {
    case 1: drawBalloon(g, a, b); break;
    case 2: drawBanner(g, a, b); break;
    case 3: drawCaptionBox(g, a, b); break;
    case 4: drawShout(g, a, b); break;
    case 6: drawDarkTextOnly(g, a, b); break;
    case 7: drawWhiteTextOnly(g, a, b); break;
    default: break;  // frame 5: the text stands on its own
    }
}

}  // namespace art::symbols::bubble
