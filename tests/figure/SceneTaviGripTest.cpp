// Foot, body and vehicle props; instruments, weights and grips; carried,
// platter and upright props, worked on a rig whose holders the tests place.

#include <cmath>

#include "FigureFixture.h"

namespace figure_test {
namespace {

using Grip = FigureFixture;

constexpr double PI = 3.14159265358979323846;

TEST_F(Grip, SkisAndFeetFollowTheShoeFrames) {
    struct Case {
        int frontShoe, backShoe;
        bool skisBehind;   // both skis behind their feet
        bool feetOnFront;  // a feet prop on top of the front foot
    };
    for (const auto c : {Case{1, 1, true, false}, Case{2, 2, false, true}, Case{3, 3, false, true}}) {
        SCOPED_TRACE(c.frontShoe);
        auto& f = posed();
        // Overwritten after posing and before fitting: the ski, feet and stilt frames follow these
        // values, and frame 1 also puts the skis behind the feet and the feet prop on the back
        // foot.
        f.worker->lastFrontShoeFrame = c.frontShoe;
        f.worker->lastBackShoeFrame = c.backShoe;
        f.setProp(prop(PropData::TYPE_SKIS, 3, {}, {"_foot"}));
        EXPECT_EQ(behindIn(f.propClip3.get(), holder("front_foot")), c.skisBehind);
        EXPECT_EQ(behindIn(f.propClip4.get(), holder("back_foot")), c.skisBehind);
        EXPECT_EQ(f.propClip3->currentFrame(), c.frontShoe);
        EXPECT_EQ(f.propClip4->currentFrame(), c.backShoe);
        EXPECT_TRUE(behindIn(f.propClip2.get(), holder("back_hand")));

        f.setProp(prop(PropData::TYPE_FEET, 4));
        EXPECT_EQ(f.propClip->parent(), holder(c.feetOnFront ? "front_foot" : "back_foot"));
        EXPECT_EQ(f.propClip->currentFrame(), c.backShoe);

        f.setProp(prop(PropData::TYPE_STILTS, 3, {}, {"_top"}));
        EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_foot")));
        EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("front_foot")));
        EXPECT_TRUE(behindIn(f.propClip3.get(), holder("back_foot")));
        EXPECT_TRUE(onTopOf(f.propClip4.get(), holder("back_foot")));
        for (const auto& clip : {f.propClip, f.propClip2}) EXPECT_EQ(clip->currentFrame(), c.frontShoe);
    }
}

TEST_F(Grip, BodyBicycleAndWheelchairPlaces) {
    auto& f = posed();
    f.setProp(prop(PropData::TYPE_BODY, 4));
    EXPECT_TRUE(onTopOf(f.propClip.get(), holder("body")));
    EXPECT_EQ(f.propClip->currentFrame(), 1);  // a Tavi shows the first drawing whatever the art

    placeHolder("body", 80, 120, 12);
    f.setProp(prop(PropData::TYPE_BICYCLE, 2, {"counterrotate"}, {"_front", "_back", "_bars"}));
    EXPECT_TRUE(behindIn(f.propClip.get(), holder("body")));
    EXPECT_TRUE(onTopOf(f.propClip2.get(), holder("body")));
    EXPECT_TRUE(behindIn(f.propClip3.get(), holder("back_acca")));
    // Turned by -12 inside a body tilted by 12, the child comes out level.
    EXPECT_NEAR(f.propClip2->getChildByName("counterrotate")->rotation(), -12, 1e-9);

    f.setProp(prop(PropData::TYPE_WHEELCHAIR, 2, {}, {"_back"}));
    auto* rig = f.rig();
    // The wheelchair's clips are children of the rig itself, one right beneath front_bicep and one
    // right beneath back_foot. They take the body's place but not its tilt of 12, so their
    // rotation stays 0.
    EXPECT_EQ(rig->getChildIndex(f.propClip.get()) + 1, rig->getChildIndex(holder("front_bicep")));
    EXPECT_EQ(rig->getChildIndex(f.propClip2.get()) + 1, rig->getChildIndex(holder("back_foot")));
    for (const auto& clip : {f.propClip, f.propClip2}) {
        EXPECT_DOUBLE_EQ(clip->x(), 80);
        EXPECT_DOUBLE_EQ(clip->y(), 120);
        EXPECT_DOUBLE_EQ(clip->rotation(), 0);
    }
}

// The guitar's neck aimed at the back hand: the body holder at the origin
// level, the neck's pivot at (0, 0) and the back hand 100 units away at the
// angle asked for, so the aim is that angle.
TEST_F(Grip, InstrumentClampsByAim) {
    struct Case {
        std::string type;
        double aim, expected;
        // Says whether the back hand keeps its pose frame, which is not the same as whether the
        // angle changed.
        bool clamped;
    };
    // The rows sit on the edges. A guitar aim of -0.5 passes, yet 0 and 160 count as clamped to
    // 160, and -1 jumps to -125, while 170 passes again. A mandolin keeps -130 and -158 but counts
    // -125 as clamped, and both -159 and 10 end at -158.
    const Case cases[] = {
        {PropData::TYPE_GUITAR, 0, 160, true},      {PropData::TYPE_GUITAR, 160, 160, true},
        {PropData::TYPE_GUITAR, -0.5, -0.5, false}, {PropData::TYPE_GUITAR, -1, -125, true},
        {PropData::TYPE_GUITAR, 170, 170, false},   {PropData::TYPE_MANDOLIN, -130, -130, false},
        {PropData::TYPE_MANDOLIN, -125, -125, true}, {PropData::TYPE_MANDOLIN, -158, -158, false},
        {PropData::TYPE_MANDOLIN, -159, -158, true}, {PropData::TYPE_MANDOLIN, 10, -158, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.aim));
        auto& f = posed();
        const int poseBack = f.rig()->backHandFrame;
        placeHolder("body", 0, 0, 0);
        // The target is 10 units along the back hand's own rotation.
        const double a = c.aim * PI / 180;
        // At -130 the hand stands at about (-57.9, -68.9) and the target at (-64.3, -76.6).
        // Turning the hand by the aim itself keeps both on one ray from the pivot, so the extra 10
        // units do not disturb the angle.
        placeHolder("back_hand", 90 * std::cos(a), 90 * std::sin(a), c.aim);
        f.setProp(prop(c.type, 2, {"aimtobackhand", "aimfromneck"}));
        auto* neck = f.propClip->getChildByName("aimtobackhand").get();
        // The neck's rotation is a quarter turn past the aim, folded into -180 to 180: 160 + 90 =
        // 250 is expected as -110.
        EXPECT_NEAR(neck->rotation(), std::remainder(c.expected + 90, 360), 1e-6);
        EXPECT_EQ(handFrame("back_hand"), c.clamped ? poseBack : 5);
        EXPECT_TRUE(f.propClip->getChildByName("aimfromneck")->visible());
    }
}

TEST_F(Grip, BarbellPullBackCapAndFlippedPalmOut) {
    auto& f = posed();
    setFrontHandValue(6);
    placeHolder("front_forearm", 0, 0, 0);
    // The holders stand 300 apart; half of that is 150, far enough past 89 for the cap to decide
    // x.
    placeHolder("front_hand", 150, 100, 0);
    placeHolder("back_hand", -150, 100, 0);
    f.setProp(prop(PropData::TYPE_BARBELL));
    EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_hand")));
    EXPECT_DOUBLE_EQ(f.propClip->rotation(), 0);  // 180 - 0 + 180
    EXPECT_NEAR(f.propClip->x(), -89, 1e-9);      // half the span, at most 89
    EXPECT_NEAR(f.propClip->y(), SceneTavi::BAR_REACH, 1e-9);
    EXPECT_EQ(handFrame("front_hand"), 6);
    EXPECT_EQ(handFrame("back_hand"), 2);

    // posed() replaces the figure, so f refers to a destroyed object from here on.
    auto& g = posed();
    setFrontHandValue(1);
    const int poseFront = holder("front_hand")->currentFrame();
    placeHolder("front_hand", 150, 100, 30);
    mirrorHolder("front_hand");
    placeHolder("back_hand", 100, 100, 0);
    g.setProp(prop(PropData::TYPE_BARBELL));
    EXPECT_TRUE(onTopOf(g.propClip.get(), holder("front_hand")));
    EXPECT_EQ(handFrame("front_hand"), poseFront);
    // h = 360 - 30 read back; theta mirrored.
    const auto* h = holder("front_hand");
    // The angle is read back because mirrorHolder changes the matrix after the 30 degrees were
    // set.
    const double r = h->rotation() * PI / 180;
    const double k = SceneTavi::BAR_REACH;
    // The grip points lie BAR_REACH from each holder, 1.5 radians, or about 86 degrees, off the
    // hand's own angle. The mirrored front hand has its point on the other side, hence r - 1.5
    // against plain 1.5 for the unturned back hand.
    const double ax = 150 + k * std::cos(r - 1.5), ay = 100 + k * std::sin(r - 1.5);
    const double bx = 100 + k * std::cos(1.5), by = 100 + k * std::sin(1.5);
    // The sign is reversed because the bar sits inside a mirrored holder, where angles run the
    // other way.
    const double theta = -std::atan2(by - ay, bx - ax) * 180 / PI;
    EXPECT_NEAR(g.propClip->rotation(), std::remainder(theta - (360 - h->rotation()) + 180, 360), 1e-6);
}

TEST_F(Grip, BarbellWristTurnsWithTheBarOnlyNearTheForearm) {
    struct Case {
        double forearm;  // the bar lies level (P = 0) with the hand at 0
        double turn;
    };
    // within 50: turned by P; 60 off: by the bound itself; 80 off: not at all
    for (const auto c : {Case{30, 0}, Case{60, 10}, Case{-60, -10 + 360}, Case{130, 0}}) {
        SCOPED_TRACE(c.forearm);
        auto& f = posed();
        setFrontHandValue(6);
        placeHolder("front_forearm", 0, 0, c.forearm);
        placeHolder("front_hand", 150, 100, 0);
        placeHolder("back_hand", 50, 100, 0);
        f.setProp(prop(PropData::TYPE_BARBELL));
        auto* skin = WorkerTavi::childClip(holder("front_hand"), "skin");
        EXPECT_NEAR(std::remainder(skin->rotation() - c.turn, 360), 0, 1e-6);
    }
}

TEST_F(Grip, CupWristRange) {
    struct Case {
        double forearm, handRotation, turn;
    };
    // forearm 0: 90 outside -56..30, the upper bound nearer: t = 30;
    // forearm 350: t = 380, the bound as computed; forearm 100: 90 lies
    // within 44..130, so the hand turns from 20 to 90.
    for (const auto c : {Case{0, 0, 30}, Case{350, 0, 380}, Case{100, 20, 70}}) {
        SCOPED_TRACE(c.forearm);
        auto& f = posed();
        placeHolder("back_forearm", 0, 0, c.forearm);
        placeHolder("back_hand", 0, 0, c.handRotation);
        f.setProp(prop(PropData::TYPE_CUP));
        EXPECT_TRUE(behindIn(f.propClip.get(), holder("back_hand")));
        EXPECT_EQ(handFrame("back_hand"), 10);
        auto* skin = WorkerTavi::childClip(holder("back_hand"), "skin");
        // The hand art turns with the wrist inside its holder, and the cup adds the same turn to
        // -90. In the first row that is 38.8 for the skin and -51.2 for the cup.
        EXPECT_NEAR(std::remainder(skin->rotation() - (8.8 + c.turn), 360), 0, 1e-6);
        EXPECT_NEAR(std::remainder(f.propClip->rotation() - (-90 + 8.8 + c.turn), 360), 0, 1e-6);
        const double d = c.turn * PI / 180;
        // The cup swings round the holder's origin with the wrist. Unturned it would sit at 135
        // degrees, (-34, 34); a turn of 30 takes it to 165 degrees, about (-46.4, 12.4).
        EXPECT_NEAR(f.propClip->x(), 48.08326112 * std::cos(2.35619449 + d), 1e-6);
        EXPECT_NEAR(f.propClip->y(), 48.08326112 * std::sin(2.35619449 + d), 1e-6);
    }
}

TEST_F(Grip, GlovesAndShield) {
    struct Case {
        std::string type;
        int handValue;
        bool mirrored;
        int handFrame, propFrame;
        bool handArtShown;
    };
    const Case cases[] = {
        {PropData::TYPE_GLOVE, 4, false, 3, 3, true},
        {PropData::TYPE_GLOVE, 1, true, 1, 1, true},  // flipped palm-out is not told apart
        {PropData::TYPE_GLOVEHIDEHAND, 3, false, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto& f = posed();
        setFrontHandValue(c.handValue);
        if (c.mirrored) mirrorHolder("front_hand");
        f.setProp(prop(c.type, 3));
        EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_hand")));
        EXPECT_EQ(handFrame("front_hand"), c.handFrame);
        EXPECT_EQ(f.propClip->currentFrame(), c.propFrame);
        EXPECT_DOUBLE_EQ(f.propClip->scaleX(), 1);
        // The skin is hidden, not the holder, because the prop is the holder's child and would
        // vanish with it.
        EXPECT_EQ(WorkerTavi::childClip(holder("front_hand"), "skin")->visible(), c.handArtShown);
    }
    auto& f = posed();
    setFrontHandValue(1);
    placeHolder("front_hand", 0, 0, 20);
    mirrorHolder("front_hand");
    f.setProp(prop(PropData::TYPE_SHIELD, 1, {"inside"}));
    EXPECT_DOUBLE_EQ(f.propClip->scaleX(), -1);
    EXPECT_NEAR(f.propClip->getChildByName("inside")->rotation(),
                std::remainder(-holder("front_hand")->rotation() + 180, 360), 1e-9);
}

TEST_F(Grip, PlatterAndUprightWristRule) {
    {
        // forearm 100, hand 80: 44 < 90 < 130, the hand art turns by 10
        auto& f = posed();
        placeHolder("back_forearm", 0, 0, 100);
        placeHolder("back_hand", 0, 0, 80);
        f.setProp(prop(PropData::TYPE_PLATTER));
        EXPECT_TRUE(onTopOf(f.propClip.get(), holder("back_hand")));
        EXPECT_EQ(handFrame("back_hand"), 11);
        // Minus the hand's 80 keeps the platter level; the wrist's extra 10 shows in the skin
        // alone.
        EXPECT_NEAR(f.propClip->rotation(), -80, 1e-9);
        EXPECT_NEAR(f.propClip->x(), -3.6669, 1e-4);
        EXPECT_NEAR(f.propClip->y(), 17.7357, 1e-4);
        EXPECT_NEAR(WorkerTavi::childClip(holder("back_hand"), "skin")->rotation(), 8.8 + 10, 1e-9);
    }
    struct Case {
        std::string type;
        double x, y;
    };
    // forearm 20, hand 10 in the grip state: near the upper bound, turned 80
    for (const auto& c : {Case{PropData::TYPE_LARGEUPRIGHT, -55.4108, 8.1019},
                          Case{PropData::TYPE_MEDIUMUPRIGHT, -34.6318, 5.0637},
                          Case{PropData::TYPE_SMALLUPRIGHT, -34.6318, 5.0637}}) {
        SCOPED_TRACE(c.type);
        auto& f = posed();
        setFrontHandValue(6);
        // The upright range runs from 65 below the forearm to 70 above it, here -45 to 90. The
        // upper bound is 90 itself, and from 10 the hand art turns by 80 to reach it.
        placeHolder("front_forearm", 0, 0, 20);
        placeHolder("front_hand", 0, 0, 10);
        f.setProp(prop(c.type));
        EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_hand")));
        EXPECT_EQ(handFrame("front_hand"), 1);
        EXPECT_NEAR(f.propClip->rotation(), -10, 1e-9);
        // The offsets lie 56 units from the holder's origin for the large prop and 35 for the
        // other two. With the rotation of -10 this brings the grip point to about (-8.0, 0.4),
        // which is the fist at (-1.04, 7.98) from the next test turned by the same 80 degrees.
        EXPECT_NEAR(f.propClip->x(), c.x, 1e-4);
        EXPECT_NEAR(f.propClip->y(), c.y, 1e-4);
        EXPECT_NEAR(WorkerTavi::childClip(holder("front_hand"), "skin")->rotation(), 80, 1e-9);
    }
}

// Where the prop's grip point (gx, gy) lies in its holder's axes.
std::pair<double, double> poleInHand(const Clip& prop, double gx, double gy) {
    // Rotates the grip point by the prop's angle and then adds the prop's position, leaving scale
    // out. With rotation 90, (27, 0) becomes (0, 27) from the prop's origin.
    const double r = prop.rotation() * M_PI / 180;
    return {prop.x() + std::cos(r) * gx - std::sin(r) * gy, prop.y() + std::sin(r) * gx + std::cos(r) * gy};
}

TEST_F(Grip, UprightDistancesOutOfRangeAndPalmOut) {
    struct Case {
        std::string type;
        double handRotation;  // out of range: the prop's rotation is minus this
        double distance;
    };
    // Besides the type, the distance depends on the hand's angle: the small and medium props stand
    // farther out at -30, with 45 and 56, than at -120, where both use 35.
    const Case cases[] = {
        {PropData::TYPE_SMALLUPRIGHT, -30, 45},  {PropData::TYPE_SMALLUPRIGHT, -120, 35},
        {PropData::TYPE_MEDIUMUPRIGHT, -30, 56}, {PropData::TYPE_MEDIUMUPRIGHT, -120, 35},
        {PropData::TYPE_LARGEUPRIGHT, -120, 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.handRotation));
        auto& f = posed();
        setFrontHandValue(6);
        // forearm 200: 135 .. 270 is far from 90
        placeHolder("front_forearm", 0, 0, 200);
        placeHolder("front_hand", 0, 0, c.handRotation);
        // Two rows share 35 and two share 56, so lines from an earlier row would spoil the count.
        lines.clear();
        f.setProp(prop(c.type));
        EXPECT_NEAR(f.propClip->rotation(), -c.handRotation, 1e-9);
        EXPECT_EQ(countLines("Use Dist: " + std::to_string(static_cast<int>(c.distance))), 1);
        // The wrist does not turn, yet the pole still ends in the fist.
        const double gx = c.type == PropData::TYPE_LARGEUPRIGHT ? 48 : 27, gy = c.type == PropData::TYPE_LARGEUPRIGHT ? 0.6 : 0;
        const auto p = poleInHand(*f.propClip, gx, gy);
        EXPECT_NEAR(p.first, -1.04, 0.05);
        EXPECT_NEAR(p.second, 7.98, 0.05);
    }
    auto& f = posed();
    // Forearm and hand stand as in the test before, where value 6 turned the wrist by 80. With 3
    // the prop goes over the hand and the skin stays at 0.
    setFrontHandValue(3);
    placeHolder("front_forearm", 0, 0, 20);
    placeHolder("front_hand", 0, 0, 10);
    f.setProp(prop(PropData::TYPE_LARGEUPRIGHT));
    EXPECT_TRUE(onTopOf(f.propClip.get(), holder("front_hand")));
    EXPECT_EQ(handFrame("front_hand"), 1);
    EXPECT_NEAR(f.propClip->rotation(), -10, 1e-9);
    EXPECT_NEAR(WorkerTavi::childClip(holder("front_hand"), "skin")->rotation(), 0, 1e-9);
    const auto p = poleInHand(*f.propClip, 48, 0.6);
    EXPECT_NEAR(p.first, -1.04, 0.05);
    EXPECT_NEAR(p.second, 7.98, 0.05);
}

TEST_F(Grip, BasketHangsAtTheGripPointInTheUpperArm) {
    auto& f = posed();
    setFrontHandValue(6);
    placeHolder("front_hand", 10, 50, 0);
    placeHolder("front_bicep", 0, 0, 90);
    f.setProp(prop(PropData::TYPE_BASKET));
    EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_bicep")));
    // The grip point is 20 below the hand at (10, 50), so (10, 70) in the rig. In an arm turned by
    // 90 at the origin that reads as (70, -10), and -90 takes the arm's turn out again.
    EXPECT_NEAR(f.propClip->x(), 70, 1e-9);
    EXPECT_NEAR(f.propClip->y(), -10, 1e-9);
    EXPECT_NEAR(f.propClip->rotation(), -90, 1e-9);

    // A skewed upper arm hands the basket to the hand instead.
    auto m = holder("front_bicep")->matrix();
    // Raises b from 1 to 1.2, so the arm's matrix is no longer a plain rotation that -90 could
    // undo.
    m.b += 0.2;
    holder("front_bicep")->setMatrix(m);
    f.setProp(prop(PropData::TYPE_BASKET));
    EXPECT_TRUE(behindIn(f.propClip.get(), holder("front_hand")));
    EXPECT_DOUBLE_EQ(f.propClip->y(), 20);
}

TEST_F(Grip, CarriedThingsByHandState) {
    struct Case {
        std::string type;
        int handValue;
        bool mirrored;
        const char* holderName;
        double rotation, x, y;
        bool handFlipped;
    };
    // The second and third rows share a mirrored hand in state 1 but part ways. The loose item
    // moves to the back hand, which is not mirrored, and keeps frame 1; the large item stays in
    // the mirrored front hand and so needs frame 2.
    const Case cases[] = {
        {PropData::TYPE_REGULAR, 3, false, "front_hand", 180, -2, 36, false},
        {PropData::TYPE_REGULARLOOSE, 1, true, "back_hand", 50, 15, 10, false},
        {PropData::TYPE_LARGEITEM, 1, true, "front_hand", 0, -2, 9, true},
        {PropData::TYPE_BOWLINGBALL, 4, false, "front_hand", 10, 8, -6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto& f = posed();
        setFrontHandValue(c.handValue);
        if (c.mirrored) mirrorHolder("front_hand");
        f.setProp(prop(c.type));
        EXPECT_EQ(f.propClip->parent(), holder(c.holderName));
        EXPECT_NEAR(std::remainder(f.propClip->rotation() - c.rotation, 360), 0, 1e-9);
        EXPECT_DOUBLE_EQ(f.propClip->x(), c.x);
        EXPECT_DOUBLE_EQ(f.propClip->y(), c.y);
        EXPECT_EQ(f.propHandFlipped, c.handFlipped);
        // Fitted to a mirrored hand on an unmirrored figure: the mirrored drawing.
        EXPECT_EQ(f.propClip->currentFrame(), c.handFlipped ? 2 : 1);
    }
}

}  // namespace
}  // namespace figure_test
