/*
 * Builds an SVG picture as text: each drawing call appends its element to one shared stream, and
 * svg() wraps what has gathered there in the root element. Stacking therefore follows call order,
 * with later figures covering earlier ones. Outline width and opacity are sticky settings that
 * style() turns into attributes for the closed figures, while open strokes bring their own width
 * and colour and read only the opacity.
 */
#include "Canvas.h"

#include <cmath>
#include <cstdio>

#include "art/Palette.h"

namespace bggen {

// Each 8-bit channel is blended and rounded on its own, then shifted back: black to white at t =
// 0.5 gives 127.5, rounded to 128, so 0x808080. Keep t within 0 to 1, or a channel can spill into
// its neighbours' bits.
Colour mix(Colour a, Colour b, double t) {
    auto channel = [&](int shift) {
        const double ca = (a >> shift) & 0xFF;
        const double cb = (b >> shift) & 0xFF;
        return static_cast<Colour>(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

std::string hex(Colour c) {
    // Exactly the hash sign, six digits and the terminator; the mask below keeps the text to that
    // length.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return text;
}

std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    // A zero decimal is dropped: 12.04 prints as 12.0 and becomes 12, while 12.5 stays as it is.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    // A tiny negative such as -0.04 prints as -0.0 and is cut to -0 by the line above, so this
    // must come after it.
    if (s == "-0") s = "0";
    return s;
}

namespace {

// Keeps two decimals because num() is too coarse for a range of 0 to 1: 0.12 would become 0.1.
std::string alphaText(double a) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", a);
    return text;
}

}  // namespace

Canvas::Canvas() = default;

Canvas& Canvas::outline(double width) {
    stroke = width;
    return *this;
}

Canvas& Canvas::alpha(double value) {
    opacity = value;
    return *this;
}

std::string Canvas::style(Colour fill) const {
    std::string s = " fill=\"" + hex(fill) + "\"";
    if (stroke > 0) s += " stroke=\"" + hex(art::Palette::INK) + "\" stroke-width=\"" + num(stroke) + "\"";
    if (opacity < 1) s += " opacity=\"" + alphaText(opacity) + "\"";
    return s;
}

void Canvas::rect(double x, double y, double w, double h, Colour fill, double radius) {
    body << "<rect x=\"" << num(x) << "\" y=\"" << num(y) << "\" width=\"" << num(w) << "\" height=\"" << num(h)
         << "\"";
    if (radius > 0) body << " rx=\"" << num(radius) << "\"";
    body << style(fill) << "/>\n";
}

void Canvas::circle(double cx, double cy, double r, Colour fill) {
    body << "<circle cx=\"" << num(cx) << "\" cy=\"" << num(cy) << "\" r=\"" << num(r) << "\"" << style(fill) << "/>\n";
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Colour fill) {
    body << "<ellipse cx=\"" << num(cx) << "\" cy=\"" << num(cy) << "\" rx=\"" << num(rx) << "\" ry=\"" << num(ry)
         << "\"" << style(fill) << "/>\n";
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& points, Colour fill) {
    body << "<polygon points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        body << (i ? " " : "") << num(points[i].first) << "," << num(points[i].second);
    }
    body << "\"" << style(fill) << "/>\n";
}

void Canvas::path(const std::string& d, Colour fill) {
    body << "<path d=\"" << d << "\"" << style(fill) << "/>\n";
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, Colour colour) {
    body << "<line x1=\"" << num(x1) << "\" y1=\"" << num(y1) << "\" x2=\"" << num(x2) << "\" y2=\"" << num(y2)
         << "\" stroke=\"" << hex(colour) << "\" stroke-width=\"" << num(width) << "\"";
    if (opacity < 1) body << " opacity=\"" << alphaText(opacity) << "\"";
    body << "/>\n";
}

void Canvas::polyline(const std::vector<std::pair<double, double>>& points, double width, Colour colour) {
    body << "<polyline fill=\"none\" points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        body << (i ? " " : "") << num(points[i].first) << "," << num(points[i].second);
    }
    body << "\" stroke=\"" << hex(colour) << "\" stroke-width=\"" << num(width) << "\"";
    if (opacity < 1) body << " opacity=\"" << alphaText(opacity) << "\"";
    body << "/>\n";
}

// Strokes on the circles themselves would show where they overlap, so the ink is laid under all
// the fills instead.
void Canvas::blob(const std::vector<std::pair<std::pair<double, double>, double>>& circles, Colour fill) {
    // Outline pass: every circle grown by the outline, in ink; then the fills
    // on top, so only the silhouette keeps an outline.
    const double width = stroke;
    if (width > 0) {
        body << "<g fill=\"" << hex(art::Palette::INK) << "\">";
        for (const auto& [c, r] : circles) {
            // Half the width matches the outer half of a centred stroke: radius 20 with outline 4
            // gives an ink circle of 22, leaving a ring of 2.
            body << "<circle cx=\"" << num(c.first) << "\" cy=\"" << num(c.second) << "\" r=\"" << num(r + width / 2)
                 << "\"/>";
        }
        body << "</g>\n";
    }
    body << "<g fill=\"" << hex(fill) << "\">";
    for (const auto& [c, r] : circles) {
        body << "<circle cx=\"" << num(c.first) << "\" cy=\"" << num(c.second) << "\" r=\"" << num(r) << "\"/>";
    }
    body << "</g>\n";
}

// Each call needs a matching endGroup() before svg(), or the tags do not balance. Outline and
// opacity are not restored when a group ends.
void Canvas::beginGroup(const std::string& transform) {
    body << "<g transform=\"" << transform << "\">\n";
}

void Canvas::endGroup() {
    body << "</g>\n";
}

std::string Canvas::svg() const {
    std::ostringstream out;
    // The viewBox shrinks 400 drawing units to 360, so an outline of 4 shows as 3.6.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << ARTWORK_SIZE << "\" height=\"" << ARTWORK_SIZE
        << "\" viewBox=\"0 0 " << SIZE << " " << SIZE << "\">\n"
        << "<g stroke-linejoin=\"round\" stroke-linecap=\"round\">\n"
        << body.str() << "</g>\n</svg>\n";
    return out.str();
}

}  // namespace bggen
