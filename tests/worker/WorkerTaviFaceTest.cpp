// The face on the live model: parts in the head, expressions, layout with a
// beard and an eye-tracking accessory, and the head turn.

#include "WorkerFixture.h"

namespace worker_test {
namespace {

using customerGame::data::ClothingItem;
using runtime::geom::Matrix;

// Builds a model from the fixture's record, changes the record or the rig's values, calls an
// update method and reads frames and positions back from the clips. The model keeps reading the
// same record, so a change made after make() shows once an update method has run. The beard and
// the accessory are chosen, and their art provided, before make().
class WorkerFaceModel : public WorkerFixture {};

TEST_F(WorkerFaceModel, FacePartsStackInTheHeadAndFrecklesGoInsideTheSkin) {
    record.freckles = 13;
    auto tavi = make();
    Clip* in = inside(*tavi, "head");
    const int n = in->numChildren();
    ASSERT_GE(n, 6);
    // Counted from the top of the stack, so parts added below the face do not shift the indexes.
    // The five face parts plus the skin make the minimum of 6 asserted above.
    EXPECT_EQ(in->getChildAt(n - 5), tavi->eyeBaseLeftClip);
    EXPECT_EQ(in->getChildAt(n - 4), tavi->eyeBaseRightClip);
    EXPECT_EQ(in->getChildAt(n - 3), tavi->eyeLeftClip);
    EXPECT_EQ(in->getChildAt(n - 2), tavi->eyeRightClip);
    EXPECT_EQ(in->getChildAt(n - 1), tavi->mouthClip);
    ASSERT_TRUE(tavi->frecklesClip);
    EXPECT_EQ(tavi->frecklesClip->parent(), child(in, "skin"));
    record.freckles = 0;
    tavi->redoClothing("hair");
    EXPECT_FALSE(tavi->frecklesClip);
    EXPECT_EQ(child(in, "skin")->numChildren(), 1);  // the drawing alone
    EXPECT_EQ(in->numChildren(), n);                 // nothing piles up
}

TEST_F(WorkerFaceModel, EmotesOnABeardedTaviAndTheLayoutAfterAnEmote) {
    record.facialhair = findItem(ClothingItem::TYPE_FACIALHAIR, ClothingItem::OPTIONS_HAS_MOUTH_FACIALHAIR);
    record.mouthDefaultExpression = 2;
    record.eyeDefaultExpression = 13;
    provideHeadArt(record);
    auto tavi = make(false, true);
    ASSERT_TRUE(tavi->facialHairMouthClip);

    // Zero asks for the record's default, and the last frames store the resolved numbers: 0, 0
    // becomes 13, 2.
    tavi->updateEmote(0, 0);
    EXPECT_EQ(tavi->lastEyeFrame, 13);
    EXPECT_EQ(tavi->lastMouthFrame, 2);
    tavi->updateEmote(7, 0);
    EXPECT_EQ(tavi->eyeLeftClip->currentFrame(), 7);
    EXPECT_EQ(tavi->eyeBaseRightClip->currentFrame(), 7);
    EXPECT_EQ(tavi->mouthClip->currentFrame(), 2);
    EXPECT_EQ(tavi->facialHairMouthClip->currentFrame(), 2);

    tavi->updateEmote(5, 3);
    EXPECT_EQ(tavi->facialHairMouthClip->currentFrame(), 3);
    // The layout puts the default expressions back on the clips but leaves the last frames at the
    // emote's 5 and 3, so the two disagree from here on.
    tavi->updateFacialLayout();
    EXPECT_EQ(tavi->eyeLeftClip->currentFrame(), 13);
    EXPECT_EQ(tavi->mouthClip->currentFrame(), 2);
    EXPECT_EQ(tavi->lastEyeFrame, 5);
    EXPECT_EQ(tavi->lastMouthFrame, 3);
    // Rig values equal to the last frames are not applied again.
    tavi->clip->eyeFrame = 5;
    tavi->clip->mouthFrame = 3;
    tavi->animateModel();
    EXPECT_EQ(tavi->eyeLeftClip->currentFrame(), 13);
    EXPECT_EQ(tavi->mouthClip->currentFrame(), 2);
    // The beard's mouth part sits on the mouth anchor, unscaled.
    record.mouthScale = 0.8;
    tavi->updateFacialLayout();
    // At scale 0.8 the mouth lands 3.2 to the right of the beard's mouth part, which ignores
    // mouthScale.
    EXPECT_DOUBLE_EQ(tavi->mouthClip->x(), -22.8);
    EXPECT_DOUBLE_EQ(tavi->facialHairMouthClip->x(), -26);
    EXPECT_DOUBLE_EQ(tavi->facialHairMouthClip->scaleX(), 1);
}

TEST_F(WorkerFaceModel, AnEyeTrackingAccessoryRidesWithTheEyesWhileItsMouthStays) {
    record.accd = findItem(ClothingItem::TYPE_ACC_FACE, ClothingItem::OPTIONS_TRACKEYES | ClothingItem::OPTIONS_GLASSES_HAS_MOUTH,
                           ClothingItem::OPTIONS_GLASSES_IS_MAKEUP);
    provideHeadArt(record);
    auto tavi = make();
    ASSERT_TRUE(tavi->faceAccClip && tavi->faceAccBackClip);
    record.eyeHeight = 4;
    tavi->updateFacialLayout();
    EXPECT_EQ(tavi->faceAccClip->y(), 4);
    EXPECT_EQ(tavi->faceAccBackClip->y(), 4);
    // The mouth child cancels its parent's shift: 4 + (-4) = 0, so it stays level in the head
    // while the rest follows the eyes.
    EXPECT_EQ(child(tavi->faceAccClip.get(), "mouth")->y(), -4);
    EXPECT_EQ(child(tavi->faceAccBackClip.get(), "mouth")->y(), -4);
    EXPECT_EQ(tavi->eyeLeftClip->y(), -19);
}

TEST_F(WorkerFaceModel, TheHeadTurnIsNoticedOnceAndTheWholeRigsMirrorDoesNotCount) {
    auto tavi = make(false, true);
    tavi->clip->gotoAndStop(539);
    Clip* head = holder(*tavi, "head");
    lines.clear();
    // Flips the rig above the head holder; the holder's own matrix is unchanged, and that is what
    // decides a turn.
    tavi->clip->setScaleX(-1);
    tavi->updateHeadForTurning();
    EXPECT_FALSE(tavi->isHeadTurned);
    Matrix m = head->matrix();
    m.a = -m.a;
    head->setMatrix(m);
    tavi->updateHeadForTurning();
    // The second call finds the same mirroring as the first, so the log line counted below appears
    // once.
    tavi->updateHeadForTurning();
    EXPECT_TRUE(tavi->isHeadTurned);
    EXPECT_EQ(countLines("3:(Worker head turning changed, update decals)"), 1);
}

}  // namespace
}  // namespace worker_test
