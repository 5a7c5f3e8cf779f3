/*
 * Turns a worker record into the face a rig shows. Pure calculations come first: the skin tone
 * picks an eye class, which steers the mouth, the eye art and the iris table, and the sliders
 * become positions. The later methods write those results to clips that the caller passes in and
 * owns, skipping null ones. Nothing is remembered between calls, so the caller creates the clips
 * from the symbol names before the layout runs, and stores the frames updateEmote returns.
 */
#include "customerGame/models/WorkerFace.h"

#include <cmath>
#include <stdexcept>

#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "runtime/display/Clip.h"

namespace customerGame::models {

using data::ClothingItem;
using data::WorkerData;
using runtime::display::Clip;
using runtime::display::DisplayObject;

namespace {

void place(DisplayObject* part, const runtime::geom::Point& at) {
    if (!part) return;
    part->setX(at.x);
    part->setY(at.y);
}

void stopAt(Clip* clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// Gives null for a null parent, a missing name or a child that is not a clip, so calls can be
// nested without checks in between, as followEyebrows does.
Clip* childClip(Clip* parent, const char* name) {
    if (!parent) return nullptr;
    auto child = parent->getChildByName(name);
    return child ? child->asClip() : nullptr;
}

}  // namespace

std::string WorkerFace::eyeClass(std::uint32_t skinTone) {
    // Taken in this order; a tone outside the picker's list is light.
    if (WorkerData::isMediumSkinTone(skinTone)) return "med";
    if (WorkerData::isDarkSkinTone(skinTone)) return "dark";
    if (WorkerData::isVeryDarkSkinTone(skinTone)) return "verydark";
    if (WorkerData::isGreenSkinTone(skinTone)) return "green";
    return "light";
}

// The order of the tests matters. Paint wins over everything, and "verydark" and "green" are
// settled before the general female case, so a green female gets "darkerfemale" but a dark one
// gets "female". A medium tone that is not female falls through to "light". Any gender other than
// GENDER_FEMALE takes the male path.
std::string WorkerFace::mouthClass(std::uint32_t skinTone, const std::string& gender, bool facePaint) {
    if (facePaint) return "blackpaint";
    const bool female = gender == WorkerData::GENDER_FEMALE;
    const std::string eyes = eyeClass(skinTone);
    if (eyes == "verydark" || eyes == "green") return female ? "darkerfemale" : eyes;
    if (female) return "female";
    return eyes == "dark" ? "dark" : "light";
}

// Styles run through every shape of one colour before the next colour starts. With 21 shapes,
// style 21 gives fmod(20, 21) + 1 = shape 21 and ceil(1) - 1 = colour 0, while style 22 gives
// shape 1 and colour 1. Shifting by one around fmod keeps the last shape from becoming 0.
EyeStyle WorkerFace::splitEyeStyle(double eyeStyle) {
    const double max = WorkerData::EYE_STYLE_MAX;
    EyeStyle style;
    style.shape = static_cast<int>(std::fmod(eyeStyle - 1, max)) + 1;
    style.colorIndex = static_cast<int>(std::ceil(eyeStyle / max)) - 1;
    return style;
}

std::uint32_t WorkerFace::irisColor(const std::string& eyeClass, int colorIndex, bool facePaint) {
    // Returns before the range check, so under paint a style with no colour of its own does not
    // throw.
    if (facePaint) return FACE_PAINT_IRIS;
    const auto& table = eyeClass == "med"       ? WorkerData::eyeColorOptionsMedium
                        : eyeClass == "dark"     ? WorkerData::eyeColorOptionsDark
                        : eyeClass == "verydark" ? WorkerData::eyeColorOptionsVeryDark
                        : eyeClass == "green"    ? WorkerData::eyeColorOptionsGreen
                                                 : WorkerData::eyeColorOptionsLight;
    // Tested while still signed, because a cast to size_t would turn -1 into a huge index.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(table.size())) {
        throw std::out_of_range("no eye colour " + std::to_string(colorIndex));
    }
    return table[static_cast<std::size_t>(colorIndex)];
}

bool WorkerFace::hasFacePaint(const data::ClothingData& clothing, const WorkerData& worker) {
    return !worker.accd.empty() && clothing.clothingHasOption(worker.accd, ClothingItem::OPTIONS_GLASSES_IS_MAKEUP);
}

FaceSymbolNames WorkerFace::symbolNames(const WorkerData& worker, bool facePaint) {
    const std::string eyes = eyeClass(worker.skinTone);
    const EyeStyle style = splitEyeStyle(worker.eyeStyle);
    const std::string shape = std::to_string(style.shape);
    const std::string set = facePaint ? "gray" : eyes;
    FaceSymbolNames n;
    n.eyeBaseLeft = "worker_eyes_L_base";
    n.eyeBaseRight = "worker_eyes_R_base";
    n.eyeLeft = "worker_eyes_" + set + "_L_" + shape;
    n.eyeRight = "worker_eyes_" + set + "_R_" + shape;
    n.mouth = "worker_mouth_" + mouthClass(worker.skinTone, worker.gender, facePaint) + "_" +
              std::to_string(static_cast<long long>(worker.mouthStyle));
    if (worker.freckles > 0) n.freckles = "worker_freckles_" + std::to_string(static_cast<long long>(worker.freckles));
    // An eye style outside 1..210 has no colour and fails here, before any
    // clip is made for it.
    n.irisColor = irisColor(eyes, style.colorIndex, facePaint);
    return n;
}

FacialLayout WorkerFace::facialLayout(const WorkerData& w, const FaceAnchors& a) {
    FacialLayout l;
    const double eyeY = a.eyesOffsetY + w.eyeHeight;
    // Spacing pushes the eyes apart while nudge moves both the same way. With an offset of -18,
    // spacing 3 and nudge 1, the left eye lands at -20 and the right at -14.
    l.leftEye = {a.eyesOffsetX - w.eyeSpacing + w.eyeNudge, eyeY};
    l.rightEye = {a.eyesOffsetX + w.eyeSpacing + w.eyeNudge, eyeY};
    // The mouth shrinks about its pivot, so the pivot stays where it was.
    l.mouthScale = w.mouthScale;
    // With the default anchors and scale 0.5, x is -26 + 16 * 0.5 = -18. The pivot then sits at
    // -18 + 16 * 0.5 = -10, the same as -26 + 16 at full size.
    l.mouth = {a.mouthOffsetX + w.mouthNudge + a.mouthCenterOffsetX * (1 - w.mouthScale),
               a.mouthOffsetY + w.mouthHeight + a.mouthCenterOffsetY * (1 - w.mouthScale)};
    l.beardMouth = {a.mouthOffsetX + w.mouthNudge, a.mouthOffsetY + w.mouthHeight};
    l.headInside = {w.headForward, w.headHeight};
    l.headScale = w.headScale;
    return l;
}

AccessoryOptions WorkerFace::accessoryOptions(const data::ClothingData& clothing, const std::string& accd) {
    AccessoryOptions o;
    if (accd.empty()) return o;
    o.trackEyes = clothing.clothingHasOption(accd, ClothingItem::OPTIONS_TRACKEYES);
    o.mask = clothing.clothingHasOption(accd, ClothingItem::OPTIONS_GLASSES_MASK);
    o.hasMouth = clothing.clothingHasOption(accd, ClothingItem::OPTIONS_GLASSES_HAS_MOUTH);
    o.separateEyes = clothing.clothingHasOption(accd, ClothingItem::OPTIONS_GLASSES_HAS_SEPARATE_EYES);
    return o;
}

void WorkerFace::updateFacialLayout(const FaceClips& face, const HeadInsides& insides, const WorkerData& w,
                                    const FaceAccessory& accessory, const FaceAnchors& anchors, bool mannequin) {
    const FacialLayout l = facialLayout(w, anchors);
    if (!mannequin) {
        place(face.eyeLeft, l.leftEye);
        place(face.eyeBaseLeft, l.leftEye);
        place(face.eyeRight, l.rightEye);
        place(face.eyeBaseRight, l.rightEye);
        if (face.mouth) {
            face.mouth->setScaleX(l.mouthScale);
            face.mouth->setScaleY(l.mouthScale);
            place(face.mouth, l.mouth);
        }
    }
    // Outside the mannequin checks on purpose of the layout: all four containers take the same
    // offset and scale, so the layers behind the head stay lined up with it.
    for (DisplayObject* inside : {insides.head, insides.backHair, insides.backBeard, insides.backHat}) {
        if (!inside) continue;
        inside->setY(l.headInside.y);
        inside->setX(l.headInside.x);
        inside->setScaleX(l.headScale);
        inside->setScaleY(l.headScale);
    }
    if (!mannequin) {
        showEyeFrame(face, expressionFrame(0, w.eyeDefaultExpression));
        stopAt(face.mouth, expressionFrame(0, w.mouthDefaultExpression));
    }
    if (face.beardMouth) {
        face.beardMouth->gotoAndStop(expressionFrame(0, w.mouthDefaultExpression));
        place(face.beardMouth, l.beardMouth);
    }
    // The front clip is required from here on; a back clip without a front one is not moved.
    if (!accessory.front || !accessory.options.trackEyes) return;

    // The accessory rides with the eyes; its mouth pieces move back by the
    // same amount so they stay on the mouth, its eye pieces spread with them.
    Clip* front = accessory.front;
    Clip* back = accessory.back;
    for (Clip* part : {front, back}) {
        if (!part) continue;
        part->setY(w.eyeHeight);
        if (!accessory.options.mask) part->setX(w.eyeNudge);
    }
    if (accessory.options.hasMouth) {
        // A lambda so that a missing mouth piece ends only this step and the separate eyes below
        // are still placed.
        [&] {
            auto mouth = front->getChildByName("mouth");
            if (!mouth) return;
            mouth->setX(-w.eyeNudge);
            mouth->setY(-w.eyeHeight);
            if (Clip* m = mouth->asClip()) {
                // Copies the accessory's own frame, so the caller must have put the front and back
                // clips on their frames before the layout runs.
                m->gotoAndStop(front->currentFrame());
                if (auto nose = m->getChildByName("nose")) {
                    // The nose sits inside the mouth piece, so this cancels the mouth's sideways
                    // shift and keeps the nose in line with the eyes.
                    nose->setX(w.eyeNudge);
                    if (Clip* n = nose->asClip()) n->gotoAndStop(front->currentFrame());
                }
            }
            auto backMouth = back ? back->getChildByName("mouth") : nullptr;
            if (!backMouth) return;
            backMouth->setX(-w.eyeNudge);
            backMouth->setY(-w.eyeHeight);
            if (Clip* m = backMouth->asClip()) m->gotoAndStop(back->currentFrame());
        }();
    }
    if (accessory.options.separateEyes) {
        if (auto left = front->getChildByName("lefteye")) {
            left->setX(-w.eyeSpacing);
            if (auto right = front->getChildByName("righteye")) right->setX(w.eyeSpacing);
        }
    }
}

// The cast drops any fraction, so 2.9 shows frame 2.
int WorkerFace::expressionFrame(double value, double defaultExpression) {
    return static_cast<int>(value == 0 ? defaultExpression : value);
}

void WorkerFace::showEyeFrame(const FaceClips& face, int frame) {
    for (Clip* part : {face.eyeLeft, face.eyeRight, face.eyeBaseLeft, face.eyeBaseRight}) stopAt(part, frame);
    // Must come after the loop, since followEyebrows reads the frame the eye is on now.
    followEyebrows(face.eyeLeft);
    followEyebrows(face.eyeRight);
}

void WorkerFace::showMouthFrame(const FaceClips& face, int frame) {
    stopAt(face.mouth, frame);
    stopAt(face.beardMouth, frame);
}

void WorkerFace::followEyebrows(Clip* eye) {
    Clip* brows = childClip(childClip(eye, "hair"), "inside");
    // Eyebrows with too few frames keep the one they show: with the eye on 12 and 10 eyebrow
    // frames, nothing changes. A null eye gives null brows, so the eye is not dereferenced.
    if (brows && brows->totalFrames() >= eye->currentFrame()) brows->gotoAndStop(eye->currentFrame());
}

WorkerFace::Shown WorkerFace::updateEmote(const FaceClips& face, const WorkerData& w, double eyeFrame,
                                          double mouthFrame) {
    Shown shown;
    shown.eyeFrame = expressionFrame(eyeFrame, w.eyeDefaultExpression);
    showEyeFrame(face, shown.eyeFrame);
    shown.mouthFrame = expressionFrame(mouthFrame, w.mouthDefaultExpression);
    showMouthFrame(face, shown.mouthFrame);
    return shown;
}

// A flip on one axis makes the product negative, as -1 * 1 does. A half turn gives -1 * -1 = 1 and
// does not count as turned.
bool WorkerFace::isHeadTurned(const runtime::geom::Matrix& head) { return head.a * head.d < 0; }

}  // namespace customerGame::models
