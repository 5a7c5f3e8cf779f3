#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/render/PerspectiveProjection.h"
#include "runtime/render/PerspectiveRenderer.h"

using namespace runtime;
using render::PerspectiveProjection;
using render::PerspectiveRenderer;

namespace {

struct Surface {
    cairo_surface_t* surface;
    explicit Surface(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~Surface() { cairo_surface_destroy(surface); }
    std::uint32_t at(int x, int y) const {
        cairo_surface_flush(surface);
        const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    void fill(double r, double g, double b, double a = 1) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, r, g, b, a);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // Rows with a mostly opaque pixel in column x.
    int coveredRows(int x) const {
        int rows = 0;
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) rows += (at(x, y) >> 24) > 128;
        return rows;
    }
    std::pair<int, int> coveredColumns() const {
        int first = -1, last = -1;
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            if (coveredRows(x) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        return {first, last};
    }
};

// Busy art with every kind of pixel the warp meets: smooth gradients, hard
// edges, a see-through band, a hole and a transparent border.
void paintBusyArt(Surface& card) {
    cairo_t* cr = cairo_create(card.surface);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 200, 280);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.9, 0.2, 0.1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.1, 0.3, 0.9);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 3, 3, 194, 274);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (int i = 0; i < 12; ++i) cairo_rectangle(cr, 10 + i * 15, 20, 5, 100);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0.6, 0, 0.5);
    cairo_rectangle(cr, 3, 150, 194, 30);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 100, 230, 25, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
}

// The largest difference of one channel between two pictures of one size.
int largestDifference(const Surface& a, const Surface& b) {
    int largest = 0;
    for (int y = 0; y < cairo_image_surface_get_height(a.surface); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(a.surface); ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                largest = std::max(largest, std::abs(static_cast<int>((p >> shift) & 0xff) -
                                                     static_cast<int>((q >> shift) & 0xff)));
            }
        }
    }
    return largest;
}

// A card 200 by 280 device pixels whose origin is the middle of its top edge,
// placed at (320, 300) on a 640 by 960 stage, seen with a 20 degree field of
// view centred on the card's middle.
constexpr double kStageWidth = 640;
const geom::Rectangle kCard{-100, 0, 200, 280};
const geom::Matrix kPlace = geom::Matrix::translation(320, 300);
const PerspectiveProjection kProjection(20, {320, 440});

}  // namespace

TEST(PerspectiveTest, MidTurnTheNearEdgeIsTallerThanTheFarEdge) {
    Surface card(200, 280);
    card.fill(0.9, 0.3, 0.2);
    for (double angle : {35.0, -35.0}) {
        SCOPED_TRACE(angle);
        Surface stage(640, 960);
        std::array<geom::Point, 4> corners;
        ASSERT_TRUE(kProjection.turnedCorners(kCard, kPlace, angle, kStageWidth, corners));
        PerspectiveRenderer::drawMapped(stage.surface, card.surface, corners);
        const auto [left, right] = stage.coveredColumns();
        ASSERT_GE(left, 0);
        const int leftHeight = stage.coveredRows(left + 2), rightHeight = stage.coveredRows(right - 2);
        // Positive angles turn the right side away, so the left side is the near one.
        if (angle > 0) {
            EXPECT_GT(leftHeight, rightHeight + 6);
        } else {
            EXPECT_GT(rightHeight, leftHeight + 6);
        }
        // Foreshortened: narrower than the flat card, still centred near its axis.
        EXPECT_LT(right - left, 200 * std::cos(35 * M_PI / 180) + 12);
        EXPECT_NEAR((left + right) / 2.0, 320, 20);
        // Smoothed colour inside, nothing outside the quadrilateral.
        EXPECT_EQ(stage.at(320, 440) & 0xffffff, card.at(100, 140) & 0xffffff);
        EXPECT_EQ(stage.at(5, 5), 0u);
    }
}

TEST(PerspectiveTest, NoTurnIsTheFlatPictureAndEdgeOnDrawsNothing) {
    Surface card(200, 280);
    card.fill(0.2, 0.5, 0.9);
    Surface stage(640, 960);
    std::array<geom::Point, 4> corners;
    ASSERT_TRUE(kProjection.turnedCorners(kCard, kPlace, 0, kStageWidth, corners));
    EXPECT_NEAR(corners[0].x, 220, 1e-9);
    EXPECT_NEAR(corners[2].y, 580, 1e-9);
    PerspectiveRenderer::drawMapped(stage.surface, card.surface, corners);
    EXPECT_EQ(stage.coveredColumns(), (std::pair<int, int>{220, 419}));
    EXPECT_EQ(stage.coveredRows(300), 280);

    Surface edgeOn(640, 960);
    ASSERT_TRUE(kProjection.turnedCorners(kCard, kPlace, 90, kStageWidth, corners));
    PerspectiveRenderer::drawMapped(edgeOn.surface, card.surface, corners);
    EXPECT_EQ(edgeOn.coveredColumns().first, -1);
}

TEST(PerspectiveTest, HalfTransparentPictureBlendsOverWhatIsThere) {
    Surface card(10, 10);
    card.fill(1, 1, 1);
    Surface stage(20, 20);
    stage.fill(0, 0, 0);
    PerspectiveRenderer::drawMapped(stage.surface, card.surface, {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}, 0.5);
    const std::uint32_t middle = stage.at(10, 10);
    EXPECT_EQ(middle >> 24, 255u);
    EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xff), 128, 3);
}

// The warp for the screen must show what the exact one shows, pixel for
// pixel up to one step of rounding, over a background and at every turn:
// flat, either way, nearly edge-on, from behind (mirrored), and on a card
// that is also tilted on the screen (its edges no longer upright).
TEST(PerspectiveTest, FastWarpMatchesTheExactOne) {
    Surface card(200, 280);
    paintBusyArt(card);
    struct Case {
        double angle;
        double alpha;
        double tilt;  // degrees
    };
    for (const Case c : {Case{0, 1, 0}, Case{35, 1, 0}, Case{-35, 1, 0}, Case{60, 0.6, 0}, Case{80, 1, 0},
                         Case{89.5, 1, 0}, Case{-89.5, 1, 0}, Case{215, 1, 0}, Case{145, 0.5, 0}, Case{0, 1, 12},
                         Case{35, 1, 12}, Case{215, 1, -20}, Case{88, 0.8, 30}}) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " alpha " + std::to_string(c.alpha) + " tilt " +
                     std::to_string(c.tilt));
        const geom::Matrix place = geom::Matrix::multiply(geom::Matrix::rotation(c.tilt * M_PI / 180), kPlace);
        std::array<geom::Point, 4> corners;
        ASSERT_TRUE(kProjection.turnedCorners(kCard, place, c.angle, kStageWidth, corners));
        Surface exact(640, 960), fast(640, 960);
        exact.fill(0.3, 0.3, 0.3, 0.8);
        fast.fill(0.3, 0.3, 0.3, 0.8);
        PerspectiveRenderer::drawMapped(exact.surface, card.surface, corners, c.alpha);
        PerspectiveRenderer::drawMappedFast(fast.surface, card.surface, corners, c.alpha);
        EXPECT_LE(largestDifference(exact, fast), 1);
        // Something was drawn (nearly edge-on is a sliver of a few columns).
        EXPECT_GE(fast.coveredColumns().first, 0);
    }
}

TEST(PerspectiveTest, FastWarpTouchesOnlyItsClip) {
    Surface card(200, 280);
    paintBusyArt(card);
    std::array<geom::Point, 4> corners;
    ASSERT_TRUE(kProjection.turnedCorners(kCard, kPlace, 35, kStageWidth, corners));
    Surface whole(640, 960), clipped(640, 960);
    PerspectiveRenderer::drawMappedFast(whole.surface, card.surface, corners);
    const cairo_rectangle_int_t clip{300, 400, 50, 60};
    PerspectiveRenderer::drawMappedFast(clipped.surface, card.surface, corners, 1.0, &clip);
    for (int y = 0; y < 960; y += 3) {
        for (int x = 0; x < 640; x += 3) {
            const bool in = x >= 300 && x < 350 && y >= 400 && y < 460;
            ASSERT_EQ(clipped.at(x, y), in ? whole.at(x, y) : 0u) << x << "," << y;
        }
    }
}

// Both warps sample like Cairo's own bilinear filter: a card moved by whole
// and fractional pixels, over a half-transparent background, comes out as
// Cairo paints it (within Cairo's coarser weights), away from the edges.
TEST(PerspectiveTest, WarpsSampleAndBlendLikeCairo) {
    Surface card(200, 280);
    paintBusyArt(card);
    for (const geom::Point shift : {geom::Point{40, 30}, geom::Point{40.5, 30}, geom::Point{40.25, 30.75}}) {
        SCOPED_TRACE(std::to_string(shift.x) + "," + std::to_string(shift.y));
        Surface cairoPainted(300, 360);
        cairoPainted.fill(0.3, 0.3, 0.3, 0.8);
        cairo_t* cr = cairo_create(cairoPainted.surface);
        cairo_set_source_surface(cr, card.surface, shift.x, shift.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        const std::array<geom::Point, 4> corners{{{shift.x, shift.y}, {shift.x + 200, shift.y},
                                                  {shift.x + 200, shift.y + 280}, {shift.x, shift.y + 280}}};
        for (const bool fast : {false, true}) {
            Surface warped(300, 360);
            warped.fill(0.3, 0.3, 0.3, 0.8);
            if (fast) PerspectiveRenderer::drawMappedFast(warped.surface, card.surface, corners);
            else PerspectiveRenderer::drawMapped(warped.surface, card.surface, corners);
            int largest = 0;
            for (int y = 32; y < 308; ++y) {
                for (int x = 42; x < 238; ++x) {
                    const std::uint32_t p = warped.at(x, y), q = cairoPainted.at(x, y);
                    for (int bits = 0; bits < 32; bits += 8) {
                        largest = std::max(largest, std::abs(static_cast<int>((p >> bits) & 0xff) -
                                                             static_cast<int>((q >> bits) & 0xff)));
                    }
                }
            }
            EXPECT_LE(largest, 3) << (fast ? "fast" : "exact");
        }
    }
}
