// Copying the rig values onto the face, hand and shoe parts, the blink, the
// hand frames forced for props, the cuffs and the seated feet.

#include <cmath>
#include <exception>

#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerFace.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Clip.h"
#include "runtime/events/Event.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::models {

using data::ClothingItem;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::geom::Matrix;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace {

constexpr double PI = 3.14159265358979323846;
double rads(double degrees) { return degrees * PI / 180; }

// Gives null for a null parent, a missing child or a child that cannot hold others, so callers
// need a single test.
Container* childContainer(const Container* parent, const char* name) {
    if (!parent) return nullptr;
    auto child = parent->getChildByName(name);
    return child ? child->asContainer() : nullptr;
}

}  // namespace

// --- rig rules ---------------------------------------------------------

WorkerTavi::CuffPlacement WorkerTavi::cuffPlacement(bool front, int handFrame) {
    // Hand frames run 1..11; anything else (a hand holder that reports
    // another frame) is drawn like the open hand.
    const std::size_t i = handFrame >= 1 && handFrame <= 11 ? static_cast<std::size_t>(handFrame) : 1;
    // The tables are indexed by the frame number itself, so they need entries up to 11 and entry 0
    // is never read. A frame of 14 reads entry 1.
    if (front) return {defaultFrontCuffRotation[i], defaultFrontCuffPointX[i], defaultFrontCuffPointY[i]};
    return {defaultCuffRotation[i], defaultCuffPointX[i], defaultCuffPointY[i]};
}

// A flip along one axis makes the product negative: a = -1, d = 1 is mirrored. A half turn has
// both at -1, which gives 1 and is not mirrored.
bool WorkerTavi::isMirrored(const DisplayObject& node) {
    const Matrix& m = node.matrix();
    return m.a * m.d < 0;
}

// Sets absolute values, so calling it repeatedly is harmless and each call wipes out whatever
// turnHand added. The cuff's place depends on the hand's current frame, so the frame must be set
// first.
void WorkerTavi::restHands(Clip& rig) {
    for (const bool front : {false, true}) {
        Clip* hand = childClip(&rig, front ? "front_hand" : "back_hand");
        if (!hand) continue;
        const double rest = front ? FRONT_HAND_REST_ROTATION : BACK_HAND_REST_ROTATION;
        if (auto s = hand->getChildByName("skin")) s->setRotation(rest);
        if (auto g = hand->getChildByName("gloveholder")) g->setRotation(rest);
        if (auto c = hand->getChildByName("cuffholder")) {
            const CuffPlacement p = cuffPlacement(front, hand->currentFrame());
            c->setRotation(p.rotation);
            c->setX(p.x);
            c->setY(p.y);
        }
    }
}

// Adds to the rotation already there, so repeated calls accumulate until restHands runs. A missing
// part is skipped.
void WorkerTavi::turnHand(Clip& rig, double degrees, bool back) {
    Clip* hand = childClip(&rig, back ? "back_hand" : "front_hand");
    if (!hand) return;
    auto skin = hand->getChildByName("skin");
    auto glove = hand->getChildByName("gloveholder");
    auto cuff = hand->getChildByName("cuffholder");
    for (const auto& part : {skin, glove, cuff}) {
        if (part) part->setRotation(part->rotation() + degrees);
    }
    if (!skin || !cuff) return;
    // The flag is inverted because cuffPlacement asks for the front hand and this method for the
    // back one.
    const CuffPlacement p = cuffPlacement(!back, hand->currentFrame());
    const double r = rads(skin->rotation());
    // Swings the cuff's table position around the hand's origin by the skin's full rotation, rest
    // angle included. A table point of 10, 0 with the skin at 90 degrees ends at 0, 10. Starting
    // from the table and not from the current position keeps errors from adding up.
    cuff->setX(p.x * std::cos(r) - p.y * std::sin(r));
    cuff->setY(p.x * std::sin(r) + p.y * std::cos(r));
    Tracer::log(back ? "(Rotate Back Cuff)" : "(Rotate Front Cuff)");
}

void WorkerTavi::followShoes(Container& foot, int frame) {
    for (int i = 0; i < foot.numChildren(); ++i) {
        Clip* part = foot.getChildAt(i)->asClip();
        if (!part) continue;
        part->gotoAndStop(frame);
        // Child 0 is the foot's skin, which has no layers to step; the later children are shoe
        // parts whose nested layers need the frame as well.
        if (i == 0) continue;
        for (int k = 0; k < part->numChildren(); ++k) {
            if (Clip* layer = part->getChildAt(k)->asClip()) layer->gotoAndStop(frame);
        }
    }
}

// Standing resets each foot child to its rest place with the frames passed in. Sitting ignores
// those frames, uses frame 3 and works out a place for each child relative to the body. Without a
// body a seated foot is left as it is.
void WorkerTavi::seatFeet(Clip& rig, bool seated, int frontFrame, int backFrame) {
    Clip* body = childClip(&rig, "body");
    for (const bool front : {true, false}) {
        Clip* foot = childClip(&rig, front ? "front_foot" : "back_foot");
        if (!foot) continue;
        if (!seated) {
            const int frame = front ? frontFrame : backFrame;
            for (int i = 0; i < foot->numChildren(); ++i) {
                auto child = foot->getChildAt(i);
                child->setRotation(0);
                if (Clip* c = child->asClip()) c->gotoAndStop(frame);
                child->setMatrix(Matrix());
                if (i > 0) {
                    if (Container* c = child->asContainer()) {
                        for (int k = 0; k < c->numChildren(); ++k) {
                            if (Clip* layer = c->getChildAt(k)->asClip()) layer->gotoAndStop(frame);
                        }
                    }
                }
                // Has to follow setMatrix, because the identity matrix also clears the position.
                child->setX(i == 0 ? FOOT_SKIN_REST_X : 0);
                child->setY(i == 0 ? FOOT_SKIN_REST_Y : 0);
            }
            continue;
        }
        if (!body) continue;
        const double q = body->rotation();
        const double p = foot->rotation();
        const bool mirrored = isMirrored(*foot);
        // The foot's direction in radians, used below to bring the target into its own space. For
        // a mirrored foot the angle is reflected: 30 degrees becomes 150.
        const double pr = mirrored ? rads(180 - p) : rads(p);
        const double turn = front ? FRONT_SEAT_TURN : BACK_SEAT_TURN;
        const double radius = front ? FRONT_SEAT_RADIUS : BACK_SEAT_RADIUS;
        // The seat angle is in radians and is added after conversion, while the seat turn is in
        // degrees like the rotations.
        const double angle = front ? FRONT_SEAT_ANGLE : BACK_SEAT_ANGLE;
        for (int i = 0; i < foot->numChildren(); ++i) {
            auto child = foot->getChildAt(i);
            if (mirrored) {
                // The holder's own linear map, then the seat turn.
                const Matrix& h = foot->matrix();
                const double t = rads(q - turn);
                const double c = std::cos(t), s = std::sin(t);
                // The translation is left at 0 because the position is set further down.
                child->setMatrix(Matrix(h.a * c - h.b * s, h.a * s + h.b * c, h.c * c - h.d * s, h.c * s + h.d * c, 0, 0));
            } else {
                child->setMatrix(Matrix());
                // Taking off p cancels the holder's own rotation, so the child ends at body
                // rotation plus seat turn. With the body at 10, a turn of 80 and the foot at 30,
                // the child gets 60 and appears at 90.
                child->setRotation(q + turn - p);
            }
            if (Clip* c = child->asClip()) {
                c->gotoAndStop(3);
                if (i > 0) {
                    for (int k = 0; k < c->numChildren(); ++k) {
                        if (Clip* layer = c->getChildAt(k)->asClip()) layer->gotoAndStop(3);
                    }
                }
            }
            // The target lies on a circle around the body's origin and swings with the body's
            // rotation.
            const double tx = body->x() + std::cos(rads(q) + angle) * radius;
            const double ty = body->y() + std::sin(rads(q) + angle) * radius;
            const double dx = tx - foot->x(), dy = ty - foot->y();
            const double len = std::hypot(dx, dy);
            // Turns the offset into the foot's own direction, keeping its length. With the foot
            // unmirrored at 90 degrees and the target 10 straight along y, the angle comes to 0
            // and the child is placed at 10, 0.
            const double a = std::atan2(dy, dx) - pr;
            child->setX(std::cos(a) * len);
            child->setY(std::sin(a) * len);
            if (front) {
                Tracer::log("Normal X/Y would be " + ValueText::of(std::cos(a) * len) + ", " +
                            ValueText::of(std::sin(a) * len));
                Tracer::log("This X/Y is " + ValueText::of(child->x()) + ", " + ValueText::of(child->y()));
            }
        }
    }
}

// --- the model's own sync -----------------------------------------------

void WorkerTavi::showEyes(int frame) { WorkerFace::showEyeFrame(faceClips(), frame); }

// Steps each nested layer of what the hand wears. A ring on a mirrored front hand in frame 1 gets
// the palm frame instead, since the hand then shows its other side.
void WorkerTavi::followGloves(bool front, int frame) {
    Clip* hand = holderClip(front ? "front_hand" : "back_hand");
    Container* gloves = childContainer(hand, "gloveholder");
    if (!gloves) return;
    bool palmSide = false;
    // The hand needs no null test here: gloves were found in it.
    if (front && frame == 1 && isMirrored(*hand)) {
        try {
            palmSide = gameObj && gameObj->clothingData &&
                       gameObj->clothingData->clothingHasOption(workerData->accc, ClothingItem::OPTIONS_IS_RING);
        } catch (const std::exception&) {
            // An item that cannot be looked up is shown as an ordinary glove.
            palmSide = false;
        }
    }
    for (int i = 0; i < gloves->numChildren(); ++i) {
        Container* part = gloves->getChildAt(i)->asContainer();
        if (!part) continue;
        for (int k = 0; k < part->numChildren(); ++k) {
            Clip* layer = part->getChildAt(k)->asClip();
            if (!layer) continue;
            layer->gotoAndStop(frame);
            if (palmSide) layer->gotoAndStop(RING_PALM_FRAME);
        }
    }
}

// Copies a rig value onto the parts only when it differs from the one last applied, so frames set
// by updateEmote, setHandFrame or updateSitting are compared through the same last-frame fields.
void WorkerTavi::animateModel(runtime::events::Event* /*event*/) {
    if (!clip || isMannequin) return;
    const auto& rig = *clip;
    if (rig.eyeFrame != lastEyeFrame) {
        lastEyeFrame = rig.eyeFrame;
        showEyes(WorkerFace::expressionFrame(lastEyeFrame, workerData->eyeDefaultExpression));
    }
    if (rig.mouthFrame != lastMouthFrame) {
        lastMouthFrame = rig.mouthFrame;
        WorkerFace::showMouthFrame(faceClips(), WorkerFace::expressionFrame(lastMouthFrame, workerData->mouthDefaultExpression));
    }
    if (Clip* hand = holderClip("front_hand")) {
        const bool mirrored = isMirrored(*hand);
        // The frame alone is not enough for the front hand: while it stays on 1, a change of
        // mirroring must also pass, or a ring would keep the wrong side.
        if (rig.frontHandFrame != lastFrontHandFrame || (lastFrontHandFrame == 1 && mirrored != lastFrontHandPalmOut)) {
            lastFrontHandFrame = rig.frontHandFrame;
            const int f = rig.frontHandFrame;
            hand->gotoAndStop(f);
            if (Clip* s = childClip(hand, "skin")) s->gotoAndStop(f);
            lastFrontHandPalmOut = f == 1 && mirrored;
            followGloves(true, f);
        }
    }
    if (rig.backHandFrame != lastBackHandFrame) {
        lastBackHandFrame = rig.backHandFrame;
        if (Clip* hand = holderClip("back_hand")) {
            hand->gotoAndStop(rig.backHandFrame);
            if (Clip* s = childClip(hand, "skin")) s->gotoAndStop(rig.backHandFrame);
        }
        followGloves(false, rig.backHandFrame);
    }
    if (rig.frontShoeFrame != lastFrontShoeFrame) {
        lastFrontShoeFrame = rig.frontShoeFrame;
        if (Clip* foot = holderClip("front_foot")) followShoes(*foot, rig.frontShoeFrame);
    }
    if (rig.backShoeFrame != lastBackShoeFrame) {
        lastBackShoeFrame = rig.backShoeFrame;
        if (Clip* foot = holderClip("back_foot")) followShoes(*foot, rig.backShoeFrame);
    }
    // The blink counts calls, not time, and pauses while the rig asks for an expression of its
    // own. With a maximum of 100, call 100 shows frame 2, calls 101 and 102 frame 3, call 103
    // frame 2, and call 104 restores the default and starts over.
    if (!isInScene && lastEyeFrame == 0) {
        blinkTimer += 1;
        if (blinkTimer == blinkTimerMax || blinkTimer == blinkTimerMax + 3) {
            showEyes(2);
        } else if (blinkTimer == blinkTimerMax + 1 || blinkTimer == blinkTimerMax + 2) {
            showEyes(3);
        } else if (blinkTimer == blinkTimerMax + 4) {
            showEyes(static_cast<int>(workerData->eyeDefaultExpression));
            blinkTimer = 0;
        }
    }
    // Runs on every call, so a turn from offsetHandRotation lasts only until the next one and has
    // to be applied again afterwards.
    updateHandRotation();
}

void WorkerTavi::setHandFrame(bool front, double frame) {
    if (!clip) return;
    if (front) {
        Tracer::log("(SET FRONT HAND FRAME: " + ValueText::of(frame) + ")");
        Clip* hand = holderClip("front_hand");
        // Tested before the fallback below, since the marker is replaced by frame 1 here. Any
        // other frame makes skin and gloves visible again.
        const bool hide = frame == HIDDEN_HAND_FRAME;
        if (hide) frame = 1;
        if (hand) {
            if (auto s = hand->getChildByName("skin")) s->setVisible(!hide);
            if (auto g = hand->getChildByName("gloveholder")) g->setVisible(!hide);
        }
        // Zero or less means the rig's own current frame.
        if (frame <= 0) frame = clip->frontHandFrame;
        lastFrontHandFrame = frame;
        if (hand) {
            hand->gotoAndStop(static_cast<int>(frame));
            if (Clip* s = childClip(hand, "skin")) s->gotoAndStop(static_cast<int>(frame));
        }
        followGloves(true, static_cast<int>(frame));
    } else {
        if (frame <= 0) frame = clip->backHandFrame;
        lastBackHandFrame = frame;
        if (Clip* hand = holderClip("back_hand")) {
            hand->gotoAndStop(static_cast<int>(frame));
            if (Clip* s = childClip(hand, "skin")) s->gotoAndStop(static_cast<int>(frame));
        }
        followGloves(false, static_cast<int>(frame));
    }
    // Comes after the frame change because the cuff is placed by the hand's frame.
    updateHandRotation();
}

void WorkerTavi::updateHandRotation() {
    if (clip) restHands(*clip);
}

void WorkerTavi::offsetHandRotation(double degrees, bool back) {
    if (!clip) return;
    try {
        turnHand(*clip, degrees, back);
    } catch (const std::exception&) {
        // The cuff keeps its place.
    }
}

// Reads the mirroring from the rig at the time of the call, but the frame from the last one
// applied.
bool WorkerTavi::isFrontHandPalmOut(bool requireFrameOne) const {
    Clip* hand = holderClip("front_hand");
    if (!hand || !isMirrored(*hand)) return false;
    return !requireFrameOne || lastFrontHandFrame == 1;
}

// Applies the rule of followGloves to an item the caller names, which need not be the one in the
// record.
double WorkerTavi::getFrontHandFrameForGloves(double frame, const std::string& sku) const {
    if (!clip) return frame;
    if (isFrontHandPalmOut(false) && frame == 1 && gameObj && gameObj->clothingData &&
        gameObj->clothingData->clothingHasOption(sku, ClothingItem::OPTIONS_IS_RING)) {
        return RING_PALM_FRAME;
    }
    return frame;
}

void WorkerTavi::updateSitting(bool seated) {
    if (!clip) return;
    if (seated) {
        // animateModel compares the rig's shoe frames with these fields, so they are set to what
        // seatFeet is about to show.
        lastFrontShoeFrame = 3;
        lastBackShoeFrame = 3;
    } else {
        lastFrontShoeFrame = clip->frontShoeFrame;
        lastBackShoeFrame = clip->backShoeFrame;
    }
    seatFeet(*clip, seated, static_cast<int>(lastFrontShoeFrame), static_cast<int>(lastBackShoeFrame));
}

void WorkerTavi::runOwnAnimations() {
    // The listener test makes repeated calls harmless: the model is not stepped twice in one
    // frame, which would double the blink's speed.
    if (!clip || clip->hasEventListener(runtime::events::Event::ENTER_FRAME)) return;
    clip->addEventListener(runtime::events::Event::ENTER_FRAME, this, &WorkerTavi::handleRigFrame);
}

void WorkerTavi::handleRigFrame(runtime::events::Event& event) { animateModel(&event); }

}  // namespace customerGame::models
