// The clothing rebuild: dispatch by group, one part made and placed, removal,
// the outfit conditions, the tail that every rebuild ends with, and the shoe
// group.

#include <exception>
#include <stdexcept>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using data::ClothingItem;
using data::WorkerData;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace {

// One match is enough to rebuild the whole head, whichever of the five was changed.
bool isHeadType(const std::string& type) {
    return type == ClothingItem::TYPE_FACIALHAIR || type == ClothingItem::TYPE_HAIR || type == ClothingItem::TYPE_BANGS ||
           type == ClothingItem::TYPE_ACC_FACE || type == ClothingItem::TYPE_HAT;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// A change to one item rebuilds its whole group, since items decide which parts of each other are
// drawn. Names that are neither head types nor shoes, unknown ones included, end in redoBody.
void WorkerTavi::redoClothing(const std::string& clothingType) {
    if (!clip) return;
    if (isHeadType(clothingType)) {
        redoHead();
    } else if (clothingType == ClothingItem::TYPE_SHOES) {
        redoShoes();
    } else {
        redoBody();
    }
    clothingTail();
}

void WorkerTavi::tintPart(Clip& part, const std::string& sku) const {
    const auto& clothing = *gameObj->clothingData;
    auto item = clothing.getItemFromSKU(sku);
    clothing.tintThumbnailPart(clothing.clothingIsTinting(sku), part, item.get(), sku);
}

std::string WorkerTavi::typeDataOf(const DisplayObject& part) const {
    auto it = typeLabels_.find(&part);
    // Labels are keyed by address, and a new part may get the address of a destroyed one. The weak
    // pointer shows whether the entry still belongs to this part.
    if (it == typeLabels_.end() || it->second.part.lock().get() != &part) return std::string();
    return it->second.label;
}

// Makes one part, tints and decorates it and puts it in the holder. A failure is logged and costs
// only this part, so the rebuild goes on.
void WorkerTavi::addClothing(Container& holderClip, const std::string& artName, double frame, const std::string& sku,
                             bool addToBack, const std::string& typeLabel) {
    // A key the catalogue lacks has no art to try; wears() reports it.
    if (!clip || (!sku.empty() && !wears(sku))) return;
    const std::string symbol = "worker_" + artName;
    try {
        const auto& clothing = *gameObj->clothingData;
        auto item = clothing.getItemFromSKU(sku);
        const bool tints = clothing.clothingIsTinting(sku);
        auto part = ClipUtility::getNewMovieClip(symbol, false, false);
        // The default of -1 opens on frame 1; a fractional frame loses its fraction.
        part->gotoAndStop(frame > -1 ? static_cast<int>(frame) : 1);
        if (isInScene) {
            try {
                part->stopAll();
            } catch (const std::exception& e) {
                Tracer::error("Error stopping movie clips within " + symbol + ": " + e.what());
            }
        }
        // Done before the decal is attached, so tintThumbnailPart does not meet the decal.
        if (tints) tintPart(*part, sku);
        {
            const std::string& where = holderClip.name();
            const bool body = where == "body";
            if (item && item->tintDecal && (body || where == "front_bicep" || where == "back_bicep")) {
                try {
                    auto decalName = clothing.getDecalToUse(item.get(), sku);
                    if (!decalName) throw std::runtime_error("no decal");
                    // For a decal D on a female worker the body name is D_F_body, and a belt whose
                    // symbol contains _high asks for D_F_body_high.
                    std::string name = *decalName + (workerData->gender == WorkerData::GENDER_MALE ? "_M_" : "_F_");
                    if (body) {
                        name += "body";
                        if (item->type == ClothingItem::TYPE_ACC_BELT) {
                            if (contains(symbol, "_high")) name += "_high";
                            else if (contains(symbol, "_mid")) name += "_mid";
                        }
                    } else {
                        name += "upperarm";
                        if (contains(symbol, "alternate")) name += "_alternate";
                    }
                    auto decal = ClipUtility::getNewMovieClip(name, false, false);
                    int decalFrame = part->currentFrame();
                    if (decal->totalFrames() == 4 && flipped) {
                        Tracer::log("[FLIP DECAL]");
                        // Moves to the second pair of frames: a part on frame 2 shows decal frame
                        // 4 when flipped.
                        decalFrame += 2;
                    }
                    decal->gotoAndStop(decalFrame);
                    if (item->tintDecalColor) {
                        decal->setColorTransform(createColorTransform(clothing.getColorFromSKU(sku, 4), true));
                    }
                    // As a child of the part, the decal takes on the scale and offset updateWeight
                    // gives it.
                    part->addChild(decal);
                } catch (const std::exception&) {
                    // The part goes on without its decal.
                }
            }
        }
        // updateWeight reads this back through typeDataOf; an unlabelled part reads as an empty
        // string.
        if (!typeLabel.empty()) typeLabels_[part.get()] = {part, typeLabel};
        if (addToBack) {
            holderClip.addChildAt(part, 0);
        } else {
            holderClip.addChild(part);
        }
    } catch (const std::exception& e) {
        Tracer::error("Error adding clothing " + symbol + " to " + holderClip.name() + ": Error: " + e.what());
    }
}

void WorkerTavi::removeExistingClothing(Container& holderClip) {
    // Runs backwards because a removal shifts the indexes of the children after it.
    for (int i = holderClip.numChildren() - 1; i >= 0; --i) {
        auto child = holderClip.getChildAt(i);
        if (contains(child->name(), "skin")) continue;
        // Dropped with the part, so the table does not collect labels of parts that are gone.
        typeLabels_.erase(child.get());
        holderClip.removeChildAt(i);
    }
}

void WorkerTavi::removeExistingHeadItems() {
    // Pointers to the members are listed so that reset clears the members themselves. hatClip3 is
    // among them though clothingTail hangs it in the neck holder, so each part is detached through
    // its own parent.
    for (auto* part : {&hairClip, &hatClip, &hatClip2, &hatClip3, &facialHairBaseClip, &facialHairMouthClip, &faceAccClip,
                       &faceAccBackClip, &backHairClip, &bangsClip, &backBangsClip}) {
        if (!*part) continue;
        if (Container* parent = (*part)->parent()) parent->removeChild(part->get());
        part->reset();
    }
}

bool WorkerTavi::hasClothingCondition(const std::string& name) const {
    if (!workerData) return false;
    const WorkerData& w = *workerData;
    if (name == "hidepants") {
        // A shirt that hides the pants counts only while its body is drawn; under a jacket with
        // OPTIONS_HIDE_SHIRTBODY it no longer does.
        return has(w.jacket, ClothingItem::OPTIONS_HIDE_PANTS) ||
               (has(w.shirt, ClothingItem::OPTIONS_HIDE_PANTS) && !has(w.jacket, ClothingItem::OPTIONS_HIDE_SHIRTBODY));
    }
    if (name == "gloveflare") {
        return has(w.accc, ClothingItem::OPTIONS_HAS_ALTERNATEGLOVE) && has(w.shirt, ClothingItem::OPTIONS_HAS_FLAREDSLEEVES) &&
               !has(w.jacket, ClothingItem::OPTIONS_HIDE_SHIRTFOREARM);
    }
    // An unknown name is simply false, with no error, so a misspelling goes unnoticed.
    return false;
}

// Recolours the tintable hair parts from the outfit, replaces the cowl's neck piece and then sizes
// the body and neck. The order matters, since updateWeight can size only what is already in the
// holders.
void WorkerTavi::clothingTail() {
    const auto& clothing = *gameObj->clothingData;
    const WorkerData& w = *workerData;
    try {
        std::uint32_t color = 0;
        // The first tinting item wins: with a plain accessory and a tinting shirt, the shirt's
        // colour is used and the pants are not asked. With none the colour stays 0.
        for (const std::string* sku : {&w.acca, &w.shirt, &w.pants}) {
            if (!sku->empty() && clothing.clothingIsTinting(*sku)) {
                color = clothing.getColorFromSKU(*sku, 1);
                break;
            }
        }
        const auto tint = createColorTransform(color, true);
        for (const auto& hair : {hairClip, backHairClip}) {
            if (!hair) continue;
            if (auto t = hair->getChildByName("tintable")) t->setColorTransform(tint);
        }
    } catch (const std::exception&) {
        // The hair keeps its art colours.
    }

    if (has(w.hat, ClothingItem::OPTIONS_HAS_NECK) &&
        (has(w.hat, ClothingItem::OPTIONS_HAT_COWL) || has(w.hat, ClothingItem::OPTIONS_HAT_FULLMASK) ||
         has(w.hat, ClothingItem::OPTIONS_HAT_FULLMASK_ALLOWGLASSES))) {
        try {
            // A shoe rebuild leaves the neck holder as it is, so without this a second neck piece
            // would be stacked on the first.
            if (hatClip3) {
                if (Container* parent = hatClip3->parent()) parent->removeChild(hatClip3.get());
                hatClip3.reset();
            }
            Clip* neck = holderClip("neck");
            if (!neck) throw std::runtime_error("the rig has no neck holder");
            auto part = ClipUtility::getNewMovieClip("worker_" + clothing.formatTag(w.hat, w.gender) + "_neck", false, false);
            part->gotoAndStop(1);
            tintPart(*part, w.hat);
            auto skin = neck->getChildByName("skin");
            if (has(w.hat, ClothingItem::OPTIONS_BEHINDCOLLAR) && skin) {
                // Just above the skin and below the collars: with the skin at index 1, the piece
                // goes in at 2.
                neck->addChildAt(part, neck->getChildIndex(skin.get()) + 1);
            } else {
                neck->addChild(part);
            }
            // Kept so that removeExistingHeadItems and the next tail can find it.
            hatClip3 = part;
        } catch (const std::exception& e) {
            Tracer::error("Error handling cowl neck for " + w.hat + ": " + e.what());
        }
    }
    updateWeight();
}

void WorkerTavi::redoShoes() {
    Clip* front = holderClip("front_foot");
    Clip* back = holderClip("back_foot");
    if (front) removeExistingClothing(*front);
    if (back) removeExistingClothing(*back);
    const WorkerData& w = *workerData;
    // Bare feet are the default, and shoes hide the foot skin unless they are sandals. The skin
    // outlives removeExistingClothing, so its visibility has to be set again each time.
    bool showSkin = true;
    if (wears(w.shoes)) {
        const std::string art = gameObj->clothingData->formatTag(w.shoes, w.gender);
        if (front) addClothing(*front, art, 1, w.shoes);
        if (back) addClothing(*back, art, 1, w.shoes);
        showSkin = has(w.shoes, ClothingItem::OPTIONS_IS_SANDALS);
    }
    for (Clip* foot : {front, back}) {
        if (Clip* skin = childClip(foot, "skin")) {
            skin->setVisible(showSkin);
            skin->stop();
        }
    }
}

}  // namespace customerGame::models
