/*
 * Builds a small display tree with a perspective view in it, renders it through the real renderer
 * and judges the result from the pixels. The scene fixture supplies a red card on a stage; a test
 * sets the turn on the view, renders into a new pixel buffer and measures the red columns and
 * rows, so bounds and hit tests can be compared with what was drawn. The last test builds its own
 * tree around a bitmap and compares the stage rendering with the snapshot rendering channel by
 * channel.
 */
#include "runtime/render/PerspectiveView.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

using namespace runtime;
using render::PerspectiveView;

namespace {

// A card 200 by 280 whose origin is the middle of its top edge, red on a
// white stage of 640 by 960, seen with 20 degrees across the stage.
struct CardScene {
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(640, 960);
    std::shared_ptr<display::Shape> card = std::make_shared<display::Shape>();
    // Built from card, so card must stay declared above it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<PerspectiveView> view = std::make_shared<PerspectiveView>(card);
    // The centre (320, 440) is the card's own middle: the view stands at (320, 300) and half the
    // card's height is 140. Moving the view without moving this point would skew the expected
    // shapes.
    std::shared_ptr<render::PerspectiveProjection> projection =
        std::make_shared<render::PerspectiveProjection>(20, geom::Point{320, 440});

    CardScene() {
        card->graphics().beginFill(0xff0000);
        card->graphics().drawRect(-100, 0, 200, 280);
        card->graphics().endFill();
        view->setX(320);
        view->setY(300);
        view->setProjection(projection);
        stage->addChild(view);
    }

    // Each call draws into a new buffer, so a picture taken earlier keeps its pixels when the view
    // is turned and rendered again. The caller must hold the pointer for as long as it reads the
    // picture through a reference.
    std::unique_ptr<display::PixelBuffer> render() const {
        auto out = std::make_unique<display::PixelBuffer>(640, 960, false);
        render::Renderer::renderStage(*stage, *out);
        return out;
    }
};

// White fails on its green of 255, and so does an edge pixel that is half card and half stage,
// with a green near 127. A pixel counts once the card covers roughly 61 percent of it, where green
// drops below 100.
bool isRed(std::uint32_t pixel) { return ((pixel >> 16) & 0xff) > 200 && ((pixel >> 8) & 0xff) < 100; }

int redRows(const display::PixelBuffer& picture, int x) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) rows += isRed(picture.getPixel32(x, y));
    return rows;
}

// Both ends are inclusive, so the width is last - first + 1. Without a red pixel the result is
// {-1, -1}, which callers must rule out before using a column as an index.
std::pair<int, int> redColumns(const display::PixelBuffer& picture) {
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (redRows(picture, x) > 0) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

}  // namespace

TEST(PerspectiveViewTest, FlatViewDrawsLikeAChild) {
    CardScene scene;
    const auto picturePtr = scene.render();
    const auto& picture = *picturePtr;
    // The card covers x from 320 - 100 = 220 up to, but not including, 320 + 100 = 420, so its
    // last column is 419.
    EXPECT_EQ(redColumns(picture), (std::pair<int, int>{220, 419}));
    EXPECT_EQ(redRows(picture, 320), 280);
    EXPECT_TRUE(scene.view->hitTestPoint(320, 400, true));
    EXPECT_FALSE(scene.view->hitTestPoint(450, 400, true));
}

TEST(PerspectiveViewTest, MidTurnShowsPerspectiveOnTheStage) {
    CardScene scene;
    scene.view->setRotationY(40);
    const auto picturePtr = scene.render();
    const auto& picture = *picturePtr;
    const auto [left, right] = redColumns(picture);
    // Stops here if nothing was drawn, since the columns computed from left and right below would
    // then mean nothing.
    ASSERT_GE(left, 0);
    // Heights are taken three columns inside each end, because the outermost columns may be
    // covered only in part.
    EXPECT_GT(redRows(picture, left + 3), redRows(picture, right - 3) + 8) << "near (left) edge must be taller";
    // Turning alone narrows the card to 200 * cos(40°), about 153 columns; the limit of 170 leaves
    // room for the perspective and still rules out the flat width of 200.
    EXPECT_LT(right - left, 170);
    // The view's bounds cover what it drew, and hits follow the turned card.
    const auto bounds = scene.view->getBounds(nullptr);
    EXPECT_LE(bounds.x, left);
    EXPECT_GE(bounds.right(), right);
    EXPECT_TRUE(scene.view->hitTestPoint(320, 440, true));
    // The far side ends left of 320 + 100 * cos(40°), about 397, so this point still lies inside
    // the flat card, which reaches to 419. A hit test that ignored the turn would report a hit.
    EXPECT_FALSE(scene.view->hitTestPoint(right + 5, 440, true));
    EXPECT_TRUE(scene.view->hitTestPoint(left + 3, 300 + 1, true)) << "the near top corner rises above y=300";

    // The same view is turned again, so this also checks that nothing from the first rendering is
    // kept.
    scene.view->setRotationY(-40);
    const auto mirroredPtr = scene.render();
    const auto& mirrored = *mirroredPtr;
    const auto [l2, r2] = redColumns(mirrored);
    EXPECT_GT(redRows(mirrored, r2 - 3), redRows(mirrored, l2 + 3) + 8);
}

// A card that is one picture is warped from its pixels straight into the
// frame on screen; the frame must look as the exact way draws it (the way of
// snapshots and saved pictures) at every turn, from behind too, and inside a
// faded group, which draws into a buffer of its own.
TEST(PerspectiveViewTest, ATurningPictureOnScreenLooksAsTheExactWayDrawsIt) {
    auto art = std::make_shared<display::PixelBuffer>(200, 280, true, 0);
    {
        cairo_t* cr = cairo_create(art->surface());
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 200, 280);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.9, 0.8, 0.1);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.1, 0.3, 0.9);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, 2, 2, 196, 276);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up only the one from
        // its creation.
        cairo_pattern_destroy(gradient);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_arc(cr, 100, 100, 40, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(art->surface());
    }
    auto stage = std::make_shared<display::Stage>(640, 960);
    auto bitmap = std::make_shared<display::Bitmap>(art, true);
    // Puts the middle of the picture's top edge on the content's origin, as the rectangle starting
    // at -100 does in CardScene.
    bitmap->setX(-100);
    auto content = std::make_shared<display::Container>();
    content->addChild(bitmap);
    auto view = std::make_shared<PerspectiveView>(content);
    view->setProjection(std::make_shared<render::PerspectiveProjection>(20, geom::Point{320, 440}));
    view->setX(320);
    view->setY(300);
    auto group = std::make_shared<display::Container>();
    auto backdrop = std::make_shared<display::Shape>();
    backdrop->graphics().beginFill(0x336699);
    backdrop->graphics().drawRect(0, 0, 640, 960);
    backdrop->graphics().endFill();
    stage->addChild(backdrop);
    stage->addChild(group);
    group->addChild(view);

    // The unfaded round must come first: the second child and the alpha are added to the shared
    // tree and not taken away again.
    for (const bool faded : {false, true}) {
        if (faded) {
            // A second child keeps the fading a group of its own.
            auto mark = std::make_shared<display::Shape>();
            mark->graphics().beginFill(0xffffff);
            mark->graphics().drawRect(10, 10, 20, 20);
            mark->graphics().endFill();
            group->addChild(mark);
            group->setAlpha(0.7);
        }
        for (double angle : {0.0, 35.0, -35.0, 60.0, 89.0, 215.0}) {
            SCOPED_TRACE(std::string(faded ? "faded " : "") + std::to_string(angle));
            view->setRotationY(angle);
            display::PixelBuffer screen(640, 960, false), exact(640, 960, false);
            // Both renderings read the same tree in the same state, so a difference can come only
            // from the way of drawing.
            render::Renderer::renderStage(*stage, screen);
            render::Renderer::renderSnapshot(*stage, exact);
            int largest = 0, covered = 0;
            for (int y = 0; y < 960; ++y) {
                for (int x = 0; x < 640; ++x) {
                    const std::uint32_t p = screen.getPixel32(x, y), q = exact.getPixel32(x, y);
                    // The bottom right corner shows the backdrop alone, so it serves as the
                    // background colour.
                    covered += p != screen.getPixel32(639, 959);
                    for (int bits = 0; bits < 32; bits += 8) {
                        // The casts keep the subtraction signed: 0x10 against 0x12 gives -2 and
                        // counts as 2, where unsigned arithmetic would wrap around.
                        largest = std::max(largest, std::abs(static_cast<int>((p >> bits) & 0xff) -
                                                             static_cast<int>((q >> bits) & 0xff)));
                    }
                }
            }
            EXPECT_LE(largest, 2);
            EXPECT_GT(covered, 200) << "the card shows";
        }
    }
}
