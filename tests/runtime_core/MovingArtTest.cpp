// Screen frames paint kept pictures of moving and still art: they must stay
// close to the vector drawing, keep tints exact, follow every change of the
// drawing, stay out of exports and within the memory budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

using runtime::display::Clip;
using runtime::display::ClipFrame;
using runtime::display::ClipTimeline;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::PixelBuffer;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;
using runtime::render::Renderer;

namespace {

int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

struct Difference {
    double mean = 0;
    int max = 0;
};

Difference compare(const PixelBuffer& a, const PixelBuffer& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16}) {
                const int off = std::abs(channel(a.getPixel32(x, y), shift) - channel(b.getPixel32(x, y), shift));
                sum += off;
                d.max = std::max(d.max, off);
            }
        }
    }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

std::shared_ptr<Shape> blob(std::uint32_t color, double x, double y, double r) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(1.5, 0x2B2340);
    s->graphics().beginFill(color);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// A small figure: three holders of outlined shapes on a scaled-up root,
// the middle one tinted, posed by frame of a 20-frame loop.
struct Figure {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(96, 96);
    std::vector<std::shared_ptr<Container>> holders;
    std::shared_ptr<Shape> tintedBlob;

    Figure() {
        stage->setBackgroundColor(0xE8F0F8);
        auto root = std::make_shared<Container>();
        root->setScaleX(2);
        root->setScaleY(2);
        stage->addChild(root);
        for (int h = 0; h < 3; ++h) {
            auto holder = std::make_shared<Container>();
            holder->addChild(blob(0xF2C29B, -3, 0, 6));
            holder->addChild(blob(0x3FA7D6, 4, 2, 4));
            root->addChild(holder);
            holders.push_back(holder);
        }
        holders[1]->setColorTransform(ColorTransform(0.5, 0.9, 0.3, 1, 20, 0, 10));
        tintedBlob = std::static_pointer_cast<Shape>(holders[1]->getChildAt(0));
        pose(0);
    }

    void pose(int frame) {
        for (int h = 0; h < 3; ++h) {
            const double phase = frame * 0.314 + h;
            holders[h]->setX(14 + h * 10 + 1.3 * std::sin(phase));
            holders[h]->setY(24 + std::cos(phase));
            holders[h]->setRotation(6 * std::sin(phase));
        }
    }

    // The stage drawn from vectors (an export over the background colour).
    std::unique_ptr<PixelBuffer> vectors() const {
        auto out = std::make_unique<PixelBuffer>(96, 96, false, 0xFF000000 | stage->backgroundColor());
        out->draw(*stage);
        return out;
    }
};

class MovingArt : public ::testing::Test {
protected:
    void SetUp() override {
        Renderer::setContentCaching(false);  // nothing kept from earlier tests
        Renderer::setContentCaching(true);
    }
    void TearDown() override { Renderer::setCacheBudget(std::size_t(64) << 20); }
};

TEST_F(MovingArt, StillAndMovingFramesStayCloseToTheVectorsAndTintsStayExact) {
    Figure figure;
    PixelBuffer screen(96, 96, false);
    // Settled: the same frame several times is painted from pictures.
    for (int frame = 0; frame < 5; ++frame) Renderer::renderStage(*figure.stage, screen);
    EXPECT_GT(Renderer::cachedBytes(), 0u);
    const Difference still = compare(screen, *figure.vectors());
    EXPECT_LE(still.mean, 0.5);
    EXPECT_LE(still.max, 8);

    // In motion through two rounds of the loop: the second round paints the
    // pictures the first one made.
    const auto tintedCentre = [&] {
        const auto p = figure.tintedBlob->localToGlobal({-1, -1});
        return std::pair{static_cast<int>(p.x), static_cast<int>(p.y)};
    };
    double worstMean = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        figure.pose(frame);
        Renderer::renderStage(*figure.stage, screen);
        const auto exact = figure.vectors();
        worstMean = std::max(worstMean, compare(screen, *exact).mean);
        const auto [x, y] = tintedCentre();
        EXPECT_EQ(screen.getPixel32(x, y), exact->getPixel32(x, y)) << "frame " << frame;
    }
    EXPECT_LE(worstMean, 2.0);

    // Stopped again: a few frames later it is exact.
    for (int frame = 0; frame < 5; ++frame) Renderer::renderStage(*figure.stage, screen);
    const Difference settled = compare(screen, *figure.vectors());
    EXPECT_LE(settled.mean, 0.5);
    EXPECT_LE(settled.max, 8);
}

TEST_F(MovingArt, ChangedDrawingsShowOnTheNextFrame) {
    // A clip whose frames show a red or a blue part, moving all the while.
    auto timeline = std::make_shared<ClipTimeline>();
    timeline->slotNames = {"red", "blue"};
    ClipFrame first, second;
    first.placements = {{0, Matrix()}};
    second.placements = {{1, Matrix()}};
    timeline->frames = {first, second};
    const auto part = [](std::uint32_t color) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(color);
        s->graphics().drawRect(-8, -8, 16, 16);
        return s;
    };
    auto clip = std::make_shared<Clip>();
    clip->setTimeline(timeline, {part(0xFF0000), part(0x0000FF)});
    clip->gotoAndStop(1);
    auto stage = std::make_shared<Stage>(40, 40);
    stage->addChild(clip);
    PixelBuffer screen(40, 40, false);
    const auto frameAt = [&](double x) {
        clip->setX(x);
        clip->setY(20);
        clip->setRotation(x);
        Renderer::renderStage(*stage, screen);
        return screen.getPixel(static_cast<int>(x), 20);
    };
    for (int f = 0; f < 6; ++f) EXPECT_EQ(frameAt(16 + f * 0.5), 0xFF0000u);
    clip->gotoAndStop(2);
    EXPECT_EQ(frameAt(19.5), 0x0000FFu);

    // New graphics in a part kept as a picture, moving or still.
    auto blue = std::static_pointer_cast<Shape>(clip->getChildAt(0));
    for (double x : {20.0, 20.0, 20.0, 20.0, 20.5}) {
        blue->graphics().clear();
        blue->graphics().beginFill(x == 20.5 ? 0x00FF00 : 0x0000FF);
        blue->graphics().drawRect(-8, -8, 16, 16);
        EXPECT_EQ(frameAt(x), x == 20.5 ? 0x00FF00u : 0x0000FFu);
    }
    // A new tint on a kept part.
    for (int f = 0; f < 4; ++f) frameAt(20);
    clip->setColorTransform(ColorTransform(0, 0, 0, 1, 255, 255, 0));
    EXPECT_EQ(frameAt(20), 0xFFFF00u);
}

TEST_F(MovingArt, ExportsOfAMovingTreeAreDrawnFromVectors) {
    Figure figure;
    PixelBuffer screen(96, 96, false);
    std::vector<std::unique_ptr<PixelBuffer>> exports;
    for (int frame = 0; frame < 30; ++frame) {
        figure.pose(frame % 10);
        Renderer::renderStage(*figure.stage, screen);
        if (frame >= 20) exports.push_back(figure.vectors());
    }
    EXPECT_GT(Renderer::cachedBytes(), 0u);
    Renderer::setContentCaching(false);
    for (int frame = 20; frame < 30; ++frame) {
        figure.pose(frame % 10);
        const Difference d = compare(*exports[static_cast<std::size_t>(frame - 20)], *figure.vectors());
        EXPECT_EQ(d.max, 0) << "frame " << frame;
    }
}

TEST_F(MovingArt, TurningPartsAndCopiesOfOneDrawingShareTheirPictures) {
    // A part that only turns, as a figure's limbs do, keeps one picture for
    // every angle once it has been met twice.
    Figure figure;
    PixelBuffer screen(96, 96, false);
    for (int frame = 0; frame < 12; ++frame) {
        for (auto& holder : figure.holders) holder->setRotation(frame * 7.0);
        Renderer::renderStage(*figure.stage, screen);
    }
    const std::size_t kept = Renderer::cachedPictures();
    for (int frame = 12; frame < 40; ++frame) {
        for (auto& holder : figure.holders) holder->setRotation(frame * 7.0);
        Renderer::renderStage(*figure.stage, screen);
        EXPECT_LE(compare(screen, *figure.vectors()).mean, 2.0) << "frame " << frame;
    }
    EXPECT_EQ(Renderer::cachedPictures(), kept);

    // Shapes whose drawing is a copy of another's (instances of one art
    // symbol) find the pictures the first one made, also after it is gone.
    // A part sliding along beside them keeps the stage from being kept whole.
    auto stage = std::make_shared<Stage>(96, 96);
    const auto slider = blob(0x3FA7D6, 10, 70, 4);
    stage->addChild(slider);
    const auto original = blob(0xF2C29B, 20, 20, 6);
    stage->addChild(original);
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            slider->setX(slider->x() + 0.7);
            Renderer::renderStage(*stage, screen);
        }
    };
    frames(4);
    const std::size_t withOriginal = Renderer::cachedPictures();
    stage->removeChild(original.get());
    auto copy = std::make_shared<Shape>();
    copy->graphics() = original->graphics();
    copy->setX(41);
    copy->setY(20);
    stage->addChild(copy);
    frames(4);
    EXPECT_EQ(Renderer::cachedPictures(), withOriginal);
}

TEST_F(MovingArt, KeptPicturesStayWithinTheBudgetAndGiveWayWhenTheirNodesGo) {
    Renderer::setCacheBudget(24 * 1024);
    {
        Figure figure;
        PixelBuffer screen(96, 96, false);
        for (int frame = 0; frame < 30; ++frame) {
            figure.pose(frame % 10);
            Renderer::renderStage(*figure.stage, screen);
            EXPECT_LE(Renderer::cachedBytes(), 24u * 1024);
        }
        EXPECT_GT(Renderer::cachedBytes(), 0u);
        // Over budget, frames are still drawn in full.
        EXPECT_LE(compare(screen, *figure.vectors()).mean, 2.0);
    }
    // The pictures of the figure that went make room for the next one.
    {
        Figure next;
        PixelBuffer screen(96, 96, false);
        for (int frame = 0; frame < 4; ++frame) Renderer::renderStage(*next.stage, screen);
        EXPECT_LE(Renderer::cachedBytes(), 24u * 1024);
        EXPECT_GT(Renderer::cachedPictures(), 0u);
        EXPECT_LE(compare(screen, *next.vectors()).mean, 0.5);
    }

    // Pictures of a figure that is no longer shown give way to those of one
    // that is, once they have gone unused for a while.
    auto hidden = std::make_unique<Figure>();
    PixelBuffer screen(96, 96, false);
    for (int frame = 0; frame < 5; ++frame) Renderer::renderStage(*hidden->stage, screen);
    Renderer::setCacheBudget(Renderer::cachedBytes());
    Figure shown;
    for (int frame = 0; frame < 300; ++frame) {
        shown.pose(frame % 10);
        Renderer::renderStage(*shown.stage, screen);
    }
    hidden.reset();
    EXPECT_GT(Renderer::cachedBytes(), 0u);
}

}  // namespace
