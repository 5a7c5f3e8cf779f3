#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/loop/DebugConsole.h"

using runtime::display::Clip;
using runtime::display::ClipFrame;
using runtime::display::ClipLabelError;
using runtime::display::ClipTimeline;
using runtime::display::DisplayObject;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::geom::Matrix;

namespace {

// A clip with a value its scripts write, like an animated figure's rig values.
class Rig : public Clip {
public:
    int value = 0;
    std::vector<int> entered;
};

Rig& rigOf(Clip& clip) { return static_cast<Rig&>(clip); }

// Six frames: labels "a" (1), "b" (3), "c" (5). Each frame's script records
// the frame; frame 2 writes value 2; frame 4 jumps to "a"; frame 6 stops.
// Slot "arm" moves right by 10 per frame and is hidden on frame 3; slot
// "leg" is shown on frames 1-2 only.
std::shared_ptr<Rig> makeRig() {
    auto timeline = std::make_shared<ClipTimeline>();
    timeline->slotNames = {"arm", "leg"};
    for (int f = 1; f <= 6; ++f) {
        ClipFrame frame;
        frame.label = f == 1 ? "a" : f == 3 ? "b" : f == 5 ? "c" : "";
        frame.placements.push_back({0, Matrix::translation(10.0 * f, 0), f != 3});
        if (f <= 2) frame.placements.push_back({1, Matrix::scaling(f, f)});
        frame.script = [f](Clip& clip) {
            Rig& rig = rigOf(clip);
            rig.entered.push_back(f);
            if (f == 2) rig.value = 2;
            if (f == 4) clip.gotoAndPlay("a");
            if (f == 6) clip.stop();
        };
        timeline->frames.push_back(std::move(frame));
    }
    auto rig = std::make_shared<Rig>();
    rig->setTimeline(timeline, {std::make_shared<Shape>(), std::make_shared<Shape>()});
    return rig;
}

}  // namespace

TEST(ClipTimelineTest, GoingToAFrameRunsItsScriptBeforeReturning) {
    auto rig = makeRig();
    rig->gotoAndStop(2);
    EXPECT_EQ(rig->value, 2);
    EXPECT_EQ(rig->currentFrame(), 2);
    EXPECT_FALSE(rig->isPlaying());
    rig->value = 7;  // an owner's value lasts until a script sets it again
    rig->gotoAndStop("b");
    EXPECT_EQ(rig->value, 7);
    EXPECT_EQ(rig->currentFrame(), 3);
    EXPECT_EQ(rig->currentFrameLabel(), "b");
    rig->gotoAndStop(4);  // its script jumps and plays
    EXPECT_EQ(rig->currentFrame(), 1);
    EXPECT_TRUE(rig->isPlaying());
    EXPECT_EQ(rig->entered, (std::vector<int>{2, 3, 4, 1}));
    // Out of range numbers clamp to the ends.
    rig->gotoAndStop(99);
    EXPECT_EQ(rig->currentFrame(), 6);
    EXPECT_EQ(rig->currentLabel(), "c");
    EXPECT_EQ(rig->currentFrameLabel(), "");
}

TEST(ClipTimelineTest, APlayingClipAdvancesOneFramePerTickAndFollowsScriptJumps) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto rig = makeRig();
    stage->addChild(rig);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        stage->tick();
        frames.push_back(rig->currentFrame());
    }
    // The first tick runs frame 1's script without moving; frame 4 jumps to 1.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(rig->entered, (std::vector<int>{1, 2, 3, 4, 1, 2, 3}));

    rig->gotoAndPlay("c");
    stage->tick();
    EXPECT_EQ(rig->currentFrame(), 6);
    EXPECT_FALSE(rig->isPlaying());  // frame 6's script stopped it
    stage->tick();
    EXPECT_EQ(rig->currentFrame(), 6);

    // Off the stage a clip does not advance.
    stage->removeChild(rig);
    rig->gotoAndPlay(1);
    stage->tick();
    EXPECT_EQ(rig->currentFrame(), 1);
}

TEST(ClipTimelineTest, AnUnknownLabelThrowsNamingItAndLeavesTheClip) {
    auto rig = makeRig();
    rig->gotoAndStop(2);
    const auto entered = rig->entered;
    try {
        rig->gotoAndPlay("nowhere");
        FAIL() << "no error";
    } catch (const ClipLabelError& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos);
    }
    EXPECT_THROW(rig->gotoAndStop("also-missing"), ClipLabelError);
    EXPECT_EQ(rig->currentFrame(), 2);
    EXPECT_FALSE(rig->isPlaying());
    EXPECT_EQ(rig->entered, entered);
}

TEST(ClipTimelineTest, NamedChildrenPersistWhileFramesSetTheirState) {
    auto rig = makeRig();
    auto arm = rig->getChildByName("arm");
    auto leg = rig->getChildByName("leg");
    ASSERT_TRUE(arm && leg);
    EXPECT_EQ(arm->x(), 10);
    EXPECT_EQ(leg->scaleX(), 1);

    rig->gotoAndStop(2);
    EXPECT_EQ(rig->getChildByName("arm"), arm);
    EXPECT_EQ(arm->x(), 20);
    EXPECT_EQ(leg->scaleX(), 2);
    // Whatever an owner put inside a timeline child stays.
    auto glove = std::make_shared<Shape>();
    rig->gotoAndStop(3);
    EXPECT_FALSE(arm->visible());
    EXPECT_EQ(arm->x(), 30);
    EXPECT_EQ(rig->getChildByName("leg"), nullptr);  // off the list on frame 3
    EXPECT_EQ(leg->parent(), nullptr);
    rig->gotoAndStop(1);
    EXPECT_TRUE(arm->visible());
    EXPECT_EQ(rig->getChildByName("leg"), leg);  // the same object comes back
    EXPECT_EQ(rig->getChildIndex(leg), 1);

    // A child that code takes away stays away.
    rig->removeChild(leg);
    rig->gotoAndStop(2);
    EXPECT_EQ(leg->parent(), nullptr);
    // Children added by code stay on top through frame changes.
    rig->addChild(glove);
    rig->gotoAndStop(5);
    rig->gotoAndStop(1);
    EXPECT_EQ(rig->getChildAt(rig->numChildren() - 1), glove);
}

TEST(ClipTimelineTest, StopAllStopsEveryNestedClip) {
    auto outer = makeRig();
    auto middle = std::make_shared<runtime::display::Container>();
    auto inner = makeRig();
    auto innermost = makeRig();
    outer->addChild(middle);
    middle->addChild(inner);
    inner->addChild(innermost);
    ASSERT_TRUE(outer->isPlaying() && inner->isPlaying() && innermost->isPlaying());
    outer->stopAll();
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_FALSE(innermost->isPlaying());
}

TEST(ClipTimelineTest, ScriptsThatJumpInACircleFailInsteadOfOverflowing) {
    auto timeline = std::make_shared<ClipTimeline>();
    for (int f = 1; f <= 2; ++f) {
        ClipFrame frame;
        frame.script = [f](Clip& clip) { clip.gotoAndStop(f == 1 ? 2 : 1); };
        timeline->frames.push_back(std::move(frame));
    }
    auto clip = std::make_shared<Clip>();
    clip->setTimeline(timeline, {});
    EXPECT_THROW(clip->gotoAndStop(2), std::runtime_error);
    auto looping = std::make_shared<Clip>();
    looping->setTimeline(timeline, {});
    // A frame-tick error is reported and the stage goes on.
    std::vector<std::string> lines;
    auto old = runtime::loop::DebugConsole::setSink([&](const std::string& l) { lines.push_back(l); });
    auto stage = std::make_shared<Stage>(4, 4);
    auto other = makeRig();
    stage->addChild(looping);  // its first tick runs frame 1's script, which loops
    stage->addChild(other);
    EXPECT_NO_THROW(stage->tick());
    runtime::loop::DebugConsole::setSink(old);
    EXPECT_EQ(other->entered, (std::vector<int>{1}));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].starts_with("UNCAUGHT ERROR: "));
}

TEST(ClipTimelineTest, FramesPlacedWhenShownAreMadeOnceForEveryInstance) {
    auto timeline = std::make_shared<ClipTimeline>();
    timeline->slotNames = {"hand"};
    timeline->frames.resize(100);
    timeline->frames[49].label = "wave";
    std::vector<int> made;
    timeline->placeFrame = [&made](int f) {
        made.push_back(f);
        return std::vector<runtime::display::ClipPlacement>{{0, Matrix::translation(f, 0)}};
    };
    auto first = std::make_shared<Clip>();
    first->setTimeline(timeline, {std::make_shared<Shape>()});
    first->gotoAndStop("wave");
    EXPECT_EQ(first->getChildByName("hand")->x(), 50);
    auto second = std::make_shared<Clip>();
    second->setTimeline(timeline, {std::make_shared<Shape>()});
    EXPECT_EQ(second->getChildByName("hand")->x(), 1);
    second->gotoAndStop(50);
    second->gotoAndStop(7);
    EXPECT_EQ(second->getChildByName("hand")->x(), 7);
    EXPECT_EQ(made, (std::vector<int>{1, 50, 7}));
}
