// Construction, placement, labels and destruction of the live Tavi model.

#include "WorkerFixture.h"
#include "runtime/display/PixelBuffer.h"

namespace worker_test {
namespace {

// Follows a model from construction through rebuilds and moves between containers to destroy().
// The model is given a pointer to the fixture's record, so tests edit the record and then trigger
// an update, either directly or by a WORKER_CHANGE event on the game's bus. Log lines collected in
// `lines` show how often a rebuild or an error happened, and are cleared where construction could
// add to the count. Tests that need a holder, a position or a scale call the constructor
// themselves; the others use make().
class WorkerLife : public WorkerFixture {};

TEST_F(WorkerLife, ConstructionWritesTheRigValuesAndItsOwnCopies) {
    auto holderClip = std::make_shared<Container>();
    auto tavi = std::make_unique<WorkerTavi>(&game, holderClip, &record, 96, 66, 0.8);
    const auto& rig = *tavi->clip;
    EXPECT_EQ(rig.parent(), holderClip.get());
    // The rig is added as the last child, so it draws above whatever the holder already has.
    EXPECT_EQ(holderClip->getChildIndex(tavi->clip.get()), holderClip->numChildren() - 1);
    EXPECT_DOUBLE_EQ(rig.x(), 96);
    EXPECT_DOUBLE_EQ(rig.y(), 66);
    EXPECT_DOUBLE_EQ(rig.scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(rig.scaleY(), 0.8);
    EXPECT_FALSE(rig.mouseEnabled());
    EXPECT_FALSE(rig.mouseChildren());
    EXPECT_EQ(rig.currentLabel(), "stand");
    // Eye and mouth start at 0, which stands for the record's default expression; hands and shoes
    // start at their first frame.
    EXPECT_EQ((std::array<int, 6>{rig.eyeFrame, rig.mouthFrame, rig.frontHandFrame, rig.backHandFrame,
                                  rig.frontShoeFrame, rig.backShoeFrame}),
              (std::array<int, 6>{0, 0, 1, 1, 1, 1}));
    // The copies start equal to the rig's values, so there is no frame difference waiting for the
    // first tick.
    EXPECT_EQ(tavi->lastEyeFrame, 0);
    EXPECT_EQ(tavi->lastMouthFrame, 0);
    EXPECT_EQ(tavi->lastFrontHandFrame, 1);
    EXPECT_EQ(tavi->lastBackHandFrame, 1);
    EXPECT_EQ(tavi->lastFrontShoeFrame, 1);
    EXPECT_EQ(tavi->lastBackShoeFrame, 1);
    ASSERT_TRUE(tavi->eyeLeftClip && tavi->eyeRightClip && tavi->mouthClip);
    EXPECT_EQ(tavi->eyeLeftClip->parent(), inside(*tavi, "head"));
    // The skin tone is on every skin part, the head's included.
    const auto tone = customerGame::data::ClothingData::createColorTransform(record.skinTone, true);
    EXPECT_EQ(child(inside(*tavi, "head"), "skin")->colorTransform(), tone);
    EXPECT_EQ(child(holder(*tavi, "back_foot"), "skin")->colorTransform(), tone);
    EXPECT_EQ(child(holder(*tavi, "body"), "female_skin")->colorTransform(), tone);
}

TEST_F(WorkerLife, BodySkinFollowsTheGenderAndAnyOtherTextShowsTheFemaleSkin) {
    // Only the exact text "male" selects the male skin; "other" takes the same path as "female".
    for (const auto& [gender, male] : std::vector<std::pair<std::string, bool>>{
             {"male", true}, {"female", false}, {"other", false}}) {
        SCOPED_TRACE(gender);
        record.gender = gender;
        auto tavi = make();
        EXPECT_EQ(child(holder(*tavi, "body"), "male_skin")->visible(), male);
        EXPECT_EQ(child(holder(*tavi, "body"), "female_skin")->visible(), !male);
    }
}

TEST_F(WorkerLife, UpdateModelLookSwapsTheSkinAndKeepsTheRunningAnimation) {
    auto tavi = make();
    tavi->playAnimation("react1");
    // Moves the playhead off the label's first frame, so a rebuild that restarted the animation
    // would be noticed below.
    for (int i = 0; i < 5; ++i) tavi->clip->advanceFrame();
    const int frame = tavi->clip->currentFrame();
    // Holding the old clip keeps its address in use, so the comparison below cannot be fooled by a
    // new clip allocated in the same place.
    auto oldEye = tavi->eyeLeftClip;
    record.gender = "female";
    // Reaches the model through the bus, not by a direct call, so this also shows that the
    // constructor subscribed it.
    game.apiHelper->broadcastEvent(WorkerTavi::WORKER_CHANGE);
    EXPECT_TRUE(child(holder(*tavi, "body"), "female_skin")->visible());
    EXPECT_FALSE(child(holder(*tavi, "body"), "male_skin")->visible());
    EXPECT_NE(tavi->eyeLeftClip, oldEye);
    EXPECT_EQ(tavi->clip->currentFrame(), frame);
    EXPECT_TRUE(tavi->clip->isPlaying());
    EXPECT_EQ(countLines("UPDATE MODEL LOOK"), 1);
}

TEST_F(WorkerLife, AnUnknownLabelWritesOneErrorLineAndChangesNothing) {
    auto tavi = make();
    tavi->playAnimation("react2");
    const int frame = tavi->clip->currentFrame();
    lines.clear();
    tavi->playAnimation("no_such_label");
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 is a "starts with" test; the reason after the colon is left open.
    EXPECT_EQ(lines[0].rfind("3:Error playing worker animation 'no_such_label': ", 0), 0u) << lines[0];
    EXPECT_EQ(tavi->clip->currentFrame(), frame);
    EXPECT_TRUE(tavi->clip->isPlaying());
}

TEST_F(WorkerLife, AFigureWithoutHolderDrawsAndIsDestroyedCleanly) {
    auto tavi = make();
    EXPECT_EQ(tavi->clip->parent(), nullptr);
    // Starts fully transparent, so a non-zero alpha at the sampled pixel can only come from the
    // drawing.
    runtime::display::PixelBuffer buffer(170, 200, true, 0);
    buffer.draw(*tavi->clip);
    // The head's centre is skin, not empty.
    EXPECT_NE(buffer.getPixel32(68, 40) >> 24, 0u);
    tavi->destroy();
    EXPECT_TRUE(tavi->isDestroyed());
}

TEST_F(WorkerLife, DestroyReleasesTheRigKeepsTheRecordAndLaterCallsDoNothing) {
    auto holderClip = std::make_shared<Container>();
    record.hairColor = 0x123456;
    auto tavi = std::make_unique<WorkerTavi>(&game, holderClip, &record, 0, 0, 1);
    const auto before = record;
    // A weak pointer does not keep the rig alive, so its expiry after destroy() proves that
    // neither the holder nor the model still owns it.
    std::weak_ptr<Clip> rig = tavi->clip;
    tavi->destroy();
    EXPECT_EQ(holderClip->numChildren(), 0);
    EXPECT_TRUE(rig.expired());
    EXPECT_EQ(record.hairColor, before.hairColor);
    EXPECT_EQ(record.shirt, before.shirt);
    EXPECT_EQ(record.pants, before.pants);
    EXPECT_FALSE(tavi->eyeLeftClip);
    // Every operation after destroy is a no-op, the bus notice included.
    lines.clear();
    tavi->animateModel();
    tavi->setHandFrame(true, 3);
    tavi->offsetHandRotation(10);
    tavi->updateSitting(true);
    tavi->updateEmote(7, 3);
    tavi->updateFacialLayout();
    tavi->updateHeadForTurning();
    tavi->updateWeight();
    tavi->updateHairColor();
    tavi->updateDecals();
    tavi->updateSkinTone();
    tavi->updateModelLook();
    tavi->redoClothing("hair");
    tavi->playAnimation("react1");
    // Would put a rig back into the holder if it still worked; the child count of 0 at the end
    // rules that out.
    tavi->attachClip(holderClip);
    tavi->runOwnAnimations();
    // Sent while the model object still exists, so the missing rebuild line shows that destroy()
    // stopped its reaction to the bus.
    game.apiHelper->broadcastEvent(WorkerTavi::WORKER_CHANGE);
    // A second destroy() must be harmless as well.
    tavi->destroy();
    EXPECT_EQ(countLines("UPDATE MODEL LOOK"), 0);
    EXPECT_EQ(countLines("3:"), 0);
    EXPECT_EQ(holderClip->numChildren(), 0);
}

TEST_F(WorkerLife, AttachAndDetachMoveTheRigBetweenContainers) {
    auto first = std::make_shared<Container>();
    auto second = std::make_shared<Container>();
    auto nested = std::make_shared<Container>();
    auto tavi = std::make_unique<WorkerTavi>(&game, first, &record, 0, 0, 1);
    // A sibling that has to stay behind: after the move the first container still has exactly this
    // one child.
    first->addChild(std::make_shared<Container>());
    tavi->attachClip(second);
    EXPECT_EQ(tavi->clip->parent(), second.get());
    EXPECT_EQ(first->numChildren(), 1);
    // Already inside (at any depth): stays where it is.
    second->addChild(nested);
    // Moves the rig by hand, without telling the model, whose holder therefore remains `second`.
    nested->addChild(tavi->clip);
    tavi->attachClip(second);
    EXPECT_EQ(tavi->clip->parent(), nested.get());
    tavi->detachClip();
    EXPECT_EQ(tavi->clip->parent(), nullptr);
    // Detaching clears the rig's parent but not the remembered holder. That is a weak reference,
    // so the model does not keep the container alive.
    EXPECT_EQ(tavi->holder.lock(), second);
}

TEST_F(WorkerLife, TheMannequinHasNoFaceAndUntintedSkinsButStillRebuildsItsHead) {
    auto tavi = make(true);
    EXPECT_FALSE(tavi->eyeLeftClip || tavi->mouthClip || tavi->eyeBaseLeftClip);
    EXPECT_FALSE(tavi->skinToneTransform);
    // A default ColorTransform leaves colours unchanged, so the skin keeps the tones it was drawn
    // in.
    EXPECT_EQ(child(inside(*tavi, "head"), "skin")->colorTransform(), runtime::geom::ColorTransform());
    lines.clear();
    // There is no tint to apply here, but the head is still rebuilt, and exactly once.
    tavi->updateSkinTone();
    EXPECT_EQ(countLines("(Redo Head)"), 1);
    // Face operations on a figure without a face skip.
    tavi->updateEmote(5, 5);
    tavi->updateFacialLayout();
    tavi->animateModel();
    EXPECT_EQ(countLines("3:"), 0);
}

}  // namespace
}  // namespace worker_test
