#include "art/SvgPath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using art::PathStep;
using art::SvgPath;
using K = PathStep::Kind;

namespace {

PathStep move(double x, double y) { return {K::MoveTo, 0, 0, 0, 0, x, y}; }
PathStep line(double x, double y) { return {K::LineTo, 0, 0, 0, 0, x, y}; }
PathStep cubic(double a, double b, double c, double d, double x, double y) { return {K::CubicTo, a, b, c, d, x, y}; }
PathStep close() { return {K::Close}; }

void expectSteps(const std::vector<PathStep>& got, const std::vector<PathStep>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << "step " << i;
        EXPECT_NEAR(got[i].c1x, want[i].c1x, 1e-9) << "step " << i;
        EXPECT_NEAR(got[i].c1y, want[i].c1y, 1e-9) << "step " << i;
        EXPECT_NEAR(got[i].c2x, want[i].c2x, 1e-9) << "step " << i;
        EXPECT_NEAR(got[i].c2y, want[i].c2y, 1e-9) << "step " << i;
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "step " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "step " << i;
    }
}

}  // namespace

TEST(SvgPath, CommandsReduceToAbsoluteSteps) {
    struct Case {
        const char* data;
        std::vector<PathStep> want;
    };
    const Case cases[] = {
        // Relative moves and lines, implicit line after a move, H and V.
        {"m10 10 20 0 v10 h-20 z", {move(10, 10), line(30, 10), line(30, 20), line(10, 20), close()}},
        // A relative move after a close starts from the subpath's start.
        {"M5 5 L15 5 Z m1 1 l1 0", {move(5, 5), line(15, 5), close(), move(6, 6), line(7, 6)}},
        // Numbers packed without separators: signs and second decimal points.
        {"M0-5L1.5.5", {move(0, -5), line(1.5, 0.5)}},
        // S reflects the last cubic control point; after a line it uses the current point.
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", {move(0, 0), cubic(0, 10, 10, 10, 10, 0), cubic(10, -10, 20, -10, 20, 0)}},
        {"M0 0 L4 0 S8 4 8 0", {move(0, 0), line(4, 0), cubic(4, 0, 8, 4, 8, 0)}},
        // Quadratics become cubics at 2/3 towards the control point; T reflects it.
        {"M0 0 Q3 3 6 0 T12 0", {move(0, 0), cubic(2, 2, 4, 2, 6, 0), cubic(8, -2, 10, -2, 12, 0)}},
        // Exponents.
        {"M1e1 2E-1", {move(10, 0.2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        expectSteps(SvgPath::parse(c.data), c.want);
    }
}

TEST(SvgPath, ArcsEndExactlyAndStayOnTheCircle) {
    // A half circle of radius 10 from (0,0) to (20,0), packed flags "01".
    auto steps = SvgPath::parse("M0 0 A10 10 0 0120 0");
    ASSERT_EQ(steps.size(), 3u);  // move + two quarter curves
    EXPECT_DOUBLE_EQ(steps.back().x, 20);
    EXPECT_DOUBLE_EQ(steps.back().y, 0);
    // The middle end point lies on the circle about (10, 0), on the sweep side.
    EXPECT_NEAR(std::hypot(steps[1].x - 10, steps[1].y), 10, 1e-9);
    EXPECT_NEAR(steps[1].y, -10, 1e-9);
    // Radii too small are scaled up; a zero radius is a straight line.
    auto scaled = SvgPath::parse("M0 0 A1 1 0 0 1 20 0");
    EXPECT_NEAR(scaled.back().x, 20, 1e-9);
    expectSteps(SvgPath::parse("M0 0 A0 5 0 0 1 7 7"), {move(0, 0), line(7, 7)});
}

TEST(SvgPath, MalformedDataThrowsWithPosition) {
    for (const char* bad : {"L10 10", "M10", "M0 0 X5", "M0 0 L", "M0 0 A5 5 0 2 0 1 1", "M0 0 Z 5"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SvgPath::parse(bad), art::SvgPathError);
    }
    EXPECT_TRUE(SvgPath::parse("   ").empty());
}

namespace {

// Bit for bit, so that -0 and 0 differ as the text keeps them apart.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

double readBack(double value, int decimals) {
    std::string text;
    art::appendPathNumber(text, value, decimals);
    return SvgPath::parse("M" + text + " 0").front().x;
}

}  // namespace

TEST(PathWriter, NumbersReadBackAsTheirWrittenText) {
    std::vector<double> values = {0.0, -0.0, 1, -1, 0.5, -0.5, 1e-9, -1e-9, -0.0004, 0.0004999, 123456.789, -98765.4321,
                                  1e14, -3e15, 0.1, 0.7, 2.675, -2.675, 1.005, 100.0 / 3};
    // Exact halves at two and three decimals (odd eighths and sixteenths).
    for (int m = -41; m <= 41; m += 2) values.push_back(m / 8.0), values.push_back(m / 16.0);
    std::mt19937_64 random(49);
    std::uniform_real_distribution<double> spread(-400, 400);
    for (int i = 0; i < 20000; ++i) values.push_back(spread(random));
    for (int decimals : {0, 1, 2, 3, 6}) {
        for (double v : values) {
            ASSERT_TRUE(sameBits(art::pathNumber(v, decimals), readBack(v, decimals)))
                << v << " at " << decimals << " decimals";
        }
    }
}

TEST(PathWriter, StepsAreThoseOfTheWrittenPath) {
    art::PathWriter pen(3);
    pen.move(10.12345, -4.0625).line(20.5, 7.0004).quad(1.23456, 9.8765, -3.3333, 2.0625).close();
    pen.move(5.5, 5.5).arc(4.0001, 4.0001, 0, true, false, 13.5, 5.5).arc(3.99, 4.01, 30, false, true, 5.5, 5.5);
    pen.points({{1.11111, 2.22222}, {3.33333, -4.44444}, {-0.00001, 0.0625}}, true);
    const auto text = "M10.123 -4.062 L20.500 7.000 Q1.235 9.877 -3.333 2.062 Z "
                      "M5.500 5.500 A4.000 4.000 0 1 0 13.500 5.500 A3.990 4.010 30.000 0 1 5.500 5.500 "
                      "M1.111 2.222 L3.333 -4.444 L-0.000 0.062 Z";
    const auto want = SvgPath::parse(text);
    const auto& got = pen.steps();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << "step " << i;
        for (auto field : {&PathStep::c1x, &PathStep::c1y, &PathStep::c2x, &PathStep::c2y, &PathStep::x, &PathStep::y}) {
            EXPECT_TRUE(sameBits(got[i].*field, want[i].*field)) << "step " << i;
        }
    }
    // What the text could not say is refused, not drawn.
    EXPECT_THROW(art::PathWriter(2).line(1, 1), art::SvgPathError);
    EXPECT_THROW(art::PathWriter(2).move(std::nan(""), 0), art::SvgPathError);
    EXPECT_THROW(art::PathWriter(2).move(0, 0).line(HUGE_VAL, 0), art::SvgPathError);
}
