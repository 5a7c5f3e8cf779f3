// Foot props following the shoes when the figure sits down and stands up,
// and coming back after a shoe rebuild; the seated body that bends the legs.

#include "FigureFixture.h"
#include "art/symbols/rig/SeatedBody.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace figure_test {
namespace {

using Seat = FigureFixture;

TEST_F(Seat, FeetPropMovesToTheFrontFootWhenSeatedAndBackByShoeFrame) {
    auto& f = posed();
    f.setProp(prop(PropData::TYPE_FEET, 4));
    f.setSitting(true);
    EXPECT_EQ(countLines("[REDO PROP FOR SITTING UPDATE]"), 1);
    Clip* front = holder("front_foot");
    EXPECT_TRUE(onTopOf(f.propClip.get(), front));
    EXPECT_EQ(f.propClip->currentFrame(), 4);  // the seated shoe frame plus one
    const auto& lowest = front->getChildAt(0)->matrix();
    EXPECT_NEAR(f.propClip->matrix().a, lowest.a, 1e-9);
    EXPECT_NEAR(f.propClip->matrix().tx, lowest.tx, 1e-9);

    struct Case {
        int frontShoe, backShoe;
        const char* holderName;
        int frame;
    };
    for (const auto c : {Case{1, 1, "back_foot", 1}, Case{1, 2, "front_foot", 2}}) {
        SCOPED_TRACE(c.backShoe);
        f.rig()->frontShoeFrame = c.frontShoe;
        f.rig()->backShoeFrame = c.backShoe;
        f.setSitting(false);
        EXPECT_EQ(f.propClip->parent(), holder(c.holderName));
        EXPECT_EQ(f.propClip->currentFrame(), c.frame);
        if (c.holderName == std::string("back_foot")) { EXPECT_TRUE(behindIn(f.propClip.get(), holder("back_foot"))); }
    }
}

TEST_F(Seat, SkisStiltsAndBehindFeetSeatedAndStanding) {
    auto& f = posed();
    f.rig()->frontShoeFrame = 1;
    f.rig()->backShoeFrame = 1;
    f.setProp(prop(PropData::TYPE_SKIS, 3, {}, {"_foot"}));
    f.setSitting(true);
    EXPECT_TRUE(onTopOf(f.propClip3.get(), holder("front_foot")));
    EXPECT_TRUE(onTopOf(f.propClip4.get(), holder("back_foot")));
    EXPECT_EQ(f.propClip3->currentFrame(), 3);
    EXPECT_EQ(f.propClip4->currentFrame(), 3);
    f.setSitting(false);
    EXPECT_TRUE(behindIn(f.propClip3.get(), holder("front_foot")));
    EXPECT_TRUE(behindIn(f.propClip4.get(), holder("back_foot")));
    EXPECT_EQ(f.propClip3->currentFrame(), 1);

    f.setProp(prop(PropData::TYPE_STILTS, 3, {}, {"_top"}));
    f.setSitting(true);
    EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_foot")));
    EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("front_foot")));
    EXPECT_TRUE(behindIn(f.propClip3.get(), holder("back_foot")));
    EXPECT_TRUE(onTopOf(f.propClip4.get(), holder("back_foot")));
    for (const auto& c : {f.propClip, f.propClip2, f.propClip3, f.propClip4}) EXPECT_EQ(c->currentFrame(), 3);

    placeHolder("back_foot", 0, 0, 25);
    f.setProp(prop(PropData::TYPE_BEHINDFEET, 3, {"counterrotate"}));
    for (const bool seated : {true, false}) {
        f.setSitting(seated);
        EXPECT_TRUE(behindIn(f.propClip.get(), holder("back_foot")));
        EXPECT_EQ(f.propClip->currentFrame(), 1);
    }
    EXPECT_NEAR(f.propClip->getChildByName("counterrotate")->rotation(), -f.propClip->rotation() - 25, 1e-9);
}

TEST_F(Seat, AShoeRebuildLosesTheFootPropUntilTheFigureIsSeatedAgain) {
    auto& f = posed();
    f.setProp(prop(PropData::TYPE_FRONTFOOT, 3));
    f.worker->redoClothing("shoes");
    EXPECT_EQ(f.propClip->parent(), nullptr);
    f.setSitting(false);
    EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_foot")));
}

TEST_F(Seat, SittingWithoutAFootPropChangesNothing) {
    auto& f = posed();
    f.updatePropForSitting();  // no prop
    f.setProp(prop(PropData::TYPE_REGULAR));
    Clip* parent = static_cast<Clip*>(f.propClip->parent());
    const int index = indexIn(f.propClip.get());
    f.setSitting(true);
    f.updatePropForSitting();
    EXPECT_EQ(f.propClip->parent(), parent);
    EXPECT_EQ(indexIn(f.propClip.get()), index);
    EXPECT_EQ(countLines("[REDO PROP FOR SITTING UPDATE]"), 0);
}

using art::symbols::rig::SeatedBody;

// Sitting swaps the body holder for a seated body just above it, which
// draws the same content bent at the knees; standing swaps it back. A seat
// pose, a bicycle and a wheelchair seat the body as sitting does.
TEST_F(Seat, ASeatedBodyStandsInForTheBodyWhileTheFigureSits) {
    auto& f = posed();
    Clip* body = holder("body");
    EXPECT_EQ(SeatedBody::of(*f.rig()), nullptr);
    f.setSitting(true);
    f.setSitting(true);
    SeatedBody* seated = SeatedBody::of(*f.rig());
    ASSERT_NE(seated, nullptr);
    EXPECT_FALSE(body->visible());
    EXPECT_EQ(f.rig()->getChildIndex(seated), f.rig()->getChildIndex(body) + 1);
    EXPECT_GT(seated->pieces().size(), 1u);
    // The bent legs are drawn, and hit, below the hips.
    runtime::display::PixelBuffer picture(200, 240, true, 0);
    picture.draw(*f.clip, runtime::geom::Matrix(1, 0, 0, 1, 100, 220), {}, true);
    const auto knee = f.rig()->localToGlobal(body->matrix().transformPoint({7, 16}));
    EXPECT_GT(picture.getPixel32(int(knee.x + 100), int(knee.y + 220)) >> 24, 200u);
    EXPECT_TRUE(f.doesIntersect(knee.x, knee.y));

    f.setSitting(false);
    EXPECT_EQ(SeatedBody::of(*f.rig()), nullptr);
    EXPECT_TRUE(body->visible());

    for (int pose : {653}) {
        f.setPose(pose);
        EXPECT_NE(SeatedBody::of(*f.rig()), nullptr) << "a seat pose";
    }
    f.setPose(539);
    EXPECT_EQ(SeatedBody::of(*f.rig()), nullptr);
    f.setProp(prop(PropData::TYPE_BICYCLE, 1, {}, {"_front", "_back", "_bars"}));
    f.setSitting(false);
    EXPECT_NE(SeatedBody::of(*f.rig()), nullptr) << "a rider";
    EXPECT_EQ(f.worker->lastFrontShoeFrame, 3);
    f.setProp(std::nullopt);
    f.setSitting(false);
    EXPECT_EQ(SeatedBody::of(*f.rig()), nullptr);
}

// On screen, where still drawings are kept as pictures, a seated figure on a
// bicycle looks as it does in an exported picture, frame after frame.
TEST_F(Seat, ASeatedRiderOnScreenMatchesItsExport) {
    using runtime::render::Renderer;
    Renderer::setContentCaching(false);
    Renderer::setContentCaching(true);
    auto stage = std::make_shared<runtime::display::Stage>(200, 240);
    auto& f = posed();
    stage->addChild(f.clip);
    f.clip->setX(100);
    f.clip->setY(220);
    f.setProp(prop(PropData::TYPE_BICYCLE, 1, {}, {"_front", "_back", "_bars"}));
    f.setSitting(true);
    runtime::display::PixelBuffer screen(200, 240, false);
    auto offPixels = [&] {
        runtime::display::PixelBuffer exported(200, 240, false, 0xFF000000 | stage->backgroundColor());
        exported.draw(*stage);
        int off = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 200; ++x) {
                const std::uint32_t a = screen.getPixel(x, y), b = exported.getPixel(x, y);
                for (int shift : {16, 8, 0}) off += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24;
            }
        }
        return off;
    };
    for (int frame = 0; frame < 6; ++frame) Renderer::renderStage(*stage, screen);
    EXPECT_LT(offPixels(), 60);
    // A new pose moves the body and the feet: once still, the screen shows
    // the new seat, not a picture kept from the old one.
    f.setPose(545);
    f.setProp(f.propSKU);
    f.setSitting(true);
    for (int frame = 0; frame < 6; ++frame) Renderer::renderStage(*stage, screen);
    EXPECT_LT(offPixels(), 60);
    // A recoloured body part shows at once, in the same place.
    for (int i = 0; i < holder("body")->numChildren(); ++i) {
        holder("body")->getChildAt(i)->setColorTransform(runtime::geom::ColorTransform::solid(0x3060D0));
    }
    for (int frame = 0; frame < 3; ++frame) Renderer::renderStage(*stage, screen);
    EXPECT_LT(offPixels(), 60);
    Renderer::setContentCaching(false);  // nothing kept for the next test
    Renderer::setContentCaching(true);
}

// Clothing that covers the legs past the knees hangs as one piece of cloth
// between the seated shins, where trousers leave the background between
// the legs as they are.
TEST_F(Seat, LongClothingHangsBetweenTheSeatedShins) {
    struct Case {
        const char *name, *pants, *jacket;
        bool covered;
    };
    for (const Case& c : {Case{"long skirt", "tint_longskirt_desert", "", true},
                          Case{"long robe", "tint_pants_1", "tint_robe_canvas", true},
                          Case{"trousers", "tint_pants_1", "", false}}) {
        SCOPED_TRACE(c.name);
        record.pants = c.pants;
        record.jacket = c.jacket;
        auto& f = posed();
        f.setSitting(true);
        const SeatedBody* seated = SeatedBody::of(*f.rig());
        ASSERT_NE(seated, nullptr);
        const auto pieces = seated->pieces();
        // Trousers seat as two legs and the torso; long clothing adds its
        // drape and back hip under them.
        ASSERT_EQ(pieces.size(), c.covered ? 7u : 5u);
        if (!c.covered) continue;
        runtime::display::PixelBuffer picture(200, 240, true, 0);
        picture.draw(*f.clip, runtime::geom::Matrix(1, 0, 0, 1, 100, 220), {}, true);
        // Halfway down between the shins, where the two legs' pieces meet.
        for (const double y : {20.0, 28.0}) {
            const auto p = f.rig()->localToGlobal(pieces[0].toRig.transformPoint({-2, y}));
            EXPECT_EQ(picture.getPixel32(int(p.x + 100), int(p.y + 220)) >> 24, 255u) << y;
        }
    }
}

// A tail is seated as it is, and props on the body are never bent.
TEST_F(Seat, TailsAndPropsOnTheBodyAreNotBent) {
    auto& f = posedCustomer("Coralie");
    f.setSitting(true);
    ASSERT_NE(SeatedBody::of(*f.rig()), nullptr);
    EXPECT_EQ(SeatedBody::of(*f.rig())->pieces().size(), 1u);

    auto& g = posed();
    g.setProp(prop(PropData::TYPE_BODY, 1));
    g.setSitting(true);
    EXPECT_EQ(g.propClip->name().rfind(SeatedBody::WHOLE_PREFIX, 0), 0u);
    const auto bounds = SeatedBody::of(*g.rig())->localBounds();
    const auto drawn = holder("body")->matrix().transformRect(g.propClip->getBounds(holder("body")));
    EXPECT_LE(bounds.x, drawn.x);
    EXPECT_GE(bounds.right(), drawn.right());
}

}  // namespace
}  // namespace figure_test
