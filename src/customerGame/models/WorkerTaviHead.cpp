// The head group of the clothing rebuild: every head item made again from
// the record, in the order that is also its stacking order.

#include <algorithm>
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
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace {

// The two keys count only as a pair: a record with this hair but other bangs, or the reverse, uses
// the normal art.
constexpr const char* TAMSEL_HAIR = "hair_tamsel";
constexpr const char* TAMSEL_BANGS = "hairparts_b_tamsel";
constexpr const char* VERRA_HAIR = "hair_verrapigtails";
// Compared as a prefix of the formatted art name, while the hair key above must match in full.
constexpr const char* VERRA_HAT_BASE = "tintclothes_pizzahat";

// A null part and names the clip lacks are skipped, so one list of layer names can serve hair art
// that has only some of them.
void childrenToFrame(const std::shared_ptr<Clip>& part, std::initializer_list<const char*> names, int frame) {
    if (!part) return;
    for (const char* name : names) {
        if (Clip* c = WorkerTavi::childClip(part.get(), name)) c->gotoAndStop(frame);
    }
}

// Both the item and its filter list may be absent; either case counts as not a headband.
bool isHeadband(const std::shared_ptr<const ClothingItem>& item) {
    return item && item->filters && std::ranges::find(*item->filters, ClothingItem::FILTER_HEADBAND) != item->filters->end();
}

// Positions of a face accessory in the stack, passed by redoHead in rising order. The numbers also
// feed the error codes in addFaceAccessoryLayer, so renumbering them changes the log.
enum Layer { PLAIN = 0, ABOVE_HAIR = 1, ABOVE_HAIR_AND_BANGS = 2, ABOVE_HAT = 3 };

}  // namespace

// Turns a failure into a log line and a null result, so one missing symbol costs one item and not
// the whole head. Callers must test the result before using it.
std::shared_ptr<Clip> WorkerTavi::makeHeadPart(const std::string& symbol, int frame) const {
    try {
        auto part = ClipUtility::getNewMovieClip(symbol, false, false);
        part->gotoAndStop(frame);
        return part;
    } catch (const std::exception& e) {
        Tracer::error("Error adding head part " + symbol + ": " + e.what());
        return nullptr;
    }
}

// Builds from the bottom up: nearly every item is appended on top of the ones before it, so moving
// a call moves the item in the picture. The hat comes after hair and bangs because addHat refits
// their clips, and the last accessory layer comes after the hat because it reads the frame the
// hair ended on.
void WorkerTavi::redoHead() {
    Tracer::log("(Redo Head)");
    removeExistingHeadItems();
    Clip* inside = insideOf("head");
    if (!inside) throw std::runtime_error("the rig has no head holder");
    const WorkerData& w = *workerData;
    const bool fullMask = has(w.hat, ClothingItem::OPTIONS_HAT_FULLMASK);
    // wears() also names a beard the catalogue lacks in the log.
    const bool noBeard = fullMask || has(w.hat, ClothingItem::OPTIONS_HAT_FULLMASK_ALLOWGLASSES) || !wears(w.facialhair);
    const bool facePaint = has(w.accd, ClothingItem::OPTIONS_GLASSES_IS_MAKEUP);

    // Added before the face parts, so that eyes and mouth lie over the paint.
    if (facePaint) addFacePaint(*inside);

    if (has(w.facialhair, ClothingItem::OPTIONS_HAS_BASE_FACIALHAIR) && !noBeard) {
        // Picks the beard base variant to suit the hair. Irregular hair with an extension beard
        // gives 3 and is tested first, so it wins over fade; fade on both hair and beard gives 5;
        // any other pairing stays on 1.
        int frame = 1;
        if (has(w.hair, ClothingItem::OPTIONS_IS_IRREGULARHAIR) &&
            has(w.facialhair, ClothingItem::OPTIONS_FACIALHAIR_HAS_EXTENSIONS)) {
            frame = 3;
        } else if (has(w.hair, ClothingItem::OPTIONS_HAIR_HAS_FADE) &&
                   has(w.facialhair, ClothingItem::OPTIONS_FACIALHAIR_HAS_FADE)) {
            frame = 5;
        }
        facialHairBaseClip = makeHeadPart("worker_" + w.facialhair + "_base", frame);
        if (facialHairBaseClip) inside->addChild(facialHairBaseClip);
    }

    // Placed between the two beard parts: the face clips lie over the beard base and under the
    // beard's mouth part, which is added further down.
    updateFacialParts();

    if (has(w.hat, ClothingItem::OPTIONS_HAT_INCLUDESBACK)) {
        const auto& clothing = *gameObj->clothingData;
        hatClip2 = makeHeadPart("worker_" + clothing.formatTag(w.hat, w.gender) + "_back");
        if (hatClip2) tintPart(*hatClip2, w.hat);
        if (!hatClip2) {
            // The hat is drawn without its back part.
        } else if (has(w.hat, ClothingItem::OPTIONS_HAT_COWL)) {
            // A cowl's back goes directly over the beard base, or at index 1 without one. With the
            // base at index 3 it lands at 4. The min keeps the index valid on a nearly empty head:
            // with no children yet, 1 becomes 0.
            const int at = facialHairBaseClip ? inside->getChildIndex(facialHairBaseClip.get()) + 1 : 1;
            inside->addChildAt(hatClip2, std::min(at, inside->numChildren()));
        } else if (Clip* back = insideOf("back_hat")) {
            back->addChild(hatClip2);
        }
    }

    if (has(w.facialhair, ClothingItem::OPTIONS_HAS_MOUTH_FACIALHAIR) && !noBeard) {
        facialHairMouthClip = makeHeadPart("worker_" + w.facialhair + "_mouth", static_cast<int>(w.mouthDefaultExpression));
        if (facialHairMouthClip) {
            inside->addChild(facialHairMouthClip);
            // The layout pass inside updateFacialParts ran before this clip was made, so its place
            // is set here from the mouth anchor and the record's own offsets.
            facialHairMouthClip->setX(mouthOffsetX + w.mouthNudge);
            facialHairMouthClip->setY(mouthOffsetY + w.mouthHeight);
        }
    }

    // The same call is made at four points of the stack, and at most one of them adds the
    // accessory.
    addFaceAccessoryLayer(*inside, PLAIN);

    const bool tamsel = w.hair == TAMSEL_HAIR && w.bangs == TAMSEL_BANGS;
    // Hair and bangs have a front part and may have a back part; either may
    // be left out without the other.
    auto addHair = [&](std::shared_ptr<Clip>& front, std::shared_ptr<Clip>& back, const std::string& key,
                       std::initializer_list<const char*> layers) {
        // Only the front part has an alternate form; the back part is looked up under its normal
        // name even for the pair. A front that could not be made does not stop the back from being
        // tried.
        front = makeHeadPart("worker_" + key + (tamsel ? "_alt_fg" : "_fg"));
        if (front) inside->addChild(front);
        // Starts the hair at its unpressed frame; setHairFit changes it later if the hat calls for
        // it.
        childrenToFrame(front, layers, 1);
        if (!has(key, ClothingItem::OPTIONS_HAS_BACK_HAIR)) return;
        back = makeHeadPart("worker_" + key + "_bg");
        Clip* behind = insideOf("back_hair");
        if (back && behind) behind->addChild(back);
        childrenToFrame(back, layers, 1);
    };
    if (wears(w.hair)) {
        if (tamsel) Tracer::log("((((Use Tamsel Alt Hair))))");
        addHair(hairClip, backHairClip, w.hair, {"hair", "notint", "tintable"});
    }

    addFaceAccessoryLayer(*inside, ABOVE_HAIR);

    // Bangs stay in the record even when the hair does not support them, and are then simply not
    // drawn.
    if (has(w.hair, ClothingItem::OPTIONS_SUPPORTS_BANGS) && wears(w.bangs)) {
        if (tamsel) Tracer::log("((((Use Tamsel Alt Bangs))))");
        addHair(bangsClip, backBangsClip, w.bangs, {"hair", "notint"});
    }

    addFaceAccessoryLayer(*inside, ABOVE_HAIR_AND_BANGS);
    if (wears(w.hat)) addHat(*inside);
    addFaceAccessoryLayer(*inside, ABOVE_HAT);
    // Comes last, when the hair, bangs and hat of this rebuild have all been made.
    updateHairColor();
}

// Handles accessories flagged as makeup, which addFaceAccessoryLayer skips, so an accessory is
// never built by both. If the paint symbol fails, no empty back layer is made either.
void WorkerTavi::addFacePaint(Clip& inside) {
    const WorkerData& w = *workerData;
    const auto& clothing = *gameObj->clothingData;
    faceAccClip = makeHeadPart("worker_" + clothing.formatTag(w.accd, w.gender));
    if (!faceAccClip) return;
    inside.addChild(faceAccClip);
    // Face paint has nothing behind the head; the empty layer keeps the
    // stack the same shape as for other accessories.
    faceAccBackClip = std::make_shared<Clip>();
    inside.addChildAt(faceAccBackClip, 0);

    const bool track = has(w.accd, ClothingItem::OPTIONS_TRACKEYES);
    const bool mouth = has(w.accd, ClothingItem::OPTIONS_GLASSES_HAS_MOUTH);
    const bool eyes = has(w.accd, ClothingItem::OPTIONS_GLASSES_HAS_SEPARATE_EYES);
    const int frame = faceAccClip->currentFrame();
    if (track) {
        // The paint follows the eyes vertically, and the nested mouth is moved back by the same
        // amount. With an eye height of 4 the paint sits at 4 and its mouth at -4, so the mouth
        // stays level with the head.
        faceAccClip->setY(w.eyeHeight);
        faceAccBackClip->setY(w.eyeHeight);
        if (mouth) {
            if (Clip* m = childClip(faceAccClip.get(), "mouth")) {
                m->setX(-w.eyeNudge);
                m->setY(-w.eyeHeight);
                m->gotoAndStop(frame);
                if (Clip* nose = childClip(m, "nose")) {
                    // Undoes the sideways shift of the mouth that holds it: with a nudge of 2 the
                    // mouth is at -2 and the nose at 2 inside it, which cancels out.
                    nose->setX(w.eyeNudge);
                    nose->gotoAndStop(frame);
                }
            }
        }
        if (eyes) {
            if (Clip* l = childClip(faceAccClip.get(), "lefteye")) {
                // Spacing moves the two eyes in opposite directions: a value of 3 puts the left
                // one at -3 and the right one at 3.
                l->setX(-w.eyeSpacing);
                l->gotoAndStop(frame);
            }
            if (Clip* r = childClip(faceAccClip.get(), "righteye")) {
                r->setX(w.eyeSpacing);
                r->gotoAndStop(frame);
            }
        }
    }
    // The nested mouth and eyes get tint calls of their own, and get them whether or not the paint
    // tracks the eyes.
    if (clothing.clothingIsTinting(w.accd)) {
        tintPart(*faceAccClip, w.accd);
        if (mouth) {
            if (Clip* m = childClip(faceAccClip.get(), "mouth")) tintPart(*m, w.accd);
        }
        if (eyes) {
            for (const char* name : {"lefteye", "righteye"}) {
                if (Clip* e = childClip(faceAccClip.get(), name)) tintPart(*e, w.accd);
            }
        }
    }
}

// Does its work only when the layer asked for is the one the accessory's options name. A full mask
// hides the accessory, whereas the full mask that allows glasses is not tested here and lets it
// through.
void WorkerTavi::addFaceAccessoryLayer(Clip& inside, int layer) {
    const WorkerData& w = *workerData;
    if (!wears(w.accd) || has(w.accd, ClothingItem::OPTIONS_GLASSES_IS_MAKEUP) ||
        has(w.hat, ClothingItem::OPTIONS_HAT_FULLMASK)) {
        return;
    }
    const bool aboveHair = has(w.accd, ClothingItem::OPTIONS_GLASSES_ABOVEHAIR);
    const bool aboveBoth = has(w.accd, ClothingItem::OPTIONS_GLASSES_ABOVEHAIRANDBANGS);
    const bool aboveHat = has(w.accd, ClothingItem::OPTIONS_GLASSES_ABOVEHAT);
    const int flags = int(aboveHair) + int(aboveBoth) + int(aboveHat);
    // An accessory that names more than one layer is drawn in none of them.
    if (flags > 1) return;
    const int wanted = aboveHair ? ABOVE_HAIR : aboveBoth ? ABOVE_HAIR_AND_BANGS : aboveHat ? ABOVE_HAT : PLAIN;
    if (wanted != layer) return;
    // Gives each layer two codes for the log, one for placing the mouth and one for tinting it:
    // layer 0 uses 2 and 3, layer 3 uses 8 and 9.
    const int errBase = 2 + 2 * layer;

    const auto& clothing = *gameObj->clothingData;
    const std::string art = clothing.formatTag(w.accd, w.gender);
    faceAccClip = makeHeadPart("worker_" + art);
    faceAccBackClip = makeHeadPart("worker_" + art + "_back");
    if (!faceAccClip || !faceAccBackClip) {
        // Half an accessory would look broken: it is left out whole.
        faceAccClip.reset();
        faceAccBackClip.reset();
        return;
    }
    inside.addChild(faceAccClip);
    // Index 0 puts the back half beneath everything already in the head, while the front half lies
    // on top of it.
    inside.addChildAt(faceAccBackClip, 0);
    Clip& front = *faceAccClip;
    Clip& back = *faceAccBackClip;

    const bool track = has(w.accd, ClothingItem::OPTIONS_TRACKEYES);
    const bool mouth = has(w.accd, ClothingItem::OPTIONS_GLASSES_HAS_MOUTH);
    if (track) {
        for (Clip* part : {&front, &back}) {
            part->setY(w.eyeHeight);
            // A mask covers the whole face, so it follows the eyes up and down but not sideways.
            if (!has(w.accd, ClothingItem::OPTIONS_GLASSES_MASK)) part->setX(w.eyeNudge);
        }
        if (mouth) {
            try {
                for (Clip* part : {&front, &back}) {
                    Clip* m = childClip(part, "mouth");
                    if (!m) continue;
                    // Cancels the move of the holder. For glasses with a nudge of 2 and an eye
                    // height of 5, the holder is at 2, 5 and the mouth at -2, -5, so the mouth
                    // stays where the face has it.
                    m->setX(-w.eyeNudge);
                    m->setY(-w.eyeHeight);
                    m->gotoAndStop(part->currentFrame());
                }
            } catch (const std::exception& e) {
                Tracer::error("ERR " + std::to_string(errBase) + ": " + e.what());
            }
        }
    }
    if (layer == ABOVE_HAT) {
        const bool brim = has(w.hat, ClothingItem::OPTIONS_HAT_HAS_BRIM);
        const bool matchHair = has(w.accd, ClothingItem::OPTIONS_GLASSES_MATCH_HAIRFRAME);
        // An accessory that tracks the eyes keeps the height set above; only a fixed one is lifted
        // by the brim.
        if (!track && brim) {
            // A brim sits where the glasses would; they ride up on it.
            front.setY(-12);
            back.setY(-12);
            if (has(w.accd, ClothingItem::OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME)) {
                front.gotoAndStop(matchHair ? 7 : 3);
                // Reads back the frame the front is really on, so the two halves stay in step.
                back.gotoAndStop(front.currentFrame());
            }
        }
        // Under a brim the frame was settled above, so the hair is consulted only when there is
        // none.
        if (matchHair && !brim) {
            Tracer::log("(Match Hair Frame)");
            try {
                if (Clip* hair = hairClip ? childClip(hairClip.get(), "hair") : nullptr) {
                    // addHat has already run, so this is the frame the hat left the hair on. Hair
                    // frames 1, 2, 3 and 4 map to accessory frames 1, 3, 5 and 7. Without a hair
                    // clip the frames stay as they are.
                    const int f = hair->currentFrame();
                    front.gotoAndStop(2 * f - 1);
                    back.gotoAndStop(2 * f - 1);
                }
            } catch (const std::exception& e) {
                Tracer::error(std::string("Error making glasses match hair frame: ") + e.what());
            }
        }
    }
    if (clothing.clothingIsTinting(w.accd)) {
        tintPart(front, w.accd);
        tintPart(back, w.accd);
        if (mouth) {
            try {
                for (Clip* part : {&front, &back}) {
                    if (Clip* m = childClip(part, "mouth")) tintPart(*m, w.accd);
                }
            } catch (const std::exception& e) {
                Tracer::error("ERR " + std::to_string(errBase + 1) + ": " + e.what());
            }
        }
    }
    // A mannequin has no eye clips, and the eyes must both exist before they can be moved.
    if (has(w.accd, ClothingItem::OPTIONS_GLASSES_MASK) && !isMannequin && eyeLeftClip && eyeRightClip) {
        // The eyes look out through the mask.
        inside.setChildIndex(eyeRightClip.get(), inside.getChildIndex(&front));
        // The index of the mask is read again because the first move shifted it. With left eye 2,
        // right eye 3 and mask 6, the right eye goes to 6 and the mask drops to 5; then the left
        // eye goes to 5 and the mask drops to 4. Both eyes end above it, in their old order.
        inside.setChildIndex(eyeLeftClip.get(), inside.getChildIndex(&front));
    }
}

// A frame of 0 or less leaves the current frame alone. The hide flags only hide and never show
// again; hair becomes visible again when redoHead makes new clips.
void WorkerTavi::setHairFit(int hairFrame, int bangsFrame, bool hideHair, bool hideBangs) {
    for (const auto& part : {hairClip, backHairClip}) {
        if (!part) continue;
        if (hairFrame > 0) childrenToFrame(part, {"hair", "notint", "tintable"}, hairFrame);
        if (hideHair) part->setVisible(false);
    }
    for (const auto& part : {bangsClip, backBangsClip}) {
        if (!part) continue;
        if (bangsFrame > 0) childrenToFrame(part, {"hair", "notint"}, bangsFrame);
        if (hideBangs) part->setVisible(false);
    }
}

// Places the hat by the first option that matches, so the order of the branches decides for a hat
// with several options. Each branch also fits the hair to the hat. If the art cannot be made, the
// hair is left unfitted.
void WorkerTavi::addHat(Clip& inside) {
    const WorkerData& w = *workerData;
    const auto& clothing = *gameObj->clothingData;
    std::string art = clothing.formatTag(w.hat, w.gender);
    std::string sku = w.hat;
    // This hat has special art for one hair style. Everything after the colon is carried over, so
    // a hat ending in ":12" becomes "tint_pizzahat_verra:12". From here on options, tint and decal
    // are looked up under sku, not under the record's own key.
    if (art.rfind(VERRA_HAT_BASE, 0) == 0 && w.hair == VERRA_HAIR) {
        art = std::string(VERRA_HAT_BASE) + "_verra";
        const auto colon = w.hat.find(':');
        sku = "tint_pizzahat_verra:" + (colon == std::string::npos ? std::string() : w.hat.substr(colon + 1));
    }
    hatClip = makeHeadPart("worker_" + art);
    if (!hatClip) return;
    auto hat = hatClip;

    auto onTop = [&] { inside.addChild(hat); };
    if (has(sku, ClothingItem::OPTIONS_HAT_CAP)) {
        onTop();
        // A cap's crown presses the hair flat; a visor's open top leaves it standing.
        const auto item = clothing.getItemFromSKU(sku);
        // An item the catalogue does not return is treated as a closed cap.
        if (!item || !item->isVisor()) setHairFit(2, 2, false, false);
    } else if (has(sku, ClothingItem::OPTIONS_HAT_HELMET)) {
        onTop();
        setHairFit(3, 3, false, false);
    } else if (has(sku, ClothingItem::OPTIONS_HAT_VERRA)) {
        onTop();
        setHairFit(4, 3, false, false);
    } else if (has(sku, ClothingItem::OPTIONS_HAT_FULLMASK) || has(sku, ClothingItem::OPTIONS_HAT_FULLMASK_ALLOWGLASSES) ||
               has(sku, ClothingItem::OPTIONS_HAT_COWL)) {
        try {
            const bool cowl = has(sku, ClothingItem::OPTIONS_HAT_COWL);
            const bool glasses = has(sku, ClothingItem::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);
            // A mannequin has neither eyes nor mouth to place a mask against, so its mask simply
            // goes on top.
            if ((cowl || glasses) && !isMannequin) {
                if (cowl && facialHairMouthClip) {
                    // Taking the index of the beard's mouth part pushes that part up by one: with
                    // the beard at 5 the cowl gets 5 and the beard 6, so the beard hangs out over
                    // the cowl.
                    inside.addChildAt(hat, inside.getChildIndex(facialHairMouthClip.get()));
                } else {
                    if (!mouthClip) throw std::runtime_error("no mouth to place the mask over");
                    // Goes directly above the mouth, so hair, bangs and glasses added after the
                    // mouth stay above the mask.
                    inside.addChildAt(hat, inside.getChildIndex(mouthClip.get()) + 1);
                }
            } else {
                onTop();
            }
        } catch (const std::exception&) {
            Tracer::error("ERROR WITH ADDING HAT. JUST GO INSIDE.");
            // The parent test avoids a second add when the failure came after the hat was already
            // in place.
            if (hat->parent() != &inside) onTop();
        }
        setHairFit(3, 3, true, true);
    } else if (has(sku, ClothingItem::OPTIONS_HAT_PARTIALMASK)) {
        onTop();
        setHairFit(3, 3, true, false);
    } else if (has(sku, ClothingItem::OPTIONS_HAT_INCLUDESHAIR) || has(sku, ClothingItem::OPTIONS_HAT_HAIRCLIP)) {
        if (has(sku, ClothingItem::OPTIONS_HAT_BEHINDBANGS) && has(w.hair, ClothingItem::OPTIONS_SUPPORTS_BANGS) &&
            !w.bangs.empty()) {
            try {
                const int n = inside.numChildren();
                Tracer::log("Add the hair clip BEHIND the bangs, NUM CHILDREN = " + std::to_string(n));
                // Slips the hat under the topmost child, which is the front of the bangs when
                // nothing was added after them. With 8 children the hat takes index 7 and the old
                // top moves to 8.
                inside.addChildAt(hat, n - 1);
            } catch (const std::exception& e) {
                Tracer::error(std::string("Error adding hair clip behind bangs: ") + e.what());
                if (hat->parent() != &inside) onTop();
            }
        } else {
            onTop();
        }
        if (has(sku, ClothingItem::OPTIONS_HAT_INCLUDESHAIR)) {
            // The hat art brings its own hair, so the worker's hair is hidden; -1 keeps all frames
            // and the bangs stay visible.
            setHairFit(-1, -1, true, false);
        } else if (isHeadband(clothing.getItemFromSKU(sku)) && w.hair.find("afro") != std::string::npos &&
                   w.hair.find("puff") == std::string::npos) {
            // A headband holds a big afro down along its band, so the band
            // lies on the hair instead of sinking into it. Other hair keeps
            // its buns and spikes standing round the band.
            setHairFit(2, 0, false, false);
        }
    } else {
        // A hat behind the head shows only above it, so the hair lies flat
        // under it as under a cap: big hair would hide a crown or a tiara.
        if (Clip* back = insideOf("back_hat")) back->addChild(hat);
        setHairFit(2, 2, false, false);
    }

    tintPart(*hat, sku);
    if (auto item = clothing.getItemFromSKU(sku); item && item->tintDecal) {
        // The decal is mirrored when exactly one of the two holds, the flipped model or the turned
        // head; when both hold they cancel out. This is why updateHeadForTurning has the decals
        // redone after a change.
        clothing.handleDecal(*hat, item.get(), w.gender, "hat", hat->currentFrame(), sku, flipped != isHeadTurned);
    }
    if (skinToneTransform) {
        // Hat art may show skin of its own, in front or back, which has to match the worker's
        // tone.
        for (const auto& part : {hatClip, hatClip2}) {
            if (Clip* s = part ? childClip(part.get(), "skin") : nullptr) {
                s->setColorTransform(*skinToneTransform);
                s->gotoAndStop(1);
            }
        }
    }
}

}  // namespace customerGame::models
