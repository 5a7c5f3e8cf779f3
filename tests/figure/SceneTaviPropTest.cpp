// The attachment frame (taking the old prop off, the hand state, a prop whose
// art cannot be built) and the two-hand props.

#include <cmath>

#include "FigureFixture.h"

namespace figure_test {
namespace {

using Attach = FigureFixture;

// Both hands change and come back: a dual-hand prop in the grip state puts the back hand on frame
// 2, and removal must return it to the frame the pose chose, not to a fixed one.
TEST_F(Attach, NoPropTakesEveryClipOffAndGivesThePoseItsHandsBack) {
    auto& f = posed();
    setFrontHandValue(6);
    // Read before the prop goes on, because the prop changes the back hand's frame.
    const int poseBack = f.rig()->backHandFrame;
    f.setProp(prop(PropData::TYPE_DUAL_HAND));
    ASSERT_NE(f.propClip2, nullptr);
    // These copies keep the clips alive after the figure lets go of them, so their parents can
    // still be checked below.
    auto first = f.propClip, second = f.propClip2;
    f.setProp(std::nullopt);
    EXPECT_EQ(f.propClip, nullptr);
    EXPECT_EQ(f.propClip2, nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(f.propSKU, std::nullopt);
    EXPECT_EQ(handFrame("front_hand"), 6);
    EXPECT_EQ(handFrame("back_hand"), poseBack);
}

// Setting the same SKU again must build new clips and detach both old ones, not stop early because
// the SKU is unchanged.
TEST_F(Attach, TheSameSkuTwiceLeavesNothingOfTheFirst) {
    auto& f = posed();
    setFrontHandValue(6);
    const auto sku = prop(PropData::TYPE_DUAL_HAND);
    f.setProp(sku);
    auto first = f.propClip, firstBack = f.propClip2;
    f.setProp(sku);
    // The old clip is still held here, so the new one cannot reuse its address and the pointers
    // can be compared.
    EXPECT_NE(f.propClip, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(firstBack->parent(), nullptr);
    EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_hand")));
    EXPECT_EQ(holder("front_hand")->numChildren(), 4);  // skin, glove, cuff holders and the prop
}

TEST_F(Attach, HandStateComesFromThePoseFrameAndTheMirroredHolder) {
    // The first two fields set up the front hand and the rest are what setProp must make of it.
    // Frame 4 unmirrored, for example, turns the prop by 180 at (-2, 36) and ends with the hand on
    // frame 3.
    struct Case {
        int frame;
        bool mirrored;
        double rotation, x, y;  // a dual-hand prop's place in the front hand
        int handFrame;
    };
    const Case cases[] = {
        {3, true, 180, -2, 36, 3},   // palm-out, mirrored or not
        {4, false, 180, -2, 36, 3},  //
        {1, true, 0, 1, -3, 1},      // flipped palm-out
        {2, true, 0, 0, 0, 6},       // a mirrored frame 2 is a grip
        {1, false, 0, 0, 0, 6},      //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + (c.mirrored ? " mirrored" : ""));
        auto& f = posed();
        setFrontHandValue(c.frame);
        // Mirroring has to come before setProp, which picks the hand state when it places the
        // prop.
        if (c.mirrored) mirrorHolder("front_hand");
        f.setProp(prop(PropData::TYPE_DUAL_HAND));
        EXPECT_DOUBLE_EQ(f.propClip->rotation(), c.rotation);
        EXPECT_DOUBLE_EQ(f.propClip->x(), c.x);
        EXPECT_DOUBLE_EQ(f.propClip->y(), c.y);
        EXPECT_EQ(handFrame("front_hand"), c.handFrame);
    }
}

// In the grip state the clips go behind the hands and the back hand changes to frame 2. Glow props
// go on top instead and leave both hands on the frames they had.
TEST_F(Attach, DualHandAndGlowInTheGripState) {
    {
        auto& f = posed();
        setFrontHandValue(6);
        f.setProp(prop(PropData::TYPE_DUAL_HAND));
        EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_hand")));
        EXPECT_TRUE(behindIn(f.propClip2.get(), holder("back_hand")));
        EXPECT_DOUBLE_EQ(f.propClip2->rotation(), 5);
        EXPECT_EQ(f.propClip2->timeline(), f.propClip->timeline());  // a second copy of the same art
        EXPECT_EQ(handFrame("front_hand"), 6);
        EXPECT_EQ(handFrame("back_hand"), 2);
    }
    {
        auto& f = posed();
        setFrontHandValue(7);
        const int poseBack = f.rig()->backHandFrame;
        f.setProp(prop(PropData::TYPE_DUAL_HAND_GLOW));
        EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_hand")));
        EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("back_hand")));
        EXPECT_EQ(handFrame("front_hand"), 7);
        EXPECT_EQ(handFrame("back_hand"), poseBack);
    }
    {
        auto& f = posed();
        setFrontHandValue(6);
        const auto sku = prop(PropData::TYPE_DUAL_HAND_UNIQUE, 2, {}, {"2"});
        f.setProp(sku);
        // Unlike the plain dual-hand prop, whose two clips share one timeline, this type draws its
        // second hand from art of its own.
        EXPECT_NE(f.propClip2->timeline(), f.propClip->timeline());
    }
}

TEST_F(Attach, DualHandBodyOnATaviShowsBodyFrameOne) {
    auto& f = posed();
    f.setProp(prop(PropData::TYPE_DUAL_HAND_BODY, 4, {}, {"_body"}));
    ASSERT_NE(f.propClip3, nullptr);
    EXPECT_TRUE(onTopOf(f.propClip3.get(), holder("body")));
    EXPECT_EQ(f.propClip3->currentFrame(), 1);
}

TEST_F(Attach, PadAndPencilInTheGripStateShowsThePageThroughMirroring) {
    auto& f = posed();
    setFrontHandValue(6);
    f.setProp(prop(PropData::TYPE_PADANDPENCIL, 5, {}, {"2"}));
    EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_hand")));
    EXPECT_EQ(f.propClip->currentFrame(), 5);
    EXPECT_EQ(handFrame("front_hand"), 10);
    EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("back_hand")));
    EXPECT_DOUBLE_EQ(f.propClip2->rotation(), -90);
    EXPECT_EQ(handFrame("back_hand"), 9);
    // The flip comes after the prop is placed and setProp is not called again, so the page has to
    // survive the flip itself.
    f.setFlipped(true);
    EXPECT_EQ(f.propClip->currentFrame(), 5);
}

// The bow in the back hand `gap` units left of the arrow hand.
struct BowSetup {
    double gap;
    // Whether the arrow is expected on the string at this gap.
    bool nocked;
};

// A gap of 100 nocks and 130 does not, so the limit lies somewhere between; these two rows do not
// pin it down.
TEST_F(Attach, BowNocksTheArrowOnlyWhenTheHandsAreCloseEnough) {
    for (const auto c : {BowSetup{100, true}, BowSetup{130, false}}) {
        SCOPED_TRACE(c.gap);
        auto& f = posed();
        setFrontHandValue(6);
        placeHolder("front_hand", 150, 100, 0);
        // The bow stands upright, its string towards the arrow hand.
        placeHolder("back_hand", 150 - c.gap, 100, 85);
        // Both holders must be in place first, since their distance decides here whether the arrow
        // is nocked.
        f.setProp(bow());
        ASSERT_NE(f.propClip2, nullptr);
        if (!c.nocked) {
            // Held ready in the fist.
            EXPECT_DOUBLE_EQ(f.propClip->x(), 50);
            EXPECT_DOUBLE_EQ(f.propClip->y(), SceneTavi::FIST);
            EXPECT_DOUBLE_EQ(f.propClip->rotation(), 0);
            EXPECT_EQ(handFrame("front_hand"), 6);
            continue;
        }
        EXPECT_EQ(handFrame("front_hand"), 11);
        // The fist pinches the nock, 10 units along the arrow, and each
        // string half ends on it.
        const auto nock = f.propClip->matrix().transformPoint({10, 0});
        // The arrow clip sits directly in the hand holder, so its own matrix gives the nock in the
        // hand's coordinates.
        EXPECT_NEAR(nock.x, 0, 1e-9);
        EXPECT_NEAR(nock.y, SceneTavi::FIST, 1e-9);
        // From hand to rig coordinates; the rig's concatenated matrix then takes the point to the
        // space where the string ends are measured.
        const auto rigNock = holder("front_hand")->matrix().transformPoint(nock);
        for (const char* half : {"string1", "string2"}) {
            auto* s = f.propClip2->getChildByName(half)->asClip();
            // 118.8 is the length of a string half at rest, so (118.8, 0) is its far end before
            // the half's matrix turns and stretches it.
            const auto end = f.propClip2->concatenatedMatrix().transformPoint(
                s->matrix().transformPoint({118.8, 0}));
            const auto want = f.rig()->concatenatedMatrix().transformPoint(rigNock);
            // (the drawn length is kept in single precision)
            EXPECT_NEAR(end.x, want.x, 1e-2) << half;
            EXPECT_NEAR(end.y, want.y, 1e-2) << half;
        }
    }
}

// The hands are about 61 units apart (10 across, 60 down), nearer than the 100 that nocks above,
// yet the string must stay unbent.
TEST_F(Attach, BowStringBentDownwardIsDrawnStraight) {
    auto& f = posed();
    setFrontHandValue(6);
    // The arrow hand low and close: both halves would point down to it.
    placeHolder("front_hand", 110, 160, 0);
    placeHolder("back_hand", 100, 100, -5);
    f.setProp(bow());
    auto* s1 = f.propClip2->getChildByName("string1")->asClip();
    auto* s2 = f.propClip2->getChildByName("string2")->asClip();
    EXPECT_DOUBLE_EQ(s1->rotation(), 0);
    // 180 and -180 are the same angle, so the sign read back does not matter.
    EXPECT_DOUBLE_EQ(std::abs(s2->rotation()), 180);
    // The resting length shows that the half was not stretched either.
    EXPECT_NEAR(s1->width(), 118.8, 1e-9);
    EXPECT_NEAR(s2->width(), 118.8, 1e-9);
}

// The hands are only 50 apart, well within nocking distance, so it is the palm-out hand state that
// rules the nock out.
TEST_F(Attach, BowHeldPalmOutIsNeverNocked) {
    auto& f = posed();
    setFrontHandValue(3);
    placeHolder("front_hand", 150, 100, 0);
    placeHolder("back_hand", 100, 100, 0);
    f.setProp(bow());
    EXPECT_DOUBLE_EQ(f.propClip->rotation(), -170);  // 190 read back
    EXPECT_DOUBLE_EQ(f.propClip->x(), -50);
    EXPECT_EQ(handFrame("front_hand"), 3);
}

TEST_F(Attach, AFigureNeverClaimsAPropItCouldNotDraw) {
    auto& f = posed();
    setFrontHandValue(6);
    // A working prop goes on first, so the failure below must also leave nothing of it behind.
    f.setProp(prop(PropData::TYPE_REGULAR));
    // A palette without its second clip fails half-way through.
    const std::string sku = "figtest_palette_noart";
    // The SKU is in the catalogue, so the attempt fails on the missing art and not on the lookup.
    game.gameData->props.emplace_back(sku, PropData::TYPE_PALETTE);
    symbols.push_back(std::make_unique<art::ScopedSymbol>(
        "prop_" + sku, [](art::SymbolBuilder& s) { s.shape("").fill(0).rect(0, 0, 4, 4); }));
    f.setProp(sku);
    EXPECT_EQ(f.propSKU, std::nullopt);
    EXPECT_EQ(f.propClip, nullptr);
    // Just the skin, glove and cuff holders: neither the earlier prop nor a palette clip placed
    // before the failure may remain.
    EXPECT_EQ(holder("front_hand")->numChildren(), 3);
    EXPECT_EQ(handFrame("front_hand"), 6);
    EXPECT_EQ(countLines("Error setting prop figtest_palette_noart"), 1);

    // A SKU the catalogue lacks has no art either.
    f.setProp(std::string("no_such_prop"));
    EXPECT_EQ(f.propSKU, std::nullopt);
}

}  // namespace
}  // namespace figure_test
