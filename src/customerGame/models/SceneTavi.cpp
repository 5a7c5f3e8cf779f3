// The figure itself: set-up, queries, pose, expressions, style, mirroring
// with the checks it re-runs on the prop, sitting and teardown.

#include "customerGame/models/SceneTavi.h"

#include <exception>

#include "art/symbols/rig/SeatedBody.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/MissingContent.h"
#include "customerGame/data/PropData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/SceneTaviModel.h"
#include "customerGame/models/WorkerTavi.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::models {

using data::PropData;
using runtime::display::Clip;
using runtime::display::Container;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;
using namespace scene_tavi;

namespace {

// Removes the clip from its parent, if it has one, and then gives up this slot's reference. The
// slot is null afterwards, so calling this again on it does nothing.
void detach(std::shared_ptr<Clip>& c) {
    if (!c) return;
    if (Container* p = c->parent()) p->removeChild(c.get());
    c.reset();
}

// A missing type matches nothing. The list holds pointers, so the PropData constants are compared
// in place and not copied.
bool isOneOf(const std::optional<std::string>& type, std::initializer_list<const std::string*> types) {
    if (!type) return false;
    for (const std::string* t : types) {
        if (*type == *t) return true;
    }
    return false;
}

}  // namespace

SceneTavi::SceneTavi(core::GameModule* gameObj, std::shared_ptr<Container> container, double x, double y,
                     double scale, bool isWorker, data::WorkerData* workerData,
                     std::optional<std::string> customerType, double style)
    : gameObj(gameObj), container(std::move(container)), isWorker(isWorker) {
    // The clip has to exist before either set-up below, because both hand it to the model's
    // constructor as the place to draw in.
    setupClip(x, y, scale);
    if (isWorker) {
        setupWorker(workerData);
    } else {
        setupCustomer(customerType.value_or(""), style);
    }
}

SceneTavi::~SceneTavi() { destroy(); }

void SceneTavi::setupClip(double x, double y, double scale) {
    clip = std::make_shared<Container>();
    clip->setX(x);
    clip->setY(y);
    clip->setScaleX(scale);
    // Both axes get the same scale. Mirroring never touches this clip: setFlipped negates the
    // rig's scale inside it, so the scale given here survives a flip.
    clip->setScaleY(scale);
    Tracer::log("(SceneTavi scale: " + ValueText::of(scale) + ")");
    if (container) {
        // Directly beneath the topmost child (the scene's bubble layer); an
        // empty container has nothing to go beneath, so the figure is its
        // first child.
        const int index = container->numChildren() > 0 ? container->numChildren() - 1 : 0;
        // With four children the index is 3: the figure takes that place and the former topmost
        // child moves up to 4.
        container->addChildAt(clip, index);
    }
}

// A figure whose model cannot be built stays in the scene as an empty clip:
// it keeps its place among the scene's figures (and its entry in the record)
// but draws nothing and cannot be picked.
void SceneTavi::setupWorker(data::WorkerData* record) {
    workerData = record;
    try {
        worker = std::make_unique<WorkerTavi>(gameObj, clip, workerData, workerClipX, workerClipY, 1, false, false,
                                              false, false, true);
    } catch (const std::exception& e) {
        // After a failure `worker` stays null. The methods below test for that, so the figure
        // still accepts commands and answers queries with defaults.
        Tracer::error(std::string("Could not draw the Tavi in the scene: ") + e.what());
    }
}

void SceneTavi::setupCustomer(const std::string& type, double style) {
    // Stored before anything can fail, so the figure still knows its type when the roster lacks it
    // or the build throws.
    customerType = type;
    // The roster check needs the game data; without it the build is tried anyway and the catch
    // below deals with a failure.
    if (gameObj && gameObj->gameData && !gameObj->gameData->hasCustomer(type)) {
        data::MissingContent::report("customer", type);
        return;
    }
    try {
        customer = std::make_shared<Customer>(gameObj, clip, type, workerClipX, workerClipY, 1, style);
    } catch (const std::exception& e) {
        Tracer::error("Could not draw customer " + type + ": " + e.what());
    }
}

// --- lookups -------------------------------------------------------------

art::symbols::rig::workerModel* SceneTavi::rig() const {
    // The pointer is borrowed from the model and ends with it, so fetch it again for each
    // operation and don't keep it across destroy.
    if (isWorker) return worker ? worker->clip.get() : nullptr;
    return customer ? customer->clip.get() : nullptr;
}

bool SceneTavi::hasModel() const { return isWorker ? worker != nullptr : customer != nullptr; }

bool SceneTavi::isRobotCustomer() const {
    // A search that may only match at position 0 is a prefix test, so any customer type beginning
    // with this name counts.
    return !isWorker && customerType && customerType->rfind("Gearmund", 0) == 0;
}

bool SceneTavi::backHandDisabled() const {
    return !isWorker && customer && customer->backHandDisabled;
}

bool SceneTavi::backHandIrregular() const {
    return !isWorker && customer && customer->backHandIrregular;
}

// Looked up afresh from propSKU on every call, so the answer follows a change of prop with no
// cached type to refresh.
std::optional<std::string> SceneTavi::propType() const {
    if (!gameObj || !gameObj->gameData) return std::nullopt;
    return gameObj->gameData->getPropType(propSKU);
}

Clip* SceneTavi::holder(const char* name) const {
    auto* r = rig();
    return r ? WorkerTavi::childClip(r, name) : nullptr;
}

void SceneTavi::setHandFrame(bool front, double frame) {
    if (worker) {
        worker->setHandFrame(front, frame);
        return;
    }
    // The customer takes whole frames, so a fraction is cut off: 2.9 becomes 2. HIDE_HAND is the
    // largest 32-bit int and passes the cast unchanged; a larger value would not fit.
    if (customer) customer->setHandFrame(front, static_cast<int>(frame));
}

void SceneTavi::offsetHandRotation(double degrees, bool back) {
    if (worker) {
        worker->offsetHandRotation(degrees, back);
        return;
    }
    if (customer) customer->offsetHandRotation(degrees, back);
}

// Frame 1 is the answer for a figure without a model, as it is for the back shoe.
double SceneTavi::lastFrontShoeFrame() const {
    if (worker) return worker->lastFrontShoeFrame;
    if (customer) return customer->lastFrontShoeFrame;
    return 1;
}

double SceneTavi::lastBackShoeFrame() const {
    if (worker) return worker->lastBackShoeFrame;
    if (customer) return customer->lastBackShoeFrame;
    return 1;
}

// The two models keep the hand art in different places: a worker's is the "skin" child of the
// back_hand holder, a customer's is its own clip. Either one missing gives 0.
double SceneTavi::backHandArtRotation() const {
    if (worker) {
        Clip* skin = WorkerTavi::childClip(holder("back_hand"), "skin");
        return skin ? skin->rotation() : 0;
    }
    if (customer && customer->backHandClip) return customer->backHandClip->rotation();
    return 0;
}

// --- queries ---------------------------------------------------------------

bool SceneTavi::doesIntersect(double stageX, double stageY) const {
    return clip && clip->hitTestPoint(stageX, stageY, true);
}

double SceneTavi::getEmoteEyes() const {
    if (isWorker && worker) {
        // Frame 0 means no expression has been chosen yet. A worker then falls back to the default
        // in its record, or to 1 without a record; a customer falls back to 1. getEmoteMouth
        // follows the same rule.
        if (worker->lastEyeFrame != 0) return worker->lastEyeFrame;
        return workerData ? workerData->eyeDefaultExpression : 1;
    }
    if (!isWorker && customer) return customer->lastEyeFrame != 0 ? customer->lastEyeFrame : 1;
    return 1;
}

double SceneTavi::getEmoteMouth() const {
    if (isWorker && worker) {
        if (worker->lastMouthFrame != 0) return worker->lastMouthFrame;
        return workerData ? workerData->mouthDefaultExpression : 1;
    }
    if (!isWorker && customer) return customer->lastMouthFrame != 0 ? customer->lastMouthFrame : 1;
    return 1;
}

// With `sitting` true the answer is yes without looking at the prop. Otherwise only a wheelchair
// prop refuses; no prop type, or a lookup that throws, counts as yes.
bool SceneTavi::canSit(bool sitting) const {
    if (sitting) return true;
    try {
        return propType() != PropData::TYPE_WHEELCHAIR;
    } catch (...) {
        return true;
    }
}

// --- commands ----------------------------------------------------------------

void SceneTavi::updateEmote(double eye, double mouth) {
    if (isWorker) {
        if (worker && workerData) worker->updateEmote(eye, mouth);
    } else {
        // The customer's expressions are whole frames, so fractions are dropped here, while the
        // worker receives the doubles as given.
        if (customer) customer->updateEmote(static_cast<int>(eye), static_cast<int>(mouth));
    }
    Tracer::log("(SceneTavi emote: " + ValueText::of(eye) + ", " + ValueText::of(mouth) + ")");
}

void SceneTavi::setCustomerStyle(double style) {
    if (isWorker) {
        Tracer::log("Can't set customer style on a worker.");
        return;
    }
    if (customer) customer->setCustomerStyle(style);
}

void SceneTavi::setPose(int frame) {
    auto* r = rig();
    if (!r) {
        Tracer::log("CANT SET POSE: " + std::string(isWorker ? "true" : "false") + ", " +
                    std::string(worker ? "[object WorkerTavi]" : "null"));
        return;
    }
    // The pose is a frame of the rig. The head and the animation are brought up to date after the
    // jump so that they work on the new pose.
    r->gotoAndStop(frame);
    if (worker) {
        worker->updateHeadForTurning();
        worker->animateModel();
    } else {
        // No null test is needed: a rig without a worker can only have come from `customer`.
        customer->animateModel();
        customer->updateHeadForTurning();
    }
    // Comes after the frame change because seatBody reads the rig's shoe frames to tell whether
    // the new pose is a seated one.
    seatBody();
    Tracer::log("(SceneTavi pose: " + ValueText::of(frame) + ")");
}

void SceneTavi::seatBody() {
    auto* r = rig();
    if (!r) return;
    // A pose that seats both feet is a seat as much as sitting down is.
    const bool seatPose = r->frontShoeFrame == 3 && r->backShoeFrame == 3;
    // Called with false as well, so that legs bent for an earlier pose are straightened again.
    // Both shoes must show frame 3: 3 and 1 is not a seat pose.
    art::symbols::rig::SeatedBody::seat(*r, seated || seatPose || riding());
}

// Mirrors the figure about the origin of its own clip, then brings the prop and decals into line.
// Without a rig the flag is still recorded.
void SceneTavi::setFlipped(bool flipped) {
    if (auto* r = rig()) {
        r->setScaleX(flipped ? -1 : 1);
        // The offset changes sign together with the scale. A rig point at 10 lies at -82 + 10 =
        // -72 normally and at 82 - 10 = 72 when flipped, its exact mirror image; negating the
        // scale alone would shift the figure sideways.
        r->setX(flipped ? -workerClipX : workerClipX);
    }
    // Set before the three checks, since the prop frame and the decals are both worked out from
    // it.
    isFlipped = flipped;
    // This check picks frame 1 or 2 and the next may replace it with 3 for a special back hand. In
    // the reverse order that frame 3 would be overwritten.
    checkForFlippingProp();
    checkForDisabledProp();
    checkForFlippingDecals();
    // A decal rebuild clears the clothing holders that carry these props.
    if (worker && PropData::propResetsWithClothingChange(propType())) setProp(propSKU);
}

void SceneTavi::checkForFlippingDecals() {
    if (worker) {
        // The model keeps its own copy of the flag, so it is written before updateDecals asks for
        // the rebuild.
        worker->flipped = isFlipped;
        worker->updateDecals();
        return;
    }
    if (customer) {
        customer->flipped = isFlipped;
        customer->updateDecals();
    }
}

void SceneTavi::checkForFlippingProp() {
    if (!propClip) return;
    // These types choose the main clip's frame themselves (hand frame, shoe
    // frame or a fixed frame).
    const auto type = propSKU ? propType() : std::nullopt;
    if (propSKU && isOneOf(type, {&PropData::TYPE_GLOVE, &PropData::TYPE_GLOVEHIDEHAND, &PropData::TYPE_FEET,
                                  &PropData::TYPE_STILTS, &PropData::TYPE_BEHINDFEET, &PropData::TYPE_FRONTFOOT,
                                  &PropData::TYPE_PADANDPENCIL, &PropData::TYPE_BODY, &PropData::TYPE_MANDOLIN})) {
        return;
    }
    // Frame 2 needs a clip with two frames and exactly one of the two flips. A flipped figure
    // whose prop hand is flipped too cancels out and shows frame 1.
    const int target = propClip->totalFrames() >= 2 && (isFlipped != propHandFlipped) ? 2 : 1;
    propClip->gotoAndStop(target);
    try {
        // An optional child that follows the main clip's frame. If it has a single frame it is
        // left alone when the target is 2. An exception here is swallowed, with the main clip's
        // frame already set.
        if (Clip* counter = namedChild(*propClip, "counterrotate")) {
            if (target == 1) {
                counter->gotoAndStop(1);
            } else if (counter->totalFrames() >= 2) {
                counter->gotoAndStop(2);
            }
        }
    } catch (...) {
    }
}

// Refits a prop held in the back hand of a customer whose back hand is disabled or irregular.
// Workers are left as they are.
void SceneTavi::checkForDisabledProp() {
    Tracer::log("(Check for disabled prop)");
    if (isWorker || !customer) return;
    try {
        const auto type = propType().value_or("");
        Clip* backHand = holder("back_hand");
        if (customer->backHandDisabled) {
            // Only a prop currently hanging in the back hand is moved; one held elsewhere keeps
            // its parent and place.
            if (!propClip || !childOf(propClip.get(), backHand)) return;
            if ((type == PropData::TYPE_BACKGRIP || type == PropData::TYPE_BACKGRIPUPRIGHT) &&
                propClip->totalFrames() >= 3) {
                propClip->gotoAndStop(3);
            }
            // The prop moves out of the hand into the customer's part at index 4, hence the size
            // test. Child index 0 puts it beneath whatever that part already holds.
            if (customer->otherClips && customer->otherClips->size() > 4 && (*customer->otherClips)[4]) {
                (*customer->otherClips)[4]->addChildAt(propClip, 0);
            }
            struct Place {
                double rotation, x, y;
            };
            // Stays empty for a type not listed below, and the prop then keeps its rotation and
            // position. A mug, for example, gets rotation 0 at (-86, -86), and a cup -25 degrees
            // at (-124, -44).
            std::optional<Place> place;
            if (type == PropData::TYPE_PENCIL) {
                place = Place{90, -54, -86};
            } else if (type == PropData::TYPE_PENCILUPRIGHT) {
                place = Place{0, -101, -98};
            } else if (type == PropData::TYPE_BACKGRIP || type == PropData::TYPE_BACKGRIPUPRIGHT ||
                       type == PropData::TYPE_MUG) {
                place = Place{0, -86, -86};
            } else if (type == PropData::TYPE_CUP) {
                place = Place{-25, -124, -44};
            } else if (type == PropData::TYPE_BACKGRIPTIGHT) {
                place = Place{70, -77, -34};
            } else if (type == PropData::TYPE_PLATTER || type == PropData::TYPE_PLATTERANDCHIP) {
                place = Place{0, -98, -35};
            } else if (type == PropData::TYPE_REGULAR) {
                place = Place{70, -49, -24};
            } else if (type == PropData::TYPE_BASKET || type == PropData::TYPE_JUMBOBASKET) {
                place = Place{0, -67, -70};
            }
            if (place) {
                propClip->setRotation(place->rotation);
                propClip->setX(place->x);
                propClip->setY(place->y);
            }
        } else if (customer->backHandIrregular) {
            // An irregular hand still holds its prop, so the parent stays the same and only the
            // art changes, to frame 3 where the clip has one.
            if (propClip && childOf(propClip.get(), backHand)) {
                if ((type == PropData::TYPE_BACKGRIP || type == PropData::TYPE_BACKGRIPUPRIGHT ||
                     type == PropData::TYPE_PENCIL || type == PropData::TYPE_PENCILUPRIGHT ||
                     type == PropData::TYPE_MUG) &&
                    propClip->totalFrames() >= 3) {
                    propClip->gotoAndStop(3);
                }
                // The values belong to the art on frame 3, so a pencil with fewer frames keeps its
                // ordinary placement. The upright pencil changes frame but is not moved.
                if (type == PropData::TYPE_PENCIL && propClip->totalFrames() >= 3) {
                    propClip->setRotation(-90);
                    propClip->setX(-43);
                    propClip->setY(38);
                }
            } else if (propClip2 && childOf(propClip2.get(), backHand) &&
                       (type == PropData::TYPE_PALETTE || type == PropData::TYPE_PADANDPENCIL) &&
                       propClip2->totalFrames() >= 3) {
                // For these two types the piece in the back hand is the second clip; it is
                // considered only when the first is not in that hand.
                propClip2->gotoAndStop(3);
            }
        }
    } catch (const std::exception& e) {
        // Changes made before the exception stay in place; the check is not rolled back.
        Tracer::error(std::string("Error checking for disabled prop: ") + e.what());
    }
}

void SceneTavi::setSitting(bool sitting) {
    // Without a model the request is dropped entirely, and `seated` keeps its old value.
    if (!hasModel()) return;
    // A rider's model is seated even when the caller asks for standing, but `seated` below stores
    // only the request, so riding is not mistaken for it later.
    seatModel(sitting || riding());
    seated = sitting;
    // Must follow the assignment above, because seatBody reads `seated`.
    seatBody();
    const auto type = propType();
    // These props are fitted to the feet, which sitting moves, so they are fitted again once the
    // body has its new posture.
    if (isOneOf(type, {&PropData::TYPE_FEET, &PropData::TYPE_BEHINDFEET, &PropData::TYPE_SKIS,
                       &PropData::TYPE_STILTS, &PropData::TYPE_FRONTFOOT})) {
        Tracer::log("[REDO PROP FOR SITTING UPDATE]");
        updatePropForSitting();
    }
}

void SceneTavi::removePropClips() {
    detach(propClip);
    detach(propClip2);
    detach(propClip3);
    detach(propClip4);
}

// Safe to repeat, and the destructor relies on that after an explicit call: each pointer is
// cleared once it has been dealt with.
void SceneTavi::destroy() {
    // The props go first because they hang inside the model's rig or a customer part, which the
    // steps below tear down.
    removePropClips();
    if (worker) {
        worker->destroy();
        worker.reset();
    }
    // The record belongs to the caller, so it is only forgotten, not deleted.
    workerData = nullptr;
    // The customer is shared, so dropping this reference might not end it; the explicit destroy
    // tears it down whoever else holds it.
    if (customer) customer->destroy();
    customer.reset();
    if (clip) {
        // The parent shares ownership of the clip, so resetting the pointer alone would leave the
        // figure in the scene.
        if (Container* p = clip->parent()) p->removeChild(clip.get());
        clip.reset();
    }
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
