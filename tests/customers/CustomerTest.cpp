// The customer model on the real character rigs: assembly per style with its
// fallbacks, the roster's special customers, posing, expressions, hands,
// sitting, head turns, logos and teardown. A small fixture customer ("Fixt",
// not in the roster) shows the rules the generated art would hide.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ScopedSymbol.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/models/Customer.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace {

using customerGame::models::Customer;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::geom::Matrix;

// A fixture customer's symbols, each marked with a child named after the
// symbol so a test can tell which one a part was made from.
class Fixture {
public:
    // The tests fill this by position, as in {3, 8, true, true, false, {}}, so a new field belongs
    // at the end; one put between the bools would silently change what the tests ask for.
    struct Options {
        int bodyFrames = 1, headFrames = 1;
        bool hair = true, backHair = true, logos = false;
        std::vector<std::string> extra;  // styled variants, e.g. "eyes_alt"
    };

    // Registers a complete customer named Fixt. The tests declare the Fixture before the Customer,
    // so it is destroyed after it and the symbols are still held while the model exists.
    explicit Fixture(const Options& o) {
        auto frames = [](int n) { return n; };
        add("body", frames(o.bodyFrames), o.logos);
        // The head part spans x 0 to 20 in its own coordinates.
        symbols.push_back(std::make_unique<art::ScopedSymbol>("customer_Fixt_head", [n = o.headFrames](art::SymbolBuilder& s) {
            s.frames(n).stopOnEveryFrame();
            s.shape("head").fill(0xFFFFFF).rect(0, -10, 20, 20);
        }));
        // These frame counts are the ones the generated art is held to as well, so the frames the
        // poses ask for exist here too.
        add("eyes", 10);
        add("mouth", 21);
        add("neck", 1);
        add("foot", 3);
        add("hand", 11);
        add("hand2", 11);
        add("upperarm", 1);
        add("forearm", 1);
        if (o.hair) add("hair", 1, o.logos);
        if (o.backHair) add("back_hair", 1, o.logos);
        // The count follows the prefix: eyes_alt gets 10 frames, mouth_alt 21, foot_holiday 3.
        // Everything else gets 11, which suits hand_alt and hand2_alt; a styled variant of another
        // part would need its own case.
        for (const auto& e : o.extra) add(e, e.rfind("eyes", 0) == 0 ? 10 : e.rfind("mouth", 0) == 0 ? 21 : e.rfind("foot", 0) == 0 ? 3 : 11);
    }

private:
    void add(const std::string& part, int frames, bool logo = false) {
        symbols.push_back(std::make_unique<art::ScopedSymbol>("customer_Fixt_" + part, [part, frames, logo](art::SymbolBuilder& s) {
            s.frames(frames).stopOnEveryFrame();
            // The shape carries the part's name, and that is the mark madeFrom looks for.
            s.shape(part).fill(0xFFFFFF).rect(-2, -2, 4, 4);
            if (logo) {
                // Two frames, because a logo has a normal drawing on frame 1 and a mirrored one on
                // frame 2.
                s.clip("logo", [](art::SymbolBuilder& c) {
                    c.frames(2).stopOnEveryFrame();
                    c.shape("").fill(0).rect(0, 0, 2, 2);
                });
            }
        }));
    }
    // Holds the registrations for as long as the Fixture lives.
    std::vector<std::unique_ptr<art::ScopedSymbol>> symbols;
};

// Works for the fixture's symbols, whose shape is named after the part. For roster customers the
// tests compare timelines instead. An empty pointer counts as no match.
bool madeFrom(const std::shared_ptr<Clip>& clip, const std::string& part) { return clip && clip->getChildByName(part) != nullptr; }

// The rig must have a child of that name, and the customer must not have been destroyed yet, since
// destroy empties clip.
Container& holder(Customer& c, const std::string& name) { return *c.clip->getChildByName(name)->asContainer(); }
Clip& holderClip(Customer& c, const std::string& name) { return *c.clip->getChildByName(name)->asClip(); }

class CustomerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { customerGame::utils::TableArt::install(); }
    // Each test gets a new stage, so child counts and the topmost child concern that test's
    // customers alone.
    std::shared_ptr<Container> stage = std::make_shared<Container>();
};

// --- assembly ----------------------------------------------------------------------

TEST_F(CustomerTest, StylesOutsideOneToTwentyThreeArePlainOnFrameOne) {
    // The body and head have extra frames and the _alt variants exist, so a style that was rounded
    // or clamped into range would show up as a wrong part or frame.
    Fixture f({3, 8, true, true, false, {"eyes_alt", "eyes_z", "mouth_alt", "foot_alt", "hand_alt", "hand2_alt"}});
    // Style 1 is the plain look itself. 0 and 24 lie just outside the range, 2.5 is inside it but
    // not whole, and NaN fails every ordered comparison, so a check written the wrong way round
    // would let it pass.
    for (double style : {1.0, 0.0, 24.0, 2.5, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(style);
        Customer c(nullptr, stage, "Fixt", -82, -168, 1, style);
        EXPECT_TRUE(madeFrom(c.eyesClip, "eyes"));
        EXPECT_TRUE(madeFrom(c.mouthClip, "mouth"));
        EXPECT_TRUE(madeFrom(c.frontShoeClip, "foot"));
        EXPECT_TRUE(madeFrom(c.frontHandClip, "hand"));
        EXPECT_TRUE(madeFrom(c.backHandClip, "hand2"));
        for (const auto& part : *c.otherClips) EXPECT_EQ(part->currentFrame(), 1);
        // Takes the customer off the stage before the next style is built.
        c.destroy();
    }
}

TEST_F(CustomerTest, FrameSelectedPartsShowTheStyleFrameWhenTheyHaveIt) {
    Fixture f({3, 8, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0, 1, 7);
    // A style past the part's last frame falls back to frame 1 and is not clamped: style 7 on a
    // body with 3 frames shows 1, not 3.
    EXPECT_EQ((*c.otherClips)[4]->currentFrame(), 1);  // body: 3 frames
    EXPECT_EQ((*c.otherClips)[5]->currentFrame(), 7);  // head: 8 frames
}

TEST_F(CustomerTest, EachStyledPartFallsBackOnItsOwn) {
    // Style 2 looks for _alt variants. foot_holiday is there as a decoy: another style's variant
    // must not stand in for the missing foot_alt.
    Fixture f({1, 1, true, true, false, {"eyes_alt", "hand2_alt", "foot_holiday"}});
    Customer c(nullptr, stage, "Fixt", 0, 0, 1, 2);
    EXPECT_TRUE(madeFrom(c.eyesClip, "eyes_alt"));
    EXPECT_TRUE(madeFrom(c.frontHandClip, "hand"));
    EXPECT_TRUE(madeFrom(c.backHandClip, "hand2_alt"));
    EXPECT_TRUE(madeFrom(c.mouthClip, "mouth"));
    EXPECT_TRUE(madeFrom(c.frontShoeClip, "foot"));
    EXPECT_TRUE(madeFrom(c.backShoeClip, "foot"));
}

TEST_F(CustomerTest, PartsGoToTheirHoldersAtTheirOffsetsOverHiddenSkins) {
    Fixture f({1, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", -82, -168, 1);
    // The rig is added on top of whatever the holder already contains.
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1).get(), c.clip.get());
    EXPECT_EQ(c.clip->x(), -82);
    EXPECT_EQ(c.clip->y(), -168);
    EXPECT_FALSE(c.clip->mouseEnabled());
    EXPECT_FALSE(c.clip->mouseChildren());
    auto& head = holder(c, "head");
    // The rig's own drawings stay in their holders and are just made invisible, so they can still
    // be found by name.
    EXPECT_FALSE(head.getChildByName("inside")->visible());
    // The order is fixed and other tests rely on it: front and back forearm, front and back bicep,
    // body, head, neck, then hair and back hair. Eyes, mouth, hands and shoes are not in the list;
    // they have fields of their own.
    const auto& o = *c.otherClips;
    ASSERT_EQ(o.size(), 9u);
    EXPECT_EQ(o[5]->parent(), &head);
    EXPECT_EQ(o[5]->x(), -22.05);
    EXPECT_EQ(o[5]->y(), -3.6);
    EXPECT_EQ(c.eyesClip->x(), -27.6);
    EXPECT_EQ(c.eyesClip->y(), -23.45);
    EXPECT_EQ(c.mouthClip->x(), -15.9);
    EXPECT_EQ(c.mouthClip->y(), -3.9);
    EXPECT_EQ(o[7]->x(), -25.35);
    EXPECT_EQ(o[7]->y(), -54.75);
    EXPECT_EQ(o[8]->parent(), &holder(c, "back_hair"));
    EXPECT_EQ(o[8]->x(), -62.8);
    EXPECT_EQ(o[8]->y(), 5.8);
    EXPECT_FALSE(holder(c, "body").getChildByName("male_skin")->visible());
    EXPECT_FALSE(holder(c, "body").getChildByName("female_skin")->visible());
    for (const char* h : {"neck", "front_foot", "back_foot", "front_hand", "back_hand", "front_bicep", "back_bicep",
                          "front_forearm", "back_forearm"}) {
        EXPECT_FALSE(holder(c, h).getChildByName("skin")->visible()) << h;
    }
    EXPECT_EQ(o[0]->parent(), &holder(c, "front_forearm"));
    EXPECT_EQ(o[1]->parent(), &holder(c, "back_forearm"));
    EXPECT_EQ(o[2]->parent(), &holder(c, "front_bicep"));
    EXPECT_EQ(o[3]->parent(), &holder(c, "back_bicep"));
    EXPECT_EQ(o[4]->parent(), &holder(c, "body"));
    EXPECT_EQ(o[6]->parent(), &holder(c, "neck"));
    // The back hand rests at 8.8 degrees, not 0, and later rotation offsets are added to that.
    EXPECT_DOUBLE_EQ(c.backHandClip->rotation(), 8.8);
}

TEST_F(CustomerTest, OtherClipsCountHairAndBackHairOnlyWhenDrawn) {
    {
        Fixture f({1, 1, false, false, false, {}});
        Customer c(nullptr, nullptr, "Fixt", 0, 0);
        // Seven entries remain when neither hair part exists; a missing one leaves no empty slot
        // behind.
        EXPECT_EQ(c.otherClips->size(), 7u);
        EXPECT_EQ(c.clip->parent(), nullptr);  // no holder: built, placed nowhere
    }
    {
        Fixture f({1, 1, false, true, false, {}});
        Customer c(nullptr, nullptr, "Fixt", 0, 0);
        ASSERT_EQ(c.otherClips->size(), 8u);
        // Without hair the back hair moves up to index 7, so that index alone doesn't tell which
        // part it is. The parent does.
        EXPECT_EQ((*c.otherClips)[7]->parent(), &holder(c, "back_hair"));
    }
}

TEST_F(CustomerTest, MouthBehindEyesStacksTheMouthUnderTheEyes) {
    Customer listed(nullptr, stage, "Boo", 0, 0);
    // Stops the test if Boo has left the list, since the order checked below would then no longer
    // apply.
    ASSERT_NE(std::find(listed.mouthBehindEyes.begin(), listed.mouthBehindEyes.end(), "Boo"), listed.mouthBehindEyes.end());
    auto& h1 = holder(listed, "head");
    EXPECT_LT(h1.getChildIndex(listed.mouthClip), h1.getChildIndex(listed.eyesClip));
    EXPECT_LT(h1.getChildIndex((*listed.otherClips)[5]), h1.getChildIndex(listed.mouthClip));

    Customer other(nullptr, stage, "Dotty", 0, 0);
    auto& h2 = holder(other, "head");
    // The usual order is head, eyes, mouth and hair with nothing between them, hence the + 1
    // steps.
    EXPECT_EQ(h2.getChildIndex((*other.otherClips)[5]) + 1, h2.getChildIndex(other.eyesClip));
    EXPECT_EQ(h2.getChildIndex(other.eyesClip) + 1, h2.getChildIndex(other.mouthClip));
    EXPECT_EQ(h2.getChildIndex(other.mouthClip) + 1, h2.getChildIndex((*other.otherClips)[7]));  // the hair on top
}

TEST_F(CustomerTest, TheRostersSpecialCustomers) {
    auto& lib = art::ArtLibrary::instance();
    {
        Customer c(nullptr, stage, "Duovalle", 0, 0);
        EXPECT_TRUE(c.backHandDisabled);
        // A style change replaces the parts, so hiding the back arm has to be repeated for the new
        // ones. Entries 1 and 3 are the back forearm and back bicep.
        for (int style : {1, 3, 5}) {
            c.setCustomerStyle(style);
            EXPECT_FALSE((*c.otherClips)[1]->visible());
            EXPECT_FALSE((*c.otherClips)[3]->visible());
            EXPECT_FALSE(c.backHandClip->visible());
            EXPECT_TRUE(c.backHandDisabled);
        }
    }
    {
        Customer c(nullptr, stage, "GearmundMk2", 0, 0);
        // The robot rig is recognised by its frame count.
        EXPECT_EQ(c.clip->totalFrames(), lib.make("workerModelGearmund")->totalFrames());
        EXPECT_TRUE(c.backHandIrregular);
    }
    {
        Customer c(nullptr, stage, "Prennick", 0, 0, 1, 3);
        EXPECT_FALSE(c.backHandIrregular);  // only a style change sets it
        // The customer already has style 3, and the call still has to take effect:
        // setCustomerStyle must not return early when the style is unchanged.
        c.setCustomerStyle(3);
        EXPECT_TRUE(c.backHandIrregular);
        c.setCustomerStyle(2);
        EXPECT_FALSE(c.backHandIrregular);
    }
    {
        Customer c(nullptr, stage, "Dulvar", 0, 0);
        // Clips made from the same symbol share one timeline, so comparing timelines shows which
        // symbol a part came from.
        EXPECT_EQ((*c.otherClips)[1]->timeline(), lib.make("customer_Dulvar_forearm_back")->timeline());
        EXPECT_EQ((*c.otherClips)[0]->timeline(), lib.make("customer_Dulvar_forearm")->timeline());
    }
    {
        Customer c(nullptr, stage, "Ashtrel", 0, 0, 1, 2);
        // With a single frame both forearms would sit on frame 1 and the difference checked below
        // could not appear.
        ASSERT_GE((*c.otherClips)[0]->totalFrames(), 2);
        EXPECT_EQ((*c.otherClips)[0]->currentFrame(), 2);
        EXPECT_EQ((*c.otherClips)[1]->currentFrame(), 1);
    }
}

// --- posing --------------------------------------------------------------------------

void pose(Customer& c, int eye, int mouth, int front, int back, int frontShoe, int backShoe) {
    // Writes the values a rig frame would carry straight onto the rig, then lets animateModel pass
    // them to the parts. This gives a test any combination without having to find a rig frame that
    // has it. An eye or mouth value of 0 means the pose asks for no expression.
    c.clip->eyeFrame = eye;
    c.clip->mouthFrame = mouth;
    c.clip->frontHandFrame = front;
    c.clip->backHandFrame = back;
    c.clip->frontShoeFrame = frontShoe;
    c.clip->backShoeFrame = backShoe;
    c.animateModel();
}

TEST_F(CustomerTest, ExpressionsFromThePoseAndFromThePanel) {
    Fixture f({1, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    pose(c, 3, 4, 1, 1, 1, 1);
    // A pose value of 0 shows frame 1 but is remembered as 0, while updateEmote(0, 0) both shows
    // and remembers 1. The earlier pose with 3 and 4 makes sure the face really has to go back.
    pose(c, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(c.eyesClip->currentFrame(), 1);
    EXPECT_EQ(c.lastEyeFrame, 0);
    c.updateEmote(0, 0);
    EXPECT_EQ(c.eyesClip->currentFrame(), 1);
    EXPECT_EQ(c.lastEyeFrame, 1);
    EXPECT_EQ(c.lastMouthFrame, 1);

    c.updateEmote(5, 7);
    // The pose names the eyes but no mouth, so the mouth 7 set through updateEmote does not
    // survive it and returns to frame 1.
    pose(c, 5, 0, 1, 1, 1, 1);
    EXPECT_EQ(c.eyesClip->currentFrame(), 5);
    EXPECT_EQ(c.mouthClip->currentFrame(), 1);
}

TEST_F(CustomerTest, ForcedHandFramesAndTheHiddenHand) {
    Fixture f({1, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    pose(c, 0, 0, 4, 2, 1, 1);
    c.setHandFrame(true, 6);
    // Frame 0 ends the forcing: the hand goes from the forced 6 back to the pose's 4, on the rig's
    // holder as well as on the customer's own part.
    c.setHandFrame(true, 0);
    EXPECT_EQ(holderClip(c, "front_hand").currentFrame(), 4);
    EXPECT_EQ(c.frontHandClip->currentFrame(), 4);

    c.setHandFrame(true, Customer::HIDE_HAND);
    EXPECT_FALSE(c.frontHandClip->visible());
    // Hiding also puts the holder and the part back on frame 1. Asking for a normal frame
    // afterwards makes the hand visible again.
    EXPECT_EQ(holderClip(c, "front_hand").currentFrame(), 1);
    EXPECT_EQ(c.frontHandClip->currentFrame(), 1);
    c.setHandFrame(true, 3);
    EXPECT_TRUE(c.frontHandClip->visible());
    EXPECT_EQ(c.frontHandClip->currentFrame(), 3);
    EXPECT_EQ(c.lastFrontHandFrame, 3);

    c.setHandFrame(false, 2);
    const double holderTurn = holder(c, "back_hand").rotation();
    c.offsetHandRotation(15);
    // The offset is added to the resting angle, 8.8 + 15 = 23.8, and turns the customer's part
    // while the rig's holder keeps its angle.
    EXPECT_NEAR(c.backHandClip->rotation(), 23.8, 1e-9);
    EXPECT_EQ(holder(c, "back_hand").rotation(), holderTurn);
    // Posing again restores the resting angle, so an offset lasts until the next animateModel and
    // must be applied after it.
    c.animateModel();
    EXPECT_NEAR(c.backHandClip->rotation(), 8.8, 1e-9);
    // The second argument selects the hand, the back one by default. The front hand rests at 0, so
    // -10 is the full angle.
    c.offsetHandRotation(-10, false);
    EXPECT_NEAR(c.frontHandClip->rotation(), -10, 1e-9);
}

TEST_F(CustomerTest, SittingSeatsTheShoesAndStandingPutsThemBack) {
    Fixture f({1, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    // The two shoes get different frames, neither of them the seated 3, so a mix-up or a missed
    // reset shows when the customer stands again.
    pose(c, 0, 0, 1, 1, 2, 1);
    c.updateSitting(true);
    const Matrix first = c.frontShoeClip->matrix(), firstBack = c.backShoeClip->matrix();
    // Seating twice must give the same place. If the second call started from the already moved
    // shoe, the shift and turn would add up.
    c.updateSitting(true);
    const Matrix again = c.frontShoeClip->matrix(), againBack = c.backShoeClip->matrix();
    for (auto [a, b] : {std::pair{first, again}, std::pair{firstBack, againBack}}) {
        EXPECT_NEAR(a.a, b.a, 1e-9);
        EXPECT_NEAR(a.b, b.b, 1e-9);
        EXPECT_NEAR(a.tx, b.tx, 1e-9);
        EXPECT_NEAR(a.ty, b.ty, 1e-9);
    }
    EXPECT_EQ(c.frontShoeClip->currentFrame(), 3);
    EXPECT_EQ(c.lastFrontShoeFrame, 3);
    EXPECT_EQ(c.lastBackShoeFrame, 3);
    // The seat point in the foot's own turned frame: the body point (5.65, 45.4)
    // minus the foot's place, turned back by the foot's angle.
    auto& body = holder(c, "body");
    auto& foot = holder(c, "front_foot");
    const double tb = body.rotation() * M_PI / 180, tf = foot.rotation() * M_PI / 180;
    // The body point is turned by the body's angle and then moved by its place. At angle 0 this is
    // simply the body's position plus (5.65, 45.4).
    const double sx = body.x() + 5.65 * std::cos(tb) - 45.4 * std::sin(tb);
    const double sy = body.y() + 5.65 * std::sin(tb) + 45.4 * std::cos(tb);
    const double dx = sx - foot.x(), dy = sy - foot.y();
    // The shoe is a child of the foot holder, so its position counts along the holder's own turned
    // axes. With the foot at 90 degrees, a seat point 10 to the right becomes (0, -10).
    EXPECT_NEAR(c.frontShoeClip->x(), dx * std::cos(tf) + dy * std::sin(tf), 1e-6);
    EXPECT_NEAR(c.frontShoeClip->y(), -dx * std::sin(tf) + dy * std::cos(tf), 1e-6);

    // A mirrored front foot holder: the shoe takes its matrix, negated and
    // turned by body rotation - 55.8 - 180.
    const Matrix m(-0.9, 0.2, 0.3, 1.1, foot.x(), foot.y());
    // Here a * d is -0.99, and a negative product marks a mirrored holder. The place is kept, so
    // the seat point relative to the foot does not change.
    foot.setMatrix(m);
    c.updateSitting(true);
    // The shift is left at zero because just the four turning and scaling values are compared.
    Matrix expect(m.a, m.b, m.c, m.d, 0, 0);
    expect.scale(-1, -1);
    // Negating both axes is itself a half turn, so it cancels the -180 and the net turn is the
    // body's angle less 55.8 degrees.
    expect.rotate((body.rotation() - 55.8 - 180) * M_PI / 180);
    EXPECT_NEAR(c.frontShoeClip->matrix().a, expect.a, 1e-9);
    EXPECT_NEAR(c.frontShoeClip->matrix().b, expect.b, 1e-9);
    EXPECT_NEAR(c.frontShoeClip->matrix().c, expect.c, 1e-9);
    EXPECT_NEAR(c.frontShoeClip->matrix().d, expect.d, 1e-9);

    // The foot holder is still mirrored here, yet the shoes must return to no shift, turn or
    // scaling, and to frames 2 and 1 from the pose.
    c.updateSitting(false);
    for (const auto& shoe : {c.frontShoeClip, c.backShoeClip}) {
        EXPECT_EQ(shoe->x(), 0);
        EXPECT_EQ(shoe->y(), 0);
        EXPECT_EQ(shoe->rotation(), 0);
        EXPECT_EQ(shoe->matrix().a, 1);
        EXPECT_EQ(shoe->matrix().b, 0);
        EXPECT_EQ(shoe->matrix().d, 1);
    }
    EXPECT_EQ(c.frontShoeClip->currentFrame(), 2);
    EXPECT_EQ(c.backShoeClip->currentFrame(), 1);
    EXPECT_EQ(c.lastFrontShoeFrame, 2);
}

void mirrorHead(Customer& c, bool mirrored) {
    auto& head = holder(c, "head");
    Matrix m = head.matrix();
    // The head counts as mirrored when a * d is negative. The sign of a flips just when the state
    // differs, so asking twice for the same state changes nothing: a = 1, d = 1 becomes a = -1
    // once and then stays.
    if ((m.a * m.d < 0) != mirrored) m.a = -m.a;
    head.setMatrix(m);
}

TEST_F(CustomerTest, ATurnedHeadShiftsTheFacePartsOnceAndBack) {
    Fixture f({1, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    const double offset = 30 - 10;  // the fixture head spans 0..20 (outline included)
    // The centre is measured on the head part in its own coordinates, so moving the part later
    // does not alter it.
    const double bounds = (*c.otherClips)[5]->localBounds().x + (*c.otherClips)[5]->localBounds().width / 2;
    mirrorHead(c, true);
    c.updateHeadForTurning();
    // The second call must not shift again: the eyes belong at -27.6 + 20 = -7.6, and a repeated
    // shift would put them at 12.4.
    c.updateHeadForTurning();
    EXPECT_TRUE(c.isHeadTurned);
    const double shift = 30 - bounds;
    EXPECT_NEAR(shift, offset, 0.01);
    EXPECT_NEAR(c.eyesClip->x(), -27.6 + shift, 1e-9);
    EXPECT_NEAR(c.mouthClip->x(), -15.9 + shift, 1e-9);
    EXPECT_NEAR((*c.otherClips)[5]->x(), -22.05 + shift, 1e-9);
    EXPECT_NEAR((*c.otherClips)[7]->x(), -25.35 + shift, 1e-9);
    EXPECT_NEAR((*c.otherClips)[8]->x(), -62.8 + shift, 1e-9);
    EXPECT_EQ(c.eyesClip->y(), -23.45);

    mirrorHead(c, false);
    c.updateHeadForTurning();
    EXPECT_FALSE(c.isHeadTurned);
    // The comparison is exact on purpose. Subtracting the shift again could leave a rounding
    // remainder, so the parts have to get their resting offsets back.
    EXPECT_EQ(c.eyesClip->x(), -27.6);
    EXPECT_EQ(c.mouthClip->x(), -15.9);
    EXPECT_EQ((*c.otherClips)[5]->x(), -22.05);
    EXPECT_EQ((*c.otherClips)[7]->x(), -25.35);
    EXPECT_EQ((*c.otherClips)[8]->x(), -62.8);
}

TEST_F(CustomerTest, BackHairWithoutHairShiftsAndReturns) {
    Fixture f({1, 1, false, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    mirrorHead(c, true);
    c.updateHeadForTurning();
    // Entry 7 is the back hair here. It must move and return by its own offset -62.8, not by the
    // hair's -25.35, which belongs to that index when hair exists.
    EXPECT_NE((*c.otherClips)[7]->x(), -62.8);
    mirrorHead(c, false);
    c.updateHeadForTurning();
    EXPECT_EQ((*c.otherClips)[7]->x(), -62.8);
}

TEST_F(CustomerTest, StyleChangeKeepsThePoseAndTurnsTheNewFaceAgain) {
    Fixture f({2, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    c.clip->gotoAndStop(600);
    // All six values differ from the resting frame 1, so a new part that missed the pose would be
    // noticed.
    pose(c, 4, 6, 5, 9, 2, 2);
    mirrorHead(c, true);
    c.updateHeadForTurning();
    const double turnedX = c.eyesClip->x();
    // A hidden hand does not outlast the style change: the new hand is visible and on the pose's
    // frame 5.
    c.setHandFrame(true, Customer::HIDE_HAND);
    c.setCustomerStyle(2);
    EXPECT_EQ(c.clip->currentFrame(), 600);
    EXPECT_TRUE(c.isHeadTurned);
    // isHeadTurned alone proves little, because the flag could survive while the new eyes sit at
    // their resting place. The position shows that the shift was applied to the new part.
    EXPECT_EQ(c.eyesClip->x(), turnedX);
    EXPECT_EQ(c.eyesClip->currentFrame(), 4);
    EXPECT_EQ(c.mouthClip->currentFrame(), 6);
    EXPECT_EQ(c.frontHandClip->currentFrame(), 5);
    EXPECT_TRUE(c.frontHandClip->visible());
    EXPECT_EQ(c.backHandClip->currentFrame(), 9);
    EXPECT_EQ(c.frontShoeClip->currentFrame(), 2);
    EXPECT_EQ((*c.otherClips)[4]->currentFrame(), 2);
}

TEST_F(CustomerTest, LogosFollowTheMirrorAndTheHeadTurn) {
    // Of the parts drawn here, the body and the hair carry a logo. The back hair is left out.
    Fixture f({1, 1, true, false, true, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    // Entries count from 1 here: 5 is the body at index 4, and 8 is the hair at index 7.
    auto logo = [&](int entry) { return (*c.otherClips)[static_cast<size_t>(entry - 1)]->getChildByName("logo")->asClip()->currentFrame(); };
    mirrorHead(c, true);
    c.flipped = true;
    c.updateHeadForTurning();
    // The body's logo follows flipped alone. The hair's logo also follows the head, and the two
    // mirrorings cancel, so it shows the normal frame 1.
    EXPECT_EQ(logo(5), 2);
    EXPECT_EQ(logo(8), 1);
    c.flipped = false;
    // Changing flipped does not touch the logos by itself; updateDecals applies it. The head is
    // still turned, so now the hair's logo is the mirrored one.
    c.updateDecals();
    EXPECT_EQ(logo(5), 1);
    EXPECT_EQ(logo(8), 2);
}

TEST_F(CustomerTest, TeardownRemovesEveryPartAndTheRig) {
    Fixture f({1, 1, true, true, false, {}});
    Customer c(nullptr, stage, "Fixt", 0, 0);
    // These copies keep the parts alive past destroy, which empties the customer's own pointers,
    // so their parents can still be checked.
    auto head = (*c.otherClips)[5];
    auto eyes = c.eyesClip;
    c.destroy();
    EXPECT_EQ(c.clip, nullptr);
    // After teardown the list is absent, which is different from being empty. Code that may run
    // later has to test for it before using it.
    EXPECT_FALSE(c.otherClips.has_value());
    EXPECT_EQ(c.eyesClip, nullptr);
    EXPECT_EQ(head->parent(), nullptr);
    EXPECT_EQ(eyes->parent(), nullptr);
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(CustomerTest, AMissingRequiredPartFailsTheBuild) {
    // Hair and back hair may be missing, but a customer without its required parts is refused: the
    // error leaves the constructor and no half-built customer remains.
    EXPECT_THROW(Customer(nullptr, stage, "NoSuchCustomer", 0, 0), art::ArtLibraryError);
}

// --- the two-headed customer -----------------------------------------------------------

TEST_F(CustomerTest, TheSecondFaceFollowsTheFirst) {
    auto& lib = art::ArtLibrary::instance();
    Customer c(nullptr, stage, "Duovalle", 0, 0);
    EXPECT_EQ(c.eyesClip->totalFrames(), 10);
    EXPECT_EQ(c.mouthClip->totalFrames(), 22);
    auto body = (*c.otherClips)[4];
    // Captures body by reference, so after body is set to the new style's part below, the same
    // helper reads the new second face.
    auto second = [&](const char* name) { return body->getChildByName(name)->asClip()->currentFrame(); };
    c.updateEmote(10, 21);
    EXPECT_EQ(c.eyesClip->currentFrame(), 10);
    EXPECT_EQ(c.mouthClip->currentFrame(), 21);
    EXPECT_EQ(second("eyes"), 10);
    EXPECT_EQ(second("mouth"), 21);
    // Without an expression in the pose, both faces return to rest together.
    pose(c, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(second("eyes"), 1);
    EXPECT_EQ(second("mouth"), 1);

    c.setCustomerStyle(3);
    EXPECT_EQ(c.eyesClip->timeline(), lib.make("customer_Duovalle_eyes_holiday")->timeline());
    EXPECT_EQ(c.mouthClip->timeline(), lib.make("customer_Duovalle_mouth_holiday")->timeline());
    // The style change made a new body, and the old pointer would still show the replaced one's
    // face.
    body = (*c.otherClips)[4];
    EXPECT_EQ(body->currentFrame(), 3);
    c.updateEmote(4, 9);
    EXPECT_EQ(second("eyes"), 4);
    EXPECT_EQ(second("mouth"), 9);
    // Going back to style 1 must bring the plain eyes back, so the holiday variant can't stick.
    c.setCustomerStyle(1);
    EXPECT_EQ(c.eyesClip->timeline(), lib.make("customer_Duovalle_eyes")->timeline());
}

}  // namespace
