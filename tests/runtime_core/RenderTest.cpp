#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/CustomDrawing.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

using runtime::display::Bitmap;
using runtime::display::Container;
using runtime::display::CustomDrawing;
using runtime::display::Graphics;
using runtime::display::PixelBuffer;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using runtime::render::Quality;
using runtime::render::Renderer;

namespace {

std::shared_ptr<Shape> square(std::uint32_t color, double x, double y, double size) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, size, size);
    s->graphics().endFill();
    return s;
}

int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// Renders `node` alone on a white opaque stage-like buffer.
std::shared_ptr<PixelBuffer> drawOnWhite(const runtime::display::DisplayObject& node, int w, int h,
                                         const ColorTransform& ct = ColorTransform()) {
    auto buffer = std::make_shared<PixelBuffer>(w, h, false, 0xFFFFFFFF);
    buffer->draw(node, Matrix(), ct);
    return buffer;
}

// A picture drawn through the extension point: a cross of two bars.
class Cross : public CustomDrawing {
public:
    void paint(cairo_t* cr) const override {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, 0, 4, 10, 2);
        cairo_rectangle(cr, 4, 0, 2, 10);
        cairo_fill(cr);
    }
    Rectangle localBounds() const override { return {0, 0, 10, 10}; }
    bool hitTestLocal(const Point& p) const override {
        return (p.y >= 4 && p.y < 6 && p.x >= 0 && p.x < 10) || (p.x >= 4 && p.x < 6 && p.y >= 0 && p.y < 10);
    }
};

// The golden tree: nested, rotated, mirrored and tinted shapes with a
// gradient, a stroke, an alpha group and a bitmap.
std::shared_ptr<Stage> goldenStage() {
    auto stage = std::make_shared<Stage>(64, 64);
    stage->setBackgroundColor(0x202830);
    auto group = std::make_shared<Container>();
    group->setX(32);
    group->setY(32);
    group->setRotation(20);
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(3, 0xFFFFFF);
    ring->graphics().beginGradientFill(Graphics::GradientType::Linear, {{0xFF0000, 1, 0}, {0x0000FF, 1, 255}},
                                       Matrix::createGradientBox(40, 40, 0, -20, -20));
    ring->graphics().drawRoundRect(-20, -20, 40, 40, 12);
    ring->graphics().endFill();
    group->addChild(ring);
    auto mirrored = std::make_shared<Shape>();
    mirrored->graphics().beginFill(0xFFFF00);
    mirrored->graphics().moveTo(0, -8);
    mirrored->graphics().lineTo(14, 0);
    mirrored->graphics().lineTo(0, 8);
    mirrored->graphics().endFill();
    mirrored->setScaleX(-1);
    group->addChild(mirrored);
    stage->addChild(group);
    auto tinted = std::make_shared<Container>();
    tinted->addChild(square(0xFFFFFF, 2, 2, 12));
    tinted->addChild(square(0xFFFFFF, 8, 8, 12));
    tinted->setColorTransform(ColorTransform(0.2, 1, 0.2, 1, 0, 0, 100));
    tinted->setAlpha(0.5);
    stage->addChild(tinted);
    auto pixels = std::make_shared<PixelBuffer>(4, 4, true, 0xFF00FF00);
    pixels->setPixel32(1, 1, 0xFFFF0000);
    auto bitmap = std::make_shared<Bitmap>(pixels);
    bitmap->setX(46);
    bitmap->setY(46);
    bitmap->setScaleX(4);
    bitmap->setScaleY(4);
    stage->addChild(bitmap);
    return stage;
}

// Compares with a golden PNG: each channel within `tolerance`, for all but
// a few edge pixels. MW_UPDATE_GOLDEN=1 rewrites the golden file instead.
void expectMatchesGolden(const PixelBuffer& actual, const std::string& name, int tolerance = 6) {
    const std::filesystem::path golden = std::filesystem::path(MW_SOURCE_DIR) / "tests/runtime_core/golden" / name;
    if (std::getenv("MW_UPDATE_GOLDEN")) {
        ASSERT_EQ(cairo_surface_write_to_png(actual.surface(), golden.c_str()), CAIRO_STATUS_SUCCESS);
        return;
    }
    cairo_surface_t* expected = cairo_image_surface_create_from_png(golden.c_str());
    ASSERT_EQ(cairo_surface_status(expected), CAIRO_STATUS_SUCCESS) << "missing golden " << golden;
    ASSERT_EQ(cairo_image_surface_get_width(expected), actual.width());
    ASSERT_EQ(cairo_image_surface_get_height(expected), actual.height());
    cairo_surface_t* asArgb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, actual.width(), actual.height());
    cairo_t* cr = cairo_create(asArgb);
    cairo_set_source_surface(cr, expected, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(asArgb);
    int off = 0;
    const int stride = cairo_image_surface_get_stride(asArgb);
    for (int y = 0; y < actual.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(asArgb) + y * stride);
        const auto* got = reinterpret_cast<const std::uint32_t*>(actual.data() + y * actual.stride());
        for (int x = 0; x < actual.width(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                if (std::abs(channel(row[x], shift) - channel(got[x], shift)) > tolerance) {
                    ++off;
                    break;
                }
            }
        }
    }
    cairo_surface_destroy(asArgb);
    cairo_surface_destroy(expected);
    EXPECT_LE(off, actual.width() * actual.height() / 200) << name << ": " << off << " pixels differ";
}

}  // namespace

TEST(ColorTransforms, MultiplierAndOffsetOnWhite) {
    const auto white = square(0xFFFFFF, 0, 0, 10);
    white->setColorTransform(ColorTransform(0.7, 0.7, 0.7, 1, 70, 70, 70));
    auto holder = std::make_shared<Container>();
    holder->addChild(white);
    const auto buffer = drawOnWhite(*holder, 10, 10);
    const std::uint32_t p = buffer->getPixel32(5, 5);
    for (int shift : {0, 8, 16}) {
        EXPECT_GE(channel(p, shift), 248);
        EXPECT_LE(channel(p, shift), 249);
    }
    EXPECT_EQ(ColorTransform(0.7, 0.7, 0.7, 1, 70, 70, 70).apply(0xFFFFFFFF) & 0xFF, 248u);
}

TEST(ColorTransforms, NestedTransformsConcatenate) {
    // Inner: +100 on blue; outer: halve everything. Concatenated, the offset
    // is halved too and nothing clamps in between: 0.5 * 255 + 0.5 * 100.
    auto outer = std::make_shared<Container>();
    outer->setColorTransform(ColorTransform(0.5, 0.5, 0.5));
    auto inner = std::make_shared<Container>();
    inner->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 0, 100));
    inner->addChild(square(0xFFFFFF, 0, 0, 4));
    outer->addChild(inner);
    auto holder = std::make_shared<Container>();
    holder->addChild(outer);
    const std::uint32_t p = drawOnWhite(*holder, 4, 4)->getPixel32(2, 2);
    EXPECT_EQ(channel(p, 16), 127);
    EXPECT_EQ(channel(p, 0), 177);
    EXPECT_EQ(outer->getChildAt(0)->concatenatedColorTransform().blueOffset, 50);

    // The same holds for content that is tinted through its pixels.
    auto pictureHolder = std::make_shared<Container>();
    auto tint = std::make_shared<Container>();
    tint->setColorTransform(ColorTransform(0.5, 0.5, 0.5, 1, 0, 0, 50));
    auto cross = std::make_shared<Cross>();
    tint->addChild(cross);
    pictureHolder->addChild(tint);
    const std::uint32_t q = drawOnWhite(*pictureHolder, 10, 10)->getPixel32(5, 5);
    EXPECT_EQ(channel(q, 16), 127);
    EXPECT_EQ(channel(q, 0), 177);
    // Draw's own colour transform wraps the source's.
    const std::uint32_t r = drawOnWhite(*tint, 10, 10, ColorTransform(1, 1, 0))->getPixel32(5, 5);
    EXPECT_EQ(channel(r, 0), 0);
    EXPECT_EQ(channel(r, 8), 255);
}

TEST(Rendering, AlphaVisibilityAndQualityProbes) {
    auto holder = std::make_shared<Container>();
    auto back = square(0x000000, 0, 0, 20);
    auto overlapA = square(0xFF0000, 2, 2, 10);
    auto overlapB = square(0xFF0000, 6, 6, 10);
    auto fading = std::make_shared<Container>();
    fading->addChild(overlapA);
    fading->addChild(overlapB);
    fading->setAlpha(0.5);
    auto hidden = square(0x00FF00, 0, 0, 20);
    hidden->setVisible(false);
    holder->addChild(back);
    holder->addChild(fading);
    holder->addChild(hidden);
    auto buffer = drawOnWhite(*holder, 20, 20);
    // A faded group composites once: the overlap is as light as the rest.
    EXPECT_EQ(buffer->getPixel(4, 4), buffer->getPixel(8, 8));
    EXPECT_NEAR(channel(buffer->getPixel(8, 8), 16), 128, 2);
    EXPECT_EQ(buffer->getPixel(18, 18), 0x000000u);

    // The same when the fading is one level up, on a container whose only
    // child is the group, and on a container around a single square.
    auto inner = std::make_shared<Container>();
    inner->addChild(square(0xFF0000, 2, 2, 10));
    inner->addChild(square(0xFF0000, 6, 6, 10));
    auto wrapper = std::make_shared<Container>();
    wrapper->addChild(inner);
    wrapper->setAlpha(0.5);
    auto single = std::make_shared<Container>();
    single->addChild(square(0xFF0000, 14, 0, 6));
    single->setAlpha(0.5);
    auto nested = std::make_shared<Container>();
    nested->addChild(square(0x000000, 0, 0, 20));
    nested->addChild(wrapper);
    nested->addChild(single);
    auto nestedBuffer = drawOnWhite(*nested, 20, 20);
    EXPECT_EQ(nestedBuffer->getPixel(4, 4), nestedBuffer->getPixel(8, 8));
    EXPECT_EQ(nestedBuffer->getPixel(8, 8), buffer->getPixel(8, 8));
    EXPECT_NEAR(channel(nestedBuffer->getPixel(17, 3), 16), 128, 1);
    EXPECT_EQ(channel(nestedBuffer->getPixel(17, 3), 8), 0);

    // Low quality draws hard edges; high quality blends them.
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0x000000);
    circle->graphics().drawCircle(10, 10, 7.3);
    circle->graphics().endFill();
    for (Quality q : {Quality::Low, Quality::High}) {
        PixelBuffer b(20, 20, false);
        b.draw(*circle, Matrix(), ColorTransform(), false, q);
        int partial = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const int v = channel(b.getPixel(x, y), 0);
                if (v != 0 && v != 255) ++partial;
            }
        }
        if (q == Quality::Low) EXPECT_EQ(partial, 0);
        else EXPECT_GT(partial, 10);
    }
}

TEST(Rendering, GoldenTreeMatchesAndADrawnBufferEqualsTheStage) {
    auto stage = goldenStage();
    PixelBuffer screen(64, 64, false);
    Renderer::renderStage(*stage, screen);
    expectMatchesGolden(screen, "tree.png");

    // Drawing the group node with its concatenated matrix over the same
    // background gives the same pixels as the stage shows.
    auto group = stage->getChildAt(0);
    PixelBuffer alone(64, 64, false, 0xFF202830);
    alone.draw(*group, group->concatenatedMatrix());
    stage->getChildAt(1)->setVisible(false);
    stage->getChildAt(2)->setVisible(false);
    PixelBuffer screenGroupOnly(64, 64, false);
    Renderer::setContentCaching(false);
    Renderer::renderStage(*stage, screenGroupOnly);
    Renderer::setContentCaching(true);
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) differing += alone.getPixel32(x, y) != screenGroupOnly.getPixel32(x, y);
    }
    EXPECT_EQ(differing, 0);

    // Still frames painted from kept pictures differ from the vectors by
    // rounding alone.
    int worst = 0;
    for (int frame = 0; frame < 4; ++frame) Renderer::renderStage(*stage, screenGroupOnly);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            for (int shift : {0, 8, 16}) {
                worst = std::max(worst, std::abs(channel(alone.getPixel32(x, y), shift) -
                                                 channel(screenGroupOnly.getPixel32(x, y), shift)));
            }
        }
    }
    EXPECT_LE(worst, 1);
}

TEST(Rendering, BitmapsWithAndWithoutSmoothing) {
    auto pixels = std::make_shared<PixelBuffer>(2, 1, true, 0xFF000000);
    pixels->setPixel32(1, 0, 0xFFFFFFFF);
    for (bool smooth : {false, true}) {
        auto bitmap = std::make_shared<Bitmap>(pixels, smooth);
        PixelBuffer out(20, 10, false, 0xFF808080);
        out.draw(*bitmap, Matrix::scaling(10, 10), ColorTransform(), false, Quality::High);
        const int mid = channel(out.getPixel(9, 5), 0);
        if (smooth) EXPECT_GT(mid, 20);  // blended towards the white pixel
        else EXPECT_EQ(mid, 0);
        EXPECT_EQ(channel(out.getPixel(19, 5), 0), 255);
    }
    // A disposed buffer draws nothing.
    auto gone = std::make_shared<PixelBuffer>(2, 2, true, 0xFFFF0000);
    Bitmap bitmap(gone);
    gone->dispose();
    PixelBuffer out(2, 2, false, 0xFF0000FF);
    out.draw(bitmap);
    EXPECT_EQ(out.getPixel(0, 0), 0x0000FFu);
    EXPECT_THROW(gone->getPixel32(0, 0), std::logic_error);
}

TEST(PixelBuffers, PixelsFillsAndCopies) {
    PixelBuffer b(8, 8, true, 0x00000000);
    b.setPixel32(1, 1, 0x80FF0000);
    const std::uint32_t p = b.getPixel32(1, 1);
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_NEAR(channel(p, 16), 255, 1);
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    b.setPixel32(99, 99, 0xFFFFFFFF);  // ignored

    b.fillRect({2, 2, 3, 3}, 0xFF00FF00);
    EXPECT_EQ(b.getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(5, 5), 0u);

    PixelBuffer opaque(8, 8, false, 0xFF000000);
    opaque.copyPixels(b, {0, 0, 8, 8}, {-1, -1});  // partly outside, clipped
    EXPECT_EQ(opaque.getPixel32(3, 3), 0xFF00FF00u);
    EXPECT_EQ(opaque.getPixel32(0, 0) >> 24, 0xFFu);  // stays opaque

    // Copying within one buffer onto an overlapping area.
    PixelBuffer strip(4, 4, true, 0);
    for (int y = 0; y < 4; ++y) strip.setPixel32(0, y, 0xFF000000u | static_cast<std::uint32_t>(y + 1));
    strip.copyPixels(strip, {0, 0, 1, 3}, {0, 1});
    EXPECT_EQ(strip.getPixel32(0, 1) & 0xFF, 1u);
    EXPECT_EQ(strip.getPixel32(0, 3) & 0xFF, 3u);

    EXPECT_THROW(PixelBuffer(0, 5), std::invalid_argument);
}

// Whole-number reduction: block averages, half-covered blocks laid over
// what is there, the part beyond the target cut off, bad factors refused.
TEST(PixelBuffers, ReducedDrawingAveragesBlocks) {
    PixelBuffer source(8, 4, true, 0xFFFF0000);
    source.fillRect({0, 0, 1, 2}, 0xFF0000FF);  // one block: half red, half blue
    source.fillRect({2, 0, 2, 2}, 0x00000000);  // one block: half clear
    source.fillRect({2, 0, 1, 2}, 0xFF00FF00);
    source.fillRect({6, 0, 2, 4}, 0x00000000);  // a fully clear column of blocks

    PixelBuffer target(3, 3, false, 0xFFFFFFFF);
    target.drawReduced(source, 2);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF800080u);
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF7FFF7Fu);  // green, half over white
    EXPECT_EQ(target.getPixel32(2, 0), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(0, 2), 0xFFFFFFFFu);  // below the reduced picture

    PixelBuffer wide(8, 1, true, 0);
    wide.drawReduced(source, 2);
    EXPECT_EQ(wide.getPixel32(3, 0), 0u);  // clear blocks leave what is there
    EXPECT_EQ(wide.getPixel32(1, 0), 0x8000FF00u);

    // Blocks too big to sum two channels to a word.
    PixelBuffer large(34, 17, false, 0xFFFF0000);
    large.fillRect({17, 0, 17, 17}, 0xFF0000FF);
    large.fillRect({17, 0, 17, 1}, 0xFFFFFFFF);
    PixelBuffer two(2, 1, false, 0);
    two.drawReduced(large, 17);
    EXPECT_EQ(two.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(two.getPixel32(1, 0), 0xFF0F0FFFu);

    for (int factor : {0, 3}) EXPECT_THROW(target.drawReduced(source, factor), std::invalid_argument) << factor;
}

TEST(Rendering, KeptContentMatchesFreshDrawingAndFollowsChanges) {
    auto stage = goldenStage();
    PixelBuffer fresh(64, 64, false);
    Renderer::setContentCaching(false);
    Renderer::renderStage(*stage, fresh);
    Renderer::setContentCaching(true);
    PixelBuffer kept(64, 64, false);
    for (int frame = 0; frame < 3; ++frame) Renderer::renderStage(*stage, kept);  // the third frame copies
    int off = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t a = fresh.getPixel32(x, y), b = kept.getPixel32(x, y);
            for (int shift : {0, 8, 16}) off += std::abs(channel(a, shift) - channel(b, shift)) > 2;
        }
    }
    EXPECT_EQ(off, 0);

    // New content, a new tint and a whole-pixel move all show at once.
    auto shape = square(0xFF0000, 0, 0, 4);
    auto holder = std::make_shared<Container>();
    holder->addChild(shape);
    PixelBuffer out(12, 4, false);
    for (int frame = 0; frame < 2; ++frame) out.draw(*holder);
    shape->graphics().clear();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(0, 0, 4, 4);
    out.draw(*holder);
    EXPECT_EQ(out.getPixel(1, 1), 0x0000FFu);
    out.draw(*holder);
    shape->setColorTransform(ColorTransform(0, 0, 0, 1, 0, 255, 0));
    out.draw(*holder);
    EXPECT_EQ(out.getPixel(1, 1), 0x00FF00u);
    shape->setX(8);
    out.draw(*holder);
    EXPECT_EQ(out.getPixel(9, 1), 0x00FF00u);
}

// A screenful of new art coming on view at once gets its pictures over the
// next frames, about a screenful a frame, drawn from vectors meanwhile, and
// every frame looks the same as drawn from vectors.
TEST(Rendering, NewPicturesAreSpreadOverFramesAndEveryFrameMatchesTheVectors) {
    auto stage = std::make_shared<Stage>(64, 64);
    for (int i = 0; i < 8; ++i) stage->addChild(square(0x204080u * (i + 1) & 0xFFFFFF, (i % 4) * 10, (i / 4) * 30, 30));
    PixelBuffer fresh(64, 64, false);
    Renderer::setContentCaching(false);
    Renderer::renderStage(*stage, fresh);
    Renderer::setContentCaching(true);
    PixelBuffer kept(64, 64, false);
    std::vector<std::size_t> pictures;
    for (int frame = 0; frame < 6; ++frame) {
        Renderer::renderStage(*stage, kept);
        pictures.push_back(Renderer::cachedPictures());
        int off = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) off += fresh.getPixel32(x, y) != kept.getPixel32(x, y);
        }
        EXPECT_EQ(off, 0) << "frame " << frame;
    }
    // Each square's picture is about a quarter of the frame: the second frame
    // makes only some of the eight, and the next one the stage's picture as
    // a whole, which then stands for all of them.
    EXPECT_EQ(pictures[0], 0u);
    EXPECT_GE(pictures[1], 2u);
    EXPECT_LE(pictures[1], 4u);
    EXPECT_EQ(pictures[2], pictures[1] + 1);
}

TEST(Rendering, ANodeWithABrokenMatrixDoesNotSpoilTheFrame) {
    auto holder = std::make_shared<Container>();
    auto broken = square(0x00FF00, 0, 0, 4);
    broken->setX(std::nan(""));
    auto flat = square(0x00FF00, 0, 0, 4);
    flat->setScaleY(0);
    holder->addChild(broken);
    holder->addChild(flat);
    holder->addChild(square(0xFF0000, 0, 0, 4));  // drawn after them
    const auto buffer = drawOnWhite(*holder, 4, 4);
    EXPECT_EQ(buffer->getPixel(2, 2), 0xFF0000u);
}

TEST(Rendering, TurningTheLineOffMidFillKeepsTheWholeFillAndEndsTheLine) {
    // A 20x20 square: its top and right edges drawn with a thick black line,
    // the line turned off for the bottom and left edges.
    auto shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    g.beginFill(0xFF0000);
    g.lineStyle(4, 0x000000, 1, Graphics::CapsStyle::None);
    g.moveTo(2, 2);
    g.lineTo(22, 2);
    g.lineTo(22, 22);
    g.lineStyle();
    g.lineTo(2, 22);
    g.lineTo(2, 2);
    g.endFill();
    auto holder = std::make_shared<Container>();
    holder->addChild(shape);
    const auto b = drawOnWhite(*holder, 26, 26);
    EXPECT_EQ(b->getPixel(12, 2), 0x000000u);   // top edge: line
    EXPECT_EQ(b->getPixel(22, 12), 0x000000u);  // right edge: line
    EXPECT_EQ(b->getPixel(12, 12), 0xFF0000u);  // the fill covers the whole square
    EXPECT_EQ(b->getPixel(12, 21), 0xFF0000u);  // bottom edge: no line
    EXPECT_NE(b->getPixel(2, 12), 0x000000u);   // left edge: no line
    EXPECT_EQ(b->getPixel(12, 24), 0xFFFFFFu);
}

// A band that clips a row sliding inside it: nothing of the row shows past
// the band, from vectors or from kept pictures, while the row stands still,
// moves or is drawn into a buffer; the bounds stop at the band; a turned
// band clips along its own edges.
TEST(Rendering, AClipRectLimitsWhatARowShowsToItsBand) {
    auto stage = std::make_shared<Stage>(40, 40);
    stage->setBackgroundColor(0xFFFFFF);
    auto band = std::make_shared<Container>();
    band->setX(5);
    band->setClipRect(Rectangle(0, 0, 20, 10));
    auto row = std::make_shared<Container>();
    for (int i = 0; i < 3; ++i) row->addChild(square(0xFF0000, 12.0 * i, 0, 14));
    band->addChild(row);
    stage->addChild(band);
    EXPECT_EQ(band->localBounds(), Rectangle(0, 0, 20, 10));
    EXPECT_EQ(band->getBounds(nullptr), Rectangle(5, 0, 20, 10));

    const auto expectClipped = [&](const PixelBuffer& out, const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(out.getPixel(6, 5), 0xFF0000u);
        EXPECT_EQ(out.getPixel(24, 5), 0xFF0000u);
        EXPECT_EQ(out.getPixel(25, 5), 0xFFFFFFu) << "past the band's right edge";
        EXPECT_EQ(out.getPixel(32, 5), 0xFFFFFFu);
        EXPECT_EQ(out.getPixel(6, 12), 0xFFFFFFu) << "under the band";
    };
    PixelBuffer out(40, 40, false);
    for (const bool caching : {false, true}) {
        Renderer::setContentCaching(caching);
        row->setX(0);
        for (int frame = 0; frame < 4; ++frame) Renderer::renderStage(*stage, out);
        expectClipped(out, caching ? "kept still" : "vectors");
        for (int frame = 0; frame < 4; ++frame) {
            row->setX(-0.5 * frame);
            Renderer::renderStage(*stage, out);
            expectClipped(out, caching ? "kept moving" : "vectors moving");
        }
    }
    Renderer::setContentCaching(true);
    row->setX(0);
    PixelBuffer drawn(40, 40, false, 0xFFFFFFFF);
    drawn.draw(*stage);
    expectClipped(drawn, "drawn into a buffer");

    band->setRotation(90);
    band->setX(15);
    Renderer::setContentCaching(false);
    Renderer::renderStage(*stage, out);
    Renderer::setContentCaching(true);
    EXPECT_EQ(out.getPixel(10, 15), 0xFF0000u);
    EXPECT_EQ(out.getPixel(10, 25), 0xFFFFFFu) << "past the turned band's end";
    EXPECT_EQ(out.getPixel(3, 5), 0xFFFFFFu) << "past the turned band's side";
}
