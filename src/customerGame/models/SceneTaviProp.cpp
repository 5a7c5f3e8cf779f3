// The prop attachment frame (taking the old prop off, the hand state of the
// pose, the dispatch by grip type and the closing steps), the two-hand props
// and the foot, body and vehicle props.

#include <algorithm>
#include <cmath>
#include <exception>

#include "art/symbols/customers/CustomerArt.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/MissingContent.h"
#include "customerGame/data/PropData.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/SceneTaviModel.h"
#include "customerGame/models/WorkerTavi.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/NumberUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using data::PropData;
using runtime::display::Clip;
using runtime::display::Container;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::NumberUtility;
using wendmoor::api::utils::Tracer;
using namespace scene_tavi;

namespace {

// The list holds pointers to the PropData constants, so no strings are copied, and the comparison
// is by content.
bool is(const std::string& type, std::initializer_list<const std::string*> types) {
    for (const std::string* t : types) {
        if (type == *t) return true;
    }
    return false;
}

// Cancels the turn of the clip and of its holder on its `counterrotate`
// child, so that part of the art stays level in the rig.
void counterRotate(const std::shared_ptr<Clip>& c) {
    try {
        // The parent's rotation is needed, so a clip has to be attached before this call. An empty
        // pointer is accepted too: fitTwoHand passes propClip2 even when no back-hand clip was
        // made.
        if (!c || !c->parent()) return;
        if (Clip* counter = namedChild(*c, "counterrotate")) {
            // A clip at 5 in a holder at 40 gets -45 on the child, and the three rotations add up
            // to 0.
            counter->setRotation(-c->rotation() - c->parent()->rotation());
        }
    } catch (...) {
    }
}

void place(Clip& c, double rotation, double x, double y) {
    c.setRotation(rotation);
    c.setX(x);
    c.setY(y);
}

}  // namespace

SceneTavi::ClipPtr SceneTavi::newClip(const std::string& name) const {
    auto c = ClipUtility::getNewMovieClip(name, false, false);
    c->gotoAndStop(1);
    // Named after its art, so that a seated body draws it whole rather than
    // bending it with the legs (and a clothing rebuild still takes it off).
    c->setName(name);
    return c;
}

void SceneTavi::setProp(const std::optional<std::string>& sku) {
    const bool irregular = backHandIrregular();
    if (irregular) Tracer::error("PROP - IRREGULAR BACK HAND!");
    auto* r = rig();
    // Without a rig nothing is changed: the previous prop and its SKU stay as they were.
    if (!r) return;

    // The old clips go before any new one is made, since the fits fill propClip to propClip4
    // afresh and may leave some of them unused.
    removePropClips();
    // An empty key (a damaged record) is no prop.
    propSKU = sku && !sku->empty() ? sku : std::nullopt;
    // Having no prop is a normal state: both hands return to frame 0 and no type is looked up.
    if (!propSKU) {
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        return;
    }

    // A figure never claims a prop it does not show: a scene saved now
    // would otherwise keep a SKU that was never drawn.
    auto showNone = [this] {
        removePropClips();
        propSKU.reset();
        propHandFlipped = false;
        setHandFrame(true, 0);
        setHandFrame(false, 0);
    };
    // The lookup is made only when game data is present. An unknown SKU is reported and the figure
    // is left with empty hands, not with a claim to the prop.
    if (gameObj && gameObj->gameData && !gameObj->gameData->hasProp(*sku)) {
        data::MissingContent::report("prop", *sku);
        showNone();
        return;
    }

    Fit f;
    f.sku = *sku;
    f.irregularBackHand = irregular;
    // The frame is copied now because the fits overwrite it. Gloves and crutches still need the
    // frame of the pose after they have begun to change the hands.
    f.frontHandFrame = r->frontHandFrame;
    Clip* frontHand = holder("front_hand");
    const bool frontMirrored = frontHand && WorkerTavi::isMirrored(*frontHand);
    // The two palm flags exclude each other: frames 3 and 4 mean palm out whether mirrored or not,
    // and frame 1 counts as flipped only when the front hand is mirrored. With both false, the
    // fits take their default branch.
    f.palmOut = f.frontHandFrame == 3 || f.frontHandFrame == 4;
    f.flippedPalmOut = !f.palmOut && f.frontHandFrame == 1 && frontMirrored;

    try {
        propClip = newClip("prop_" + *sku);
        // Cleared before the fit, since only some branches for the mirrored hand set it to true.
        propHandFlipped = false;
        f.type = propType().value_or("");
        // The fits are tried in this order and the first to return true ends the chain, so a type
        // must be handled in one of them only. A fit may throw halfway; the handler then removes
        // whatever clips it had already made.
        if (!fitTwoHand(f) && !fitFootBodyVehicle(f) && !fitInstrumentWeightGrip(f)) fitCarried(f);
    } catch (const std::exception& e) {
        Tracer::error("Error setting prop " + *sku + ": " + e.what());
        showNone();
        return;
    }

    // These steps look at the finished attachment, so they come after the fit, and the early
    // returns above skip them. counterRotate here covers propClip alone; a fit with further clips
    // calls it for those itself.
    checkForFlippingProp();
    checkForDisabledProp();
    counterRotate(propClip);
}

// --- two-hand props ----------------------------------------------------------

bool SceneTavi::fitTwoHand(const Fit& f) {
    const std::string& t = f.type;
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    if (!front || !back) return false;
    // With the back hand disabled the second clip is not made and that hand's frame is left alone.
    const bool gate = !backHandDisabled();

    if (is(t, {&PropData::TYPE_DUAL_HAND, &PropData::TYPE_DUAL_HAND_UNIQUE, &PropData::TYPE_DUAL_HAND_GLOW,
               &PropData::TYPE_DUAL_HAND_BODY})) {
        const bool glow = t == PropData::TYPE_DUAL_HAND_GLOW;
        if (f.palmOut) {
            // The glow variant is drawn over the hand in all three poses and sets hand frame 0
            // except in the flipped one; the others go under the hand art unless the pose is
            // flipped.
            glow ? onTop(*front, propClip) : behind(*front, propClip);
            place(*propClip, 180, -2, 36);
            setHandFrame(true, glow ? 0 : 3);
        } else if (f.flippedPalmOut) {
            onTop(*front, propClip);
            place(*propClip, 0, 1, -3);
            setHandFrame(true, 1);
        } else {
            glow ? onTop(*front, propClip) : behind(*front, propClip);
            setHandFrame(true, glow ? 0 : 6);
        }
        if (gate) {
            // Only the unique variant has separate art for the back hand; the others show the same
            // art twice.
            propClip2 = newClip("prop_" + f.sku + (t == PropData::TYPE_DUAL_HAND_UNIQUE ? "2" : ""));
            place(*propClip2, 5, 0, 0);
            // The || binds tighter than the conditional, so either a glow or an irregular back
            // hand puts the clip on top.
            glow || f.irregularBackHand ? onTop(*back, propClip2) : behind(*back, propClip2);
            setHandFrame(false, glow ? 0 : 2);
        }
        counterRotate(propClip2);
        if (t == PropData::TYPE_DUAL_HAND_BODY) {
            propClip3 = newClip("prop_" + f.sku + "_body");
            int frame = 1;
            // Workers keep frame 1. A robot customer gets frame 3 if the art has it, which is
            // tested first, so five frames still give a robot 3; other customers get 4 when there
            // are at least four frames.
            if (!isWorker) {
                const int frames = propClip3->totalFrames();
                if (frames >= 3 && isRobotCustomer()) {
                    frame = 3;
                } else if (frames >= 4) {
                    frame = 4;
                }
            }
            propClip3->gotoAndStop(frame);
            if (Clip* body = holder("body")) onTop(*body, propClip3);
        }
        return true;
    }

    if (t == PropData::TYPE_PALETTE || t == PropData::TYPE_PADANDPENCIL) {
        const bool pad = t == PropData::TYPE_PADANDPENCIL;
        if (f.palmOut) {
            behind(*front, propClip);
            // Pad and palette share the stacking and hand frame in this pose but need their own
            // angle and offset.
            pad ? place(*propClip, 305, -15, -13) : place(*propClip, 235, -15, 24);
            setHandFrame(true, 3);
        } else if (f.flippedPalmOut) {
            onTop(*front, propClip);
            pad ? place(*propClip, 275, -22, -2) : place(*propClip, 25, 5, 3);
            setHandFrame(true, 1);
        } else {
            // The pad is held up to write on; its frame 5 shows the page
            // facing the figure.
            pad ? onTop(*front, propClip) : behind(*front, propClip);
            if (pad) propClip->gotoAndStop(isRobotCustomer() ? 1 : 5);
            setHandFrame(true, 10);
        }
        if (gate) {
            propClip2 = newClip("prop_" + f.sku + "2");
            // The same angle, offset and hand frame as TYPE_BACKGRIP uses for a single prop in the
            // back hand.
            place(*propClip2, -90, -5, 15);
            onTop(*back, propClip2);
            setHandFrame(false, 9);
        }
        return true;
    }

    if (t == PropData::TYPE_BOWANDARROW) {
        fitBow(f);
        return true;
    }
    return false;
}

void SceneTavi::fitBow(const Fit& f) {
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    // propClip is the arrow in the front hand and propClip2 the bow. This flag keeps the arrow
    // where the palm-out branches put it, once a back hand holds the bow.
    bool arrowPalmOut = false;
    if (f.palmOut) {
        behind(*front, propClip);
        place(*propClip, 190, -50, 10);
        setHandFrame(true, 3);
        arrowPalmOut = true;
    } else if (f.flippedPalmOut) {
        onTop(*front, propClip);
        place(*propClip, -10, 50, 10);
        setHandFrame(true, 1);
        arrowPalmOut = true;
    } else {
        behind(*front, propClip);
        setHandFrame(true, 6);
    }
    if (!backHandDisabled()) {
        propClip2 = newClip("prop_" + f.sku + "2");
        place(*propClip2, 5, 0, 0);
        behind(*back, propClip2);
        // The size test covers index 4, used below. The bow then hangs outside this rig's back
        // hand, so the branch returns before the drawing sums, which assume that it is held there.
        setHandFrame(false, 2);
    } else if (customer && customer->otherClips && customer->otherClips->size() > 4) {
        // Without a back arm the two-headed customer holds the bow up in its
        // second body's raised fist (its grip under the fingers), the arrow
        // ready in the front hand.
        propClip2 = newClip("prop_" + f.sku + "2");
        const auto fist = art::symbols::customers::CustomerArt::SECOND_RAISED_FIST;
        place(*propClip2, 90, fist.x + BOW_GRIP, fist.y);
        (*customer->otherClips)[4]->addChildAt(propClip2, 0);
        place(*propClip, 0, 50, FIST);
        return;
    }
    // No bow could be placed, so the arrow is simply held in the fist, replacing even the palm-out
    // placement.
    if (!propClip2) {
        place(*propClip, 0, 50, FIST);
        return;
    }
    const double bx = back->x(), by = back->y();
    // The bow's angle in the rig is the back hand's rotation plus the 5 degrees set above.
    const double thetaB = back->rotation() + propClip2->rotation();
    const double fx = front->x(), fy = front->y();
    const double thetaF = front->rotation();
    const double dx = bx - fx, dy = by - fy;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // The bow is drawn only when the back hand is to the left of the front one, the hands are less
    // than 126 apart and the arrow is not in a palm-out hand. A palm-out arrow keeps its earlier
    // place, and otherwise it is held ready.
    if (dist < 126 && dx < 0 && !arrowPalmOut) {
        // Taking off thetaF leaves the arrow at thetaB - 84 in the rig, whatever the front hand
        // does. With thetaF = 20 and thetaB = 90, r is -14 and the arrow lies at 6.
        const double r = -90 - thetaF + thetaB + 6;
        propClip->setRotation(r);
        // The fist pinches the nock, 10 units along the arrow from its
        // origin, and draws it back.
        const double rr = rads(propClip->rotation());
        const double ex = 0, ey = FIST;
        // The origin goes 10 units back along the arrow from the fist, so that the nock lands on
        // the fist. For r = -14 that is about 9.7 to the left and 2.4 further along y.
        propClip->setX(ex - 10 * std::cos(rr));
        propClip->setY(ey - 10 * std::sin(rr));
        setHandFrame(true, 11);
        // The nock carried from the front hand into the rig and then into
        // the bow.
        const double tf = rads(thetaF);
        const double px = fx + std::cos(tf) * ex - std::sin(tf) * ey;
        const double py = fy + std::sin(tf) * ex + std::cos(tf) * ey;
        const double tb = rads(-thetaB);
        // The offset from the back hand is turned by -thetaB, which gives the nock in the bow's
        // own axes. This works because the bow's origin was placed at (0, 0) in that hand.
        const double rx = px - bx, ry = py - by;
        const double qx = std::cos(tb) * rx - std::sin(tb) * ry;
        const double qy = std::sin(tb) * rx + std::cos(tb) * ry;
        Clip* halves[2] = {namedChild(*propClip2, "string1"), namedChild(*propClip2, "string2")};
        // Thrown to setProp, which removes both bow and arrow.
        if (!halves[0] || !halves[1]) throw std::runtime_error("the bow has no string halves");
        for (Clip* s : halves) {
            // Each half is stretched from its own origin to the nock and turned to point at it, so
            // the two meet there.
            s->setWidth(NumberUtility::getDist(s->x(), qx, s->y(), qy));
            s->setRotation(degs(std::atan2(qy - s->y(), qx - s->x())));
        }
        if (halves[0]->rotation() > 0 && halves[1]->rotation() > 0 && halves[1]->rotation() != 180) {
            // Both halves bent downward: the string is drawn straight.
            halves[1]->setRotation(180);
            halves[0]->setRotation(0);
            halves[0]->setWidth(118.8);
            halves[1]->setWidth(118.8);
        }
    } else if (!arrowPalmOut) {
        // Held ready in the fist, its head forward.
        place(*propClip, 0, 50, FIST);
    }
}

// --- foot, body and vehicle props -----------------------------------------------

void SceneTavi::holdBars() {
    Clip* front = holder("front_hand");
    Clip* back = holder("back_hand");
    Clip* bar = propClip4 ? namedChild(*propClip4, "bar") : nullptr;
    Clip* stem = propClip4 ? namedChild(*propClip4, "stem") : nullptr;
    Clip* head = namedChild(*propClip, "head");
    Clip* body = holder("body");
    // The bars need all of these pieces. If one is missing, the clip is dropped before it is
    // attached, and the hands keep the frames the caller set.
    if (!front || !back || !bar || !stem || !head || !body) {
        propClip4.reset();  // a vehicle without bars
        return;
    }
    // The fists close over the bar, the back one to the bar's far end.
    behind(*front, propClip4);
    setHandFrame(true, 6);
    if (!backHandDisabled()) setHandFrame(false, 9);
    const runtime::geom::Point a{0, FIST};
    // The back fist's point is taken through the back hand's matrix into the rig, then through the
    // inverse of the front hand's matrix, since the bars are children of the front hand.
    runtime::geom::Point b = front->matrix().inverted().transformPoint(back->matrix().transformPoint({0, FIST}));
    if (backHandDisabled()) b = {a.x - 24, a.y};  // one-handed: a short bar
    auto stretch = [](Clip& piece, runtime::geom::Point from, runtime::geom::Point to) {
        // The width is set at rotation 0 so that it runs along the piece's own length, and the
        // turn follows. From (0, 0) to (30, 40) the piece gets width 50 and about 53.1 degrees.
        // Points that coincide still give a width of 1.
        piece.setRotation(0);
        piece.setX(from.x);
        piece.setY(from.y);
        piece.setWidth(std::max(1.0, std::hypot(to.x - from.x, to.y - from.y)));
        piece.setRotation(degs(std::atan2(to.y - from.y, to.x - from.x)));
    };
    // With the clip at zero in the front hand, positions in that hand serve directly as positions
    // for bar and stem.
    propClip4->setRotation(0);
    propClip4->setX(0);
    propClip4->setY(0);
    stretch(*bar, a, b);
    // The stem from the bar's middle to the frame's head, in the front hand.
    const auto headInHand = front->matrix().inverted().transformPoint(
        body->matrix().transformPoint(propClip->matrix().transformPoint({head->x(), head->y()})));
    // headInHand went from the vehicle through the body and the rig into the front hand, which is
    // right only while propClip hangs directly in the body holder.
    stretch(*stem, {(a.x + b.x) / 2, (a.y + b.y) / 2}, headInHand);
}

void SceneTavi::seatModel(bool sitting) {
    // A worker takes precedence over a customer; with neither, nothing happens.
    if (worker) worker->updateSitting(sitting);
    else if (customer) customer->updateSitting(sitting);
}

// A prop without a type compares unequal and gives false.
bool SceneTavi::riding() const { return propType() == PropData::TYPE_BICYCLE; }

bool SceneTavi::fitFootBodyVehicle(const Fit& f) {
    const std::string& t = f.type;
    Clip* frontFoot = holder("front_foot");
    Clip* backFoot = holder("back_foot");
    Clip* body = holder("body");
    auto* r = rig();
    if (!frontFoot || !backFoot || !body) return false;
    // The feet's art is chosen by the shoe frame last recorded for each foot, so the two feet may
    // show different frames.
    const int shoeF = static_cast<int>(lastFrontShoeFrame());
    const int shoeK = static_cast<int>(lastBackShoeFrame());

    if (t == PropData::TYPE_SKIS) {
        Clip* front = holder("front_hand");
        Clip* back = holder("back_hand");
        if (f.palmOut) {
            behind(*front, propClip);
            place(*propClip, 180, -2, 36);
            setHandFrame(true, 3);
        } else if (f.flippedPalmOut) {
            onTop(*front, propClip);
            place(*propClip, 0, 1, -3);
            setHandFrame(true, 1);
        } else {
            behind(*front, propClip);
            setHandFrame(true, 6);
        }
        if (!backHandDisabled()) {
            // Both hand clips use the SKU's plain art, and the two foot clips its _foot art.
            propClip2 = newClip("prop_" + f.sku);
            propClip2->setRotation(5);
            behind(*back, propClip2);
            setHandFrame(false, 2);
        }
        propClip3 = newClip("prop_" + f.sku + "_foot");
        propClip3->gotoAndStop(shoeF);
        // On shoe frame 1 the clip goes under the foot art, on other frames over it. The back foot
        // below decides this for itself.
        shoeF == 1 ? behind(*frontFoot, propClip3) : onTop(*frontFoot, propClip3);
        propClip4 = newClip("prop_" + f.sku + "_foot");
        propClip4->gotoAndStop(shoeK);
        shoeK == 1 ? behind(*backFoot, propClip4) : onTop(*backFoot, propClip4);
        return true;
    }
    if (t == PropData::TYPE_STILTS) {
        // Each foot is enclosed by a pair: the plain clip beneath it and the _top clip above, both
        // on that foot's shoe frame. propClip and propClip2 serve the front foot, propClip3 and
        // propClip4 the back one.
        propClip2 = newClip("prop_" + f.sku + "_top");
        propClip->gotoAndStop(shoeF);
        propClip2->gotoAndStop(shoeF);
        behind(*frontFoot, propClip);
        onTop(*frontFoot, propClip2);
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        propClip3 = newClip("prop_" + f.sku);
        propClip4 = newClip("prop_" + f.sku + "_top");
        propClip3->gotoAndStop(shoeK);
        propClip4->gotoAndStop(shoeK);
        behind(*backFoot, propClip3);
        onTop(*backFoot, propClip4);
        return true;
    }
    if (t == PropData::TYPE_FEET) {
        propClip->gotoAndStop(shoeK);
        // A single clip serves both feet, led by the back shoe's frame: frame 1 puts it under the
        // back foot, other frames over the front foot.
        shoeK == 1 ? behind(*backFoot, propClip) : onTop(*frontFoot, propClip);
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        return true;
    }
    if (t == PropData::TYPE_BEHINDFEET) {
        propClip->gotoAndStop(1);
        behind(*backFoot, propClip);
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        return true;
    }
    if (t == PropData::TYPE_FRONTFOOT) {
        propClip->gotoAndStop(shoeF);
        onTop(*frontFoot, propClip);
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        return true;
    }
    if (t == PropData::TYPE_BODY) {
        int frame = 1;
        if (!isWorker) {
            const int frames = propClip->totalFrames();
            if (frames >= 4) frame = 4;
            // This comes second so that a robot customer ends on 3 even when the art has four
            // frames or more. With fewer than three frames it stays on 1.
            if (isRobotCustomer() && frames >= 3) frame = 3;
        }
        propClip->gotoAndStop(frame);
        onTop(*body, propClip);
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        return true;
    }
    if (t == PropData::TYPE_BICYCLE) {
        // The vehicle is split into layers around the rider: the main clip under the body's art,
        // _front over it and _back under the art of back_acca.
        behind(*body, propClip);
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        propClip2 = newClip("prop_" + f.sku + "_front");
        onTop(*body, propClip2);
        propClip3 = newClip("prop_" + f.sku + "_back");
        if (Clip* acca = holder("back_acca")) behind(*acca, propClip3);
        counterRotate(propClip2);
        // Does nothing when back_acca is missing, because the clip then has no parent.
        counterRotate(propClip3);
        // A rider sits on it, its feet on the pedals, its fists on the bars.
        seatModel(true);
        seatBody();
        // The bars come last: holdBars measures the hands and the body as they stand, so a later
        // change of pose would leave the bars away from the fists.
        propClip4 = newClip("prop_" + f.sku + "_bars");
        holdBars();
        return true;
    }
    if (t == PropData::TYPE_WHEELCHAIR) {
        Tracer::log("(Setup Wheelchair)");
        Clip* bicep = holder("front_bicep");
        // The chair hangs in the rig itself, just below the front upper arm, or above everything
        // when there is no such arm.
        r->addChildAt(propClip, bicep ? r->getChildIndex(bicep) : r->numChildren());
        setHandFrame(true, 0);
        setHandFrame(false, 0);
        propClip2 = newClip("prop_" + f.sku + "_back");
        // The index is looked up only now, after the first insertion may have shifted the
        // children, so the back part lands directly under the back foot.
        r->addChildAt(propClip2, r->getChildIndex(backFoot));
        for (Clip* c : {propClip.get(), propClip2.get()}) {
            // As children of the rig the two parts do not follow the body holder, so its position
            // is copied to them.
            c->setX(body->x());
            c->setY(body->y());
        }
        // propClip gets the same treatment in setProp's closing steps.
        counterRotate(propClip2);
        return true;
    }
    return false;
}

}  // namespace customerGame::models
