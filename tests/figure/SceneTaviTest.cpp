// The figure: its stacking in the scene holder, mirroring about its anchor,
// the flip check of prop frames, sitting, expressions and teardown.

#include "FigureFixture.h"

namespace figure_test {
namespace {

using Figure = FigureFixture;

// The holder begins as background, bubbles. A new figure goes in directly beneath the top child,
// so first takes index 1 and second, arriving later, takes index 2 between first and bubbles.
// Later figures are therefore drawn over earlier ones, while bubbles stays above them both.
TEST_F(Figure, StacksBelowTheTopChildAndStartsAnEmptyHolder) {
    auto scene = std::make_shared<Container>();
    auto background = std::make_shared<Container>();
    auto bubbles = std::make_shared<Container>();
    scene->addChild(background);
    scene->addChild(bubbles);
    auto first = makeTavi(scene);
    auto second = makeTavi(scene);
    EXPECT_EQ(scene->getChildIndex(background.get()), 0);
    EXPECT_EQ(scene->getChildIndex(first->clip.get()), 1);
    EXPECT_EQ(scene->getChildIndex(second->clip.get()), 2);
    EXPECT_EQ(scene->getChildIndex(bubbles.get()), 3);

    // Nothing to go beneath: the figure becomes the first child.
    auto empty = std::make_shared<Container>();
    auto lone = makeTavi(empty);
    ASSERT_EQ(empty->numChildren(), 1);
    EXPECT_EQ(empty->getChildAt(0).get(), lone->clip.get());

    // Teardown also takes the clip out of its holder: background, two figures and bubbles make
    // four children, and three are left.
    second->destroy();
    EXPECT_EQ(scene->numChildren(), 3);
    EXPECT_EQ(second->clip, nullptr);
}

TEST_F(Figure, RigSitsAtItsAnchorAndMirroringTwiceRestoresIt) {
    auto& f = posed();
    auto* rig = f.rig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->parent(), f.clip.get());
    EXPECT_DOUBLE_EQ(rig->x(), -82);
    EXPECT_DOUBLE_EQ(rig->y(), -168);
    // The rig's point (82, 168) is the figure's origin, mirrored or not.
    const auto anchor = [&] { return rig->matrix().transformPoint({82, 168}); };
    // A scale of -1 sends the rig's local x of 82 to -82, so x must change from -82 to 82 to bring
    // the anchor back to 0. Changing the scale alone would throw the figure 164 units to the left.
    // The y offset needs no change, since 168 - 168 is 0 either way.
    f.setFlipped(true);
    EXPECT_DOUBLE_EQ(rig->scaleX(), -1);
    EXPECT_DOUBLE_EQ(rig->x(), 82);
    EXPECT_TRUE(f.isFlipped);
    EXPECT_NEAR(anchor().x, 0, 1e-9);
    EXPECT_NEAR(anchor().y, 0, 1e-9);
    f.setFlipped(false);
    EXPECT_DOUBLE_EQ(rig->scaleX(), 1);
    EXPECT_DOUBLE_EQ(rig->x(), -82);
    EXPECT_DOUBLE_EQ(rig->y(), -168);
    EXPECT_FALSE(f.isFlipped);
}

TEST_F(Figure, FlipCheckPicksTheMirroredDrawing) {
    struct Case {
        std::string type;
        int frames;
        bool flipped, handFlipped;
        int expected;
    };
    // The second drawing is expected when exactly one of the two flip flags is set and the prop
    // has a second frame to show. A third frame, as on the guitar, does not change the choice.
    const Case cases[] = {
        {PropData::TYPE_REGULAR, 1, true, false, 1},   // one drawing only
        {PropData::TYPE_REGULAR, 2, false, false, 1},  //
        {PropData::TYPE_REGULAR, 2, true, false, 2},   // mirrored once
        {PropData::TYPE_REGULAR, 2, false, true, 2},   //
        {PropData::TYPE_REGULAR, 2, true, true, 1},    // twice cancels out
        {PropData::TYPE_GUITAR, 3, true, false, 2},    //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " frames " + std::to_string(c.frames));
        auto& f = posed();
        setFrontHandValue(6);
        f.setProp(prop(c.type, c.frames, {"counterrotate"}));
        ASSERT_NE(f.propClip, nullptr);
        // The hand flag is set before setFlipped because that call chooses the frame and has to
        // see both flags. The row with only the hand flipped shows that setFlipped(false) chooses
        // again too.
        f.propHandFlipped = c.handFlipped;
        f.setFlipped(c.flipped);
        EXPECT_EQ(f.propClip->currentFrame(), c.expected);
        // The nested clip must land on the same frame as the prop around it, or the two drawings
        // would face different ways.
        auto* counter = f.propClip->getChildByName("counterrotate")->asClip();
        EXPECT_EQ(counter->currentFrame(), c.expected);
    }
}

TEST_F(Figure, TypesThatChooseTheirOwnFrameKeepItThroughMirroring) {
    for (const auto* type : {&PropData::TYPE_GLOVE, &PropData::TYPE_GLOVEHIDEHAND, &PropData::TYPE_FEET,
                             &PropData::TYPE_STILTS, &PropData::TYPE_BEHINDFEET, &PropData::TYPE_FRONTFOOT,
                             &PropData::TYPE_PADANDPENCIL, &PropData::TYPE_BODY, &PropData::TYPE_MANDOLIN}) {
        SCOPED_TRACE(*type);
        auto& f = posed();
        f.setProp(prop(*type, 5, {}, {"2", "_top"}));
        ASSERT_NE(f.propClip, nullptr);
        // A Tavi re-fits the props that reset with clothing changes, which
        // chooses the same frame again.
        const bool refits = PropData::propResetsWithClothingChange(*type);
        // The flip check would leave a five-frame prop on 1 or 2, so parking it on 4 makes an
        // unwanted check visible.
        if (!refits) f.propClip->gotoAndStop(4);
        const int frame = f.propClip->currentFrame();
        // Three calls cover both directions and end mirrored, the state in which a flip check
        // would pick another frame.
        f.setFlipped(true);
        f.setFlipped(false);
        f.setFlipped(true);
        EXPECT_EQ(f.propClip->currentFrame(), frame);
    }
}

TEST_F(Figure, OnlyAWheelchairKeepsTheFigureSeated) {
    auto& f = posed();
    EXPECT_TRUE(f.canSit(true));
    EXPECT_TRUE(f.canSit(false));
    // The wheelchair turns down only the request to stop sitting. Swapping it for a regular prop
    // lifts the limit, so the answer depends on the prop held now and not on earlier ones.
    f.setProp(prop(PropData::TYPE_WHEELCHAIR, 2, {}, {"_back"}));
    EXPECT_TRUE(f.canSit(true));
    EXPECT_FALSE(f.canSit(false));
    f.setProp(prop(PropData::TYPE_REGULAR));
    EXPECT_TRUE(f.canSit(false));
}

TEST_F(Figure, ExpressionsReadBackTheDefaultsAndTheShownFrames) {
    figure = makeTavi();
    auto& f = *figure;
    // Nothing shown yet: the record's own defaults.
    EXPECT_DOUBLE_EQ(f.getEmoteEyes(), 4);
    EXPECT_DOUBLE_EQ(f.getEmoteMouth(), 7);
    f.updateEmote(2, 9);
    EXPECT_DOUBLE_EQ(f.getEmoteEyes(), 2);
    EXPECT_DOUBLE_EQ(f.getEmoteMouth(), 9);

    // Calls that arrive after teardown must still return: the getters fall back to frame 1, not to
    // the defaults of 4 and 7, setPose logs one line, and setProp records no SKU.
    f.destroy();
    EXPECT_DOUBLE_EQ(f.getEmoteEyes(), 1);
    EXPECT_DOUBLE_EQ(f.getEmoteMouth(), 1);
    f.setPose(560);
    EXPECT_EQ(countLines("CANT SET POSE: true, null"), 1);
    f.setProp(prop(PropData::TYPE_REGULAR));
    EXPECT_EQ(f.propSKU, std::nullopt);
}

TEST_F(Figure, StyleOnATaviOnlyLogs) {
    auto& f = posed();
    f.setCustomerStyle(3);
    EXPECT_EQ(countLines("Can't set customer style on a worker."), 1);
}

TEST_F(Figure, SittingLeavesAHandPropAlone) {
    auto& f = posed();
    setFrontHandValue(6);
    f.setProp(prop(PropData::TYPE_REGULAR));
    // Declared with plain auto, this is a copy, so it keeps the old position even if sitting were
    // to move the prop.
    const auto before = f.propClip->matrix();
    Clip* parent = static_cast<Clip*>(f.propClip->parent());
    f.setSitting(true);
    EXPECT_EQ(f.propClip->parent(), parent);
    // An unchanged parent and offset, together with no redo line in the log, show that the prop
    // was left in place and not removed and fitted again at the same spot.
    EXPECT_EQ(f.propClip->matrix().tx, before.tx);
    EXPECT_EQ(countLines("[REDO PROP FOR SITTING UPDATE]"), 0);
}

TEST_F(Figure, HitTestCountsTheDrawnFigureOnly) {
    auto stage = std::make_shared<Container>();
    stage->addChild(std::make_shared<Container>());
    auto f = makeTavi(stage);
    // Moving the clip puts the anchor at (200, 300), so the first point lies 100 above it, on the
    // body, and the second lies 300 to its right, at x = 500, beyond the drawing.
    f->clip->setX(200);
    f->clip->setY(300);
    f->setPose(539);
    EXPECT_TRUE(f->doesIntersect(200, 300 - 100));  // the body above the anchor
    EXPECT_FALSE(f->doesIntersect(200 + 300, 300));
}

}  // namespace
}  // namespace figure_test
