/*
 * Builds a standing figure as a display tree and dresses it in one catalogue item over a plain
 * base outfit. The skin shapes are registered in the shared art library, then a container is
 * placed for each rig holder and the skin goes in first. Garments follow: the item's type decides
 * which of its pieces go to which holder, and each piece is made, tinted and given its decal
 * before it is added. Children added later draw over earlier ones, so the order of the calls is
 * the layering. The caller gets the root container.
 */
#include "ReviewFigure.h"

#include <array>
#include <map>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "art/symbols/rig/RigSkeleton.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "runtime/display/Clip.h"

namespace {

using art::symbols::rig::BodyTemplate;
using art::symbols::rig::Outline;
using art::symbols::rig::RigSkeleton;
using customerGame::data::ClothingArtNames;
using customerGame::data::ClothingItem;
using runtime::display::Container;
using C = ClothingItem;

constexpr std::uint32_t SKIN = 0xF2C29C;

// Skin symbols of the review figure, defined once in the application's library.
void defineSkins() {
    // The library is shared by all figures, so the skins are defined on the first call only. One
    // name stands for the whole set, which holds as long as they are all defined together here.
    auto& lib = art::ArtLibrary::instance();
    if (lib.has("review_skin_body_M")) return;
    // The builder keeps its own copy of the outline, because the library may run it after the
    // argument is gone.
    auto outlined = [](const Outline& o) {
        return [o](art::SymbolBuilder& s) {
            s.shape("").fill(SKIN).outline(BodyTemplate::SKIN_OUTLINE).path(o.svgPath());
        };
    };
    lib.define("review_skin_body_M", outlined(BodyTemplate::silhouette(BodyTemplate::Gender::Male)));
    lib.define("review_skin_body_F", outlined(BodyTemplate::silhouette(BodyTemplate::Gender::Female)));
    lib.define("review_skin_neck", outlined(BodyTemplate::neck()));
    lib.define("review_skin_bicep", outlined(BodyTemplate::bicep()));
    lib.define("review_skin_forearm", outlined(BodyTemplate::forearm()));
    // Hand and foot skins exist in their first frame only. This matches the default frame 1 in
    // put, so gloves and shoes must stay on that frame to fit them.
    lib.define("review_skin_hand", outlined(BodyTemplate::hand(1)));
    lib.define("review_skin_foot", outlined(BodyTemplate::foot(1)));
    lib.define("review_skin_head", [](art::SymbolBuilder& s) {
        s.shape("").fill(SKIN).outline(BodyTemplate::SKIN_OUTLINE).path(BodyTemplate::cranium().svgPath());
        s.shape("").fill(art::Palette::INK).circle(-24, -23, 2.6).circle(-10, -23, 2.6);
        s.shape("").noFill().outline(1.6).path("M-20 -2 Q-14 3 -8 -2");
        s.shape("").fill(0x6B4A3A).outline(BodyTemplate::SKIN_OUTLINE)
            .path("M-48 -26 Q-46 -62 -12 -58 Q20 -56 20 -22 Q10 -40 -14 -42 Q-36 -42 -48 -26 Z");
    });
}

constexpr std::array<std::uint32_t, 10> SAMPLE = {0xD8473F, 0x3F7FD8, 0x4FA85A, 0xE8A23A, 0x8A5AC8,
                                                  0x2FA8A0, 0xE06A9A, 0x5A6A80, 0xB8704A, 0x3A4A7A};

// Holds the state of one figure while it is dressed. Call build once before wear, since wear and
// put look up the holders that build creates.
class Dresser {
public:
    Dresser(const customerGame::data::ClothingData& catalogue, char gender, int seed, int frame)
        : catalogue(catalogue), gender(gender), seed(seed), frame(frame) {}

    // Null until build has run. It is shared, so the tree outlives the Dresser that made it.
    std::shared_ptr<Container> figure;
    // Keyed by rig holder name, plus the glove and cuff containers that build nests inside each
    // hand. A garment can thus target "front_glove" just like a rig holder.
    std::map<std::string, std::shared_ptr<Container>> holders;

    void build() {
        defineSkins();
        auto& lib = art::ArtLibrary::instance();
        figure = std::make_shared<Container>();
        // Holders join the figure in the rig's drawing order, which decides what overlaps what.
        // The rig frame sets only their matrices.
        for (std::string_view h : RigSkeleton::DRAWING_ORDER) {
            auto c = std::make_shared<Container>();
            c->setName(std::string(h));
            c->setMatrix(RigSkeleton::holderMatrix(RigSkeleton::WORKER_MODEL, frame, h));
            figure->addChild(c);
            holders[std::string(h)] = c;
        }
        holders["body"]->addChild(lib.make(gender == 'M' ? "review_skin_body_M" : "review_skin_body_F"));
        holders["neck"]->addChild(lib.make("review_skin_neck"));
        holders["head"]->addChild(lib.make("review_skin_head"));
        for (const char* side : {"front", "back"}) {
            const std::string s = side;
            holders[s + "_bicep"]->addChild(lib.make("review_skin_bicep"));
            holders[s + "_forearm"]->addChild(lib.make("review_skin_forearm"));
            auto hand = lib.make("review_skin_hand");
            // Glove and cuff get containers of their own above the skin, so they layer as hand,
            // glove, cuff in whatever order the pieces are put on.
            auto glove = std::make_shared<Container>();
            auto cuff = std::make_shared<Container>();
            if (s == "back") {
                // The back hand is turned within its holder, and the glove must turn by the same
                // angle to stay on it. The cuff has its own angle and offset.
                hand->setRotation(8.8);
                glove->setRotation(8.8);
                cuff->setMatrix(runtime::geom::Matrix::identity());
                cuff->setRotation(11.9);
                cuff->setX(2.75);
                cuff->setY(-3.05);
            }
            holders[s + "_hand"]->addChild(hand);
            holders[s + "_hand"]->addChild(glove);
            holders[s + "_hand"]->addChild(cuff);
            holders[s + "_glove"] = glove;
            holders[s + "_cuff"] = cuff;
            auto foot = lib.make("review_skin_foot");
            foot->setX(0.6);
            foot->setY(-0.55);
            // wear finds the foot by this name to hide it under closed shoes.
            foot->setName("skin");
            holders[s + "_foot"]->addChild(foot);
        }
    }

    // The item's own pieces (for this gender), by suffix.
    std::map<std::string, std::string> pieces(const ClothingItem& item) const {
        // Keyed by suffix, with "" for a piece that has none. Gender 0 fits both genders, and a
        // later piece with the same suffix replaces an earlier one.
        std::map<std::string, std::string> out;
        for (const auto& p : ClothingArtNames::partPieces(item))
            if (p.gender == 0 || p.gender == gender) out[p.suffix] = p.symbol;
        return out;
    }

    // Makes a fresh part on each call, so one symbol can be worn on both arms. The frame here is
    // the artwork's own frame and hides the member of the same name, which is the rig's pose.
    void put(const ClothingItem& item, const std::string& holder, const std::string& symbol, bool atBack = false,
             int frame = 1) {
        auto& lib = art::ArtLibrary::instance();
        auto part = lib.make(symbol);
        part->gotoAndStop(frame);
        tint(item, *part, frame);
        // Decals ride on the body and upper-arm parts.
        const bool bodyHolder = holder == "body";
        const bool armHolder = holder == "front_bicep" || holder == "back_bicep";
        if (bodyHolder || armHolder) {
            for (const auto& d : ClothingArtNames::decalPieces(item)) {
                if (d.gender != gender) continue;
                // The decal must be the one drawn for this part. A belt whose symbol contains
                // "_mid" wants "body_mid", and an alternate sleeve wants "upperarm_alternate"
                // instead of "upperarm".
                std::string want = bodyHolder ? "body" : "upperarm";
                if (bodyHolder && item.type == C::TYPE_ACC_BELT) {
                    if (symbol.find("_high") != std::string::npos) want = "body_high";
                    if (symbol.find("_mid") != std::string::npos) want = "body_mid";
                }
                if (armHolder && symbol.find("alternate") != std::string::npos) want = "upperarm_alternate";
                if (d.part != want) continue;
                auto decal = lib.make(d.symbol);
                decal->gotoAndStop(frame);
                if (item.tintDecalColor) decal->setColorTransform(colorOf(4));
                // As a child of the part, the decal moves with it and lies over its art. The loop
                // stops here, so a part carries at most one decal.
                part->addChild(decal);
                break;
            }
        }
        // An unknown holder name throws here, where operator[] would quietly add a null entry.
        auto& h = *holders.at(holder);
        // Index 0 lies beneath the skin that build added, so the piece shows behind the body or
        // neck.
        if (atBack) h.addChildAt(part, 0);
        else h.addChild(part);
    }

    runtime::geom::ColorTransform colorOf(int slot) const {
        // Neighbouring slots lie three samples apart: seed 0 gives index 3 for slot 1 and index 6
        // for slot 2. The cast comes before the remainder, so a negative sum still gives a valid
        // index.
        std::uint32_t c = SAMPLE[static_cast<size_t>(seed + slot * 3) % SAMPLE.size()];
        // The base outfit keeps plain colours so the item under review stands out.
        if (base && slot == 1) c = baseColor;
        // Slots 3 and 4 ignore the seed, so trim and decals look the same on every figure.
        if (slot == 3) c = 0xF4EEDC;
        if (slot == 4) c = 0xFFD25A;
        // Channels become multipliers from 0 to 1: 0xFFD25A gives about 1.0, 0.82 and 0.35.
        return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
    }

    void tint(const ClothingItem& item, runtime::display::Clip& part, int frame) const {
        if (!item.isTinting()) return;
        const bool slots[4] = {item.tintColor1, item.tintColor2, item.tintColor3, item.tintDecalColor};
        for (int s = 1; s <= 4; ++s) {
            if (!slots[s - 1]) continue;
            auto child = part.getChildByName("color" + std::to_string(s));
            // A slot the item tints but this part has no child for is skipped.
            if (!child) continue;
            child->setColorTransform(colorOf(s));
            if (auto* clip = dynamic_cast<runtime::display::Clip*>(child.get())) clip->gotoAndStop(frame);
        }
    }

    void wearTop(const ClothingItem& item) {
        auto p = pieces(item);
        // Returns the symbol for the first suffix the item has, or "" if it has none. The back arm
        // lists its own piece first and falls back to the front one.
        auto first = [&](std::initializer_list<const char*> names) -> std::string {
            for (const char* n : names)
                if (p.count(n)) return p[n];
            return "";
        };
        if (auto s = first({"_body"}); !s.empty()) put(item, "body", s);
        if (auto s = first({"_neck"}); !s.empty()) put(item, "neck", s);
        if (auto s = first({"_upperarm"}); !s.empty()) put(item, "front_bicep", s);
        if (auto s = first({"_upperarm_back", "_upperarm"}); !s.empty()) put(item, "back_bicep", s);
        if (auto s = first({"_forearm"}); !s.empty()) put(item, "front_forearm", s);
        if (auto s = first({"_forearm_back", "_forearm"}); !s.empty()) put(item, "back_forearm", s);
        if (auto s = first({"_cuff"}); !s.empty()) {
            put(item, "front_cuff", s);
            put(item, "back_cuff", s);
        }
    }

    // Sends the item's pieces to holders by type. A type not handled here adds nothing.
    void wear(const ClothingItem& item) {
        auto p = pieces(item);
        const std::string& t = item.type;
        if (t == C::TYPE_SHIRT || t == C::TYPE_JACKET) return wearTop(item);
        if (t == C::TYPE_PANTS || t == C::TYPE_ACC_BELT) {
            if (p.count("")) put(item, "body", p[""]);
            return;
        }
        if (t == C::TYPE_SHOES) {
            for (const char* f : {"front_foot", "back_foot"}) {
                put(item, f, p[""]);
                // Sandals leave the foot in view; other shoes replace it.
                holders[f]->getChildByName("skin")->setVisible(item.hasOption(C::OPTIONS_IS_SANDALS));
            }
            return;
        }
        if (t == C::TYPE_ACC_BODY) {
            if (p.count("_neck_behind")) put(item, "neck", p["_neck_behind"], true);
            // A back piece that stays back goes inside the body holder under the skin. Otherwise
            // it goes to the separate back accessory holder, on top of what is there.
            if (p.count("_back")) put(item, item.hasOption(C::OPTIONS_ACCSTAYSBACK) ? "body" : "back_acca", p["_back"],
                                      item.hasOption(C::OPTIONS_ACCSTAYSBACK));
            if (p.count("_front"))
                put(item, item.hasOption(C::OPTIONS_ACC_ABOVEARMS) ? "front_acca" : "body", p["_front"]);
            if (p.count("_top")) put(item, "body", p["_top"]);
            if (p.count("_neck")) put(item, "neck", p["_neck"]);
            return;
        }
        if (t == C::TYPE_ACC_ARMS) {
            // An item for one arm is worn on the front arm.
            const bool both = !item.hasOption(C::OPTIONS_ONLYONEARM);
            auto firstOf = [&](std::initializer_list<const char*> names) -> std::string {
                for (const char* n : names)
                    if (p.count(n)) return p[n];
                return "";
            };
            // A piece without a suffix counts as a forearm piece, after any that names the
            // forearm.
            if (auto s = firstOf({"_forearm", ""}); !s.empty()) put(item, "front_forearm", s);
            if (both)
                if (auto s = firstOf({"_forearm_back", "_back", "_forearm", ""}); !s.empty()) put(item, "back_forearm", s);
            if (p.count("_upperarm")) put(item, "front_bicep", p["_upperarm"]);
            if (both)
                if (auto s = firstOf({"_upperarm_back", "_upperarm"}); !s.empty()) put(item, "back_bicep", s);
            if (p.count("_cuff")) {
                put(item, "front_cuff", p["_cuff"]);
                if (both) put(item, "back_cuff", p["_cuff"]);
            }
            if (p.count("_hand")) put(item, "front_glove", p["_hand"]);
            if (p.count("_hand2")) put(item, "back_glove", p["_hand2"]);
        }
    }

    const customerGame::data::ClothingData& catalogue;
    // 'M' picks the male body and any other value the female one, but pieces and decals are
    // matched on the exact letter.
    char gender;
    int seed;
    int frame;
    // True only while a base garment is put on; colorOf then uses baseColor for slot 1.
    bool base = false;
    std::uint32_t baseColor = 0;
};

}  // namespace

// Dresses from the inside out: trousers, shirt, high skirt, then accessories. The item takes the
// place of the base garment of its own type, and a high skirt is worn without base trousers.
std::shared_ptr<Container> ReviewFigure::make(const customerGame::data::ClothingData& catalogue,
                                              const ClothingItem& item, char gender, int colorSeed, int rigFrame) {
    Dresser d(catalogue, gender, colorSeed, rigFrame);
    d.build();
    // A base garment the catalogue lacks comes back null and is left out of the outfit.
    const ClothingItem* pants = catalogue.getItemFromSKU("tint_pants_1").get();
    const ClothingItem* shirt = catalogue.getItemFromSKU("tint_tshirt_solid").get();
    const bool isShirt = item.type == C::TYPE_SHIRT, isPants = item.type == C::TYPE_PANTS;
    const bool skirtOver = isPants && item.hasOption(C::OPTIONS_IS_HIGHSKIRT);
    // The flag is cleared again after the garment, so the item itself gets its sample colours.
    auto wearBase = [&d](const ClothingItem& base, std::uint32_t color) {
        d.base = true;
        d.baseColor = color;
        d.wear(base);
        d.base = false;
    };
    if (pants && (!isPants || skirtOver) && !skirtOver) wearBase(*pants, 0x5C7FA8);
    if (isPants && !skirtOver) d.wear(item);
    if (isShirt) {
        if (item.hasOption(C::OPTIONS_IS_DRESS) && pants) { /* substitute pants already under */ }
        d.wear(item);
    } else if (shirt) {
        wearBase(*shirt, 0xF4F1E8);
    }
    // A high skirt waits until the shirt is on, so that its waist covers the shirt's hem.
    if (skirtOver) d.wear(item);
    if (!isShirt && !isPants) d.wear(item);
    return d.figure;
}
