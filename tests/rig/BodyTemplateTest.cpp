/*
 * Checks the geometry of the body outlines: the direction of their points, the key points they
 * enclose, and the results of offsetting, cutting and scaling them. The helpers area and contains
 * work on the bare points, apart from BodyTemplate's own methods. y grows downwards, so a positive
 * signed area means clockwise on screen and above means smaller y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "art/symbols/rig/BodyTemplate.h"

namespace {

using art::symbols::rig::BodyTemplate;
using art::symbols::rig::Outline;
using runtime::geom::Point;
using Gender = BodyTemplate::Gender;

// Shoelace sum over the closed ring, halved; its sign gives the direction. The square 0,0 then 1,0
// then 1,1 then 0,1 sums to 2 and gives 1, and the same points in reverse order give -1.
double area(const Outline& o) {
    double a = 0;
    for (size_t i = 0; i < o.points.size(); ++i) {
        const Point& p = o.points[i];
        const Point& q = o.points[(i + 1) % o.points.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

bool contains(const Outline& o, Point p) {
    bool in = false;
    for (size_t i = 0, j = o.points.size() - 1; i < o.points.size(); j = i++) {
        const Point& a = o.points[i];
        const Point& b = o.points[j];
        // Flips in for each edge that a ray from p towards greater x crosses, so an odd count
        // means inside. An edge with both ends at one height fails the first condition, which
        // keeps the division from being by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

TEST(BodyTemplate, EveryOutlineIsClockwiseAndHoldsItsKeyPoints) {
    for (Gender g : {Gender::Male, Gender::Female}) {
        const auto& s = BodyTemplate::silhouette(g);
        const auto& t = BodyTemplate::torsoPoints(g);
        EXPECT_GT(area(s), 0);
        for (Point p : {t.frontShoulder, t.backShoulder, Point{0, t.waistY}, Point{0, -2}, t.frontAnkle + Point{0, -3},
                        t.backAnkle + Point{2, -3}}) {
            EXPECT_TRUE(contains(s, p)) << p.x << "," << p.y;
        }
        EXPECT_FALSE(contains(s, t.crotch + Point{0, 4}));  // the legs are apart below the crotch
        EXPECT_GT(area(BodyTemplate::leg(g, BodyTemplate::Side::Front)), 0);
        EXPECT_GT(area(BodyTemplate::leg(g, BodyTemplate::Side::Back)), 0);
    }
    // The female torso has the narrower waist and the wider hips.
    const auto& m = BodyTemplate::torsoPoints(Gender::Male);
    const auto& f = BodyTemplate::torsoPoints(Gender::Female);
    EXPECT_LT(f.waistHalfWidth, m.waistHalfWidth);
    EXPECT_GT(f.hipHalfWidth, m.hipHalfWidth);
    EXPECT_LT(f.shoulderHalfWidth, m.shoulderHalfWidth);
    for (int shape = 1; shape <= BodyTemplate::HAND_SHAPES; ++shape) {
        EXPECT_GT(area(BodyTemplate::hand(shape)), 40) << shape;
        EXPECT_TRUE(contains(BodyTemplate::hand(shape), {0, 2})) << shape;  // the wrist is in the hand
    }
    for (int frame = 1; frame <= BodyTemplate::FOOT_FRAMES; ++frame) {
        EXPECT_TRUE(contains(BodyTemplate::foot(frame), {0, -1})) << frame;
    }
    const auto& h = BodyTemplate::headPoints();
    for (Point p : {h.eyeCentre, h.mouthCentre, h.craniumCentre, h.neckJoint}) EXPECT_TRUE(contains(BodyTemplate::cranium(), p));
    EXPECT_NEAR(h.top.y, -56.5, 1.5);
}

TEST(BodyTemplate, OffsetMovesEveryPointOutwardByTheDistance) {
    const Outline& bicep = BodyTemplate::bicep();
    const Outline out = BodyTemplate::offset(bicep, 1.2);
    const Outline in = BodyTemplate::offset(bicep, -1);
    ASSERT_EQ(out.points.size(), bicep.points.size());
    EXPECT_GT(area(out), area(bicep));
    EXPECT_LT(area(in), area(bicep));
    for (size_t i = 0; i < bicep.points.size(); ++i) {
        // Points keep their index, so each is compared with its source. The distance may lie
        // between 0.6 and 1.8, as a corner need not move by exactly 1.2.
        EXPECT_NEAR(Point::distance(out.points[i], bicep.points[i]), 1.2, 0.6);
        EXPECT_FALSE(contains(bicep, out.points[i]));
    }
}

TEST(BodyTemplate, CutsKeepTheSideAskedForAndCloseAlongTheLine) {
    const Outline& s = BodyTemplate::silhouette(Gender::Male);
    const Outline top = BodyTemplate::above(s, -12);
    const Outline bottom = BodyTemplate::below(s, -12);
    // The two parts must add up to the whole, so nothing at the cut is lost or counted twice.
    EXPECT_NEAR(area(top) + area(bottom), area(s), 1e-6);
    EXPECT_DOUBLE_EQ(top.maxY(), -12);
    EXPECT_DOUBLE_EQ(bottom.minY(), -12);
    EXPECT_TRUE(BodyTemplate::above(s, -100).points.empty());
}

TEST(BodyTemplate, OutOfRangeShapesThrowAndPathDataIsClosed) {
    // Shapes are numbered from 1, so 0 is refused just like a number past the end.
    EXPECT_THROW(BodyTemplate::hand(0), std::out_of_range);
    EXPECT_THROW(BodyTemplate::hand(13), std::out_of_range);
    EXPECT_THROW(BodyTemplate::foot(4), std::out_of_range);
    const auto d = BodyTemplate::neck().svgPath().steps();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.front().kind, art::PathStep::Kind::MoveTo);
    EXPECT_EQ(d.back().kind, art::PathStep::Kind::Close);
    // Scaling x by -1 alone would flip the sign of the area, so a positive result shows that
    // scaled reverses the point order too.
    const Outline mirrored = BodyTemplate::hand(1).scaled(-1, 1);
    EXPECT_GT(area(mirrored), 0);  // mirroring keeps the outline clockwise
}

}  // namespace
