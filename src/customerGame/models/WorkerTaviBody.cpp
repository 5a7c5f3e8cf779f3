// Body shaping, the hair colours and the mirrored decals.

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/MissingContent.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using data::ClothingItem;
using data::WorkerData;
using runtime::display::Clip;
using runtime::display::DisplayObject;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace {

// Waist factors reached at waistScale 1, and the offsets per unit of it.
struct Waist {
    double x, y, dx, dy;
};

// Skin is matched by the child's name, clothes by the label redoBody passed to addClothing. Parts
// added without a label, such as shirt bodies, reach the last row, so a label changed there must
// change here too.
Waist waistRow(const DisplayObject& child, const std::string& label, bool highSkirt) {
    const bool skin = child.name() == "male_skin" || child.name() == "female_skin";
    if (skin) return highSkirt ? Waist{1, 0.951, 0, -6.8} : Waist{1, 0.851, 0, -21};
    if (label == "pants") return {1.005, 1.369, 0, -14.5};
    if (label == "highskirt") return {1.035, 1.038, 0, -1.75};
    if (label == "belt") return {1, 1, 0, -18.5};
    if (label == "highbelt" || label == "midbelt") return {1.035, 1, 0, -4};
    if (label == "jacket") return highSkirt ? Waist{1.04, 0.951, 0.5, -6.8} : Waist{1.02, 0.851, 0, -21};
    return highSkirt ? Waist{1.02, 0.951, 0, -6.8} : Waist{1.02, 0.851, 0, -21};
}

// Places a weight between the two limits: the minimum gives 0, the midpoint 0.5 and the maximum 1.
// Values outside are clamped, so the neck offsets built on it stay bounded.
double weightPosition(double scale) {
    const double p = (scale - WorkerData::WEIGHT_SCALE_MIN) / (WorkerData::WEIGHT_SCALE_MAX - WorkerData::WEIGHT_SCALE_MIN);
    return std::clamp(p, 0.0, 1.0);
}

// Whether a library symbol is a mirrorable decal; a missing one is not.
bool isMirrorable(const std::string& name) {
    try {
        // The count must be exactly four because addClothing adds 2 to the frame of such a decal
        // when flipped is set. The clip made here serves only for the count.
        return ClipUtility::getNewMovieClip(name, false, false)->totalFrames() == 4;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

runtime::geom::ColorTransform WorkerTavi::createColorTransform(double color, bool special) const {
    return data::ClothingData::createColorTransform(color, special);
}

// False for an empty slot, so callers can test an option without first asking whether something is
// worn.
bool WorkerTavi::has(const std::string& sku, std::uint32_t flags) const {
    return !sku.empty() && gameObj && gameObj->clothingData && gameObj->clothingData->clothingHasOption(sku, flags);
}

// An empty slot is a quiet no, while a key the catalogue lacks is also reported, under its base
// SKU.
bool WorkerTavi::wears(const std::string& sku) const {
    if (sku.empty() || !gameObj || !gameObj->clothingData) return false;
    if (gameObj->clothingData->clothingExists(sku)) return true;
    data::MissingContent::report("clothing item", data::ClothingData::getBaseSKU(sku));
    return false;
}

// Sizes are set from the worker record rather than built on the last ones, so repeated calls do
// not add up. clothingTail ends with this call because newly made parts have not been shaped yet.
void WorkerTavi::updateWeight() {
    if (!clip) return;
    const WorkerData& w = *workerData;
    try {
        Clip* body = holderClip("body");
        Clip* neck = holderClip("neck");
        if (!body || !neck) throw std::runtime_error("the rig lacks its body or neck holder");
        const double waist = w.waistScale;
        // A dress or hidden pants turns waist shaping off, and the parts then keep only weight and
        // stretch.
        const bool shaping = !hasClothingCondition("hidepants") && !has(w.shirt, ClothingItem::OPTIONS_IS_DRESS);
        const bool highSkirt = has(w.pants, ClothingItem::OPTIONS_IS_HIGHSKIRT);

        for (int i = 0; i < body->numChildren(); ++i) {
            auto child = body->getChildAt(i);
            // These resets come first because the waist factors below multiply whatever scale is
            // already there.
            child->setScaleX(w.weightScale);
            child->setScaleY(w.bodyStretch);
            child->setX(0);
            child->setY(0);
            if (!shaping) continue;
            try {
                const Waist r = waistRow(*child, typeDataOf(*child), highSkirt);
                // With waistScale 0.5, pants get a height factor of 1 + 0.5 * 0.369 = 1.1845 and a
                // y of -7.25.
                child->setScaleX(child->scaleX() * (1 + waist * (r.x - 1)));
                child->setScaleY(child->scaleY() * (1 + waist * (r.y - 1)));
                child->setX(r.dx * waist);
                child->setY(r.dy * waist);
            } catch (const std::exception& e) {
                Tracer::error(std::string("Error handling waist scale: ") + e.what());
            }
        }

        auto neckSkin = neck->getChildByName("skin");
        if (!neckSkin) throw std::runtime_error("the neck holder has no skin");
        for (int i = 0; i < neck->numChildren(); ++i) {
            auto child = neck->getChildAt(i);
            if (child == neckSkin) {
                child->setScaleX(w.neckScale * w.weightScale);
            } else {
                child->setScaleX(w.weightScale);
                // Slides from 0.7 at the lowest weight through -0.7 at the middle to -2.1 at the
                // highest.
                child->setX(0.7 - 2.8 * weightPosition(w.weightScale));
            }
        }
        // The same height factors as the skin rows in waistRow, so the neck follows the body skin.
        const double neckFactor = highSkirt ? 0.951 : 0.851;
        for (int i = 0; i < neck->numChildren(); ++i) {
            auto child = neck->getChildAt(i);
            // Without a high skirt the waist also moves the neck: a waistScale of 0.5 takes 1 off
            // y.
            child->setY(w.neckStretchOffset - (shaping && !highSkirt ? 2 * waist : 0));
            child->setScaleY(shaping ? 1 + waist * (neckFactor - 1) : 1);
        }
        // The skin is placed by its own width, neckScale times weightScale, so this has to follow
        // the loop that sets it.
        neckSkin->setX(0.7 - 2.8 * weightPosition(neckSkin->scaleX()));
    } catch (const std::exception& e) {
        Tracer::error(std::string("Error updating body weight: ") + e.what());
    }
}

void WorkerTavi::updateHairColor() {
    if (!clip) return;
    const WorkerData& w = *workerData;
    auto tintChild = [](const std::shared_ptr<Clip>& part, const char* name, const ColorTransform& t) {
        if (!part) return;
        if (auto child = part->getChildByName(name)) child->setColorTransform(t);
    };
    hairColorTransform = createColorTransform(w.getHairColor(), true);
    // On a mannequin only the hat's hair is tinted; the facial hair and bangs transforms stay as
    // they were.
    if (isMannequin) {
        tintChild(hatClip, "haircolor", *hairColorTransform);
        return;
    }
    facialHairColorTransform = createColorTransform(w.getFacialHairColor(), true);
    bangsColorTransform = createColorTransform(w.getBangsColor(), true);
    tintChild(hairClip, "hair", *hairColorTransform);
    tintChild(backHairClip, "hair", *hairColorTransform);
    for (const auto& beard : {facialHairBaseClip, facialHairMouthClip}) {
        if (beard) beard->setColorTransform(*facialHairColorTransform);
    }
    tintChild(bangsClip, "hair", *bangsColorTransform);
    tintChild(backBangsClip, "hair", *bangsColorTransform);
    tintChild(hatClip, "haircolor", *hairColorTransform);
    for (const auto& eye : {eyeLeftClip, eyeRightClip}) {
        if (!eye) continue;
        if (Clip* hair = childClip(eye.get(), "hair")) {
            if (auto brows = hair->getChildByName("inside")) brows->setColorTransform(*facialHairColorTransform);
        }
    }
}

// The hat is looked at first, then shirt, jacket and body accessory, and the search ends at the
// first mirrorable decal. With none, nothing is rebuilt. flipped is not changed here; addClothing
// reads it while the parts are remade.
void WorkerTavi::updateDecals(bool onlyCheckHead) {
    if (!clip) return;
    try {
        const auto& clothing = *gameObj->clothingData;
        const WorkerData& w = *workerData;
        bool mirrorable = false;
        if (auto hat = clothing.getItemFromSKU(w.hat)) {
            const auto decal = clothing.getDecalToUse(hat.get(), w.hat);
            if (decal && !decal->empty()) mirrorable = isMirrorable(*decal);
        }
        const std::string base = w.gender == ClothingItem::GENDER_MALE ? "_M_" : "_F_";
        auto bodyDecal = [&](const std::string& sku, bool upperArm) {
            auto item = clothing.getItemFromSKU(sku);
            if (!item || !item->tintDecal) return false;
            const auto decal = clothing.getDecalToUse(item.get(), sku);
            if (!decal) return false;
            // For a decal called star on a male worker this tries star_M_body, then
            // star_M_upperarm if upperArm is set.
            if (isMirrorable(*decal + base + "body")) return true;
            return upperArm && isMirrorable(*decal + base + "upperarm");
        };
        if (!mirrorable && !onlyCheckHead) mirrorable = bodyDecal(w.shirt, true);
        if (!mirrorable && !onlyCheckHead) mirrorable = bodyDecal(w.jacket, true);
        // redoBody puts no body accessory piece in the bicep holders, so only the body decal
        // counts.
        if (!mirrorable && !onlyCheckHead) mirrorable = bodyDecal(w.acca, false);
        if (!mirrorable) return;
        if (!onlyCheckHead) redoClothing("shirt");
        redoClothing("hair");
        lastEyeFrame = 0;
        lastMouthFrame = 0;
        animateModel();
    } catch (const std::exception& e) {
        Tracer::error(std::string("Error flipping decals: ") + e.what());
    }
}

}  // namespace customerGame::models
