// The rigs' frame scripts: the values each frame publishes, the jumps and
// stops that end the segments, and the labels the owners play.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "art/symbols/rig/workerModel.h"
#include "runtime/display/Clip.h"

namespace {

using art::symbols::rig::workerModel;
using Values = std::array<int, 6>;

// The six values belong to workerModel, so the library's clip is cast to it. All three rigs must
// pass this cast, the mannequin included.
std::shared_ptr<workerModel> make(const std::string& name) {
    auto rig = std::dynamic_pointer_cast<workerModel>(art::ArtLibrary::instance().make(name));
    EXPECT_NE(rig, nullptr) << name;
    return rig;
}

// This order is the key to every Values literal below: {8, 12, 11, 11, 1, 1} is eye 8, mouth 12,
// both hands 11, both shoes 1. The write function must keep the same order.
Values values(const workerModel& r) {
    return {r.eyeFrame, r.mouthFrame, r.frontHandFrame, r.backHandFrame, r.frontShoeFrame, r.backShoeFrame};
}

void write(workerModel& r, const Values& v) {
    r.eyeFrame = v[0], r.mouthFrame = v[1], r.frontHandFrame = v[2], r.backHandFrame = v[3];
    r.frontShoeFrame = v[4], r.backShoeFrame = v[5];
}

// Plays until the rig stops or `ticks` pass; returns the highest frame seen.
int playFor(workerModel& r, int ticks) {
    // Starts from the current frame, so a rig that is already stopped still returns a real frame
    // number.
    int highest = r.currentFrame();
    for (int i = 0; i < ticks && r.isPlaying(); ++i) {
        r.advanceFrame();
        // Only frames the rig rests on are counted. A tick from 79 enters 80, whose script jumps
        // at once, so what is seen is 1.
        highest = std::max(highest, r.currentFrame());
    }
    return highest;
}

int scriptedFrames(const runtime::display::Clip& c) {
    int n = 0;
    for (const auto& f : c.timeline()->frames) n += f.script ? 1 : 0;
    return n;
}

TEST(RigTimeline, RigsHaveTheirFramesLabelsAndScripts) {
    struct Case {
        const char* rig;
        int frames, scripts;
    };
    for (const Case c : {Case{"workerModel", 695, 248}, Case{"workerModelGearmund", 554, 107},
                         Case{"workerMannequin", 1, 1}}) {
        // The worker has 141 frames more than the robot, and also 141 scripts more, which fits one
        // script for each extra pose.
        auto r = make(c.rig);
        EXPECT_EQ(r->totalFrames(), c.frames) << c.rig;
        EXPECT_EQ(scriptedFrames(*r), c.scripts) << c.rig;
        EXPECT_TRUE(r->hasLabel("stand")) << c.rig;
    }
    auto r = make("workerModel");
    for (const char* label : {"stand", "react1", "react2", "score_happy", "score_ok", "finishday", "askdelete",
                              "canceldelete", "loopdelete", "run", "turnaround", "walk"}) {
        EXPECT_TRUE(r->hasLabel(label)) << label;
    }
    // An unknown label raises and leaves the frame and the values alone.
    r->gotoAndStop(600);
    EXPECT_THROW(r->gotoAndPlay("dance"), runtime::display::ClipLabelError);
    EXPECT_EQ(r->currentFrame(), 600);
    EXPECT_EQ(values(*r), (Values{8, 12, 11, 11, 1, 1}));
}

TEST(RigTimeline, PoseFramesSetAllSixValuesWhereverTheRigCameFrom) {
    auto r = make("workerModel");
    auto posed = [&](int frame) {
        r->gotoAndStop(frame);
        return values(*r);
    };
    EXPECT_EQ(posed(539), (Values{0, 0, 1, 1, 1, 1}));  // from a new rig
    EXPECT_EQ(posed(600), (Values{8, 12, 11, 11, 1, 1}));
    EXPECT_EQ(posed(601), (Values{3, 18, 1, 11, 1, 1}));  // every value replaced
    EXPECT_EQ(posed(539), (Values{0, 0, 1, 1, 1, 1}));    // from a pose
    r->gotoAndPlay("score_ok");
    playFor(*r, 5);
    // None of these numbers occurs in pose 539, so any value its script failed to set would show
    // up as a 9 or a 3.
    write(*r, {9, 9, 9, 9, 3, 3});
    EXPECT_EQ(posed(539), (Values{0, 0, 1, 1, 1, 1}));  // from a playing segment, over owner values
    EXPECT_FALSE(r->isPlaying());
    EXPECT_EQ(posed(695), (Values{0, 0, 1, 11, 1, 1}));
    EXPECT_EQ(posed(653), (Values{0, 0, 9, 1, 3, 3}));
}

TEST(RigTimeline, SegmentsEndInTheirJumpOrHoldAndNeverPlayIntoThePoses) {
    struct Case {
        const char* label;
        int holdFrame;  // 0: the segment loops or returns to "stand"
        Values held;
    };
    for (const Case c : {Case{"stand", 0, {}}, Case{"react1", 0, {}}, Case{"react2", 0, {}},
                         Case{"score_happy", 253, {5, 6, 1, 1, 1, 1}}, Case{"score_ok", 279, {8, 11, 3, 2, 1, 1}},
                         Case{"finishday", 305, {8, 11, 3, 2, 1, 1}}, Case{"askdelete", 0, {}},
                         Case{"canceldelete", 0, {}}, Case{"run", 0, {}}, Case{"turnaround", 0, {}},
                         Case{"walk", 0, {}}}) {
        auto r = make("workerModel");
        r->gotoAndPlay(c.label);
        // 800 ticks is more than the rig's 695 frames, so a segment that ran past its end would
        // reach the poses, which start at 539, within the limit.
        const int highest = playFor(*r, 800);
        EXPECT_LT(highest, 539) << c.label;
        // Frames count from 1, so 0 can stand for "no hold". The empty held values of those cases
        // are never compared.
        if (c.holdFrame) {
            EXPECT_FALSE(r->isPlaying()) << c.label;
            EXPECT_EQ(r->currentFrame(), c.holdFrame) << c.label;
            EXPECT_EQ(values(*r), c.held) << c.label;
        } else {
            EXPECT_TRUE(r->isPlaying()) << c.label;
        }
    }
    // Frames 80 and 538 go back to "stand"; 528 to its own loop.
    for (const auto& [from, to] : {std::pair{79, 1}, std::pair{537, 1}, std::pair{527, 518}, std::pair{406, 368}}) {
        auto r = make("workerModel");
        r->gotoAndPlay(from);
        // One step enters the jump frame and its script runs before the call returns, so only the
        // target can be observed. From 406 that means 407 is entered and 368 is seen.
        r->advanceFrame();
        EXPECT_EQ(r->currentFrame(), to) << from;
        EXPECT_TRUE(r->isPlaying());
    }
}

TEST(RigTimeline, SegmentsThatOpenWithTheFaceKeepTheHandsAndShoes) {
    auto r = make("workerModel");
    // The hands and shoes get four different numbers, so a swap between them would show as well as
    // an overwrite. The face gets 4 and 4, which frame 306 must replace with 0 and 1.
    write(*r, {4, 4, 7, 6, 2, 3});
    r->gotoAndPlay(306);
    EXPECT_EQ(values(*r), (Values{0, 1, 7, 6, 2, 3}));
    while (r->currentFrame() < 313) r->advanceFrame();
    EXPECT_EQ(values(*r), (Values{1, 16, 7, 6, 2, 3}));
    r->advanceFrame();  // 314 sets them all
    EXPECT_EQ(values(*r), (Values{0, 12, 1, 1, 1, 1}));

    // Written again because frame 314 has just reset the hands and shoes; otherwise the next loop
    // would have nothing distinctive to find.
    write(*r, {4, 4, 7, 6, 2, 3});
    r->gotoAndPlay(338);
    EXPECT_EQ(r->currentFrame(), 338);
    // Checks each frame from 338 to 365 before stepping on. 366 is looked at after the loop, since
    // one more step enters 367 and lands on 1.
    while (r->currentFrame() < 366) {
        EXPECT_EQ((std::array{r->frontHandFrame, r->backHandFrame, r->frontShoeFrame, r->backShoeFrame}),
                  (std::array{7, 6, 2, 3}))
            << r->currentFrame();
        r->advanceFrame();
    }
    EXPECT_EQ(r->frontHandFrame, 7);
    r->advanceFrame();  // 367 plays "stand" at once: frame 1 sets the neutral values
    EXPECT_EQ(r->currentFrame(), 1);
    EXPECT_EQ(values(*r), (Values{0, 0, 1, 1, 1, 1}));
}

TEST(RigTimeline, RobotKeepsTheAnimationFramesAndHasItsOwnPoses) {
    auto worker = make("workerModel");
    auto robot = make("workerModelGearmund");
    for (int f = 1; f <= 538; ++f) {
        // Same starting values, same frame: the same values, jump and stop.
        for (auto* r : {worker.get(), robot.get()}) {
            // Both rigs pass through the same pose and then get the same values, because many
            // scripts set only some of them. Frame 306, for example, sets the face alone and
            // leaves 4, 4, 2, 2 standing, so unequal starting values would look like a difference
            // between the scripts.
            r->gotoAndStop(539);
            write(*r, {4, 4, 4, 4, 2, 2});
            r->gotoAndPlay(f);
        }
        ASSERT_EQ(values(*robot), values(*worker)) << f;
        ASSERT_EQ(robot->currentFrame(), worker->currentFrame()) << f;
        ASSERT_EQ(robot->isPlaying(), worker->isPlaying()) << f;
    }
    struct Case {
        int frame;
        Values robotValues;
    };
    for (const Case c : {Case{539, {0, 0, 1, 1, 1, 1}}, Case{540, {0, 0, 1, 1, 1, 1}}, Case{543, {10, 0, 3, 2, 1, 1}},
                         Case{546, {1, 16, 1, 11, 1, 1}}, Case{550, {0, 0, 1, 1, 3, 1}}, Case{553, {2, 0, 1, 1, 1, 1}},
                         Case{554, {10, 0, 1, 1, 1, 1}}}) {
        robot->gotoAndStop(c.frame);
        EXPECT_EQ(values(*robot), c.robotValues) << c.frame;
    }
    // Pose numbers mean different things on the two rigs: 540 is neutral on the robot but has eye
    // 9, mouth 9 and back hand 2 on the worker. Only the first 538 frames can be shared.
    worker->gotoAndStop(540);
    EXPECT_EQ(values(*worker), (Values{9, 9, 1, 2, 1, 1}));
}

TEST(RigTimeline, MannequinSetsOnlyTheFaceOnItsOneFrame) {
    auto m = make("workerMannequin");
    // Values the script does not set must survive, so the hands and shoes get numbers other than
    // the neutral 1.
    write(*m, {5, 5, 7, 6, 2, 3});
    m->gotoAndPlay("stand");
    EXPECT_EQ(values(*m), (Values{0, 0, 7, 6, 2, 3}));
    // With a single frame there is nowhere else to go, so a tick leaves the rig on frame 1.
    m->advanceFrame();
    EXPECT_EQ(m->currentFrame(), 1);
}

}  // namespace
