// Instruments aimed at the back hand, the barbell, crutches, back-hand grips,
// gloves and shields; baskets, ordinary and large carried things, platters
// and uprights carried level by turning the wrist.

#include <cmath>
#include <exception>

#include "art/symbols/rig/workerModel.h"
#include "customerGame/data/PropData.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/SceneTaviModel.h"
#include "customerGame/models/WorkerTavi.h"
#include "wendmoor/api/utils/NumberUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::models {

using data::PropData;
using runtime::display::Clip;
using wendmoor::api::utils::NumberUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;
using namespace scene_tavi;

namespace {

// Rotation is in degrees, and x and y are in the axes of the holder that the clip hangs in.
void place(Clip& c, double rotation, double x, double y) {
    c.setRotation(rotation);
    c.setX(x);
    c.setY(y);
}

// A holder's rotation brought into 0 (inclusive) to 360.
double positiveTurn(double degrees) {
    // fmod keeps the sign of its dividend, so a negative remainder is lifted by a full turn: -30
    // becomes 330, and 390 becomes 30. The wrist ranges are compared with 90 as plain numbers and
    // rely on this.
    double a = std::fmod(degrees, 360);
    if (a < 0) a += 360;
    return a;
}

std::string num(double v) { return ValueText::of(v); }

// Half-up rounding of a matrix entry scaled by 100.
double hundredths(double v) { return std::floor(v * 100 + 0.5); }

}  // namespace

// --- instruments, weights and grips ---------------------------------------------

bool SceneTavi::fitInstrumentWeightGrip(const Fit& f) {
    // Returns true once a type has been placed, which ends the chain of fits in setProp; false,
    // also given when either hand is missing, passes the prop on to fitCarried. Throughout,
    // setHandFrame with true sets the front hand and with false the back hand.
    const std::string& t = f.type;
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    if (!front || !back) return false;

    if (t == PropData::TYPE_GUITAR || t == PropData::TYPE_MANDOLIN) {
        fitGuitar(f);
        return true;
    }
    if (t == PropData::TYPE_BARBELL) {
        fitBarbell(f);
        return true;
    }
    if (t == PropData::TYPE_CRUTCH) {
        fitCrutch(f);
        return true;
    }
    if (t == PropData::TYPE_BACKGRIP) {
        // The prop sits at a fixed quarter turn in the back hand's axes and simply follows the
        // hand; no wrist is turned here, unlike for TYPE_BACKGRIPUPRIGHT below.
        place(*propClip, -90, -5, 15);
        onTop(*back, propClip);
        setHandFrame(false, 9);
        setHandFrame(true, 0);
        return true;
    }
    if (t == PropData::TYPE_BACKGRIPTIGHT) {
        place(*propClip, 0, 1, -3);
        f.irregularBackHand ? onTop(*back, propClip) : behind(*back, propClip);
        setHandFrame(false, 2);
        setHandFrame(true, 0);
        // aimCord gives up on a clip without a parent, so it has to follow the attachment above.
        aimCord();
        return true;
    }
    if (t == PropData::TYPE_PENCIL) {
        place(*propClip, 0, 0, 0);
        onTop(*back, propClip);
        setHandFrame(false, 1);
        setHandFrame(true, 0);
        return true;
    }
    if (t == PropData::TYPE_CUP || t == PropData::TYPE_PENCILUPRIGHT || t == PropData::TYPE_BACKGRIPUPRIGHT ||
        t == PropData::TYPE_MUG) {
        // The four types differ in stacking and back hand frame, and the upright one also in angle
        // and distance. The wrist is then turned for all of them by one rule, to bring the prop as
        // near level as the forearm allows.
        const bool upright = t == PropData::TYPE_BACKGRIPUPRIGHT;
        if (t == PropData::TYPE_PENCILUPRIGHT) {
            onTop(*back, propClip);
            setHandFrame(false, 1);
        } else if (upright) {
            onTop(*back, propClip);
            setHandFrame(false, 9);
        } else if (t == PropData::TYPE_MUG) {
            onTop(*back, propClip);
            setHandFrame(false, 2);
        } else {
            f.irregularBackHand ? onTop(*back, propClip) : behind(*back, propClip);
            setHandFrame(false, 10);
        }
        setHandFrame(true, 0);
        Clip* forearm = holder("back_forearm");
        // The robot rig's back forearm hangs as everyone's does (its arm is
        // not drawn turned over), so its wrist takes the same range.
        const double a = positiveTurn(forearm ? forearm->rotation() : 0);
        const double k = back->rotation();
        // The hand may point from 56 degrees below the forearm's angle to 30 above it. With the
        // forearm at 100 that is 44 to 130, so 90 can be reached and stays the target.
        const double lo = a - 56, hi = a + 30;
        double target = 90;
        if (!(lo < 90 && 90 < hi)) {
            // Out of reach, the bound nearer to 90 is taken, both compared after dropping whole
            // turns. A forearm at 200 gives 144 and 230, which are 54 and 140 away, so the target
            // is 144.
            target = std::abs(90 - std::fmod(lo, 360)) < std::abs(90 - std::fmod(hi, 360)) ? lo : hi;
        }
        // d is the turn still missing from the hand's present rotation: a target of 90 and a hand
        // at 70 give 20.
        const double d = target - k;
        offsetHandRotation(d);
        // The prop is set against the hand art, not the holder, so backHandArtRotation has to be
        // read after the wrist has been turned.
        propClip->setRotation((upright ? -98.8 : -90) + backHandArtRotation());
        const double angle = upright ? 1.892546881191539 : 2.35619449;
        const double dist = upright ? 15.811388300841896 : 48.08326112;
        // The place is a polar offset swung by the same d as the wrist, which keeps the prop at
        // one point of the turned hand. At d = 0 the two pairs give (-34, 34) and, for the
        // upright, (-5, 15), the spot TYPE_BACKGRIP uses.
        propClip->setX(dist * std::cos(angle + rads(d)));
        propClip->setY(dist * std::sin(angle + rads(d)));
        return true;
    }
    if (t == PropData::TYPE_GLOVE || t == PropData::TYPE_GLOVEHIDEHAND) {
        // f.frontHandFrame was captured before any fit changed the hands, so the test sees the
        // frame of the pose: 3 and 4 lead to 3, the rest to 1.
        setHandFrame(true, f.frontHandFrame == 3 || f.frontHandFrame == 4 ? 3 : 1);
        setHandFrame(false, 0);
        onTop(*front, propClip);
        if (t == PropData::TYPE_GLOVEHIDEHAND) setHandFrame(true, HIDE_HAND);
        // The glove copies the frame the front hand ends up on, so this has to come after both
        // setHandFrame calls for that hand.
        propClip->gotoAndStop(front->currentFrame());
        return true;
    }
    if (t == PropData::TYPE_SHIELD) {
        setHandFrame(true, f.palmOut ? 3 : 1);
        setHandFrame(false, 0);
        onTop(*front, propClip);
        if (f.flippedPalmOut) propClip->setScaleX(-1);
        Clip* inside = namedChild(*propClip, "inside");
        // setProp catches this, takes the prop off and clears the SKU, so a half-fitted shield
        // does not stay on the figure.
        if (!inside) throw std::runtime_error("the shield prop_" + f.sku + " has no inside");
        // The inner piece cancels the shield's and the hand's rotation to stay level in the rig:
        // with the shield at 0 and the hand at 30 it gets -30. The mirrored shield adds a half
        // turn.
        inside->setRotation(-propClip->rotation() - front->rotation() + (f.flippedPalmOut ? 180 : 0));
        return true;
    }
    return false;
}

void SceneTavi::fitGuitar(const Fit& f) {
    Clip* body = holder("body");
    Clip* back = holder("back_hand");
    onTop(*body, propClip);
    const double r = rads(back->rotation());
    // The target is a point 10 units from the back hand's origin along the hand's own x axis, in
    // rig coordinates; a hand at 90 degrees adds 10 to y.
    const double tx = back->x() + 10 * std::cos(r), ty = back->y() + 10 * std::sin(r);
    const double rho = body->rotation();
    const bool mandolin = f.type == PropData::TYPE_MANDOLIN;
    // The frame count is checked first, so a mandolin with fewer than three frames stays on frame
    // 1, where newClip stopped it.
    if (mandolin && isRobotCustomer() && propClip->totalFrames() >= 3) propClip->gotoAndStop(3);
    Clip* aim = namedChild(*propClip, "aimtobackhand");
    // Without this child the prop just stays on the body, and the return leaves both hand frames
    // as they are.
    if (!aim) return;
    const double px = aim->x(), py = aim->y();
    double a = degs(std::atan2(ty - (body->y() + py), tx - (body->x() + px)));
    bool clamped = true;
    if (!mandolin) {
        // Angles from 0 to 160 become 160 and those from -125 to -1 become -125; the rest follow
        // the hand. So 40 is held at 160, while -150 is kept. The tests rely on atan2 giving -180
        // to 180.
        if (a >= 0 && a <= 160) {
            a = 160;
        } else if (a >= -125 && a <= -1) {
            a = -125;
        } else {
            clamped = false;
        }
    } else {
        // The mandolin follows the hand only from -158 up to just below -125: 40 and -170 both go
        // to -158, and -90 goes to -125.
        if (a >= 0 || a < -158) {
            a = -158;
        } else if (a >= -125) {
            a = -125;
        } else {
            clamped = false;
        }
    }
    // The piece points along -90 at rotation 0, hence the added quarter turn, and the body's
    // rotation is taken off because the piece turns inside it. a = -150 with the body at 5 gives
    // -65.
    aim->setRotation(a + 90 - rho);
    // A limited angle no longer points at the hand, so the back hand gets frame 0; frame 5 is kept
    // for the case where the piece really aims at it.
    if (clamped) {
        setHandFrame(false, 0);
    } else {
        setHandFrame(false, 5);
    }
    setHandFrame(true, 0);
    if (Clip* strap = namedChild(*propClip, "aimfromneck")) {
        // psi is the aimed piece's direction inside the prop, and the strap runs from its own
        // origin to a point 37 units along it. This needs the piece's final rotation, so it comes
        // after the aiming.
        const double psi = rads(aim->rotation() - 90);
        const double ex = px + 37 * std::cos(psi), ey = py + 37 * std::sin(psi);
        const double sx = ex - strap->x(), sy = ey - strap->y();
        // The length is set while the strap is unturned, so that the height runs along its own y
        // axis; the turn follows. The -90 is there because the strap lies along +y at rotation 0.
        strap->setRotation(0);
        strap->setHeight(std::sqrt(sx * sx + sy * sy));
        strap->setRotation(degs(std::atan2(sy, sx)) - 90);
        if (isRobotCustomer()) strap->setVisible(false);
    }
}

void SceneTavi::fitBarbell(const Fit& f) {
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    Clip* forearm = holder("front_forearm");
    // The bar is held where the fists close, down each hand from the wrist.
    auto hold = [](const Clip& hand, double offset) {
        // The offset is in radians from the hand's x axis; 1.5 is about 86 degrees, nearly along
        // the hand's y axis. The mirrored front hand passes -1.5, since its fist lies on the other
        // side.
        const double r = rads(hand.rotation());
        return std::pair{hand.x() + BAR_REACH * std::cos(r + offset), hand.y() + BAR_REACH * std::sin(r + offset)};
    };
    const auto b = hold(*back, 1.5);
    const auto a = hold(*front, f.flippedPalmOut ? -1.5 : 1.5);
    double h = front->rotation();
    double fr = std::fmod(forearm ? forearm->rotation() : 0, 360);
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double dist = std::sqrt(dx * dx + dy * dy);
    double theta = degs(std::atan2(dy, dx));
    propClip->setY(BAR_REACH);
    if (f.palmOut) {
        behind(*front, propClip);
        setHandFrame(true, 3);
        setHandFrame(false, 2);
    } else if (f.flippedPalmOut) {
        onTop(*front, propClip);
        // Angles run the other way inside the mirrored hand, so the hand's rotation and the bar's
        // direction are both negated. h = 10 and theta = 180 end up at -350 here, against 350 in
        // the other branches.
        h = 360 - h;
        theta = -theta;
        setHandFrame(false, 2);
        setHandFrame(true, 0);
    } else {
        behind(*front, propClip);
        setHandFrame(true, 6);
        setHandFrame(false, 2);
    }
    // theta is the line from the front fist to the back one in the rig, and taking off h brings it
    // into the hand's axes. The half turn makes the bar's x axis point away from the back hand, so
    // the negative shift below moves the bar towards that hand.
    propClip->setRotation(theta - h + 180);
    // The bar is drawn back along itself by half the span of the hands, so
    // its middle sits between them; a bar is only so long.
    const double rr = rads(propClip->rotation());
    // Hands 100 apart shift the bar by 50; from 178 upwards the shift stays at 89.
    const double m = std::min(178.0, dist);
    propClip->setX(-(m / 2) * std::cos(rr));
    propClip->setY(BAR_REACH - (m / 2) * std::sin(rr));
    if (fr < 0) fr += 360;
    const double p = positiveTurn(propClip->rotation());
    // The front wrist follows the bar only within 50 degrees of the forearm. A forearm at 100
    // allows 50 to 150: a bar at 165 is less than 20 past the upper bound, so the bound is passed
    // instead of the bar's angle, and at 175 the wrist is left alone.
    const double lo = fr - 50, hi = fr + 50;
    if (NumberUtility::isAngleWithinRange(p + h, lo, hi)) {
        offsetHandRotation(p, false);
    } else if (std::abs(NumberUtility::getAngularDistance(lo, p + h)) < 20) {
        offsetHandRotation(lo, false);
    } else if (std::abs(NumberUtility::getAngularDistance(hi, p + h)) < 20) {
        offsetHandRotation(hi, false);
    }
}

void SceneTavi::fitCrutch(const Fit& f) {
    Clip* bicep = holder("front_bicep");
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    Clip* backBicep = holder("back_bicep");
    // The crutch hangs in the upper arm's holder, so its rotations below are relative to the
    // bicep's rotation u.
    behind(*bicep, propClip);
    const double u = bicep->rotation();
    const double beta =
        backBicep ? degs(std::atan2(back->y() - backBicep->y(), back->x() - backBicep->x()) - PI / 2) : 0;
    setHandFrame(true, f.palmOut ? 3 : f.flippedPalmOut ? 1 : 6);
    // The angle from the bicep's origin to the hand, 0 when the hand is straight below. A hand 20
    // to the right and 100 down gives 78.7 - 90, about -11.3. beta is the same measure for the
    // back arm.
    const double alpha = degs(std::atan2(front->y() - bicep->y(), front->x() - bicep->x()) - PI / 2);
    // Within 35 degrees of hanging, the crutch leans with the arm. Farther out, -u stands it
    // upright in the rig and the hand goes back to the frame it had in the pose.
    if (alpha > -35 && alpha < 35) {
        propClip->setRotation(alpha - u);
    } else {
        propClip->setRotation(-u);
        setHandFrame(true, f.frontHandFrame);
    }
    if (backHandDisabled()) return;
    // The second crutch is made of two clips on different layers, one under the body's art and one
    // under that of back_acca.
    propClip2 = newClip("prop_" + f.sku + "2");
    propClip3 = newClip("prop_" + f.sku + "3");
    if (Clip* body = holder("body")) behind(*body, propClip2);
    if (Clip* acca = holder("back_acca")) behind(*acca, propClip3);
    // The back hand takes frame 2 only while its arm hangs within 15 degrees of vertical. A
    // missing back bicep makes beta 0 and so counts as hanging.
    setHandFrame(false, beta > -15 && beta < 15 ? 2 : 0);
    for (Clip* c : {propClip2.get(), propClip3.get()}) {
        c->setScaleX(0.87);
        c->setScaleY(0.87);
        c->setX(-15);
        c->setY(-125);
    }
}

void SceneTavi::aimCord() {
    // Failures are caught and only logged here, so a cord that cannot be aimed does not make
    // setProp remove the whole prop.
    try {
        if (!propClip->parent()) return;
        Clip* cord = namedChild(*propClip, "cord");
        if (!cord) return;
        Clip* back = holder("back_hand");
        const double k = rads(back->rotation());
        // The cord's origin is put in polar form and swung by the hand's rotation, which gives its
        // place relative to the back hand in rig axes.
        const double cl = std::sqrt(cord->x() * cord->x() + cord->y() * cord->y());
        const double ca = std::atan2(cord->y(), cord->x()) + k;
        // (vx, vy) leads from that origin to the fixed rig point (82, 205), where the cord ends.
        const double vx = 82 - back->x() - cl * std::cos(ca);
        const double vy = 205 - back->y() - cl * std::sin(ca);
        // As with the guitar's strap, the length is set before the turn. An end straight below
        // gives atan2 = 90, so the cord gets minus the hand's rotation and hangs vertically.
        cord->setRotation(0);
        cord->setHeight(std::sqrt(vx * vx + vy * vy));
        cord->setRotation(-90 + degs(std::atan2(vy, vx)) - back->rotation());
        if (backHandDisabled()) cord->setVisible(false);
    } catch (const std::exception& e) {
        Tracer::error(std::string("Error aiming cord clip for phone: ") + e.what());
    }
}

// --- carried, platter and upright props -----------------------------------------

// Where hand frame 1 closes round an upright's pole, in the hand's axes
// (the large art's pole at (48, 0.6) at the polar offset of a level hand).
constexpr double kUprightFistX = -1.04, kUprightFistY = 7.98;

// Turns the wrist towards 90 degrees as far as the forearm allows and returns the turn, which the
// callers need to place the prop; h is the hand's rotation beforehand. Platters use it for the
// back hand and uprights for the front one, hence the !upright passed to offsetHandRotation.
double SceneTavi::wristRule(bool upright, double h, double forearmRotation, bool& outOfRange) {
    const double a = positiveTurn(forearmRotation);
    // Uprights get the wider range: on a forearm at 150 they have 85 to 220, which contains 90,
    // while a platter's 94 to 180 does not.
    const double lo = a - (upright ? 65 : 56), hi = a + (upright ? 70 : 30);
    const std::string who = upright ? "Upright " : "";
    double d = 0;
    outOfRange = false;
    if (lo < 90 && 90 < hi) {
        d = 90 - h;
        offsetHandRotation(d, !upright);
        Tracer::log("(" + who + "Within Range -- " + num(lo) + " < 90 < " + num(hi) + ". Diff = " + num(d) + ")");
    } else if (std::abs(lo - 90) < 20) {
        // 90 is missed by less than 20 degrees, so the hand stops at the bound. The platter on a
        // forearm at 150 has lo = 94, and a hand at 70 is turned by 24.
        d = lo - h;
        offsetHandRotation(d, !upright);
        Tracer::log("(" + who + "Near Min Range)");
    } else if (std::abs(hi - 90) < 20) {
        d = hi - h;
        offsetHandRotation(d, !upright);
        Tracer::log("(" + who + "Near Max Range)");
    } else {
        // The hand is not turned and d stays 0, as for a platter on a forearm at 200, whose range
        // is 144 to 230.
        outOfRange = true;
        if (!upright) {
            Tracer::log("(Out of Range, just Counter-Rotate -- Min = " + num(lo) + ", Max = " + num(hi) + ")");
        }
    }
    // -h cancels the holder's rotation, so the prop is level in the rig whether or not the wrist
    // was turned.
    propClip->setRotation(-h);
    return d;
}

bool SceneTavi::fitCarried(const Fit& f) {
    const std::string& t = f.type;
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    if (!front || !back) return false;
    auto polar = [this](double d, double dist) {
        // At d = 0 the prop lies almost straight along the hand's y axis: a distance of 18.11077
        // gives about (-0.53, 18.10). Adding d swings that spot with the wrist.
        const double dir = rads(d + 1.6814535 + 90);
        propClip->setX(std::cos(dir) * dist);
        propClip->setY(std::sin(dir) * dist);
    };

    if (t == PropData::TYPE_JUMBOBASKET || t == PropData::TYPE_BASKET) {
        Clip* bicep = holder("front_bicep");
        if (f.palmOut) {
            behind(*front, propClip);
            propClip->setY(20);
            setHandFrame(true, 3);
            setHandFrame(false, 0);
        } else if (f.flippedPalmOut) {
            // In this pose the basket changes over to the back hand, and the front hand is left at
            // frame 0.
            f.irregularBackHand ? onTop(*back, propClip) : behind(*back, propClip);
            propClip->setY(20);
            setHandFrame(false, 2);
            setHandFrame(true, 0);
        } else if (!bicep || std::abs(hundredths(bicep->matrix().b)) != std::abs(hundredths(bicep->matrix().c))) {
            // A pure rotation has matrix entries b and c of equal size, 0.5 and -0.5 at 30
            // degrees. Unequal sizes mean skew or uneven scale, and the rotation-only conversion
            // in the next branch would then miss the hand.
            Tracer::log("(Upper arm skewed - add to hand instead)");
            behind(*front, propClip);
            setHandFrame(true, 6);
            setHandFrame(false, 0);
            propClip->setY(20);
        } else {
            behind(*bicep, propClip);
            setHandFrame(true, 6);
            setHandFrame(false, 0);
            const double hr = rads(front->rotation());
            // The grip is the point (0, 20) in the hand's axes, the same spot the other branches
            // reach with setY(20), here in rig coordinates.
            const double gx = front->x() - 20 * std::sin(hr), gy = front->y() + 20 * std::cos(hr);
            const double vx = gx - bicep->x(), vy = gy - bicep->y();
            const double len = std::sqrt(vx * vx + vy * vy);
            // Taking off the bicep's rotation turns the vector into that holder's axes; its length
            // stays the same.
            const double angle = rads(degs(std::atan2(vy, vx)) - bicep->rotation());
            propClip->setX(len * std::cos(angle));
            propClip->setY(len * std::sin(angle));
        }
        // Hangs upright in the rig whatever holds it.
        propClip->setRotation(-propClip->parent()->rotation());
        return true;
    }
    if (t == PropData::TYPE_REGULAR || t == PropData::TYPE_REGULARLOOSE) {
        const bool loose = t == PropData::TYPE_REGULARLOOSE;
        if (f.palmOut) {
            behind(*front, propClip);
            loose ? place(*propClip, 220, -15, 24) : place(*propClip, 180, -2, 36);
            setHandFrame(true, 3);
            setHandFrame(false, 0);
        } else if (f.flippedPalmOut) {
            f.irregularBackHand ? onTop(*back, propClip) : behind(*back, propClip);
            loose ? place(*propClip, 50, 15, 10) : place(*propClip, 0, 1, -3);
            setHandFrame(false, 2);
            setHandFrame(true, 0);
        } else {
            behind(*front, propClip);
            setHandFrame(true, loose ? 10 : 6);
            setHandFrame(false, 0);
        }
        return true;
    }
    if (t == PropData::TYPE_LARGEITEM || t == PropData::TYPE_BOWLINGBALL || t == PropData::TYPE_LARGEITEMCASSETTE) {
        // k selects the column in the four offset tables, so a type added here needs an entry in
        // each of them.
        const int k = t == PropData::TYPE_LARGEITEM ? 0 : t == PropData::TYPE_BOWLINGBALL ? 1 : 2;
        static constexpr double palmX[] = {21, 8, 34}, palmY[] = {1, -6, -16};
        static constexpr double flipX[] = {-2, -2, 9}, flipY[] = {9, -4, -10};
        if (f.palmOut) {
            onTop(*front, propClip);
            place(*propClip, 10, palmX[k], palmY[k]);
            setHandFrame(true, 3);
        } else if (f.flippedPalmOut) {
            onTop(*front, propClip);
            place(*propClip, 0, flipX[k], flipY[k]);
            setHandFrame(true, 1);
            // setProp clears this flag before the fit and calls checkForFlippingProp after it.
            propHandFlipped = true;
        } else {
            behind(*front, propClip);
            setHandFrame(true, 1);
        }
        setHandFrame(false, 0);
        return true;
    }
    if (t == PropData::TYPE_PLATTERANDCHIP || t == PropData::TYPE_PLATTER) {
        onTop(*back, propClip);
        setHandFrame(false, 11);
        Clip* forearm = holder("back_forearm");
        const double arm = forearm ? forearm->rotation() : 0;
        const double h = back->rotation();
        const bool chip = t == PropData::TYPE_PLATTERANDCHIP;
        setHandFrame(true, !chip ? 0 : f.palmOut ? 3 : f.flippedPalmOut ? 1 : 11);
        const double a = positiveTurn(arm);
        Tracer::log("[Min = " + num(a - 56) + ", Max = " + num(a + 30) + ", Diff = 0, Arm = " + num(a) +
                    ", Hand = " + num(h) + "]");
        bool out = false;
        // The wrist has to be turned first, because the returned angle swings the platter along
        // with the hand. Out of range that angle is 0, which suits the unturned hand, so the flag
        // is not looked at.
        polar(wristRule(false, h, arm, out), 18.11077);
        if (chip) {
            propClip2 = newClip("prop_" + f.sku + "2");
            if (f.palmOut) {
                behind(*front, propClip2);
                place(*propClip2, -135, -23, 28.8);
            } else if (f.flippedPalmOut) {
                onTop(*front, propClip2);
                place(*propClip2, 0, -1.5, 0.5);
            } else {
                behind(*front, propClip2);
                place(*propClip2, 6, -3.2, 6.25);
            }
        }
        return true;
    }
    if (t == PropData::TYPE_LARGEUPRIGHT || t == PropData::TYPE_MEDIUMUPRIGHT || t == PropData::TYPE_SMALLUPRIGHT) {
        fitUpright(f);
        return true;
    }
    return false;
}

void SceneTavi::fitUpright(const Fit& f) {
    Clip* front = holder("front_hand");
    Clip* forearm = holder("front_forearm");
    const double h = front->rotation();
    const double arm = forearm ? forearm->rotation() : 0;
    const double a = positiveTurn(arm);
    // These bounds serve the trace text only; wristRule works out the same 65 and 70 degrees
    // itself, so the two places must change together.
    const double lo = a - 65, hi = a + 70;
    f.grip() ? behind(*front, propClip) : onTop(*front, propClip);
    setHandFrame(true, 1);
    setHandFrame(false, 0);
    double d = 0;
    bool outOfRange = false;
    const std::string range = "Min = " + num(lo) + ", Max = " + num(hi);
    if (f.palmOut) {
        // No wrist turn is made for this pose, so d stays 0 and only the prop is turned back to
        // level.
        propClip->setRotation(-h);
        Tracer::log("(Upright Palms Out, just Counter-Rotate -- " + range + ")");
    } else if (f.flippedPalmOut) {
        // Rotation runs the other way in the mirrored hand, so h is added rather than taken off,
        // with a half turn on top.
        propClip->setRotation(180 + h);
        propHandFlipped = true;
        Tracer::log("(Upright Palms Out AND FLIPPED, positive Counter-Rotate -- " + range + ")");
    } else {
        d = wristRule(true, h, arm, outOfRange);
    }
    const double base = f.type == PropData::TYPE_LARGEUPRIGHT ? 56 : 35;
    double dist = base;
    if (f.type != PropData::TYPE_LARGEUPRIGHT) {
        const bool level = outOfRange && std::abs(propClip->rotation()) < 80;
        dist = !level ? 35 : f.type == PropData::TYPE_MEDIUMUPRIGHT ? 56 : 45;
    }
    // The polar offset puts the pole in the fist only when the turned hand
    // lies level (prop at -90 to the hand's art). Where the wrist turns less
    // or not at all (palms out, out of range, near a bound) the same offset
    // would leave the prop a hand's length off the fist, so the level-hand
    // placement is carried round the fist by the angle still missing. When
    // the hand is level this is exactly the polar offset.
    const double dir = rads(1.6814535 + 90);
    // (ox, oy) leads from the fist to the prop's origin for a level hand: about (-0.60, 48.00)
    // with base 56 and (0.01, 27.00) with base 35.
    const double ox = std::cos(dir) * base - kUprightFistX, oy = std::sin(dir) * base - kUprightFistY;
    // t turns the fist with the wrist, and u turns the rest about the fist. After a full wrist
    // turn d is 90 - h and the prop is at -h, so t and u are equal. With h = 30 and no turn, t is
    // 0 and u 60 degrees, which puts a large upright at about (-42.9, 31.5).
    const double t = rads(d), u = rads(propClip->rotation() + 90);
    propClip->setX(std::cos(t) * kUprightFistX - std::sin(t) * kUprightFistY + std::cos(u) * ox - std::sin(u) * oy);
    propClip->setY(std::sin(t) * kUprightFistX + std::cos(t) * kUprightFistY + std::sin(u) * ox + std::cos(u) * oy);
    Tracer::error("(Upright Out of Range, Counter-Rotate -- " + range + ").  Hand at " + num(h) + ", Prop Set to " +
                  num(propClip->rotation()) + ", Use Dist: " + num(dist));
}

}  // namespace customerGame::models
