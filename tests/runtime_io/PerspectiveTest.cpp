#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>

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
