// The shape kits hand their paths over as drawing steps, not as text; every
// picture must stay exactly what the text they used to write drew. Each case
// writes that text, parses it and compares the steps bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/ShapeArt.h"
#include "art/SvgPath.h"
#include "art/symbols/clothing_body/MotifPen.h"
#include "art/symbols/clothing_head/HeadKit.h"
#include "art/symbols/rig/BodyTemplate.h"

namespace {

using art::PathStep;
using art::SvgPath;
using art::symbols::clothing_body::MotifPen;
using art::symbols::clothing_head::HeadKit;
using art::symbols::rig::BodyTemplate;
using art::symbols::rig::Outline;
using runtime::geom::Point;
using Points = std::vector<Point>;

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void expectSameSteps(const std::vector<PathStep>& got, const std::string& text) {
    const std::vector<PathStep> want = SvgPath::parse(text);
    ASSERT_EQ(got.size(), want.size()) << text;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << "step " << i;
        for (auto field : {&PathStep::c1x, &PathStep::c1y, &PathStep::c2x, &PathStep::c2y, &PathStep::x, &PathStep::y}) {
            EXPECT_TRUE(sameBits(got[i].*field, want[i].*field)) << "step " << i << " of " << text;
        }
    }
}

std::string number(double v) {
    std::string text;
    art::appendPathNumber(text, v, 2);
    return text;
}

// "Mx y Lx y ... Z" with two decimals.
std::string pointsText(const Points& points, bool closed) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i) d += (i == 0 ? "M" : " L") + number(points[i].x) + " " + number(points[i].y);
    return closed && !points.empty() ? d + " Z" : d;
}

// Points off the two-decimal grid, halves and negative zeros included.
const Points AWKWARD = {{-12.345678, 3.005}, {0.125, -0.001}, {7.775, 19.999}, {-0.004, 2.5}, {33.3333, -18.0049}};

std::vector<PathStep> drawn(const std::function<void(MotifPen&)>& draw) {
    art::ShapeArt art;
    MotifPen pen(art, false, 1.37, -4.25, 6.5);
    draw(pen);
    std::vector<PathStep> steps;
    for (const auto& f : art.figures()) steps.insert(steps.end(), f.steps.begin(), f.steps.end());
    return steps;
}

Points carried(const Points& points) {
    Points out;
    for (const Point& p : points) out.push_back({-4.25 + 1.37 * p.x, 6.5 + 1.37 * p.y});
    return out;
}

}  // namespace

TEST(KitPathData, OutlinesAndHeadKitPathsAreTheStepsOfTheirText) {
    for (const Outline& o : {BodyTemplate::neck(), BodyTemplate::hand(3).scaled(-1, 1), BodyTemplate::offset(BodyTemplate::cranium(), 2.7),
                             Outline{AWKWARD}}) {
        expectSameSteps(o.svgPath().steps(), pointsText(o.points, true));
        expectSameSteps(o.svgPolyline().steps(), pointsText(o.points, false));
    }
    expectSameSteps(HeadKit::polygon(AWKWARD).steps(), pointsText(AWKWARD, true));
    expectSameSteps(HeadKit::polyline(AWKWARD).steps(), pointsText(AWKWARD, false));
    expectSameSteps(HeadKit::smooth(AWKWARD, 0.9).steps(), pointsText(BodyTemplate::smooth(AWKWARD, 0.9).points, true));
    expectSameSteps(HeadKit::craniumAbove(1.5, -30, 12).steps(), pointsText(HeadKit::craniumAbovePoints(1.5, -30, 12), true));
    // Joined paths draw as their texts joined by a space.
    expectSameSteps((HeadKit::polygon(AWKWARD) + HeadKit::polyline({{1, 2}, {3, 4}})).steps(),
                    pointsText(AWKWARD, true) + " " + pointsText({{1, 2}, {3, 4}}, false));
    // Nothing to draw: an empty line, and a polygon refused as its text " Z" was.
    EXPECT_TRUE(Outline{}.svgPath().empty());
    EXPECT_TRUE(HeadKit::polyline({}).empty());
    EXPECT_THROW(HeadKit::polygon({}), art::SvgPathError);
}

TEST(KitPathData, MotifPenPathsAreTheStepsOfTheirText) {
    expectSameSteps(drawn([](MotifPen& p) { p.poly(AWKWARD); }), pointsText(carried(AWKWARD), true));
    expectSameSteps(drawn([](MotifPen& p) { p.line(AWKWARD); }), pointsText(carried(AWKWARD), false));
    // A path in the motif's box is carried point by point, its curves as cubics.
    const auto at = [](double x, double y) { return number(-4.25 + 1.37 * x) + " " + number(6.5 + 1.37 * y); };
    const std::vector<PathStep> box = SvgPath::parse("M1 1 L5.5 1 Q8 4 5 7.25 Z L2 9");
    std::string text = "M" + at(1, 1) + " L" + at(5.5, 1) + " C" + at(box[2].c1x, box[2].c1y) + " " +
                       at(box[2].c2x, box[2].c2y) + " " + at(5, 7.25) + " Z L" + at(2, 9);
    expectSameSteps(drawn([](MotifPen& p) { p.path("M1 1 L5.5 1 Q8 4 5 7.25 Z L2 9"); }), text);
    // A ring: two full circles of two half arcs each.
    const double cx = -4.25 + 1.37 * 3.5, cy = 6.5 + 1.37 * -2;
    text.clear();
    for (const double r : {1.37 * 7.3, 1.37 * 3.1}) {
        text += "M" + number(cx - r) + " " + number(cy) + " A" + number(r) + " " + number(r) + " 0 1 0 " + number(cx + r) + " " +
                number(cy) + " A" + number(r) + " " + number(r) + " 0 1 0 " + number(cx - r) + " " + number(cy) + " Z ";
    }
    expectSameSteps(drawn([](MotifPen& p) { p.ring(3.5, -2, 7.3, 3.1); }), text);
}
