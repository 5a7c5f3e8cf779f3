/*
 * Assembles a customer from separate art symbols hung on the named holders of an animated rig,
 * then keeps those parts in step with it. The constructor loads the rig and builds the parts;
 * animateModel then copies the frame numbers the rig carries to the parts, sending one only when
 * its number differs from the last recorded. updateEmote, setHandFrame and updateSitting override
 * frames and write the same records, so a later animateModel goes back to the rig's number where
 * it differs. A style change discards the parts and builds new ones. Methods that read the rig
 * must not be called after destroy.
 */
#include "customerGame/models/Customer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "art/ArtLibrary.h"
#include "art/symbols/customers/CustomerLook.h"
#include "art/symbols/rig/workerModel.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::geom::Matrix;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace {

constexpr double DEG = std::numbers::pi / 180;

// The symbol suffix and the frame of the frame-selected parts for a style
// number; anything but a whole number from 1 to 23 is the plain style.
struct StyleChoice {
    std::string suffix;
    int frame = 1;
};

// The range test comes before the cast because converting NaN or a huge double to int is
// undefined. Style 7 gives its suffix and frame 7; 0, 2.5 and 24 each give an empty suffix and
// frame 1.
StyleChoice styleOf(double style) {
    if (!std::isfinite(style) || style != std::floor(style) || style < 1 || style > 23) return {};
    const int s = static_cast<int>(style);
    return {art::symbols::customers::styleSuffix(s), s};
}

// Gives null both for a missing child and for one that cannot hold children; the helpers that take
// a holder accept that null.
Container* holderOf(Clip& rig, const std::string& name) {
    auto child = rig.getChildByName(name);
    return child ? child->asContainer() : nullptr;
}

void hideChild(Container* holder, const std::string& name, bool stop = false) {
    if (!holder) return;
    if (auto child = holder->getChildByName(name)) {
        if (stop) {
            if (auto* c = child->asClip()) c->stop();
        }
        child->setVisible(false);
    }
}

// Unhooks a part and stops its timeline; the caller still owns it and drops its own pointer
// afterwards.
void detach(const std::shared_ptr<Clip>& part) {
    if (!part) return;
    if (auto* parent = part->parent()) parent->removeChild(part.get());
    part->stop();
}

// For a turn by t with scales sx and sy, a * d is sx * sy * cos²(t), so it is negative when just
// one axis is flipped, whatever the turn. At an exact quarter turn the product is 0 and counts as
// not mirrored.
bool mirrored(const Matrix& m) { return m.a * m.d < 0; }

void sendTo(const std::shared_ptr<Clip>& part, double frame) {
    if (part) part->gotoAndStop(static_cast<int>(frame));
}

// A holder that is a plain container has no frames and is left as it is.
void sendHolderTo(Container* holder, double frame) {
    if (!holder) return;
    if (auto* c = dynamic_cast<Clip*>(holder)) c->gotoAndStop(static_cast<int>(frame));
}

}  // namespace

// Tests the start of the name only, so longer names with this prefix count as well.
bool Customer::isRobot(const std::string& customerType) { return customerType.rfind("Gearmund", 0) == 0; }

Customer::Customer(core::GameModule* gameObj_, std::shared_ptr<Container> holder_, const std::string& customerType_,
                   double x_, double y_, double scale_, double style)
    : gameObj(gameObj_),
      holder(std::move(holder_)),
      x(x_),
      y(y_),
      scale(scale_),
      customerType(customerType_),
      targetClothingFrame(style),
      mouthBehindEyes{"Boo",   "Wispy",    "Mummo", "Zorbo", "Quasar",  "Squidge", "Finn",
                      "Fang",  "Hootley",  "Pogo",  "Tumbles", "Juggles", "Gloomsby"} {
    // The hand flags are settled before the model is built from the type and style stored above.
    if (customerType == "Duovalle") backHandDisabled = true;
    else if (isRobot(customerType)) backHandIrregular = true;
    createModel();
}

// Builds the rig once per customer; later style changes keep the rig and replace only what hangs
// on it. A rig of another class is refused with an exception, because the frame fields
// animateModel reads exist only on workerModel.
void Customer::createModel() {
    auto rig = ClipUtility::getNewMovieClip(isRobot(customerType) ? "workerModelGearmund" : "workerModel");
    clip = std::dynamic_pointer_cast<art::symbols::rig::workerModel>(rig);
    if (!clip) throw std::logic_error("the character rig is not a workerModel clip");
    buildCustomer(true);
    lastFrontHandFrame = lastBackHandFrame = 1;
    for (const auto& part : {eyesClip, mouthClip, frontHandClip, backHandClip, frontShoeClip, backShoeClip}) sendTo(part, 1);
    clip->setX(x);
    clip->setY(y);
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    // Without a holder the rig is still built and can be animated, but it has no parent.
    if (holder) holder->addChild(clip);
    // The rig's numbers and the recorded ones start equal, so animateModel sends nothing until the
    // rig's timeline changes one. Eyes and mouth start at 0, which animateModel treats as frame 1,
    // the frame they already show.
    clip->eyeFrame = 0;
    clip->mouthFrame = 0;
    clip->frontShoeFrame = 1;
    clip->backShoeFrame = 1;
    clip->frontHandFrame = 1;
    clip->backHandFrame = 1;
    lastEyeFrame = lastMouthFrame = 0;
    lastFrontShoeFrame = lastBackShoeFrame = 1;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

// A style without its own drawing of this part falls back to the plain symbol, so styles may cover
// only some of the animated parts.
Customer::ClipPtr Customer::getCustomerAnimatedPart(const std::string& part, const std::string& suffix) const {
    const std::string plain = "customer_" + customerType + "_" + part;
    if (!suffix.empty() && art::ArtLibrary::instance().has(plain + suffix)) {
        return ClipUtility::getNewMovieClip(plain + suffix, false, false);
    }
    return ClipUtility::getNewMovieClip(plain, false, false);
}

// With false it only takes the parts down, with true it only puts them up. Building twice without
// taking down in between would leave the first set on the holders under the second.
void Customer::buildCustomer(bool init) {
    if (!init) {
        for (ClipPtr* part : {&eyesClip, &mouthClip, &frontHandClip, &backHandClip, &frontShoeClip, &backShoeClip}) {
            if (*part) {
                detach(*part);
                part->reset();
            }
        }
        if (otherClips) {
            while (!otherClips->empty()) {
                detach(otherClips->back());
                otherClips->pop_back();
            }
        }
        otherClips.reset();
        // The hair clips are also in otherClips and were detached there, so only these extra
        // pointers remain to be dropped.
        hairClip.reset();
        backHairClip.reset();
        return;
    }

    const StyleChoice style = styleOf(targetClothingFrame);
    Clip& rig = *clip;
    const std::string base = "customer_" + customerType + "_";
    auto plain = [&](const std::string& part) { return ClipUtility::getNewMovieClip(base + part, false, false); };
    // A null holder leaves the part positioned but without a parent, so a rig lacking that holder
    // still builds.
    auto place = [](Container* h, const ClipPtr& part, double px, double py) {
        part->setX(px);
        part->setY(py);
        if (h) h->addChild(part);
    };
    auto& library = art::ArtLibrary::instance();

    Container* bodyHolder = holderOf(rig, "body");
    Container* headHolder = holderOf(rig, "head");
    auto body = plain("body");
    // The rig's own skins are hidden rather than removed, and taking the parts down does not show
    // them again.
    hideChild(bodyHolder, "male_skin");
    hideChild(bodyHolder, "female_skin");
    place(bodyHolder, body, 0, 0);

    auto head = plain("head");
    hideChild(headHolder, "inside");
    place(headHolder, head, HEAD_X, -3.6);

    auto eyes = getCustomerAnimatedPart("eyes", style.suffix);
    place(headHolder, eyes, EYES_X, -23.45);

    auto mouth = getCustomerAnimatedPart("mouth", style.suffix);
    mouth->setX(MOUTH_X);
    mouth->setY(-3.9);
    if (headHolder) {
        const bool behind =
            std::find(mouthBehindEyes.begin(), mouthBehindEyes.end(), customerType) != mouthBehindEyes.end();
        // The eyes were added just before, so they are the last child, and inserting at that index
        // pushes them above the mouth. With three children the mouth takes index 2 and the eyes
        // move to 3. Adding anything to the head between the eyes and the mouth would break this.
        if (behind) headHolder->addChildAt(mouth, headHolder->numChildren() - 1);
        else headHolder->addChild(mouth);
    }

    Container* neckHolder = holderOf(rig, "neck");
    auto neck = plain("neck");
    hideChild(neckHolder, "skin");
    place(neckHolder, neck, 0, 0);

    ClipPtr hair, backHair;
    if (library.has(base + "hair")) {
        hair = plain("hair");
        // Added after the eyes and mouth so that the hair is drawn over them; the back hair goes
        // into a holder of its own.
        place(headHolder, hair, HAIR_X, -54.75);
    }
    if (library.has(base + "back_hair")) {
        backHair = plain("back_hair");
        place(holderOf(rig, "back_hair"), backHair, BACK_HAIR_X, 5.8);
    }

    // Hands and shoes may have drawings per style, so they go through the suffix lookup, unlike
    // the arms below. The hidden skin is also stopped so that it does not go on playing unseen.
    auto handOrShoe = [&](const std::string& holderName, const std::string& part) {
        Container* h = holderOf(rig, holderName);
        auto c = getCustomerAnimatedPart(part, style.suffix);
        hideChild(h, "skin", true);
        place(h, c, 0, 0);
        return c;
    };
    auto frontShoe = handOrShoe("front_foot", "foot");
    auto backShoe = handOrShoe("back_foot", "foot");
    auto frontHand = handOrShoe("front_hand", "hand");
    auto backHand = handOrShoe("back_hand", "hand2");
    backHand->setRotation(defaultSkinRotation);

    auto arm = [&](const std::string& holderName, const std::string& part) {
        Container* h = holderOf(rig, holderName);
        auto c = plain(part);
        hideChild(h, "skin");
        place(h, c, 0, 0);
        return c;
    };
    auto frontUpper = arm("front_bicep", "upperarm");
    auto backUpper = arm("back_bicep", "upperarm");
    auto frontFore = arm("front_forearm", "forearm");
    auto backFore = arm("back_forearm", customerType == "Dulvar" ? "forearm_back" : "forearm");

    // Frame-selected parts show the style's frame when they have it.
    for (const auto& part : {body, head, neck, frontUpper, backUpper, frontFore, backFore, hair, backHair}) {
        // A part with fewer frames than the style number falls back to frame 1: for style 5, a
        // part of three frames shows 1 and a part of five shows 5. Hair and back hair may be null
        // here.
        if (part) part->gotoAndStop(part->totalFrames() >= style.frame ? style.frame : 1);
    }
    // Has to follow the loop, which would otherwise put the forearm on frame 2.
    if (customerType == "Ashtrel" && style.frame == 2) backFore->gotoAndStop(1);
    if (customerType == "Duovalle") {
        backFore->setVisible(false);
        backUpper->setVisible(false);
        backHand->setVisible(false);
    }

    eyesClip = eyes;
    mouthClip = mouth;
    frontHandClip = frontHand;
    backHandClip = backHand;
    frontShoeClip = frontShoe;
    backShoeClip = backShoe;
    // The order is relied on elsewhere by index: 4 is the body, 5 the head, and hair, when there
    // is any, starts at 7. Insert new parts after the hair or change those indexes too.
    otherClips = std::vector<ClipPtr>{frontFore, backFore, frontUpper, backUpper, body, head, neck};
    if (hair) otherClips->push_back(hair);
    if (backHair) otherClips->push_back(backHair);
    hairClip = hair;
    backHairClip = backHair;

    try {
        clip->stopAll();
    } catch (const std::exception&) {
        // Stopping is only a saving; a clip that cannot stop still shows its frame.
    }
}

// The style is stored first because the build reads it. The old parts must be down before the new
// ones go up, and only then are frames and head position applied again, since new parts start at
// their home places.
void Customer::setCustomerStyle(double style) {
    targetClothingFrame = style;
    if (customerType == "Prennick") {
        if (style == 3) {
            Tracer::error("PRENNICK HOLIDAY - BACK HAND IRREGULAR!");
            backHandIrregular = true;
        } else {
            Tracer::error("PRENNICK REGULAR");
            backHandIrregular = false;
        }
    } else if (isRobot(customerType)) {
        Tracer::error("GEARMUND - BACK HAND IRREGULAR!");
        backHandIrregular = true;
    }
    buildCustomer(false);
    buildCustomer(true);
    // Values no rig value takes, so every new part shows the rig's values.
    lastEyeFrame = lastMouthFrame = lastFrontShoeFrame = lastBackShoeFrame = 99999;
    lastFrontHandFrame = lastBackHandFrame = 9999;
    animateModel();
    // The new parts have not been shifted yet, so the flag is cleared to let a head that is still
    // mirrored get its offset again.
    isHeadTurned = false;
    updateHeadForTurning();
}

// The body of these types may carry a second pair of eyes and a mouth. They copy the frames the
// main ones show at this moment, so this must run after those have been sent.
void Customer::syncSecondFace() {
    if (customerType != "Duovalle" && !isRobot(customerType)) return;
    if (!otherClips || otherClips->size() <= 4) return;
    try {
        auto& body = (*otherClips)[4];
        if (auto e = body->getChildByName("eyes")) {
            if (auto* c = e->asClip()) c->gotoAndStop(eyesClip->currentFrame());
        }
        if (auto m = body->getChildByName("mouth")) {
            if (auto* c = m->asClip()) c->gotoAndStop(mouthClip->currentFrame());
        }
    } catch (const std::exception& e) {
        Tracer::debug("Error syncing Duovalle's eyes/mouth: ", std::string(e.what()));
    }
}

// Meant to run after the rig's timeline has moved. Comparing with the recorded numbers avoids
// sending a part to a frame it already shows, and a number set by an override counts as recorded.
void Customer::animateModel() {
    art::symbols::rig::workerModel& rig = *clip;
    if (rig.eyeFrame != lastEyeFrame) {
        lastEyeFrame = rig.eyeFrame;
        sendTo(eyesClip, rig.eyeFrame == 0 ? 1 : rig.eyeFrame);
    }
    if (rig.mouthFrame != lastMouthFrame) {
        lastMouthFrame = rig.mouthFrame;
        sendTo(mouthClip, rig.mouthFrame == 0 ? 1 : rig.mouthFrame);
    }
    syncSecondFace();
    if (rig.frontHandFrame != lastFrontHandFrame) {
        lastFrontHandFrame = rig.frontHandFrame;
        // The holder may have a timeline of its own, so it is moved together with the hand
        // drawing.
        sendHolderTo(holderOf(rig, "front_hand"), lastFrontHandFrame);
        sendTo(frontHandClip, lastFrontHandFrame);
    }
    if (rig.backHandFrame != lastBackHandFrame) {
        lastBackHandFrame = rig.backHandFrame;
        sendHolderTo(holderOf(rig, "back_hand"), lastBackHandFrame);
        sendTo(backHandClip, lastBackHandFrame);
    }
    if (rig.frontShoeFrame != lastFrontShoeFrame) {
        lastFrontShoeFrame = rig.frontShoeFrame;
        sendTo(frontShoeClip, lastFrontShoeFrame);
    }
    if (rig.backShoeFrame != lastBackShoeFrame) {
        lastBackShoeFrame = rig.backShoeFrame;
        sendTo(backShoeClip, lastBackShoeFrame);
    }
    // Runs even when no frame changed, so any offset from offsetHandRotation is lost here.
    updateHandRotation();
}

// The emote lasts until the next animateModel that finds another number on the rig. With eyes set
// to 5 and rig.eyeFrame at 0, that call sees 0 against 5 and sends the eyes back to frame 1.
void Customer::updateEmote(int useEyes, int useMouth) {
    lastEyeFrame = useEyes == 0 ? 1 : useEyes;
    sendTo(eyesClip, lastEyeFrame);
    lastMouthFrame = useMouth == 0 ? 1 : useMouth;
    sendTo(mouthClip, lastMouthFrame);
    syncSecondFace();
}

void Customer::setHandFrame(bool isFront, int frame) {
    if (isFront) {
        // Tested before the lookup for frames of 0 or less, so a hidden front hand rests on frame
        // 1 instead of the rig's frame. Any other value shows the hand again.
        if (frame == HIDE_HAND) {
            frame = 1;
            if (frontHandClip) frontHandClip->setVisible(false);
        } else if (frontHandClip) {
            frontHandClip->setVisible(true);
        }
        if (frame <= 0) frame = clip->frontHandFrame;
        lastFrontHandFrame = frame;
        sendHolderTo(holderOf(*clip, "front_hand"), frame);
        sendTo(frontHandClip, frame);
    } else {
        // Zero or less means the rig's current frame. Visibility is not touched on this side, so
        // the back hand hidden for Duovalle stays hidden.
        if (frame <= 0) frame = clip->backHandFrame;
        lastBackHandFrame = frame;
        sendHolderTo(holderOf(*clip, "back_hand"), frame);
        sendTo(backHandClip, frame);
    }
    updateHandRotation();
}

void Customer::updateHandRotation() {
    if (backHandClip) backHandClip->setRotation(defaultSkinRotation);
    if (frontHandClip) frontHandClip->setRotation(defaultFrontSkinRotation);
}

// Adds to the present rotation, so two calls with 10 turn the hand by 20. Call it after
// animateModel or setHandFrame, both of which put the default rotation back.
void Customer::offsetHandRotation(double degrees, bool back) {
    const ClipPtr& hand = back ? backHandClip : frontHandClip;
    if (hand) hand->setRotation(hand->rotation() + degrees);
}

// Shoes are children of the foot holders, but a seated customer's shoes must sit relative to the
// body. Each seat point is therefore worked out from the body and converted into the foot's own
// coordinates. Since it reads the holders as they stand now, it has to be called again when the
// pose changes. If one of the three holders is missing, nothing is changed.
void Customer::updateSitting(bool sitting) {
    // A customer without feet (a mermaid's fin is on its tail) has nothing to
    // seat: what goes on its feet stays by the fin.
    if (sitting && frontShoeClip && frontShoeClip->localBounds().isEmpty()) sitting = false;
    Container* body = holderOf(*clip, "body");
    Container* frontFoot = holderOf(*clip, "front_foot");
    Container* backFoot = holderOf(*clip, "back_foot");
    if (!body || !frontFoot || !backFoot) return;
    const Matrix fm = frontFoot->matrix(), km = backFoot->matrix();
    const bool frontMirrored = mirrored(fm), backMirrored = mirrored(km);
    const double thetaB = body->rotation() * DEG;
    // A mirrored foot has its angle taken as 180 minus its rotation; the angle is later subtracted
    // to get from the rig's axes to the foot's.
    const double thetaF = (frontMirrored ? 180 - frontFoot->rotation() : frontFoot->rotation()) * DEG;
    const double thetaK = (backMirrored ? 180 - backFoot->rotation() : backFoot->rotation()) * DEG;
    Tracer::debug("Customer - Update Sitting - ", sitting, "  Front Matrix A: ", fm.a, ", B: ", fm.b, ", C: ", fm.c,
                  ", D: ", fm.d, ", Rotation: ", frontFoot->rotation());
    // Takes the foot's matrix without its position. Scaling by -1 on both axes is a half turn,
    // which the -180 takes back, so the net turn is the body's rotation less the given angle: with
    // the body at 10 and 55.8 given, -45.8 degrees.
    auto seatMatrix = [&](const Matrix& m, double turn) {
        Matrix s(m.a, m.b, m.c, m.d, 0, 0);
        s.scale(-1, -1);
        s.rotate((body->rotation() - turn - 180) * DEG);
        return s;
    };
    const Matrix frontSeat = seatMatrix(fm, 55.8), backSeat = seatMatrix(km, 57);

    if (sitting) {
        // Frame 3 is the seated shoe. With it recorded, animateModel leaves the shoe alone only
        // while the rig also says 3, so seat the customer after animating.
        lastFrontShoeFrame = lastBackShoeFrame = 3;
        auto seat = [&](const ClipPtr& shoe, Container* foot, bool isMirrored, const Matrix& seatM, double turn,
                        double theta, double distance, double angle, bool log) {
            if (!shoe) return;
            if (isMirrored) {
                shoe->setMatrix(seatM);
            } else {
                shoe->setMatrix(Matrix());
                // Subtracting the foot's rotation cancels what the shoe inherits from its holder.
                // With the body at 10 and the foot at 30, the shoe gets 35.8, which adds up to
                // 65.8, or 55.8 from the body.
                shoe->setRotation(body->rotation() + turn - foot->rotation());
            }
            shoe->gotoAndStop(3);
            // The seat point is a distance and an angle from the body's origin and turns with the
            // body. For an upright body the front values give about 5.65 across and 45.4 down, the
            // back ones about -21.85 and 36.4.
            const double sx = body->x() + distance * std::cos(thetaB + angle);
            const double sy = body->y() + distance * std::sin(thetaB + angle);
            const double dx = sx - foot->x(), dy = sy - foot->y();
            // The offset from the foot is turned back by the foot's angle, because the shoe's x
            // and y are measured along the foot's axes.
            const double r = std::hypot(dx, dy), phi = std::atan2(dy, dx) - theta;
            const double px = r * std::cos(phi), py = r * std::sin(phi);
            if (log) {
                Tracer::debug("Normal X/Y would be ", sx, ", ", sy);
                Tracer::debug("This X/Y is ", px, ", ", py);
            }
            // The position goes in last, since setting the matrix above replaced it with zero.
            shoe->setX(px);
            shoe->setY(py);
        };
        seat(frontShoeClip, frontFoot, frontMirrored, frontSeat, 55.8, thetaF, 45.750218578712804, 1.4469835580320565,
             true);
        seat(backShoeClip, backFoot, backMirrored, backSeat, 57, thetaK, 42.45447561800756, 2.1114178064608358, true);
        return;
    }
    // Standing goes back to the rig's shoe frames and clears the matrix, rotation and position
    // that seating may have left.
    lastFrontShoeFrame = clip->frontShoeFrame;
    lastBackShoeFrame = clip->backShoeFrame;
    auto stand = [](const ClipPtr& shoe, double frame) {
        if (!shoe) return;
        shoe->setMatrix(Matrix());
        shoe->setRotation(0);
        shoe->gotoAndStop(static_cast<int>(frame));
        shoe->setX(0);
        shoe->setY(0);
    };
    stand(frontShoeClip, lastFrontShoeFrame);
    stand(backShoeClip, lastBackShoeFrame);
}

// On a mirrored head the face parts are moved so that the head drawing is centred on 30; when the
// mirroring ends they return to their fixed home places. Call it after a pose change. It ends with
// the decals because the hair's logo depends on the flag set here.
void Customer::updateHeadForTurning() {
    try {
        Container* head = holderOf(*clip, "head");
        const bool turned = head && mirrored(head->matrix());
        if (turned) {
            Tracer::error("POSE: CUSTOMER HEAD FLIPPED");
            // The shift is relative, so the flag keeps repeated calls on a turned head from adding
            // it again.
            if (!isHeadTurned) {
                if (otherClips && otherClips->size() > 5) {
                    const auto bounds = (*otherClips)[5]->localBounds();
                    const double left = bounds.x, width = bounds.width;
                    // A head drawing that starts at -20 and is 60 wide has its centre at 10, so
                    // the parts move by 20.
                    const double offset = 30 - (left + width / 2);
                    Tracer::debug(customerType, " L/R: ", left, ", ", left + width, ", Center: ", left + width / 2 - 30,
                                  " --> offset = ", offset);
                    for (const auto& part : {eyesClip, mouthClip, (*otherClips)[5], hairClip, backHairClip}) {
                        if (part) part->setX(part->x() + offset);
                    }
                }
                isHeadTurned = true;
            }
        } else if (isHeadTurned) {
            Tracer::error("POSE: CUSTOMER HEAD NOT FLIPPED ANYMORE, RESET IT.");
            if (eyesClip) eyesClip->setX(EYES_X);
            if (mouthClip) mouthClip->setX(MOUTH_X);
            // Home places are set outright instead of taking the offset off, so the head's bounds
            // need not be measured again.
            if (otherClips && otherClips->size() > 5) (*otherClips)[5]->setX(HEAD_X);
            if (hairClip) hairClip->setX(HAIR_X);
            if (backHairClip) backHairClip->setX(BACK_HAIR_X);
            isHeadTurned = false;
        }
    } catch (const std::exception& e) {
        Tracer::error("ERROR UPDATING HEAD FOR TURNING: ", std::string(e.what()));
    }
    updateDecals();
}

// Picks between two drawings of each logo by mirroring. It reads the flipped flag only when
// called, so it has to run again after that flag changes.
void Customer::updateDecals() {
    try {
        if (otherClips && otherClips->size() > 4) {
            if (auto logo = (*otherClips)[4]->getChildByName("logo")) {
                if (auto* c = logo->asClip()) c->gotoAndStop(flipped ? 2 : 1);
            }
        }
        if (otherClips && otherClips->size() > 7) {
            if (auto logo = (*otherClips)[7]->getChildByName("logo")) {
                // The hair can be mirrored by the whole customer and by the head, and two
                // mirrorings cancel out: flipped with a turned head shows frame 1, just one of
                // them shows frame 2.
                if (auto* c = logo->asClip()) c->gotoAndStop(flipped != isHeadTurned ? 2 : 1);
            }
        }
    } catch (const std::exception& e) {
        Tracer::debug("Error Flipping Logo: ", std::string(e.what()));
    }
}

// A second call finds no rig and returns at once. The parts are taken down before the rig leaves
// its holder and is let go.
void Customer::destroy() {
    if (!clip) return;
    clip->stop();
    buildCustomer(false);
    if (holder) {
        try {
            holder->removeChild(clip.get());
        } catch (const std::exception&) {
            // The rig was no longer the holder's child.
        }
    }
    clip.reset();
}

}  // namespace customerGame::models
