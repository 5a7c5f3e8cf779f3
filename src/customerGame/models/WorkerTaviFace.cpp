// The face parts of the live model, built and placed through WorkerFace.

#include <exception>

#include "art/symbols/rig/RigSkeleton.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerFace.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using runtime::display::Clip;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace {

// Takes the clip off its parent before dropping the pointer, since after the reset nothing here
// could reach it to remove it from the display list. A null pointer is left alone, so parts that
// were never made can be passed too.
void detach(std::shared_ptr<Clip>& part) {
    if (!part) return;
    if (auto* parent = part->parent()) parent->removeChild(part.get());
    part.reset();
}

// Does not catch a failure to create the symbol, unlike makeHeadPart: the exception travels on
// through updateFacialParts to its caller.
std::shared_ptr<Clip> make(const std::string& name) {
    auto part = ClipUtility::getNewMovieClip(name, false, false);
    part->gotoAndStop(1);
    return part;
}

}  // namespace

// Collects borrowed raw pointers, null for each part that is not built. They go stale as soon as a
// part is detached or made again, so the bundle is gathered afresh for each call into WorkerFace
// and should not be stored. Freckles are missing because they ride inside the skin clip.
FaceClips WorkerTavi::faceClips() const {
    FaceClips f;
    f.eyeLeft = eyeLeftClip.get();
    f.eyeRight = eyeRightClip.get();
    f.eyeBaseLeft = eyeBaseLeftClip.get();
    f.eyeBaseRight = eyeBaseRightClip.get();
    f.mouth = mouthClip.get();
    f.beardMouth = facialHairMouthClip.get();
    return f;
}

// The rig symbol comes first and is returned in every case. Face symbols follow only when there is
// a record and a catalogue. symbolNames runs before any of them is added, so a record it rejects
// yields the rig name alone.
std::vector<std::string> WorkerTavi::artToPrepare(const core::GameModule& game, const data::WorkerData* worker) {
    std::vector<std::string> names{art::symbols::rig::RigSkeleton::WORKER_MODEL};
    if (!worker || !game.clothingData) return names;
    try {
        const FaceSymbolNames n = WorkerFace::symbolNames(*worker, WorkerFace::hasFacePaint(*game.clothingData, *worker));
        for (const std::string* name : {&n.eyeBaseLeft, &n.eyeBaseRight, &n.eyeLeft, &n.eyeRight, &n.mouth, &n.freckles}) {
            if (!name->empty()) names.push_back(*name);
        }
    } catch (const std::exception&) {
        // A record the figure cannot be built from: its build says why.
    }
    return names;
}

// Rebuilds only the groups whose flag is set; the unnamed flags have no effect here. New clips are
// appended to the head, so the order of the blocks is the stacking order: eye bases, eyes, mouth.
// Nothing happens on a mannequin, which therefore has no eye or mouth clips.
void WorkerTavi::updateFacialParts(bool eyes, bool mouth, bool, bool, bool, bool freckles) {
    if (!clip || isMannequin) return;
    Clip* inside = insideOf("head");
    if (!inside) return;
    const auto& clothing = *gameObj->clothingData;
    const bool paint = WorkerFace::hasFacePaint(clothing, *workerData);
    if (eyes) {
        for (auto* part : {&eyeBaseLeftClip, &eyeBaseRightClip, &eyeLeftClip, &eyeRightClip}) detach(*part);
    }
    // Every name is worked out first: an eye style without a colour fails
    // before any clip is made for it.
    const FaceSymbolNames n = WorkerFace::symbolNames(*workerData, paint);
    if (eyes) {
        // Only the two base clips take the iris colour. The eye clips added after them lie on top
        // and keep the colours of their art.
        const auto tint = data::ClothingData::createColorTransform(n.irisColor);
        eyeBaseLeftClip = make(n.eyeBaseLeft);
        eyeBaseLeftClip->setColorTransform(tint);
        inside->addChild(eyeBaseLeftClip);
        eyeBaseRightClip = make(n.eyeBaseRight);
        eyeBaseRightClip->setColorTransform(tint);
        inside->addChild(eyeBaseRightClip);
        eyeLeftClip = make(n.eyeLeft);
        inside->addChild(eyeLeftClip);
        eyeRightClip = make(n.eyeRight);
        inside->addChild(eyeRightClip);
    }
    if (mouth) {
        detach(mouthClip);
        mouthClip = make(n.mouth);
        inside->addChild(mouthClip);
    }
    if (freckles) {
        // The old freckles go before the name is tested, so a record whose freckles were taken
        // away loses them as well.
        detach(frecklesClip);
        if (!n.freckles.empty()) {
            // Inside the skin, so the freckles take the skin tone and lie
            // under every other face part.
            if (Clip* skin = childClip(inside, "skin")) {
                frecklesClip = make(n.freckles);
                skin->addChild(frecklesClip);
            }
        }
    }
    // Runs whichever flags were set, because clips made above have not been positioned yet.
    updateFacialLayout();
}

// Clears only what updateFacialParts makes; beard, accessory, hair and hat clips stay.
void WorkerTavi::removeFacialParts() {
    for (auto* part : {&eyeBaseLeftClip, &eyeBaseRightClip, &eyeLeftClip, &eyeRightClip, &mouthClip, &frecklesClip}) {
        detach(*part);
    }
}

// Unlike the build, this also runs for a mannequin, and WorkerFace is told so through the last
// argument. Parts that do not exist are passed as null, and without a catalogue the accessory
// keeps its default options.
void WorkerTavi::updateFacialLayout() {
    if (!clip) return;
    HeadInsides insides{insideOf("head"), insideOf("back_hair"), insideOf("back_beard"), insideOf("back_hat")};
    FaceAccessory accessory;
    accessory.front = faceAccClip.get();
    accessory.back = faceAccBackClip.get();
    if (gameObj && gameObj->clothingData) {
        accessory.options = WorkerFace::accessoryOptions(*gameObj->clothingData, workerData->accd);
    }
    FaceAnchors anchors{eyesOffsetX, eyesOffsetY, mouthOffsetX, mouthOffsetY, mouthCenterOffsetX, mouthCenterOffsetY};
    WorkerFace::updateFacialLayout(faceClips(), insides, *workerData, accessory, anchors, isMannequin);
}

void WorkerTavi::updateEmote(double eyeFrame, double mouthFrame) {
    // The mannequin has no face to show an expression on.
    if (!clip || isMannequin) return;
    const auto shown = WorkerFace::updateEmote(faceClips(), *workerData, eyeFrame, mouthFrame);
    // Remembers the frames WorkerFace reports as shown. animateModel compares the rig's values
    // with these two and redraws only on a difference.
    lastEyeFrame = shown.eyeFrame;
    lastMouthFrame = shown.mouthFrame;
}

// Works out afresh whether the head is turned and redoes the decals only when the answer changes.
// If the holder is missing or the test throws, the error is logged, the old state stays and the
// decals are left alone.
void WorkerTavi::updateHeadForTurning() {
    if (!clip) return;
    const bool before = isHeadTurned;
    try {
        Clip* head = holderClip("head");
        if (!head) throw std::runtime_error("the rig has no head holder");
        isHeadTurned = WorkerFace::isHeadTurned(head->matrix());
    } catch (const std::exception& e) {
        Tracer::error(std::string("ERROR UPDATING HEAD FOR TURNING: ") + e.what());
    }
    if (isHeadTurned != before) {
        Tracer::error("(Worker head turning changed, update decals)");
        updateDecals(true);
    }
}

}  // namespace customerGame::models
