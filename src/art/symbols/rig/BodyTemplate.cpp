/*
 * Turns hand-placed point tables into smooth closed body outlines, with the joints and measures
 * that go with them. The first accessor call makes lib() build the whole set: tables are scaled,
 * smoothed, and then cut or measured. Later calls return references into that one constant
 * library. Because cutting and measuring follow smoothing, those results move with the tables,
 * whereas joints typed as numbers must be moved by hand. Outline's transforms return changed
 * copies, so the shared shapes stay as built.
 */
#include "art/symbols/rig/BodyTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "art/SvgPath.h"

namespace art::symbols::rig {

using runtime::geom::Point;

namespace {

// Shoelace sum, with the last point joined back to the first. The square (0,0), (1,0), (1,1),
// (0,1) gives +1, and the same points in reverse order give -1.
double signedArea(const std::vector<Point>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& q = p[i];
        const Point& r = p[(i + 1) % p.size()];
        a += q.x * r.y - r.x * q.y;
    }
    return a / 2;
}

Outline clockwise(Outline o) {
    // Positive area in y-down coordinates is clockwise on screen.
    if (signedArea(o.points) < 0) std::reverse(o.points.begin(), o.points.end());
    return o;
}

// Clips a closed outline at a horizontal line by walking its edges from prev to cur. An edge that
// changes sides adds its crossing point before cur, which keeps the points in order. Points
// exactly on the line count as inside. If several pieces remain they stay in one outline, joined
// along the cut.
Outline cut(const Outline& o, double cutY, bool keepAbove) {
    auto inside = [&](const Point& p) { return keepAbove ? p.y <= cutY : p.y >= cutY; };
    Outline r;
    const auto& pts = o.points;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& cur = pts[i];
        const Point& prev = pts[(i + pts.size() - 1) % pts.size()];
        const bool curIn = inside(cur), prevIn = inside(prev);
        if (curIn != prevIn) {
            // The two ends lie on different sides, so their y values differ and the division is
            // defined. From (0, 0) to (4, 10) with a cut at 5, t is 0.5 and the new point is (2,
            // 5).
            const double t = (cutY - prev.y) / (cur.y - prev.y);
            r.points.push_back({prev.x + (cur.x - prev.x) * t, cutY});
        }
        if (curIn) r.points.push_back(cur);
    }
    return r;
}

// --- the shapes ------------------------------------------------------------

using Pts = std::vector<Point>;

// Runs clockwise on screen from the neck line at y = -43 to the leg ends near 42, with the hips at
// y = 0. The x values are those before BODY_WIDTH: 17.5 ends up as 21.
const Pts MALE_SILHOUETTE = {
    {-6, -43}, {0, -43.5}, {6, -43}, {13, -41.5}, {17, -37}, {17.5, -31}, {16, -22}, {14.5, -12}, {15, -4},
    {14.5, 4}, {13, 14}, {12, 26}, {11.5, 35}, {11, 40}, {6, 42.5}, {0.5, 41}, {0.5, 30}, {1, 16}, {-1.5, 7},
    {-4, 14}, {-7, 25}, {-10, 34}, {-11.5, 39}, {-16, 40.5}, {-21, 38.5}, {-20, 30}, {-18, 18}, {-16.5, 6},
    {-15.5, -3}, {-14.5, -12}, {-16, -22}, {-17.5, -31}, {-17, -37}, {-13, -41.5}};

const Pts FEMALE_SILHOUETTE = {
    {-5.5, -42.5}, {0, -43}, {5.5, -42.5}, {11.5, -41}, {14.5, -37}, {14.5, -31}, {12.5, -24}, {11.5, -16},
    {14, -8}, {17, -1}, {15.5, 6}, {13.5, 16}, {12, 26}, {11, 35}, {10.5, 40}, {5.5, 42.5}, {0.5, 41},
    {0.5, 30}, {1, 16}, {-1.5, 8}, {-4, 14}, {-7, 25}, {-10, 34}, {-11.5, 39}, {-16, 40.5}, {-20.5, 38.5},
    {-19.5, 30}, {-18.5, 18}, {-18, 8}, {-18.5, 0}, {-15.5, -8}, {-12.5, -16}, {-13.5, -24}, {-15, -31},
    {-14.5, -37}, {-11.5, -41}};

// From (14.5, 4) down round to (1, 16) these points repeat the silhouette's, so a change to one
// table needs the same change in the other. The top reaches y = -3 while the torso is cut at 5,
// which leaves an overlap at the hip.
const Pts MALE_FRONT_LEG = {{1, -2},    {8, -3},    {14.5, -1}, {14.5, 4}, {13, 14}, {12, 26},
                            {11.5, 35}, {11, 40},   {6, 42.5},  {0.5, 41}, {0.5, 30}, {1, 16}, {0, 6}};
const Pts MALE_BACK_LEG = {{-15.5, -3}, {-8, -3},   {-1, 0},   {-1.5, 7},   {-4, 14},  {-7, 25}, {-10, 34},
                           {-11.5, 39}, {-16, 40.5}, {-21, 38.5}, {-20, 30}, {-18, 18}, {-16.5, 6}};
const Pts FEMALE_FRONT_LEG = {{1, -2},  {9, -3},    {17, -1},  {15.5, 6}, {13.5, 16}, {12, 26},
                              {11, 35}, {10.5, 40}, {5.5, 42.5}, {0.5, 41}, {0.5, 30}, {1, 16}, {0, 7}};
const Pts FEMALE_BACK_LEG = {{-18.5, -1}, {-9, -3},   {-1, 0},      {-1.5, 8},   {-4, 14},  {-7, 25}, {-10, 34},
                             {-11.5, 39}, {-16, 40.5}, {-20.5, 38.5}, {-19.5, 30}, {-18.5, 18}, {-18, 8}};

const Pts NECK = {{-5, -13}, {0, -14}, {5, -13}, {5.5, -5}, {6, 2}, {0, 3.5}, {-6, 2}, {-5.5, -5}};

// The origin is the upper joint. The shape runs past its lower joint at y = 17 down to 21, and the
// forearm starts 5 above its own origin. With the forearm's origin on that joint the two overlap
// by 9 units, so the elbow can bend without a gap opening at once.
const Pts BICEP = {{-5.5, -3}, {0, -6.5}, {5.5, -3}, {5.8, 6}, {5, 14}, {4.5, 18.5}, {0, 21},
                   {-4.5, 18.5}, {-5, 14}, {-5.8, 6}};
const Pts FOREARM = {{-4.6, -2.5}, {0, -5}, {4.6, -2.5}, {4.6, 6}, {4, 12}, {3.6, 15.5}, {0, 17.5},
                     {-3.6, 15.5}, {-4, 12}, {-4.6, 6}};

// Hand shapes hang from the wrist along +y; the thumb is on the -x side (the
// side the figure faces).
const std::array<Pts, 12> HANDS = {{
    // 1 open, relaxed: a mitten with the thumb out front
    {{-4, 0}, {4, 0}, {4.8, 4}, {5.2, 8}, {4.8, 11}, {3, 13.5}, {0, 14.2}, {-2.8, 13.2}, {-4, 10.5}, {-4.2, 8},
     {-5.2, 7.2}, {-7, 6.4}, {-7.6, 4.8}, {-6.8, 3.4}, {-5, 2.8}, {-4.4, 1.6}},
    // 2 back-hand hold: a round fist seen from the back
    {{-4.2, 0}, {4.2, 0}, {5.6, 2.6}, {6.2, 6}, {5.8, 9.4}, {4, 11.2}, {0.6, 11.6}, {-3, 11.2}, {-5.4, 9.6},
     {-6, 6.6}, {-5.6, 3.2}},
    // 3 palm out, fingers spread
    {{-4, 0},     {4, 0},      {5.2, 3},    {6.2, 6},    {6.8, 9.5},  {6.2, 12.5}, {4.8, 14.6}, {3.4, 14.4},
     {2.8, 13.2}, {2.2, 15.2}, {0.6, 16},   {-0.6, 14.6}, {-1.4, 15.6}, {-3, 15.4}, {-3.8, 13.8}, {-4.8, 12.6},
     {-5, 10},    {-5.4, 8},   {-7.4, 6.8}, {-9, 5},     {-8.6, 3.2}, {-6.6, 3},  {-4.8, 2}},
    // 4 palm out, fingers together
    {{-4, 0}, {4, 0}, {5.4, 3.5}, {6, 8}, {5.8, 12}, {4.4, 14.8}, {1.4, 15.8}, {-1.8, 15.4}, {-4, 13.8},
     {-4.8, 11}, {-5, 8.6}, {-6.8, 7.4}, {-8, 5.4}, {-7.4, 3.4}, {-5.4, 2.4}},
    // 5 guitar neck hand: fingers curled round a neck, open to the front
    {{-4, 0},    {4, 0},      {5.8, 3},  {6.6, 7},   {6.2, 10.6}, {4.4, 12.8}, {1.2, 13.6}, {-2.4, 13.2},
     {-4.8, 12}, {-5.2, 10.6}, {-3.6, 10}, {-1, 9.8},  {1, 8.6},    {1.4, 6.6},  {0.4, 5.2},  {-1.6, 4.8},
     {-4.4, 5},  {-6.4, 4.4}, {-6.6, 2.8}, {-5.2, 1.4}},
    // 6 front grip: a fist round a handle
    {{-4.2, 0}, {4.2, 0}, {5.8, 3}, {6.4, 7}, {5.6, 10.6}, {3.2, 12.4}, {-0.6, 12.6}, {-3.8, 11.6}, {-5.8, 9.4},
     {-6.4, 6.4}, {-5.8, 3}},
    // 7 pointing: the index finger out along the hand
    {{-4, 0},     {4, 0},       {5.6, 3},     {6, 6.6},   {5.2, 9.2},  {3.4, 10.4}, {1.8, 10.8}, {1.8, 14.5},
     {1.4, 17.4}, {0, 18.4},    {-1.4, 17.4}, {-1.8, 14.5}, {-1.8, 10.8}, {-3.8, 10.2}, {-5.4, 8.4}, {-5.8, 5.2},
     {-5.2, 2.2}},
    // 8 thumb up: a fist with the thumb standing out front
    {{-4, 0},     {4, 0},     {5.8, 3},    {6.4, 7},    {5.6, 10.4}, {3.2, 12},   {-0.4, 12.2}, {-3.2, 11.2},
     {-4.4, 9.2}, {-4.8, 8},  {-7, 7.8},   {-9.6, 7.4}, {-10.8, 6},  {-10.2, 4.6}, {-8, 4.2},   {-5.6, 3.8},
     {-5, 2}},
    // 9 back grip: a tight fist
    {{-4, 0}, {4, 0}, {5.4, 2.8}, {5.8, 6.2}, {5, 9}, {2.8, 10.4}, {-0.6, 10.6}, {-3.6, 9.8}, {-5.4, 7.8},
     {-5.8, 5}, {-5.2, 2.2}},
    // 10 loose grip round a cup, a palette or a pad
    {{-4, 0},    {4, 0},       {6, 3},     {7, 7.5},     {6.6, 11.8}, {4.6, 14.6}, {1, 15.8},  {-3, 15.4},
     {-5.8, 14}, {-6.6, 12.6}, {-5, 11.8}, {-1.6, 11.6}, {1.4, 10.4}, {2.4, 8},    {1.6, 5.8}, {-0.6, 4.8},
     {-4, 4.6},  {-6.6, 4.4},  {-7.4, 3},  {-6, 1.4}},
    // 11 platter: the hand held flat, fingers together along +y and the
    // palm on the -x side, so that a wrist turned to carry a tray lays it
    // level under the tray, palm up
    {{-4, 0}, {4, 0}, {5, 3.5}, {5.2, 8}, {4.8, 12.5}, {4, 16}, {2.4, 18.6}, {0, 19.4}, {-2.2, 18.6},
     {-3.6, 16}, {-4.2, 12}, {-4.4, 8.6}, {-5.6, 7.6}, {-6.8, 6}, {-6.6, 4}, {-5.2, 2.8}, {-4.4, 1.6}},
    // 12 the palm side of shape 1 (thumb on the other side), for ring layers
    {{-4, 0}, {4, 0}, {4.4, 1.6}, {5, 2.8}, {6.8, 3.4}, {7.6, 4.8}, {7, 6.4}, {5.2, 7.2}, {4.2, 8}, {4, 10.5},
     {2.8, 13.2}, {0, 14.2}, {-3, 13.5}, {-4.8, 11}, {-5.2, 8}, {-4.8, 4}},
}};

// Where a held handle passes, per hand shape.
const std::array<Point, 12> HAND_GRIPS = {{{-1, 8}, {0, 6}, {0, 8}, {0, 8}, {-1.6, 7.4}, {0, 6.5},
                                           {0, 6}, {0, 6.6}, {0, 5.6}, {-1.6, 8.2}, {-3.6, 15}, {1, 8}}};

// The ankle is the origin, the toes point to -x and the sole lies near y = 3, before FOOT_SIZE is
// applied.
const Pts FOOT_STANDING = {{-3, -4.2}, {3, -4.6}, {5.2, -2}, {5.2, 1.4}, {2, 3},   {-5, 3},
                           {-10, 2.6}, {-12.4, 0.6}, {-11.4, -2}, {-7, -3.2}};

// The two widths stretch x alone, so body and limb heights stay as typed. The two sizes scale both
// axes.
constexpr double BODY_WIDTH = 1.2, LIMB_WIDTH = 1.2, HAND_SIZE = 1.15, FOOT_SIZE = 1.25;


// Index 0 is male and 1 female; in legs the second index is 0 for front and 1 for back. Hands and
// feet are stored from 0, while the public numbers start at 1.
struct Library {
    std::array<Outline, 2> silhouettes, torsos;
    std::array<std::array<Outline, 2>, 2> legs;
    std::array<BodyTemplate::TorsoPoints, 2> torsoPoints;
    Outline neck, bicep, forearm;
    BodyTemplate::LimbPoints bicepPoints, forearmPoints;
    std::array<Outline, 12> hands;
    std::array<BodyTemplate::HandPoints, 12> handPoints;
    std::array<Outline, 3> feet;
    std::array<BodyTemplate::FootPoints, 3> footPoints;
    Outline cranium, face, ear;
    BodyTemplate::HeadPoints head;
};

// Combines fixed joints with widths measured on the finished silhouette. The outline passed in
// must therefore already be widened and smoothed.
BodyTemplate::TorsoPoints torsoPointsOf(const Outline& s, double chestY, double waistY) {
    BodyTemplate::TorsoPoints t;
    // Finds where the outline crosses height y and answers half the span between the outermost
    // crossings. That is a mean of the two sides, not the distance from x = 0 to either edge. A
    // height the outline does not reach gives 0.
    auto halfWidthAt = [&](double y) {
        double lo = 0, hi = 0;
        for (size_t i = 0; i < s.points.size(); ++i) {
            const Point& a = s.points[i];
            const Point& b = s.points[(i + 1) % s.points.size()];
            // A positive product means both ends are on the same side of y. Level edges are
            // skipped too, as they would divide by zero. An edge from (10, -40) to (14, -30) meets
            // y = -36 at x = 11.6.
            if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
            const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        return (hi - lo) / 2;
    };
    // These joints are in final units and do not follow the tables or BODY_WIDTH. After changing
    // either, check them against the new outline.
    t.neckBase = {0, -42};
    t.frontShoulder = {13.5, -36};
    t.backShoulder = {-17, -36};
    t.frontAnkle = {6.5, 40};
    t.backAnkle = {-19, 38.5};
    t.crotch = {-1.8, 7.5};
    t.shoulderY = -42;
    t.chestY = chestY;
    t.waistY = waistY;
    t.hipY = 0;
    t.kneeY = 20;
    t.ankleY = 40;
    // Measured at y = -36, the height of the two shoulder joints above, so the three belong
    // together.
    t.shoulderHalfWidth = halfWidthAt(-36);
    t.waistHalfWidth = halfWidthAt(waistY);
    t.hipHalfWidth = halfWidthAt(0);
    return t;
}

// The grip must already be scaled like the outline, since it is stored as given. The outline must
// have at least one point.
BodyTemplate::HandPoints handPointsOf(const Outline& o, const Point& grip) {
    BodyTemplate::HandPoints h;
    h.wrist = {0, 0};
    h.grip = grip;
    h.cuffHalfWidth = 4;
    Point tip = o.points.front();
    for (const Point& p : o.points) {
        // The hand hangs along +y, so the fingertip is the lowest point of the outline; on a tie
        // the first one stays.
        if (p.y > tip.y) tip = p;
    }
    h.fingertip = tip;
    h.palm = {0.5, 6};
    return h;
}

// The local static is built once, on the first call, and the language makes concurrent first calls
// wait for it. Code run inside the lambda must not reach lib() again, so it may use smooth and
// above but not accessors such as cranium(). Avoid calling it from another file's static
// initialisers, because the point tables above may not be constructed yet.
const Library& lib() {
    static const Library L = [] {
        Library l;
        const Pts* sil[2] = {&MALE_SILHOUETTE, &FEMALE_SILHOUETTE};
        const Pts* fronts[2] = {&MALE_FRONT_LEG, &FEMALE_FRONT_LEG};
        const Pts* backs[2] = {&MALE_BACK_LEG, &FEMALE_BACK_LEG};
        // The tables are drawn narrow; the chunky figure is 1.2 times as wide.
        auto wide = [](const Pts& p) { return Outline{p}.scaled(BODY_WIDTH, 1).points; };
        for (int g = 0; g < 2; ++g) {
            l.silhouettes[g] = BodyTemplate::smooth(wide(*sil[g]));
            // The cut at y = 5 lies above the crotch in both tables, so the torso ends in one flat
            // edge instead of two stumps. Cutting the smoothed silhouette keeps the sides of the
            // two outlines identical.
            l.torsos[g] = BodyTemplate::above(l.silhouettes[g], 5);
            l.legs[g][0] = BodyTemplate::smooth(wide(*fronts[g]));
            l.legs[g][1] = BodyTemplate::smooth(wide(*backs[g]));
            // The waist heights, -12 and -16, are the rows where each table is narrowest above the
            // hips. Move them along if the waist of a table moves.
            l.torsoPoints[g] = torsoPointsOf(l.silhouettes[g], g == 0 ? -26 : -24, g == 0 ? -12 : -16);
        }
        l.neck = BodyTemplate::smooth(Outline{NECK}.scaled(LIMB_WIDTH, 1).points);
        l.bicep = BodyTemplate::smooth(Outline{BICEP}.scaled(LIMB_WIDTH, 1).points);
        l.forearm = BodyTemplate::smooth(Outline{FOREARM}.scaled(LIMB_WIDTH, 1).points);
        // The last two numbers are full widths across the limb, such as 11.6 for a table that
        // reaches 5.8 to each side. The torso and hand points hold half widths instead.
        l.bicepPoints = {{0, 0}, {0, 17}, 11.6 * LIMB_WIDTH, 9.4 * LIMB_WIDTH};
        l.forearmPoints = {{0, 0}, {0, 15}, 9.2 * LIMB_WIDTH, 7.4 * LIMB_WIDTH};
        for (int i = 0; i < 12; ++i) {
            l.hands[i] = BodyTemplate::smooth(Outline{HANDS[i]}.scaled(HAND_SIZE, HAND_SIZE).points, 1.0);
            // The grip takes the same scale as the outline, or a held handle would miss the fist:
            // for shape 1, (-1, 8) becomes (-1.15, 9.2).
            l.handPoints[i] = handPointsOf(l.hands[i], HAND_GRIPS[i] * HAND_SIZE);
        }
        const Outline standing = Outline{FOOT_STANDING}.scaled(FOOT_SIZE, FOOT_SIZE);
        const Point heel = Point{4.6, 1.6} * FOOT_SIZE, toe = Point{-12, 0.5} * FOOT_SIZE;
        // Stepping: the heel lifts about the ball of the foot. Seated: the
        // foot drawn turned so that, once the holder is turned about 56
        // degrees for the seat, it hangs toes down with the sole to the viewer.
        const std::array<double, 3> turns = {0, -24, -112};
        const std::array<Point, 3> shifts = {Point{0, 0}, Point{-0.5, -1}, Point{0, 0}};
        for (int f = 0; f < 3; ++f) {
            // Heel and toe go through the same turn and shift as the outline, in the same order,
            // so they stay on the drawn foot. In the second frame the heel rises from y = 2 to
            // about -1.5 while the toe sinks from about 0.6 to 5.7.
            auto turn = [&](Point p) { return Outline{{p}}.rotated(turns[f]).translated(shifts[f].x, shifts[f].y).points[0]; };
            l.feet[f] = BodyTemplate::smooth(standing.rotated(turns[f]).translated(shifts[f].x, shifts[f].y).points, 1.0);
            BodyTemplate::FootPoints p;
            p.ankle = {0, 0};
            p.heel = turn(heel);
            p.toe = turn(toe);
            // Measured after turning and smoothing, so it is the lowest drawn point in this frame,
            // whichever part of the foot that is.
            p.soleY = l.feet[f].maxY();
            p.topY = -4.5 * FOOT_SIZE;
            l.footPoints[f] = p;
        }

        // The head: a big round cranium, a little wider than tall, with
        // full cheeks low at the front.
        Pts cranium;
        const Point c{-14, -24};
        // Control points sit 15 degrees apart, starting on the +x side and going clockwise on
        // screen.
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * std::numbers::pi * i / 24;
            double rx = 34, ry = 32.5;
            Point p{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
            // Cheek: the lower front quarter bulges a little.
            if (p.y > c.y + 8 && p.x < c.x + 6) p = p + Point{-1.2, 1.2};
            cranium.push_back(p);
        }
        l.cranium = BodyTemplate::smooth(cranium);
        l.face = BodyTemplate::smooth({{-40, -30}, {-30, -37}, {-14, -38}, {-2, -33}, {4, -20}, {2, -4},
                                       {-6, 6}, {-18, 9}, {-32, 4}, {-42, -10}});
        l.ear = BodyTemplate::smooth({{16, -27}, {23, -28}, {27.5, -21.5}, {25.5, -14.5}, {19.5, -12.5}, {15.5, -18}}, 1.0);
        l.head.craniumCentre = c;
        // One radius for round use, between the half axes 34 and 32.5; it is typed and does not
        // follow them.
        l.head.craniumRadius = 33;
        // The heights of top and chin are read from the smoothed cranium and follow its shape. The
        // eye, mouth, ear, brim and hairline marks are fixed numbers and need moving by hand.
        l.head.top = {c.x, l.cranium.minY()};
        l.head.chin = {-15, l.cranium.maxY()};
        l.head.eyeCentre = {-18, -23};
        l.head.mouthCentre = {-10, 1};
        l.head.ear = {21.5, -20.5};
        l.head.neckJoint = {-14, -4};
        l.head.brimY = -40;
        l.head.hairlineY = -37;
        return l;
    }();
    return L;
}

// The order must match the male and female pairs listed in lib().
int genderIndex(BodyTemplate::Gender g) { return g == BodyTemplate::Gender::Male ? 0 : 1; }

}  // namespace

// --- Outline -----------------------------------------------------------------

namespace {

constexpr int OUTLINE_DECIMALS = 2;

}  // namespace

PathData Outline::svgPath() const {
    PathWriter pen(OUTLINE_DECIMALS);
    pen.points(points, true);
    return PathData(std::move(pen));
}

PathData Outline::svgPolyline() const {
    PathWriter pen(OUTLINE_DECIMALS);
    pen.points(points, false);
    return PathData(std::move(pen));
}

Outline Outline::translated(double dx, double dy) const {
    Outline r = *this;
    for (auto& p : r.points) p = p + Point{dx, dy};
    return r;
}

// Scales about the origin. A mirror in one axis flips the direction of the points, so the list is
// reversed to keep it: sx = -1 with sy = 1 reverses, while -1 in both is a half turn and does not.
Outline Outline::scaled(double sx, double sy) const {
    Outline r = *this;
    for (auto& p : r.points) p = {p.x * sx, p.y * sy};
    if (sx * sy < 0) std::reverse(r.points.begin(), r.points.end());
    return r;
}

// Turns about the origin, clockwise on screen for positive degrees: (1, 0) at 90 becomes (0, 1).
// The direction of the points is unchanged.
Outline Outline::rotated(double degrees) const {
    const double a = degrees * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    Outline r = *this;
    for (auto& p : r.points) p = {p.x * cs - p.y * sn, p.x * sn + p.y * cs};
    return r;
}

double Outline::minX() const {
    // Starting from the first point rather than 0 gives the true edge of a shape lying wholly on
    // one side of the axis. An empty outline answers 0, as in the three methods below.
    double v = points.empty() ? 0 : points[0].x;
    for (const auto& p : points) v = std::min(v, p.x);
    return v;
}
double Outline::minY() const {
    double v = points.empty() ? 0 : points[0].y;
    for (const auto& p : points) v = std::min(v, p.y);
    return v;
}
double Outline::maxX() const {
    double v = points.empty() ? 0 : points[0].x;
    for (const auto& p : points) v = std::max(v, p.x);
    return v;
}
double Outline::maxY() const {
    double v = points.empty() ? 0 : points[0].y;
    for (const auto& p : points) v = std::max(v, p.y);
    return v;
}

// --- BodyTemplate -------------------------------------------------------------

const Outline& BodyTemplate::silhouette(Gender g) { return lib().silhouettes[genderIndex(g)]; }
const Outline& BodyTemplate::torso(Gender g) { return lib().torsos[genderIndex(g)]; }
const Outline& BodyTemplate::leg(Gender g, Side s) { return lib().legs[genderIndex(g)][s == Side::Front ? 0 : 1]; }
const BodyTemplate::TorsoPoints& BodyTemplate::torsoPoints(Gender g) { return lib().torsoPoints[genderIndex(g)]; }
const Outline& BodyTemplate::neck() { return lib().neck; }
const Outline& BodyTemplate::bicep() { return lib().bicep; }
const Outline& BodyTemplate::forearm() { return lib().forearm; }
const BodyTemplate::LimbPoints& BodyTemplate::bicepPoints() { return lib().bicepPoints; }
const BodyTemplate::LimbPoints& BodyTemplate::forearmPoints() { return lib().forearmPoints; }

const Outline& BodyTemplate::hand(int shape) {
    // The check must come before the cast, since 0 - 1 would become a huge index.
    if (shape < 1 || shape > HAND_SHAPES) throw std::out_of_range("hand shapes are 1 to 12, not " + std::to_string(shape));
    return lib().hands[static_cast<size_t>(shape - 1)];
}
const BodyTemplate::HandPoints& BodyTemplate::handPoints(int shape) {
    if (shape < 1 || shape > HAND_SHAPES) throw std::out_of_range("hand shapes are 1 to 12, not " + std::to_string(shape));
    return lib().handPoints[static_cast<size_t>(shape - 1)];
}
// Creases are open strokes listed in the same shape order as the hands. A shape without creases,
// such as 12, answers an empty list, and a number out of range throws.
const std::vector<std::vector<Point>>& BodyTemplate::handCreases(int shape) {
    using Lines = std::vector<std::vector<Point>>;
    static const std::array<Lines, HAND_SHAPES> CREASES = {
        Lines{{{-3.6, 7.6}, {-2.2, 9.6}}, {{0.5, 9.5}, {1, 12.4}}},          // 1 open
        Lines{{{-3.5, 6}, {2.5, 5.2}}, {{-3, 8.6}, {3, 8}}},                // 2 back-hand hold
        Lines{{{-2, 6}, {1, 7.5}, {3.5, 6}}},                               // 3 palm out
        Lines{{{-2.5, 8}, {-1, 12.5}}, {{1.2, 8.4}, {1.8, 13}}},            // 4 palm out
        Lines{{{2.4, 10.2}, {4.4, 9}}},                                     // 5 guitar neck
        Lines{{{-2, 4.6}, {-1.5, 9.6}}, {{1, 4.4}, {1.5, 10}}},             // 6 front grip
        Lines{{{-4, 6.8}, {0.6, 7.6}}},                                     // 7 pointing
        Lines{{{-3, 6.4}, {3, 6}}, {{-2.4, 9}, {3.2, 8.6}}},                // 8 thumb up
        Lines{{{-3.5, 6}, {2.5, 5.2}}, {{-3, 8.6}, {3, 8}}},                // 9 back grip
        Lines{{{3, 10.6}, {5, 8.8}}},                                       // 10 cup grip
        Lines{{{-1.4, 11}, {-1, 17}}, {{1.6, 11}, {1.8, 16.6}}},            // 11 platter
        Lines{},                                                            // 12 palm side
    };
    if (shape < 1 || shape > HAND_SHAPES) throw std::out_of_range("hand shapes are 1 to 12, not " + std::to_string(shape));
    return CREASES[static_cast<size_t>(shape - 1)];
}

const Outline& BodyTemplate::foot(int frame) {
    // Frames follow the order of the turns in lib(): 1 standing, 2 stepping, 3 seated.
    if (frame < 1 || frame > FOOT_FRAMES) throw std::out_of_range("foot frames are 1 to 3, not " + std::to_string(frame));
    return lib().feet[static_cast<size_t>(frame - 1)];
}
const BodyTemplate::FootPoints& BodyTemplate::footPoints(int frame) {
    if (frame < 1 || frame > FOOT_FRAMES) throw std::out_of_range("foot frames are 1 to 3, not " + std::to_string(frame));
    return lib().footPoints[static_cast<size_t>(frame - 1)];
}
const Outline& BodyTemplate::cranium() { return lib().cranium; }
const Outline& BodyTemplate::face() { return lib().face; }
const Outline& BodyTemplate::ear() { return lib().ear; }
const BodyTemplate::HeadPoints& BodyTemplate::headPoints() { return lib().head; }

// Moves each vertex along the average of its two edge normals. The sign of the area makes a
// positive d grow the shape and a negative one shrink it, whichever way the points run. The result
// has as many points as the input and in the same order, so keep an inset small against the
// narrowest part.
Outline BodyTemplate::offset(const Outline& o, double d) {
    const auto& p = o.points;
    const size_t n = p.size();
    if (n < 3 || d == 0) return o;
    const double sign = signedArea(p) >= 0 ? 1 : -1;
    auto normal = [&](const Point& a, const Point& b) {
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Two equal points have no direction. The zero normal marks this, and the vertex then
        // borrows the normal of its other edge.
        if (len == 0) return Point{0, 0};
        return Point{sign * dy / len, -sign * dx / len};
    };
    Outline r;
    r.points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Point& prev = p[(i + n - 1) % n];
        const Point& next = p[(i + 1) % n];
        Point n1 = normal(prev, p[i]), n2 = normal(p[i], next);
        if (n1 == Point{0, 0}) n1 = n2;
        if (n2 == Point{0, 0}) n2 = n1;
        Point m = n1 + n2;
        const double len = m.length();
        // The normals cancel when the outline doubles back on itself, or are both zero among
        // repeated points. There is no average to normalise, so the first normal is used as it is.
        if (len < 1e-9) {
            r.points.push_back(p[i] + n1 * d);
            continue;
        }
        m = m * (1 / len);
        const double cosHalf = m.x * n1.x + m.y * n1.y;
        // Lengthening the move by 1 / cosHalf keeps the edges d apart: at a right angle k is
        // 1.414, so d = 1 shifts a square's corner by (1, 1). Corners sharper than 60 degrees
        // would shoot out into spikes, so k stops at 2.
        const double k = std::min(2.0, 1 / std::max(cosHalf, 0.5));
        r.points.push_back(p[i] + m * (d * k));
    }
    return r;
}

// Since y grows down, above keeps the points with y up to cutY, and below those from cutY on.
Outline BodyTemplate::above(const Outline& o, double cutY) { return cut(o, cutY, true); }
Outline BodyTemplate::below(const Outline& o, double cutY) { return cut(o, cutY, false); }

// Runs a closed Catmull-Rom curve through the control points, wrapping round at the ends of the
// list. Fewer than three points come back unchanged, in the order given. Otherwise the result is
// clockwise on screen, which may reverse the order of the input.
Outline BodyTemplate::smooth(const std::vector<Point>& c, double step) {
    Outline r;
    const size_t n = c.size();
    if (n < 3) {
        r.points = c;
        return r;
    }
    for (size_t i = 0; i < n; ++i) {
        const Point& p0 = c[(i + n - 1) % n];
        const Point& p1 = c[i];
        const Point& p2 = c[(i + 1) % n];
        const Point& p3 = c[(i + 2) % n];
        // Longer spans get more samples: points 4 apart with a step of 1 give 4. The floor of 0.1
        // keeps a zero or negative step from dividing badly, and equal points still give one
        // sample.
        const int samples = std::max(1, static_cast<int>(std::ceil(Point::distance(p1, p2) / std::max(step, 0.1))));
        // t stops short of 1 because that point is the next span's t = 0; including it would
        // double every control point.
        for (int s = 0; s < samples; ++s) {
            const double t = static_cast<double>(s) / samples, t2 = t * t, t3 = t2 * t;
            auto at = [&](double a, double b, double cc, double dd) {
                // At t = 0 this is exactly b, so the curve passes through the control points.
                // Between them it can swing wider: 0, 10, 10, 0 gives 11.25 at t = 0.5, which is
                // why extents are read from the smoothed outline and not from the table.
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - dd) * t2 + (-a + 3 * b - 3 * cc + dd) * t3);
            };
            r.points.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    return clockwise(std::move(r));
}

}  // namespace art::symbols::rig
