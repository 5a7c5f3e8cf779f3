// Customer figures: the two-headed customer's hidden back arm, the robot's
// irregular back hand, and the props whose frames or places depend on the
// kind of figure.

#include "FigureFixture.h"
#include "art/symbols/rig/SeatedBody.h"

namespace figure_test {
namespace {

using Customers = FigureFixture;

// The tests on back hand places assert the traits behind these ids, backHandDisabled here and
// backHandIrregular for ROBOT, so a changed catalogue entry shows up there and not as a puzzling
// offset.
const char* const TWO_HEADED = "Duovalle";
const char* const ROBOT = "Gearmund";

TEST_F(Customers, BuildsOnItsRigAndReadsBackExpressions) {
    figure = makeCustomer(ROBOT);
    ASSERT_NE(figure->customer, nullptr);
    EXPECT_EQ(figure->rig()->parent(), figure->clip.get());
    EXPECT_DOUBLE_EQ(figure->rig()->x(), -82);
    EXPECT_DOUBLE_EQ(figure->getEmoteEyes(), 1);
    EXPECT_DOUBLE_EQ(figure->getEmoteMouth(), 1);
    figure->setPose(545);
    figure->setFlipped(true);
    // Flipping mirrors the rig about the figure's origin: the offset of -82 becomes 82 as scaleX
    // becomes -1.
    EXPECT_DOUBLE_EQ(figure->rig()->x(), 82);
    EXPECT_DOUBLE_EQ(figure->rig()->scaleX(), -1);
    // TearDown still deletes the figure after this, so destroy has to leave it fit for its
    // destructor.
    figure->destroy();
    EXPECT_EQ(figure->customer, nullptr);
}

TEST_F(Customers, TwoHeadedBackHandPropsGoBehindTheBodyPart) {
    struct Case {
        std::string type;
        int handValue;
        bool mirrored;  // flipped palm-out puts carried things in the back hand
        double rotation, x, y;
    };
    // Angles and offsets are in the body part's axes, since the prop becomes its child. The last
    // row's 50, 15 and 10 are the numbers a Tavi's back hand gets in CarriedThingsByHandState,
    // which shows that no special place was applied.
    const Case cases[] = {
        {PropData::TYPE_PENCIL, 6, false, 90, -54, -86},
        {PropData::TYPE_PENCILUPRIGHT, 6, false, 0, -101, -98},
        {PropData::TYPE_BACKGRIP, 6, false, 0, -86, -86},
        {PropData::TYPE_BACKGRIPUPRIGHT, 6, false, 0, -86, -86},
        {PropData::TYPE_MUG, 6, false, 0, -86, -86},
        {PropData::TYPE_CUP, 6, false, -25, -124, -44},
        {PropData::TYPE_BACKGRIPTIGHT, 6, false, 70, -77, -34},
        {PropData::TYPE_PLATTER, 6, false, 0, -98, -35},
        {PropData::TYPE_REGULAR, 1, true, 70, -49, -24},
        {PropData::TYPE_BASKET, 1, true, 0, -67, -70},
        {PropData::TYPE_REGULARLOOSE, 1, true, 50, 15, 10},  // no row: left as fitted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto& f = posedCustomer(TWO_HEADED);
        ASSERT_TRUE(f.customer->backHandDisabled);
        // The fitting depends on the hand value and the mirroring, so both are set before setProp.
        setFrontHandValue(c.handValue);
        if (c.mirrored) mirrorHolder("front_hand");
        f.setProp(prop(c.type, 3, {"cord"}));
        const auto& body = (*f.customer->otherClips)[4];
        ASSERT_EQ(f.propClip->parent(), body.get());
        EXPECT_EQ(indexIn(f.propClip.get()), 0);
        // remainder folds whole turns away, so 335 reported for an expected -25 still gives 0.
        EXPECT_NEAR(std::remainder(f.propClip->rotation() - c.rotation, 360), 0, 1e-9);
        EXPECT_DOUBLE_EQ(f.propClip->x(), c.x);
        EXPECT_DOUBLE_EQ(f.propClip->y(), c.y);
        // Off the back hand now, a mirroring treats it like any other prop.
        f.setFlipped(true);
        EXPECT_EQ(f.propClip->parent(), body.get());
        // The flipped figure needs the mirrored drawing, frame 2, unless the prop was already
        // fitted to a mirrored hand; then the two mirrorings cancel and frame 1 is right.
        EXPECT_EQ(f.propClip->currentFrame(), f.propHandFlipped ? 1 : 2);
    }
}

// The second face lives on the body part, under the head and the front arm:
// no pose may bring them over it.
TEST_F(Customers, TwoHeadedSecondFaceShowsInEveryPose) {
    for (int pose : game.gameData->getPoses()) {
        auto& f = posedCustomer(TWO_HEADED, pose);
        const auto& body = (*f.customer->otherClips)[4];
        Clip* bodyHolder = holder("body");
        ASSERT_TRUE(body && bodyHolder);
        for (const char* part : {"eyes", "mouth"}) {
            auto face = body->getChildByName(part);
            ASSERT_NE(face, nullptr) << part;
            const auto b = face->getBounds(nullptr);
            // Samples three points at mid height; a face 40 wide is probed 10, 20 and 30 from its
            // left edge.
            for (double across : {0.25, 0.5, 0.75}) {
                const double x = b.x + b.width * across, y = b.y + b.height / 2;
                // Starts just past the body holder, so the children drawn over it are the ones
                // probed. Hidden ones are let through because they cover nothing.
                for (int i = indexIn(bodyHolder) + 1; i < f.rig()->numChildren(); ++i) {
                    auto above = f.rig()->getChildAt(i);
                    // A seat pose draws the body, second face and all, in its seated body.
                    if (above.get() == art::symbols::rig::SeatedBody::of(*f.rig())) continue;
                    if (above->visible()) {
                        EXPECT_FALSE(above->hitTestPoint(x, y, true)) << "pose " << pose << " " << part;
                    }
                }
            }
        }
    }
}

TEST_F(Customers, TwoHeadedGetsNoBackHandClips) {
    auto& f = posedCustomer(TWO_HEADED);
    setFrontHandValue(6);
    // Taken after posing and before any prop, this is the frame the hidden hand must still show
    // after each fitting below.
    const int back = handFrame("back_hand");
    f.setProp(prop(PropData::TYPE_DUAL_HAND_BODY, 4, {}, {"_body"}));
    EXPECT_EQ(f.propClip2, nullptr);
    ASSERT_NE(f.propClip3, nullptr);
    EXPECT_EQ(f.propClip3->currentFrame(), 4);
    EXPECT_EQ(handFrame("back_hand"), back);

    f.setProp(prop(PropData::TYPE_SKIS, 3, {}, {"_foot"}));
    EXPECT_EQ(f.propClip2, nullptr);
    EXPECT_NE(f.propClip3, nullptr);
    EXPECT_NE(f.propClip4, nullptr);
    EXPECT_EQ(handFrame("back_hand"), back);

    // The bow goes up in the second body's raised fist, behind its fingers,
    // the arrow ready in the front fist.
    placeHolder("front_hand", 150, 100, 0);
    f.setProp(prop(PropData::TYPE_BOWANDARROW, 2, {}, {"2"}));
    ASSERT_NE(f.propClip2, nullptr);
    EXPECT_EQ(indexIn(f.propClip2.get()), 0);
    EXPECT_EQ(f.propClip2->parent(), (*f.customer->otherClips)[4].get());
    EXPECT_DOUBLE_EQ(f.propClip->x(), 50);
    EXPECT_DOUBLE_EQ(f.propClip->y(), SceneTavi::FIST);
    EXPECT_EQ(handFrame("front_hand"), 6);
    EXPECT_EQ(handFrame("back_hand"), back);

    f.setProp(prop(PropData::TYPE_CRUTCH, 2, {}, {"2", "3"}));
    // The bow just before did have a second clip, so null here also shows that it was let go when
    // the prop changed.
    EXPECT_EQ(f.propClip2, nullptr);
    EXPECT_EQ(handFrame("back_hand"), back);

    // The platter goes to the body part, the chip stays in the front hand.
    f.setProp(prop(PropData::TYPE_PLATTERANDCHIP, 2, {}, {"2"}));
    EXPECT_EQ(f.propClip->parent(), (*f.customer->otherClips)[4].get());
    // -98 is the x of the TYPE_PLATTER row in the table above, so both platters rest at one place.
    EXPECT_DOUBLE_EQ(f.propClip->x(), -98);
    EXPECT_EQ(f.propClip2->parent(), holder("front_hand"));
}

TEST_F(Customers, RobotBackHand) {
    auto& f = posedCustomer(ROBOT);
    ASSERT_TRUE(f.customer->backHandIrregular);
    f.setProp(prop(PropData::TYPE_PENCIL, 3));
    // The same drawing, angle and place are expected in all three states, the last one showing
    // that flipping back leaves nothing behind.
    for (const bool flipped : {false, true, false}) {
        SCOPED_TRACE(flipped);
        f.setFlipped(flipped);
        EXPECT_EQ(f.propClip->currentFrame(), 3);
        EXPECT_DOUBLE_EQ(f.propClip->rotation(), -90);
        EXPECT_DOUBLE_EQ(f.propClip->x(), -43);
        EXPECT_DOUBLE_EQ(f.propClip->y(), 38);
    }
    // One message for the fitting and the three flips together. It is counted here, before further
    // props fitted to the same hand can add lines of their own.
    EXPECT_EQ(countLines("PROP - IRREGULAR BACK HAND!"), 1);

    f.setProp(prop(PropData::TYPE_PALETTE, 3, {}, {"2"}));
    EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("back_hand")));
    EXPECT_EQ(f.propClip2->currentFrame(), 3);

    // Skis: the back pole still behind the back hand.
    f.setProp(prop(PropData::TYPE_SKIS, 3, {}, {"_foot"}));
    EXPECT_TRUE(behindIn(f.propClip2.get(), holder("back_hand")));

    // Dual-hand props go on top of the irregular hand.
    setFrontHandValue(6);
    f.setProp(prop(PropData::TYPE_DUAL_HAND));
    EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("back_hand")));

    // Carried in the back hand: on top of it.
    for (const auto* type : {&PropData::TYPE_BASKET, &PropData::TYPE_REGULAR}) {
        // Set again for each type. mirrorHolder forces the sign, so the second pass keeps the hand
        // mirrored instead of turning it back.
        setFrontHandValue(1);
        mirrorHolder("front_hand");
        f.setProp(prop(*type));
        EXPECT_TRUE(onTopOf(f.propClip.get(), holder("back_hand"))) << *type;
    }
}

TEST_F(Customers, FramesByKindOfFigure) {
    struct Case {
        const char* id;
        std::string type;
        int frames;
        int expected;
        bool companionFrame;  // the frame is the _body clip's
    };
    // For body art the robot takes frame 3 and Percival frame 4, provided the art has that many.
    // Otherwise frame 1 is used, not the nearest one: three frames give Percival 1, and two give
    // the robot 1. The mandolin follows the robot's rule with 3 and 2 frames, while the pad and
    // pencil stays at 1 even with five.
    const Case cases[] = {
        {ROBOT, PropData::TYPE_BODY, 4, 3, false},
        {ROBOT, PropData::TYPE_BODY, 2, 1, false},
        {"Percival", PropData::TYPE_BODY, 3, 1, false},
        {"Percival", PropData::TYPE_BODY, 4, 4, false},
        {ROBOT, PropData::TYPE_DUAL_HAND_BODY, 4, 3, true},
        {"Percival", PropData::TYPE_DUAL_HAND_BODY, 4, 4, true},
        {ROBOT, PropData::TYPE_MANDOLIN, 3, 3, false},
        {ROBOT, PropData::TYPE_MANDOLIN, 2, 1, false},
        {ROBOT, PropData::TYPE_PADANDPENCIL, 5, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.type + " " + std::to_string(c.frames));
        auto& f = posedCustomer(c.id);
        setFrontHandValue(6);
        // Companions have the frame count of the main clip, so the rows that read the _body clip
        // test c.frames as well.
        f.setProp(prop(c.type, c.frames, {"aimtobackhand", "aimfromneck"}, {"_body", "2"}));
        EXPECT_EQ((c.companionFrame ? f.propClip3 : f.propClip)->currentFrame(), c.expected);
        if (c.type == PropData::TYPE_MANDOLIN) {
            // On a Tavi this child stays visible, as InstrumentClampsByAim checks; on the robot it
            // must be hidden.
            EXPECT_FALSE(f.propClip->getChildByName("aimfromneck")->visible());
        }
    }
}

TEST_F(Customers, FootPropsFollowTheShoeParts) {
    auto& f = posedCustomer("Percival");
    f.setProp(prop(PropData::TYPE_FRONTFOOT, 3));
    const auto before = f.propClip->matrix();
    // The prop was fitted while standing; sitting down has to keep it on the foot with its frame
    // and offset.
    f.setSitting(true);
    EXPECT_EQ(f.propClip->currentFrame(), 3);
    EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_foot")));
    EXPECT_DOUBLE_EQ(f.propClip->matrix().tx, before.tx);  // no transform copied

    f.setProp(prop(PropData::TYPE_FEET, 4));
    f.setSitting(true);
    EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_foot")));
    EXPECT_EQ(f.propClip->currentFrame(), 4);
    // Unlike the front foot prop above, which kept its tx, the feet prop has to carry the shoe's
    // own scale and offsets.
    const auto& shoe = f.customer->frontShoeClip->matrix();
    EXPECT_NEAR(f.propClip->matrix().a, shoe.a, 1e-9);
    EXPECT_NEAR(f.propClip->matrix().tx, shoe.tx, 1e-9);
    EXPECT_NEAR(f.propClip->matrix().ty, shoe.ty, 1e-9);
}

}  // namespace
}  // namespace figure_test
