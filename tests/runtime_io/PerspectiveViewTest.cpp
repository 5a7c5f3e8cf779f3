#include "runtime/render/PerspectiveView.h"

#include <gtest/gtest.h>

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
    std::shared_ptr<PerspectiveView> view = std::make_shared<PerspectiveView>(card);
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

    std::unique_ptr<display::PixelBuffer> render() const {
        auto out = std::make_unique<display::PixelBuffer>(640, 960, false);
        render::Renderer::renderStage(*stage, *out);
        return out;
    }
};

bool isRed(std::uint32_t pixel) { return ((pixel >> 16) & 0xff) > 200 && ((pixel >> 8) & 0xff) < 100; }

int redRows(const display::PixelBuffer& picture, int x) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) rows += isRed(picture.getPixel32(x, y));
    return rows;
}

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
    ASSERT_GE(left, 0);
    EXPECT_GT(redRows(picture, left + 3), redRows(picture, right - 3) + 8) << "near (left) edge must be taller";
    EXPECT_LT(right - left, 170);
    // The view's bounds cover what it drew, and hits follow the turned card.
    const auto bounds = scene.view->getBounds(nullptr);
    EXPECT_LE(bounds.x, left);
    EXPECT_GE(bounds.right(), right);
    EXPECT_TRUE(scene.view->hitTestPoint(320, 440, true));
    EXPECT_FALSE(scene.view->hitTestPoint(right + 5, 440, true));
    EXPECT_TRUE(scene.view->hitTestPoint(left + 3, 300 + 1, true)) << "the near top corner rises above y=300";

    scene.view->setRotationY(-40);
    const auto mirroredPtr = scene.render();
    const auto& mirrored = *mirroredPtr;
    const auto [l2, r2] = redColumns(mirrored);
    EXPECT_GT(redRows(mirrored, r2 - 3), redRows(mirrored, l2 + 3) + 8);
}
