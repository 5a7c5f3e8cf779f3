// Rig value sync, the blink, forced hand frames, rings, cuffs and sitting.

#include <cmath>

#include "WorkerFixture.h"
#include "art/ScopedSymbol.h"
#include "art/SymbolBuilder.h"
#include "customerGame/data/ClothingItem.h"

namespace worker_test {
namespace {

using customerGame::data::ClothingItem;
using runtime::geom::Matrix;

// Writes frame numbers to the rig or forces them through a setter, then reads what the eye, mouth,
// hand, ring and foot clips show. The model remembers the frames it last applied, and
// animateModel() acts when the rig's value or the front hand's mirroring differs from that memory.
// A plain make() gives a figure that blinks, make(false, true) a scene figure that does not, and
// make(true) a mannequin. The ring tests share `ring`, which wearRing() fills, so it has to run
// before they read it.
class WorkerSync : public WorkerFixture {
protected:
    // A ring's hand part: one layer with the twelve hand frames.
    void wearRing(WorkerTavi& tavi) {
        // Only the SKU of the first ring in the catalogue goes into the record. The model is not
        // rebuilt, so the stand-alone layer below is the ring art the test watches.
        for (const auto& item : game.clothingData->clothing) {
            if (item->type == ClothingItem::TYPE_ACC_ARMS && item->hasOption(ClothingItem::OPTIONS_IS_RING)) {
                record.accc = item->tag;
                break;
            }
        }
        // ASSERT macros compile only in functions returning void, so the ring reaches the test
        // through a member, not a return value.
        ASSERT_FALSE(record.accc.empty());
        auto part = std::make_shared<Clip>();
        ring = art::ArtLibrary::instance().make(ringSymbol.name());
        part->addChild(ring);
        child(holder(tavi, "front_hand"), "gloveholder")->addChild(part);
    }
    static void mirror(DisplayObject& node, bool on) {
        Matrix m = node.matrix();
        // The sign of a * d tells whether the node is mirrored. The flip happens only when that
        // differs from `on`, so repeated calls with one value change nothing: a = 1, d = 1 with
        // `on` gives a = -1, and a second call leaves it.
        if ((m.a * m.d < 0) != on) m.a = -m.a;
        node.setMatrix(m);
    }
    // Declared before `ring`, so it is destroyed after the fixture has dropped its reference to
    // the clip.
    art::ScopedSymbol ringSymbol{"worker_test_ring_layer", [](art::SymbolBuilder& s) { s.frames(12).stopOnEveryFrame(); }};
    std::shared_ptr<Clip> ring;
};

TEST_F(WorkerSync, ZeroValuesShowTheDefaultsAndTheBlinkRunsEveryHundredCalls) {
    record.eyeDefaultExpression = 13;
    record.mouthDefaultExpression = 4;
    auto tavi = make();
    tavi->clip->stop();
    tavi->clip->mouthFrame = 6;
    tavi->animateModel();
    EXPECT_EQ(tavi->mouthClip->currentFrame(), 6);
    tavi->clip->mouthFrame = 0;
    tavi->animateModel();
    EXPECT_EQ(tavi->mouthClip->currentFrame(), 4);
    std::map<int, int> seen;
    // Starts at 3 because the two animateModel() calls above already count towards the blink.
    for (int call = 3; call <= 204; ++call) {
        tavi->animateModel();
        if ((call >= 99 && call <= 105) || call == 204) seen[call] = tavi->eyeLeftClip->currentFrame();
        EXPECT_EQ(tavi->eyeRightClip->currentFrame(), tavi->eyeLeftClip->currentFrame());
        EXPECT_EQ(tavi->eyeBaseLeftClip->currentFrame(), tavi->eyeLeftClip->currentFrame());
    }
    // The blink starts on call 100 and shows 2, 3, 3, 2, then the default 13 returns on call 104.
    // Counting starts over there, so the next blink falls on 104 + 100 = 204.
    EXPECT_EQ(seen, (std::map<int, int>{{99, 13}, {100, 2}, {101, 3}, {102, 3}, {103, 2}, {104, 13}, {105, 13}, {204, 2}}));
    // The blink moves the clips without recording itself as a rig value.
    EXPECT_EQ(tavi->lastEyeFrame, 0);
}

TEST_F(WorkerSync, SceneFiguresAndMannequinsNeverBlink) {
    auto scene = make(false, true);
    scene->clip->stop();
    // Well past the hundredth call, where a plain figure would blink.
    for (int i = 0; i < 150; ++i) scene->animateModel();
    EXPECT_EQ(scene->blinkTimer, 0);
    EXPECT_EQ(scene->eyeLeftClip->currentFrame(), 1);
    auto mannequin = make(true);
    mannequin->clip->frontHandFrame = 4;
    mannequin->animateModel();
    EXPECT_EQ(holder(*mannequin, "front_hand")->currentFrame(), 1);
}

TEST_F(WorkerSync, ForcedHandFramesAndTheHiddenHand) {
    auto tavi = make(false, true);
    tavi->clip->stop();
    tavi->clip->frontHandFrame = 5;
    tavi->clip->backHandFrame = 7;
    Clip* front = holder(*tavi, "front_hand");
    Clip* back = holder(*tavi, "back_hand");
    // Zero or a negative number means "use the rig's own value", here 5 for the front hand and 7
    // for the back.
    tavi->setHandFrame(true, 0);
    EXPECT_EQ(front->currentFrame(), 5);
    EXPECT_EQ(child(front, "skin")->currentFrame(), 5);
    tavi->setHandFrame(false, -5);
    EXPECT_EQ(back->currentFrame(), 7);
    EXPECT_EQ(tavi->lastBackHandFrame, 7);

    lines.clear();
    // The largest int is a marker, not a frame: the holder goes to frame 1 while its skin and
    // glove holder are hidden. The next ordinary frame has to show both again.
    tavi->setHandFrame(true, WorkerTavi::HIDDEN_HAND_FRAME);
    EXPECT_EQ(front->currentFrame(), 1);
    EXPECT_FALSE(child(front, "skin")->visible());
    EXPECT_FALSE(child(front, "gloveholder")->visible());
    EXPECT_EQ(countLines("(SET FRONT HAND FRAME: 2147483647)"), 1);
    tavi->setHandFrame(true, 3);
    EXPECT_EQ(front->currentFrame(), 3);
    EXPECT_TRUE(child(front, "skin")->visible());
    EXPECT_TRUE(child(front, "gloveholder")->visible());
    // The cuff follows the forced frame's table entry.
    EXPECT_DOUBLE_EQ(child(front, "cuffholder")->y(), -2.5);

    // On a ticked figure a forced frame lasts until the rig's value differs.
    tavi->clip->frontHandFrame = 1;
    tavi->setHandFrame(true, 6);
    tavi->animateModel();
    EXPECT_EQ(front->currentFrame(), 1);
}

TEST_F(WorkerSync, RingLayersShowThePalmSideOnlyOnAMirroredFrontHandAtFrameOne) {
    auto tavi = make(false, true);
    tavi->clip->stop();
    wearRing(*tavi);
    Clip* front = holder(*tavi, "front_hand");
    struct Case {
        int frame;
        bool mirrored;
        int shown;
    };
    for (const Case c : {Case{1, true, 12}, Case{1, false, 1}, Case{3, true, 3}}) {
        // Folds the case into one number for the failure message: frame 1 mirrored is 11, frame 3
        // mirrored is 31.
        SCOPED_TRACE(c.frame * 10 + c.mirrored);
        // Has to come before setHandFrame(), which picks the ring's frame from the mirroring it
        // finds.
        mirror(*front, c.mirrored);
        tavi->setHandFrame(true, c.frame);
        EXPECT_EQ(ring->currentFrame(), c.shown);
    }
    // Only the mirroring changes, at frame 1: the next tick notices.
    tavi->clip->frontHandFrame = 1;
    mirror(*front, false);
    tavi->setHandFrame(true, 1);
    tavi->animateModel();
    EXPECT_EQ(ring->currentFrame(), 1);
    mirror(*front, true);
    tavi->animateModel();
    EXPECT_EQ(ring->currentFrame(), 12);
    EXPECT_TRUE(tavi->lastFrontHandPalmOut);
    EXPECT_TRUE(tavi->isFrontHandPalmOut());
    // The palm side needs all three conditions: a ring's SKU, frame 1 and a mirrored hand. Frame 3
    // or an empty SKU returns the frame unchanged.
    EXPECT_EQ(tavi->getFrontHandFrameForGloves(1, record.accc), 12);
    EXPECT_EQ(tavi->getFrontHandFrameForGloves(3, record.accc), 3);
    EXPECT_EQ(tavi->getFrontHandFrameForGloves(1, ""), 1);
}

TEST_F(WorkerSync, OffsetHandRotationTurnsTheWristAndCarriesTheCuffAnchor) {
    auto tavi = make(false, true);
    tavi->clip->stop();
    tavi->setHandFrame(false, 1);
    tavi->offsetHandRotation(10);
    Clip* back = holder(*tavi, "back_hand");
    // The hand rests at 8.8 degrees in frame 1, so an offset of 10 gives 18.8. The cuff anchor
    // also moves, from x 2.75 to 3.586, to stay at the wrist.
    EXPECT_NEAR(child(back, "skin")->rotation(), 18.8, 1e-9);
    EXPECT_NEAR(child(back, "gloveholder")->rotation(), 18.8, 1e-9);
    EXPECT_NEAR(child(back, "cuffholder")->rotation(), 21.9, 1e-9);
    EXPECT_NEAR(child(back, "cuffholder")->x(), 3.586, 1e-3);
    EXPECT_NEAR(child(back, "cuffholder")->y(), -2.001, 1e-3);
    // The next rest puts everything back.
    tavi->updateHandRotation();
    EXPECT_NEAR(child(back, "cuffholder")->x(), 2.75, 1e-9);
    EXPECT_NEAR(child(back, "skin")->rotation(), 8.8, 1e-9);
}

TEST_F(WorkerSync, CuffTablesCoverEveryHandFrameAndFallBackToTheOpenHand) {
    for (const bool front : {true, false}) {
        const auto open = WorkerTavi::cuffPlacement(front, 1);
        // Frame 12 is a valid palm frame for ring layers, yet the cuff tables treat it like 0 or a
        // negative number and return the entry of frame 1.
        for (int frame : {0, -3, 12, 2147483647}) {
            const auto p = WorkerTavi::cuffPlacement(front, frame);
            EXPECT_EQ(p.rotation, open.rotation);
            EXPECT_EQ(p.x, open.x);
            EXPECT_EQ(p.y, open.y);
        }
    }
    EXPECT_EQ(WorkerTavi::cuffPlacement(true, 9).rotation, -18);
    EXPECT_EQ(WorkerTavi::cuffPlacement(false, 10).rotation, 15.2);
    EXPECT_EQ(WorkerTavi::cuffPlacement(true, 11).y, -2.5);
}

TEST_F(WorkerSync, SeatedFeetTurnToTheSeatPointsAndStandingPutsThemBack) {
    auto tavi = make(false, true);
    tavi->clip->stop();
    Clip* body = holder(*tavi, "body");
    Clip* foot = holder(*tavi, "front_foot");
    // Removes rotation and scale from both holders, so a point in the body converts to the foot's
    // space by adding the body's position and subtracting the foot's.
    body->setMatrix(Matrix(1, 0, 0, 1, body->x(), body->y()));
    foot->setMatrix(Matrix(1, 0, 0, 1, foot->x(), foot->y()));
    // An extra child without a name shows that sitting moves whatever the foot holder contains,
    // not just its skin.
    auto shoe = std::make_shared<Clip>();
    foot->addChild(shoe);
    tavi->updateSitting(true);
    EXPECT_EQ(tavi->lastFrontShoeFrame, 3);
    for (int i = 0; i < foot->numChildren(); ++i) {
        auto c = foot->getChildAt(i);
        EXPECT_NEAR(c->rotation(), 55.8, 1e-9);
        EXPECT_NEAR(c->x(), body->x() + 5.65 - foot->x(), 1e-6);
        EXPECT_NEAR(c->y(), body->y() + 45.4 - foot->y(), 1e-6);
    }
    EXPECT_EQ(child(foot, "skin")->currentFrame(), 3);
    EXPECT_EQ(countLines("Normal X/Y would be "), 2);

    tavi->updateSitting(false);
    // Standing restores separate rest positions: the skin has its own offset, while the shoe
    // returns to 0.
    EXPECT_NEAR(child(foot, "skin")->x(), 0.6, 1e-12);
    EXPECT_NEAR(child(foot, "skin")->y(), -0.55, 1e-12);
    EXPECT_EQ(shoe->x(), 0);
    EXPECT_EQ(shoe->rotation(), 0);
    EXPECT_EQ(child(foot, "skin")->currentFrame(), 1);
}

TEST_F(WorkerSync, RunOwnAnimationsTicksWithTheRigUntilDestroyed) {
    auto tavi = make();
    tavi->runOwnAnimations();
    // A second call must not tick the model twice. Doubled ticks would reach call 200 in the loop
    // below, between two blinks, and the eye would not show frame 2.
    tavi->runOwnAnimations();
    tavi->clip->stop();
    for (int i = 0; i < 100; ++i) DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(tavi->eyeLeftClip->currentFrame(), 2);
    tavi->destroy();
    // Nothing is checked afterwards; the broadcast itself must not reach the destroyed model.
    DisplayObject::broadcastEnterFrame();
}

}  // namespace
}  // namespace worker_test
