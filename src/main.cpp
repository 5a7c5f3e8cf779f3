// Entry point: parses the command line and shows the root content. Until the
// game module is wired in, the content is a small demo tree that exercises
// the display tree: nesting, mirroring, rotation, tints, a bitmap drawn from
// a shape, and a five-frame clip that plays.
#include <memory>
#include <numbers>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/AppRunner.h"

namespace {

using runtime::display::Bitmap;
using runtime::display::Clip;
using runtime::display::ClipFrame;
using runtime::display::ClipPlacement;
using runtime::display::ClipTimeline;
using runtime::display::Container;
using runtime::display::Graphics;
using runtime::display::PixelBuffer;
using runtime::display::Shape;
using runtime::geom::ColorTransform;
using runtime::geom::Matrix;

constexpr std::uint32_t OUTLINE = 0x2B2340;

std::shared_ptr<Shape> flower() {
    auto shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    g.lineStyle(2, OUTLINE);
    g.beginFill(0xF4F0E8);
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        g.drawCircle(std::cos(a) * 14, std::sin(a) * 14, 10);
    }
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawCircle(0, 0, 9);
    g.endFill();
    return shape;
}

std::shared_ptr<Shape> arrow() {
    auto shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    g.lineStyle(2.5, OUTLINE);
    g.beginGradientFill(Graphics::GradientType::Linear, {{0xFFB347, 1, 0}, {0xE0457B, 1, 255}},
                        Matrix::createGradientBox(80, 40, 0, -40, -20));
    g.moveTo(-40, -10);
    g.lineTo(10, -10);
    g.lineTo(10, -22);
    g.lineTo(40, 0);
    g.lineTo(10, 22);
    g.lineTo(10, 10);
    g.lineTo(-40, 10);
    g.closePath();
    g.endFill();
    return shape;
}

std::shared_ptr<Clip> bouncingClip() {
    // Five frames: a ball moves along a track, and the dot of the current
    // frame lights up. Frame 5 jumps back to "start", so the clip loops.
    auto timeline = std::make_shared<ClipTimeline>();
    timeline->slotNames = {"track", "ball", "lit"};
    std::vector<std::shared_ptr<runtime::display::DisplayObject>> children;

    auto track = std::make_shared<Shape>();
    track->graphics().lineStyle(2, OUTLINE);
    track->graphics().beginFill(0xFFFFFF, 0.8);
    track->graphics().drawRoundRect(-10, -22, 220, 44, 44);
    track->graphics().endFill();
    for (int i = 0; i < 5; ++i) {
        track->graphics().lineStyle(1.5, OUTLINE);
        track->graphics().beginFill(0xD8D2E8);
        track->graphics().drawCircle(i * 50, 32, 5);
        track->graphics().endFill();
    }
    auto ball = std::make_shared<Shape>();
    ball->graphics().lineStyle(2, OUTLINE);
    ball->graphics().beginGradientFill(Graphics::GradientType::Radial, {{0xFFFFFF, 1, 0}, {0x3FA7D6, 1, 255}},
                                       Matrix::createGradientBox(36, 36, 0, -22, -22));
    ball->graphics().drawCircle(0, 0, 16);
    ball->graphics().endFill();
    auto lit = std::make_shared<Shape>();
    lit->graphics().beginFill(0xE0457B);
    lit->graphics().drawCircle(0, 32, 5);
    lit->graphics().endFill();
    children = {track, ball, lit};

    const char* labels[] = {"start", "", "middle", "", "end"};
    for (int f = 0; f < 5; ++f) {
        ClipFrame frame;
        frame.label = labels[f];
        const double bx = f * 50;
        const double squash = (f == 0 || f == 4) ? 0.8 : 1.0;
        frame.placements = {{0, Matrix()}, {1, Matrix(1 / squash, 0, 0, squash, bx, 0)}, {2, Matrix::translation(bx, 0)}};
        timeline->frames.push_back(std::move(frame));
    }
    timeline->frames[4].script = [](Clip& clip) { clip.gotoAndPlay("start"); };

    auto clip = std::make_shared<Clip>();
    clip->setTimeline(timeline, children);
    return clip;
}

std::shared_ptr<runtime::display::DisplayObject> demoTree(const runtime::platform::AppSettings&,
                                                          runtime::display::Stage& stage, runtime::loop::EventLoop&) {
    auto root = std::make_shared<Container>();
    root->setName("demo");
    root->setScaleX(stage.stageWidth() / 320.0);
    root->setScaleY(stage.stageHeight() / 480.0);

    auto sky = std::make_shared<Shape>();
    sky->graphics().beginGradientFill(Graphics::GradientType::Linear, {{0x9AD8F0, 1, 0}, {0xFFF4D6, 1, 255}},
                                      Matrix::createGradientBox(320, 480, std::numbers::pi / 2));
    sky->graphics().drawRect(0, 0, 320, 480);
    root->addChild(sky);

    // Nested and rotated: a panel holding a smaller rotated group.
    auto panel = std::make_shared<Container>();
    panel->setX(160);
    panel->setY(110);
    panel->setRotation(-8);
    panel->graphics().lineStyle(3, OUTLINE);
    panel->graphics().beginFill(0x7BC47F);
    panel->graphics().drawRoundRect(-110, -60, 220, 120, 30);
    panel->graphics().endFill();
    auto inner = std::make_shared<Container>();
    inner->setRotation(30);
    inner->setScaleX(0.8);
    inner->setScaleY(0.8);
    inner->graphics().lineStyle(2, OUTLINE);
    inner->graphics().beginFill(0xFFE066);
    inner->graphics().moveTo(0, -50);
    for (int i = 1; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? 22 : 50;
        inner->graphics().lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    inner->graphics().closePath();
    inner->graphics().endFill();
    panel->addChild(inner);
    root->addChild(panel);

    // Mirrored: the same arrow, once as drawn and once flipped.
    auto right = arrow();
    right->setX(90);
    right->setY(225);
    root->addChild(right);
    auto left = arrow();
    left->setX(230);
    left->setY(225);
    left->setScaleX(-1);
    root->addChild(left);

    // Tinted: three copies of one white flower.
    const ColorTransform tints[] = {ColorTransform(1, 0.35, 0.35), ColorTransform(0.7, 0.7, 0.7, 1, 70, 70, 70),
                                    ColorTransform(0.4, 0.6, 1)};
    for (int i = 0; i < 3; ++i) {
        auto f = flower();
        f->setX(70 + i * 90);
        f->setY(310);
        f->setColorTransform(tints[i]);
        root->addChild(f);
    }

    // A bitmap drawn from a flower, shown smoothed at twice its pixel size.
    auto buffer = std::make_shared<PixelBuffer>(40, 40, true, 0);
    buffer->draw(*flower(), Matrix(0.8, 0, 0, 0.8, 20, 20), ColorTransform(1, 0.85, 0.3), true);
    auto bitmap = std::make_shared<Bitmap>(buffer, true);
    bitmap->setX(270);
    bitmap->setY(20);
    root->addChild(bitmap);

    auto clip = bouncingClip();
    clip->setName("bouncer");
    clip->setX(60);
    clip->setY(400);
    root->addChild(clip);
    return root;
}

}  // namespace

int main(int argc, char** argv) { return runtime::platform::AppRunner::main(argc, argv, demoTree); }
