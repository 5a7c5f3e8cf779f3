// The body group of the clothing rebuild: the parts of the shirt, jacket,
// pants, body accessory, belt and arm accessory, in the order that is also
// their stacking order within each holder.

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using data::ClothingItem;
using data::WorkerData;
using runtime::display::Clip;
using wendmoor::api::utils::Tracer;
using I = data::ClothingItem;

namespace {

// The two fallbacks are written into the worker record and stay there after the rebuild. The two
// substitutes are only drawn, and the record keeps the skirt.
constexpr const char* FALLBACK_PANTS = "tint_pants_1:B";
constexpr const char* FALLBACK_SHIRT = "tint_tshirt_solid:W";
// Ends in a colon because a colour code is appended: code B gives tint_pants_1:B.
constexpr const char* SUBSTITUTE_PANTS = "tint_pants_1:";
constexpr const char* SUBSTITUTE_PANTS_NO_COLOUR = "tint_pants_1:K";

// The default means no belt at this step; beltChoice returns it for skirt cuts whose belt is left
// to steps 14 and 15.
struct Belt {
    bool drawn = false;
    const char* suffix = "";
    const char* label = "belt";
};

}  // namespace

// Empties the holders and fills them again step by step. Within a holder each added part lands on
// top of the earlier ones unless it is sent to the back, so moving a step changes what covers
// what. New parts are unsized until updateWeight runs, which redoClothing sees to through
// clothingTail.
void WorkerTavi::redoBody() {
    const auto& clothing = *gameObj->clothingData;
    WorkerData& w = *workerData;

    Clip* body = holderClip("body");
    Clip* neck = holderClip("neck");
    Clip* frontBicep = holderClip("front_bicep");
    Clip* frontForearm = holderClip("front_forearm");
    Clip* backBicep = holderClip("back_bicep");
    Clip* backForearm = holderClip("back_forearm");
    Clip* backAcca = holderClip("back_acca");
    Clip* frontAcca = holderClip("front_acca");
    // Cuffs and gloves have their own holders inside the hands; only these are emptied, and the
    // hand art stays.
    Clip* frontCuff = childClip(holderClip("front_hand"), "cuffholder");
    Clip* backCuff = childClip(holderClip("back_hand"), "cuffholder");
    Clip* frontGlove = childClip(holderClip("front_hand"), "gloveholder");
    Clip* backGlove = childClip(holderClip("back_hand"), "gloveholder");
    for (Clip* h : {body, frontBicep, frontForearm, backBicep, backForearm, neck, backAcca, frontAcca, frontCuff, backCuff,
                    frontGlove, backGlove}) {
        if (h) removeExistingClothing(*h);
    }

    // Option tests read the record as it is at that step: the fallbacks
    // below change what later steps see.
    auto S = [&](std::uint32_t f) { return has(w.shirt, f); };
    // With no jacket this is false, so a test such as !J(OPTIONS_HIDE_SHIRTBODY) also passes when
    // none is worn.
    auto J = [&](std::uint32_t f) { return has(w.jacket, f); };
    auto P = [&](std::uint32_t f) { return has(w.pants, f); };
    auto A = [&](std::uint32_t f) { return has(w.acca, f); };
    auto B = [&](std::uint32_t f) { return has(w.accb, f); };
    auto C = [&](std::uint32_t f) { return has(w.accc, f); };
    auto add = [&](Clip* h, const std::string& sku, const std::string& suffix, double frame = -1, bool back = false,
                   const std::string& label = "") {
        // A holder the rig lacks is passed over, so only its own parts are lost. The default frame
        // of -1 becomes frame 1 in addClothing.
        if (h) addClothing(*h, clothing.formatTag(sku, w.gender) + suffix, frame, sku, back, label);
    };
    // Asked afresh at each use, since the condition reads the shirt and step 7 may replace it.
    auto hidePants = [&] { return hasClothingCondition("hidepants"); };
    auto skirtCut = [&] { return P(I::OPTIONS_IS_HIGHSKIRT) || P(I::OPTIONS_IS_MIDWAIST); };
    // Splits the skirt cuts between two steps: a skirt goes under the shirt in step 3 if this
    // holds or the shirt is a dress, and over it in step 12 otherwise. Overalls or an accessory
    // behind the belt cancel the short top.
    auto shortTop = [&] {
        return S(I::OPTIONS_IS_SHORTTOP) && !A(I::OPTIONS_ACCBEHINDBELT) && !A(I::OPTIONS_IS_OVERALLS);
    };
    auto waistCover = [&] {
        return (wears(w.jacket) && !J(I::OPTIONS_IS_CROPPED_JACKET)) || A(I::OPTIONS_IS_OVERALLS) ||
               A(I::OPTIONS_ACC_AROUND_WAIST);
    };
    // Uncut pants take the plain belt. Mid-waist pants with a short top give the _mid art and the
    // midbelt label that waistRow looks up. A skirt cut with a longer shirt, or with both cut
    // flags set, gets none here.
    auto beltChoice = [&]() -> Belt {
        if (!skirtCut()) return {true, "", "belt"};
        if (P(I::OPTIONS_IS_HIGHSKIRT) && !P(I::OPTIONS_IS_MIDWAIST) && S(I::OPTIONS_IS_SHORTTOP)) {
            return {true, "_high", "highbelt"};
        }
        if (P(I::OPTIONS_IS_MIDWAIST) && !P(I::OPTIONS_IS_HIGHSKIRT) && S(I::OPTIONS_IS_SHORTTOP)) {
            return {true, "_mid", "midbelt"};
        }
        return {};
    };
    auto addBelt = [&](const Belt& belt) {
        if (belt.drawn) add(body, w.accb, belt.suffix, -1, false, belt.label);
    };
    // One set of arm accessory pieces, front arm first.
    auto armSet = [&](bool isLong, const std::string& frontPiece, const std::string& backPiece) {
        // The caller picks the forearm suffixes; cuffs, hands and upper arms are settled here.
        // Each piece goes to its own holder, so the order matters only against the sleeves added
        // before or after the whole set.
        add(frontForearm, w.accc, frontPiece);
        if (isLong) add(frontBicep, w.accc, "_upperarm");
        if (C(I::OPTIONS_HAS_CUFF)) add(frontCuff, w.accc, "_cuff");
        // The glove's frame is worked out from the hand frame last shown, because the hand may
        // already be in a pose when the clothes are rebuilt.
        if (C(I::OPTIONS_HAS_HAND)) add(frontGlove, w.accc, "_hand", getFrontHandFrameForGloves(lastFrontHandFrame, w.accc));
        if (C(I::OPTIONS_ONLYONEARM)) return;
        add(backForearm, w.accc, backPiece);
        if (isLong) add(backBicep, w.accc, C(I::OPTIONS_HAS_BACK_BICEP) ? "_upperarm_back" : "_upperarm");
        if (C(I::OPTIONS_HAS_CUFF)) add(backCuff, w.accc, "_cuff");
        if (C(I::OPTIONS_HAS_HAND)) add(backGlove, w.accc, "_hand2", lastBackHandFrame);
    };
    auto longBack = [&] { return std::string(C(I::OPTIONS_HAS_BACK_FOREARM) ? "_forearm_back" : "_forearm"); };
    // Which sleeve pieces an arm accessory leaves out: a one-arm piece only
    // ever covers the front arm.
    const auto sleeveHidden = [&](bool front, bool hides) { return hides && (front || !C(I::OPTIONS_ONLYONEARM)); };
    // Read once, before step 7 can change the shirt, so that steps 6 and 10 get the same answer.
    const bool gloveflare = hasClothingCondition("gloveflare");
    // Elbow pads and gloves over the jacket are left to steps 9 and 22.
    const bool armPiece = wears(w.accc) && !C(I::OPTIONS_IS_ELBOWPAD) && !C(I::OPTIONS_GLOVESOVERJACKET);

    // 1. The back of the body accessory.
    if (A(I::OPTIONS_HAS_BACKBODY)) {
        // Staying back means index 0 of the body holder, beneath even the skin; otherwise the
        // piece goes into the separate back_acca holder.
        const bool staysBack = A(I::OPTIONS_ACCSTAYSBACK);
        add(staysBack ? body : backAcca, w.acca, "_back", -1, staysBack);
    }
    // 2. A Tavi always wears pants.
    if (!isMannequin && !wears(w.pants)) w.pants = FALLBACK_PANTS;
    // 3. Pants (or a skirt that has to go under the shirt).
    if (wears(w.pants) && !hidePants() && (!skirtCut() || S(I::OPTIONS_IS_DRESS) || shortTop())) {
        if (skirtCut() && S(I::OPTIONS_IS_DRESS)) {
            // A skirt under a dress would show through its hem: plain pants
            // in the skirt's colour stand in for it.
            const auto colours = clothing.getAllColorsFromSKU(w.pants);
            // Takes the skirt's first colour: if its code were B the SKU would be tint_pants_1:B,
            // and with no colours it is tint_pants_1:K. w.pants is left alone, so later steps
            // still see a skirt cut.
            const std::string sku = colours.empty()
                                        ? std::string(SUBSTITUTE_PANTS_NO_COLOUR)
                                        : SUBSTITUTE_PANTS + clothing.getCodeFromColor(static_cast<std::uint32_t>(colours[0]));
            add(body, sku, "", -1, false, "pants");
        } else if (skirtCut() && P(I::OPTIONS_HAS_ALTERNATEBODY) && waistCover()) {
            add(body, w.pants, "_alternate", -1, false, "highskirt");
        } else {
            add(body, w.pants, "", -1, false, "pants");
        }
    }
    // 4. A belt under the shirt.
    if (wears(w.accb) && !A(I::OPTIONS_ACCBEHINDBELT) && !hidePants() && !B(I::OPTIONS_BELT_ABOVESHIRT)) {
        // Steps 4, 13 and 18 exclude one another: 18 needs OPTIONS_ACCBEHINDBELT, and of the other
        // two 13 needs OPTIONS_BELT_ABOVESHIRT and this one its absence.
        addBelt(beltChoice());
    }
    // 5. The body accessory's neck behind the collar.
    if (A(I::OPTIONS_HAS_NECK) && A(I::OPTIONS_BEHINDCOLLAR)) add(neck, w.acca, "_neck");
    // 6. An arm accessory under the shirt.
    if (armPiece && (C(I::OPTIONS_ACCSTAYSBACK) || gloveflare ||
                     (S(I::OPTIONS_HAS_HOCKEYSLEEVES) && !J(I::OPTIONS_HIDE_SHIRTFOREARM)))) {
        if (C(I::SHIRT_LONG)) {
            armSet(true, "_forearm", longBack());
        } else {
            const bool alt = C(I::OPTIONS_HAS_ALTERNATEGLOVE);
            // The alternate art wins on both arms. Without it, OPTIONS_HAS_BACK_FOREARM leaves the
            // front piece unsuffixed and gives the back one _back.
            armSet(false, alt ? "_alternate" : "", alt ? "_alternate" : C(I::OPTIONS_HAS_BACK_FOREARM) ? "_back" : "");
        }
    }
    // 7. A Tavi always wears a shirt.
    if (!isMannequin && !wears(w.shirt)) w.shirt = FALLBACK_SHIRT;
    // 8. The shirt.
    bool shirtForearms = false;
    // Step 7 skips mannequins, so one of them can still be without a shirt here, and shirtForearms
    // then stays false.
    if (wears(w.shirt)) {
        if (!J(I::OPTIONS_HIDE_SHIRTBODY)) {
            // Needs alternate art and one of two cases: something covers or cuts the waist, or a
            // belt goes over a short top. A longer shirt with a high skirt and no jacket, for
            // example, passes through skirtCut and gets _body_alternate.
            const bool alt = S(I::OPTIONS_HAS_ALTERNATEBODY) &&
                             ((waistCover() || (wears(w.jacket) && S(I::OPTIONS_IS_SHORTTOP)) ||
                               (skirtCut() && !S(I::OPTIONS_IS_SHORTTOP))) ||
                              (S(I::OPTIONS_IS_SHORTTOP) && !A(I::OPTIONS_ACCBEHINDBELT) && !hidePants() &&
                               B(I::OPTIONS_BELT_ABOVESHIRT) &&
                               (!S(I::OPTIONS_IS_DRESS) || !B(I::OPTIONS_BELT_HIDEWITHDRESS))));
            add(body, w.shirt, alt ? "_body_alternate" : "_body");
        }
        if (S(I::OPTIONS_HAS_NECK) && !J(I::OPTIONS_HIDE_SHIRTNECK) && !A(I::OPTIONS_HIDE_SHIRTNECK)) {
            add(neck, w.shirt, J(I::OPTIONS_HAS_NECK) && S(I::OPTIONS_HAS_ALTERNATECOLLAR) ? "_neck_alternate" : "_neck");
        }
        const bool hidesSleeves = C(I::OPTIONS_GLOVES_HIDE_SLEEVES);
        // A jacket can hide the forearms outright, or only the irregular ones: hockey, flared or
        // rolled sleeves. The result is kept for the upper arms below.
        shirtForearms = S(I::OPTIONS_HAS_FOREARM) && !J(I::OPTIONS_HIDE_SHIRTFOREARM) && !A(I::OPTIONS_HIDE_SHIRTFOREARM) &&
                        (!J(I::OPTIONS_HIDE_IRREGULARFOREARM) ||
                         !(S(I::OPTIONS_HAS_HOCKEYSLEEVES) || S(I::OPTIONS_HAS_FLAREDSLEEVES) ||
                           S(I::OPTIONS_HAS_ROLLEDSLEEVES)));
        if (shirtForearms) {
            // With a one-arm piece that hides sleeves, the front forearm is left out and the back
            // one is still drawn.
            if (!sleeveHidden(true, hidesSleeves)) add(frontForearm, w.shirt, "_forearm");
            if (!sleeveHidden(false, hidesSleeves)) {
                add(backForearm, w.shirt, S(I::OPTIONS_HAS_BACK_FOREARM) ? "_forearm_back" : "_forearm");
            }
        }
        // A jacket that hides the upper sleeve is overruled when the shirt's forearms show and the
        // jacket does not hide irregular ones; the forearm would otherwise be drawn without its
        // upper sleeve.
        if (S(I::OPTIONS_HAS_BICEP) && !A(I::OPTIONS_HIDE_SHIRTBICEP) &&
            (!J(I::OPTIONS_HIDE_SHIRTBICEP) || (shirtForearms && !J(I::OPTIONS_HIDE_IRREGULARFOREARM)))) {
            const bool alt = S(I::OPTIONS_HAS_ALTERNATEUPPERARM) && (J(I::OPTIONS_HAS_BICEP) || C(I::OPTIONS_IS_ELBOWPAD));
            if (!sleeveHidden(true, hidesSleeves)) add(frontBicep, w.shirt, alt ? "_upperarm_alternate" : "_upperarm");
            if (!sleeveHidden(false, hidesSleeves)) {
                // The alternate art wins over the back version, so both arms match under a jacket
                // or an elbow pad.
                add(backBicep, w.shirt,
                    alt                           ? "_upperarm_alternate"
                    : S(I::OPTIONS_HAS_BACK_BICEP) ? "_upperarm_back"
                                                  : "_upperarm");
            }
        }
        if (S(I::OPTIONS_HAS_CUFF) && !J(I::OPTIONS_HIDE_SHIRTFOREARM) && !A(I::OPTIONS_HIDE_SHIRTFOREARM)) {
            const bool hides = hidesSleeves || C(I::OPTIONS_GLOVES_HIDE_CUFFS);
            if (!sleeveHidden(true, hides)) add(frontCuff, w.shirt, "_cuff");
            if (!sleeveHidden(false, hides)) add(backCuff, w.shirt, "_cuff");
        }
    }
    // 9. An elbow pad.
    if (C(I::OPTIONS_IS_ELBOWPAD) && !C(I::OPTIONS_GLOVESOVERJACKET) && !J(I::OPTIONS_HAS_FOREARM)) {
        // Hockey sleeves share the flared art. An empty string means an ordinary sleeve, for which
        // the next call uses the usual forearm pieces.
        const std::string sleeve = S(I::OPTIONS_HAS_FLAREDSLEEVES) || S(I::OPTIONS_HAS_HOCKEYSLEEVES) ? "_forearm_flared"
                                   : S(I::OPTIONS_HAS_ROLLEDSLEEVES)                                  ? "_forearm_rolled"
                                                                                                      : "";
        armSet(C(I::OPTIONS_HAS_BICEP), sleeve.empty() ? "_forearm" : sleeve, sleeve.empty() ? longBack() : sleeve);
    }
    // 10. An arm accessory over the shirt.
    if (armPiece && !C(I::OPTIONS_ACCSTAYSBACK) && !gloveflare &&
        (!S(I::OPTIONS_HAS_HOCKEYSLEEVES) || J(I::OPTIONS_HIDE_SHIRTFOREARM))) {
        // The test above is the opposite of step 6's, so while the shirt stays the same an arm
        // piece is drawn in one of the two steps and not in both.
        if (C(I::SHIRT_LONG)) {
            armSet(true, "_forearm", longBack());
        } else {
            const bool alt = C(I::OPTIONS_HAS_ALTERNATEGLOVE) && J(I::OPTIONS_HAS_FOREARM);
            armSet(false, alt ? "_alternate" : "", alt ? "_alternate" : C(I::OPTIONS_HAS_BACK_FOREARM) ? "_back" : "");
        }
    }
    // 11. Overalls behind a skirt.
    if (A(I::OPTIONS_ACC_BEHINDJACKET) && A(I::OPTIONS_IS_OVERALLS) && A(I::OPTIONS_HAS_FRONTBODY) && skirtCut() &&
        !S(I::OPTIONS_IS_DRESS)) {
        // Comes before step 12 so that the skirt lies over the overalls. Step 17 passes over
        // overalls with a skirt cut, which keeps them from being drawn twice.
        if (A(I::OPTIONS_HAS_ALTERNATEBODY) && wears(w.jacket)) {
            Tracer::log("(overalls behind high skirt - alternate)");
            add(body, w.acca, "_front_alternate");
        } else {
            Tracer::log("(overalls behind high skirt)");
            add(body, w.acca, "_front");
        }
    }
    // 12. A skirt over the shirt.
    if (wears(w.pants) && !hidePants() && skirtCut() && !S(I::OPTIONS_IS_DRESS) && !shortTop()) {
        add(body, w.pants, P(I::OPTIONS_HAS_ALTERNATEBODY) && waistCover() ? "_alternate" : "", -1, false, "highskirt");
    }
    const bool beltFree = wears(w.accb) && !A(I::OPTIONS_ACCBEHINDBELT);
    // 13. A belt over the shirt.
    if (beltFree && !hidePants() && B(I::OPTIONS_BELT_ABOVESHIRT) &&
        (!S(I::OPTIONS_IS_DRESS) || !B(I::OPTIONS_BELT_HIDEWITHDRESS))) {
        addBelt(beltChoice());
    }
    // 14 and 15. A belt on a high skirt or on mid-waist pants.
    const bool beltOnSkirt = beltFree && !hidePants() && !S(I::OPTIONS_IS_DRESS) &&
                             (!S(I::OPTIONS_IS_SHORTTOP) || A(I::OPTIONS_IS_OVERALLS));
    // Fills the gap beltChoice leaves for a skirt cut without a short top.
    if (beltOnSkirt && P(I::OPTIONS_IS_HIGHSKIRT)) add(body, w.accb, "_high", -1, false, "highbelt");
    if (beltOnSkirt && P(I::OPTIONS_IS_MIDWAIST)) add(body, w.accb, "_mid", -1, false, "midbelt");
    // 16. A belt on a dress.
    if (beltFree && S(I::OPTIONS_IS_DRESS) && S(I::OPTIONS_DRESS_ALLOWS_BELT) && !J(I::OPTIONS_HIDE_PANTS)) {
        // A dress belt uses the high art whatever the pants are. Only the jacket's
        // OPTIONS_HIDE_PANTS is asked, because hidepants can also be true for a dress that hides
        // the pants itself, and that would drop its belt.
        add(body, w.accb, "_high", -1, false, "highbelt");
    }
    // 17. The body accessory behind the jacket, and its neck behind the
    // jacket's collar.
    if (A(I::OPTIONS_ACC_BEHINDJACKET) && A(I::OPTIONS_HAS_FRONTBODY) &&
        (!A(I::OPTIONS_IS_OVERALLS) ||
         !(S(I::OPTIONS_IS_DRESS) || P(I::OPTIONS_IS_HIGHSKIRT) || P(I::OPTIONS_IS_MIDWAIST)))) {
        if (A(I::OPTIONS_HAS_ALTERNATEBODY) && wears(w.jacket)) {
            Tracer::log("(Overalls in front - Alternate)");
            add(body, w.acca, "_front_alternate");
        } else {
            Tracer::log("(Overalls in front)");
            add(body, w.acca, "_front");
        }
    }
    // The neck goes in at one of three heights: step 5 behind the collar, here under the jacket's
    // neck, or step 20 on top. The option tests exclude one another.
    if (A(I::OPTIONS_HAS_NECK) && !A(I::OPTIONS_BEHINDCOLLAR) && A(I::OPTIONS_ACC_BEHINDJACKETNECK)) {
        add(neck, w.acca, "_neck");
    }
    // 18. A belt in front of the body accessory.
    if (wears(w.accb) && A(I::OPTIONS_ACCBEHINDBELT) && !hidePants()) {
        // Comes after step 17, so the belt covers the accessory's front. The high cut is tried
        // first, so a garment with both flags gets one belt.
        if (P(I::OPTIONS_IS_HIGHSKIRT)) {
            add(body, w.accb, "_high", -1, false, "highbelt");
        } else if (P(I::OPTIONS_IS_MIDWAIST)) {
            add(body, w.accb, "_mid", -1, false, "midbelt");
        } else {
            add(body, w.accb, "", -1, false, "belt");
        }
    }
    // 19. The jacket.
    if (wears(w.jacket)) {
        add(body, w.jacket, "_body", -1, false, "jacket");
        if (J(I::OPTIONS_HAS_NECK) && !S(I::OPTIONS_HIDE_JACKETNECK) && !A(I::OPTIONS_HIDE_JACKETNECK)) {
            add(neck, w.jacket, "_neck");
        }
        const bool hidesSleeves = C(I::OPTIONS_GLOVES_HIDE_SLEEVES);
        if (J(I::OPTIONS_HAS_BICEP)) {
            if (!sleeveHidden(true, hidesSleeves)) add(frontBicep, w.jacket, "_upperarm");
            if (!sleeveHidden(false, hidesSleeves)) {
                add(backBicep, w.jacket, J(I::OPTIONS_HAS_BACK_BICEP) ? "_upperarm_back" : "_upperarm");
            }
        }
        if (J(I::OPTIONS_HAS_FOREARM)) {
            if (!sleeveHidden(true, hidesSleeves)) add(frontForearm, w.jacket, "_forearm");
            if (!sleeveHidden(false, hidesSleeves)) {
                add(backForearm, w.jacket, J(I::OPTIONS_HAS_BACK_FOREARM) ? "_forearm_back" : "_forearm");
            }
        }
        if (J(I::OPTIONS_HAS_CUFF)) {
            // Unlike the shirt's cuffs, a jacket's are hidden by OPTIONS_GLOVES_HIDE_CUFFS only if
            // the gloves go over the jacket.
            const bool hides = hidesSleeves || (C(I::OPTIONS_GLOVES_HIDE_CUFFS) && C(I::OPTIONS_GLOVESOVERJACKET));
            if (!sleeveHidden(true, hides)) add(frontCuff, w.jacket, "_cuff");
            if (!sleeveHidden(false, hides)) add(backCuff, w.jacket, "_cuff");
        }
    }
    // 20. The body accessory in front, its extra top and its neck.
    if (!A(I::OPTIONS_ACC_BEHINDJACKET) && A(I::OPTIONS_HAS_FRONTBODY)) {
        const bool aboveArms = A(I::OPTIONS_ACC_ABOVEARMS);
        add(aboveArms ? frontAcca : body, w.acca, "_front");
        Tracer::log(aboveArms ? "(acca in top fg layer)" : "(normal acca)");
    }
    // Separate from the front piece, so an accessory drawn behind the jacket can still have this
    // part on top of it.
    if (A(I::OPTIONS_ACC_HAS_EXTRATOP)) add(body, w.acca, "_top");
    if (A(I::OPTIONS_HAS_NECK) && !A(I::OPTIONS_BEHINDCOLLAR) && !A(I::OPTIONS_ACC_BEHINDJACKETNECK)) {
        add(neck, w.acca, "_neck");
    }
    // 21. The neck piece that goes behind the neck.
    if (A(I::OPTIONS_HAS_NECK) && A(I::OPTIONS_ACC_NECKHASBEHIND)) add(neck, w.acca, "_neck_behind", -1, true);
    // 22. An arm accessory over the jacket.
    if (C(I::OPTIONS_GLOVESOVERJACKET)) {
        // Comes after the jacket's sleeves in the same holders and so covers them. Short pieces
        // use the plain art on both arms.
        if (C(I::SHIRT_LONG)) {
            armSet(true, "_forearm", longBack());
        } else {
            armSet(false, "", "");
        }
    }
}

}  // namespace customerGame::models
