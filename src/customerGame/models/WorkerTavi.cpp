/*
 * Builds a character rig from a worker record, keeps its look up to date and takes it apart again.
 * Construction creates the rig, colours it, adds face and clothing, shows it and then subscribes
 * to the change event, whose handler repeats the look steps on the same rig. Parts are found by
 * holder name through lookups that give null when something is absent. A set clip marks a live
 * model: public operations return early without it, and destroy clears it last among the shared
 * parts.
 */
#include "customerGame/models/WorkerTavi.h"

#include <exception>

#include "art/symbols/rig/RigSkeleton.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerFace.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/events/Event.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using art::symbols::rig::RigSkeleton;
using art::symbols::rig::workerModel;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace {

// The twelve skin parts that take the skin tone: holder, then child.
constexpr std::pair<const char*, const char*> SKIN_PARTS[] = {
    {"neck", "skin"},          {"front_bicep", "skin"},   {"back_bicep", "skin"}, {"front_forearm", "skin"},
    {"back_forearm", "skin"},  {"front_hand", "skin"},    {"back_hand", "skin"},  {"front_foot", "skin"},
    {"back_foot", "skin"},     {"body", "male_skin"},     {"body", "female_skin"}};

}  // namespace

// The record is read during construction, for a mannequin too, so workerData must not be null and
// must outlive the model. An exception from createModel leaves the constructor, and the destructor
// then does not run.
WorkerTavi::WorkerTavi(core::GameModule* gameObj_, const std::shared_ptr<Container>& holder_,
                       data::WorkerData* workerData_, double x_, double y_, double scale_, bool backwards_,
                       bool flipped_, bool /*isIntroWorker*/, bool isMannequin_, bool isInScene_)
    : gameObj(gameObj_),
      workerData(workerData_),
      holder(holder_),
      x(x_),
      y(y_),
      scale(scale_),
      flipped(flipped_),
      backwards(backwards_),
      isMannequin(isMannequin_),
      isInScene(isInScene_) {
    createModel();
}

WorkerTavi::~WorkerTavi() { destroy(); }

Clip* WorkerTavi::childClip(const Container* parent, const std::string& name) {
    if (!parent) return nullptr;
    auto child = parent->getChildByName(name);
    return child ? child->asClip() : nullptr;
}

Clip* WorkerTavi::holderClip(const std::string& name) const { return clip ? childClip(clip.get(), name) : nullptr; }

Clip* WorkerTavi::insideOf(const std::string& holderName) const {
    return childClip(holderClip(holderName), "inside");
}

// Any gender other than GENDER_MALE shows the female skin, so one of the two is visible whatever
// the record holds.
void WorkerTavi::showBodySkinByGender() {
    Clip* body = holderClip("body");
    if (!body) return;
    const bool male = workerData->gender == data::WorkerData::GENDER_MALE;
    if (auto s = body->getChildByName("male_skin")) s->setVisible(male);
    if (auto s = body->getChildByName("female_skin")) s->setVisible(!male);
}

void WorkerTavi::createModel() {
    auto rig = ClipUtility::getNewMovieClip(isMannequin ? RigSkeleton::MANNEQUIN : RigSkeleton::WORKER_MODEL, false,
                                            false);
    // The clip must be set before the steps below, because the holder lookups and updateSkinTone
    // do nothing while it is null.
    clip = std::dynamic_pointer_cast<workerModel>(rig);
    if (!clip) throw std::runtime_error("the rig symbol is not a character rig");

    showBodySkinByGender();
    updateSkinTone();
    updateHairColor();
    updateFacialParts();
    lastFrontHandFrame = 1;
    lastBackHandFrame = 1;
    redoClothing("shirt");
    redoClothing("hair");
    redoClothing("shoes");

    if (Clip* body = holderClip("body")) {
        for (const char* name : {"male_skin", "female_skin"}) {
            if (Clip* s = childClip(body, name)) s->gotoAndStop(1);
        }
    }
    if (Clip* s = childClip(holderClip("neck"), "skin")) s->gotoAndStop(1);
    for (const char* hand : {"front_hand", "back_hand"}) {
        if (Clip* h = holderClip(hand)) {
            if (Clip* s = childClip(h, "skin")) s->gotoAndStop(1);
            h->gotoAndStop(1);
        }
    }

    clip->gotoAndPlay("stand");
    clip->setX(x);
    clip->setY(y);
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    // Negates the scale set just above, so a flipped model at scale 0.5 ends with an x scale of
    // -0.5 and keeps its size.
    if (flipped) clip->setScaleX(-clip->scaleX());
    // If the container is already gone, the rig is still built but not shown; attachClip can place
    // it later.
    if (auto h = holder.lock()) h->addChild(clip);

    // The rig's frame values and the model's last values start out equal in pairs. For eyes and
    // mouth, 0 is the value WorkerFace::expressionFrame reads as the record's default.
    clip->eyeFrame = 0;
    clip->mouthFrame = 0;
    clip->frontShoeFrame = 1;
    clip->backShoeFrame = 1;
    clip->frontHandFrame = static_cast<std::int32_t>(lastFrontHandFrame);
    clip->backHandFrame = static_cast<std::int32_t>(lastBackHandFrame);
    lastEyeFrame = 0;
    lastMouthFrame = 0;
    lastFrontShoeFrame = 1;
    lastBackShoeFrame = 1;

    // Subscribing comes after the build, so an exception in an earlier step leaves no handler on
    // the bus for an object that was never completed.
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(WORKER_CHANGE, this, &WorkerTavi::handleWorkerChange);
        subscribedToBus_ = true;
    }
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

void WorkerTavi::handleWorkerChange(runtime::events::Event& event) { updateModelLook(&event); }

void WorkerTavi::playAnimation(const std::string& which) {
    if (!clip) return;
    try {
        clip->gotoAndPlay(which);
    } catch (const std::exception& e) {
        Tracer::error("Error playing worker animation '" + which + "': " + e.what());
    }
}

void WorkerTavi::stopAnimation() {
    if (!clip) return;
    try {
        clip->stopAll();
    } catch (const std::exception& e) {
        Tracer::error(std::string("Error stopping all movie clips when destroying worker: ") + e.what());
    }
    // Outside the try block, so the rig's own timeline is stopped even when stopAll throws.
    clip->stop();
}

// The holder is replaced even by null, which forgets the old container without taking the rig out
// of it. A rig already inside the new container is not added again.
void WorkerTavi::attachClip(const std::shared_ptr<Container>& container) {
    if (!clip) return;
    holder = container;
    if (container && !container->contains(clip.get())) container->addChild(clip);
}

void WorkerTavi::detachClip() {
    if (!clip) return;
    // Uses the rig's actual parent, which may differ from the remembered holder. The model's own
    // reference keeps the rig alive for a later attachClip.
    if (Container* parent = clip->parent()) parent->removeChild(clip.get());
}

// Repeats the look steps of createModel in the same order but leaves position, scale and animation
// alone. The event is not read, so calling without one works the same.
void WorkerTavi::updateModelLook(runtime::events::Event* /*event*/) {
    if (!clip) return;
    Tracer::info("UPDATE MODEL LOOK");
    showBodySkinByGender();
    updateSkinTone();
    updateHairColor();
    updateFacialParts();
    redoClothing("shirt");
    redoClothing("hair");
    redoClothing("shoes");
}

void WorkerTavi::updateSkinTone() {
    if (!clip) return;
    if (!isMannequin) {
        skinToneTransform = createColorTransform(workerData->skinTone, true);
        // The head's skin lies one level deeper than the other parts, in the holder's inside
        // container, so it is not in SKIN_PARTS.
        if (Clip* s = childClip(insideOf("head"), "skin")) s->setColorTransform(*skinToneTransform);
        for (const auto& [holderName, child] : SKIN_PARTS) {
            if (Clip* s = childClip(holderClip(holderName), child)) s->setColorTransform(*skinToneTransform);
        }
        for (const auto& hat : {hatClip, hatClip2}) {
            if (!hat) continue;
            if (auto s = hat->getChildByName("skin")) s->setColorTransform(*skinToneTransform);
        }
    }
    // Also runs for a mannequin, which skips only the tinting above.
    redoClothing("hair");
}

void WorkerTavi::destroy() {
    // Makes a second call harmless, as happens when the owner calls destroy and the destructor
    // follows.
    if (!clip) return;
    // The game module is held by plain pointer, so it must still exist here while the model is
    // subscribed.
    if (subscribedToBus_ && gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(WORKER_CHANGE, this, &WorkerTavi::handleWorkerChange);
    }
    subscribedToBus_ = false;
    clip->removeEventListener(runtime::events::Event::ENTER_FRAME, this, &WorkerTavi::handleRigFrame);
    stopAnimation();
    clip->gotoAndStop(1);
    // Parts are removed while the clip is still set, because holderClip finds nothing once it is
    // reset.
    removeExistingHeadItems();
    for (const char* name : {"front_foot", "back_foot", "body", "front_bicep", "front_forearm", "back_bicep",
                             "back_forearm", "neck", "back_acca", "front_acca"}) {
        if (Clip* h = holderClip(name)) removeExistingClothing(*h);
    }
    // Cuffs and gloves sit in sub-holders of each hand, so they are cleared there and not through
    // the hand itself.
    for (const char* sub : {"cuffholder", "gloveholder"}) {
        for (const char* hand : {"front_hand", "back_hand"}) {
            if (Clip* c = childClip(holderClip(hand), sub)) removeExistingClothing(*c);
        }
    }
    removeFacialParts();
    if (auto h = holder.lock()) {
        // The owner may have moved the rig elsewhere already; that is fine.
        if (clip->parent() == h.get()) h->removeChild(clip.get());
    }
    skinToneTransform.reset();
    hairColorTransform.reset();
    bangsColorTransform.reset();
    facialHairColorTransform.reset();
    typeLabels_.clear();
    holder.reset();
    // Drops only the model's reference; a rig that was moved to another container stays there.
    // From here isDestroyed returns true.
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
