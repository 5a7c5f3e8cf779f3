/*
 * Builds a dressed head as a small tree of display containers. stackHead looks up the outfit's
 * tags in the catalogue, turns option bits into symbol names and adds each part to one of three
 * layers, where the order of the addChild calls decides what covers what. The plain skin and face
 * come from a library of their own, while the clothing comes from the shared ArtLibrary. The hat
 * is the main influence on the rest: it picks the frame the hair is shown on and whether hair,
 * bangs, beard and face accessory appear.
 */
#include "HeadStack.h"

#include <algorithm>
#include <functional>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "art/symbols/rig/BodyTemplate.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "runtime/display/Clip.h"
#include "runtime/geom/ColorTransform.h"

namespace headreview {

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::geom::ColorTransform;
using C = ClothingItem;

// Turns 0xRRGGBB into multipliers from 0 to 1, so 0xFF8000 becomes 1, about 0.5 and 0.
ColorTransform tintOf(std::uint32_t rgb) {
    return ColorTransform(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// A private library for the plain head, so the review draws nothing into the app's.
art::ArtLibrary& reviewLibrary() {
    static art::ArtLibrary lib;
    static bool made = false;
    // The symbols are defined on the first call only; later calls return the same filled library.
    if (!made) {
        made = true;
        using art::symbols::rig::BodyTemplate;
        // Skin and face are separate symbols so that the skin tint leaves eyes and mouth alone,
        // and so that makeup and the beard base can go between them.
        lib.define("review_skin", [](art::SymbolBuilder& s) {
            s.shape("head").fill(art::Palette::TINT_BASE).outline(2.2).path(BodyTemplate::cranium().svgPath());
            s.shape("ear").fill(art::Palette::TINT_BASE).outline(2.2).path(BodyTemplate::ear().svgPath());
        });
        lib.define("review_face", [](art::SymbolBuilder& s) {
            const auto eye = BodyTemplate::headPoints().eyeCentre;
            const auto mouth = BodyTemplate::headPoints().mouthCentre;
            // The eyes are uneven, 4.5 and 4 wide in radius, and each pupil sits one unit left of
            // its eye's centre.
            s.shape("eyes").fill(art::Palette::WHITE).outline(1.6).ellipse(eye.x - 11, eye.y, 4.5, 5).ellipse(eye.x + 10, eye.y, 4, 5)
                .fill(art::Palette::INK).noOutline().circle(eye.x - 12, eye.y + 0.5, 2.3).circle(eye.x + 9, eye.y + 0.5, 2.1);
            // A single curve whose ends lie at mouth.y - 1. With the control point at mouth.y + 5,
            // its middle comes to mouth.y + 2.
            s.shape("mouth").noFill().outline(2, art::Palette::INK).path("M" + std::to_string(mouth.x - 7) + " " + std::to_string(mouth.y - 1) +
                                                                         " Q" + std::to_string(mouth.x) + " " + std::to_string(mouth.y + 5) + " " +
                                                                         std::to_string(mouth.x + 7) + " " + std::to_string(mouth.y - 1));
        });
    }
    return lib;
}

constexpr std::uint32_t SAMPLE[7] = {0xE0584B, 0x3F6FB5, 0xF2C14E, 0x2E8B57, 0x8E5BC2, 0xF08A3C, 0x3A3A48};

// Colours the layers color1 to color4 where they exist. Steps of 3 through seven colours never
// meet within four slots: seed 0 gives indices 3, 6, 2 and 5. Nested mouth and eye clips get the
// same seed, so a slot has one colour throughout the part.
void tintLayers(Clip& part, std::uint32_t seed) {
    for (int slot = 1; slot <= 4; ++slot) {
        if (auto layer = part.getChildByName("color" + std::to_string(slot))) {
            layer->setColorTransform(tintOf(SAMPLE[(slot * 3 + seed) % 7]));
        }
    }
    for (const char* name : {"mouth", "lefteye", "righteye"})
        if (auto piece = part.getChildByName(name); piece && piece->asClip()) tintLayers(*piece->asClip(), seed);
}

std::shared_ptr<Clip> make(const std::string& symbol) {
    auto clip = art::ArtLibrary::instance().make(symbol);
    clip->gotoAndStop(1);
    return clip;
}

// Moves only the named child clips to the fit frame; the part itself stays on frame 1, where make
// stopped it.
void setFit(Clip& part, int frame) {
    for (const char* name : {"hair", "notint", "tintable"})
        if (auto child = part.getChildByName(name); child && child->asClip()) child->asClip()->gotoAndStop(frame);
}

// Tinted items take their art name from tintSKU, the rest from their own tag. tintSKU is
// dereferenced unchecked, so isTinting() must imply that it is set.
std::string partBase(const ClothingItem& item) { return item.isTinting() ? *item.tintSKU : item.tag; }

}  // namespace

std::shared_ptr<Container> stackHead(const ClothingData& catalogue, const Outfit& o) {
    auto holder = std::make_shared<Container>();
    auto backHat = std::make_shared<Container>();
    auto backHair = std::make_shared<Container>();
    auto inside = std::make_shared<Container>();
    holder->addChild(backHat);
    holder->addChild(backHair);
    holder->addChild(inside);

    // One seed serves hat and face accessory, so their matching slots share colours. Changing only
    // the hair or beard leaves those colours as they were.
    const std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string>{}(o.hat + o.face));
    const auto itemOf = [&](const std::string& tag) { return tag.empty() ? nullptr : catalogue.getItemFromSKU(tag); };
    const auto hair = itemOf(o.hair), bangs = itemOf(o.bangs), beard = itemOf(o.beard), hat = itemOf(o.hat), face = itemOf(o.face);
    const auto hatHas = [&](std::uint32_t f) { return hat && hat->hasOption(f); };
    // Either kind of full mask hides the beard. Face accessories are tested against
    // OPTIONS_HAT_FULLMASK alone, so they stay on under the kind that allows glasses.
    const bool fullMask = hatHas(C::OPTIONS_HAT_FULLMASK) || hatHas(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);

    auto skin = reviewLibrary().make("review_skin");
    skin->setColorTransform(tintOf(o.skinColor));
    inside->addChild(skin);
    if (face && !face->hasOption(C::OPTIONS_GLASSES_IS_MAKEUP) && !hatHas(C::OPTIONS_HAT_FULLMASK)) {
        auto back = make("worker_" + partBase(*face) + "_back");
        tintLayers(*back, seed);
        // The skin is already in place, so index 0 is what puts this layer behind it.
        inside->addChildAt(back, 0);
    }
    // Makeup goes on right after the skin, so the beard base, eyes and mouth are drawn over it.
    if (face && face->hasOption(C::OPTIONS_GLASSES_IS_MAKEUP)) {
        auto paint = make("worker_" + partBase(*face));
        tintLayers(*paint, seed);
        inside->addChild(paint);
    }
    const auto hairTint = tintOf(o.hairColor);
    if (beard && beard->hasOption(C::OPTIONS_HAS_BASE_FACIALHAIR) && !fullMask) {
        auto base = make("worker_" + beard->tag + "_base");
        base->setColorTransform(hairTint);
        inside->addChild(base);
    }
    inside->addChild(reviewLibrary().make("review_face"));
    if (beard && beard->hasOption(C::OPTIONS_HAS_MOUTH_FACIALHAIR) && !fullMask) {
        auto stache = make("worker_" + beard->tag + "_mouth");
        stache->setColorTransform(hairTint);
        stache->setX(-26);
        stache->setY(-9);
        inside->addChild(stache);
    }
    const bool faceLayer = face && !face->hasOption(C::OPTIONS_GLASSES_IS_MAKEUP) && !hatHas(C::OPTIONS_HAT_FULLMASK);
    // An accessory of this kind is held back here and added at the very end, once the hat is in.
    const bool aboveHat = faceLayer && face->hasOption(C::OPTIONS_GLASSES_ABOVEHAT);
    if (faceLayer && !aboveHat) {
        auto acc = make("worker_" + partBase(*face));
        tintLayers(*acc, seed);
        inside->addChild(acc);
    }

    // The frame for hair and bangs: 1 is the free shape, 2 goes under a cap and 3 under a helmet
    // or mask. The first matching branch wins, so a visor stays on 1 whatever other bits it has.
    // The headband branch is reached only by hats with OPTIONS_HAT_INCLUDESHAIR or
    // OPTIONS_HAT_HAIRCLIP, as the branch before it takes the others.
    int fit = 1;
    if (hatHas(C::OPTIONS_HAT_CAP)) fit = hat->isVisor() ? 1 : 2;
    else if (hatHas(C::OPTIONS_HAT_HELMET)) fit = 3;
    else if (hatHas(C::OPTIONS_HAT_FULLMASK) || hatHas(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES) || hatHas(C::OPTIONS_HAT_COWL) ||
             hatHas(C::OPTIONS_HAT_PARTIALMASK)) fit = 3;
    else if (hat && !hatHas(C::OPTIONS_HAT_INCLUDESHAIR) && !hatHas(C::OPTIONS_HAT_HAIRCLIP)) fit = 2;  // behind the head
    else if (hat && hat->filters && std::ranges::find(*hat->filters, C::FILTER_HEADBAND) != hat->filters->end() &&
             o.hair.find("afro") != std::string::npos && o.hair.find("puff") == std::string::npos)
        fit = 2;  // a headband holds a big afro down
    const bool hideHair = hatHas(C::OPTIONS_HAT_FULLMASK) || hatHas(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES) ||
                          hatHas(C::OPTIONS_HAT_COWL) || hatHas(C::OPTIONS_HAT_PARTIALMASK) || hatHas(C::OPTIONS_HAT_INCLUDESHAIR);
    // A shorter list than hideHair: a partial mask, or a hat that brings its own hair, hides the
    // hair but leaves the bangs showing.
    const bool hideBangs = hatHas(C::OPTIONS_HAT_FULLMASK) || hatHas(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES) || hatHas(C::OPTIONS_HAT_COWL);

    // A hidden part is still made and added, just invisible. The tintable layer gets a fixed
    // sample colour so it stands out from the hair.
    const auto hairPart = [&](const std::string& symbol, Container& into, int frame, bool hidden) {
        auto part = make(symbol);
        setFit(*part, frame);
        if (auto h = part->getChildByName("hair")) h->setColorTransform(hairTint);
        if (auto t = part->getChildByName("tintable")) t->setColorTransform(tintOf(SAMPLE[1]));
        part->setVisible(!hidden);
        into.addChild(part);
    };
    if (hair) {
        // These two styles have alternate front art for when they are worn together. Both tags
        // must match, and then both front parts switch; back parts keep their usual name.
        const bool tamsel = o.hair == "hair_tamsel" && o.bangs == "hairparts_b_tamsel";
        hairPart("worker_" + hair->tag + (tamsel ? "_alt_fg" : "_fg"), *inside, fit, hideHair);
        if (hair->hasOption(C::OPTIONS_HAS_BACK_HAIR)) hairPart("worker_" + hair->tag + "_bg", *backHair, fit, hideHair);
        if (bangs && hair->hasOption(C::OPTIONS_SUPPORTS_BANGS)) {
            hairPart("worker_" + bangs->tag + (tamsel ? "_alt_fg" : "_fg"), *inside, std::min(fit, 3), hideBangs);
            if (bangs->hasOption(C::OPTIONS_HAS_BACK_HAIR)) hairPart("worker_" + bangs->tag + "_bg", *backHair, std::min(fit, 3), hideBangs);
        }
    }
    if (hat) {
        auto part = make("worker_" + partBase(*hat));
        tintLayers(*part, seed);
        if (auto hc = part->getChildByName("haircolor")) hc->setColorTransform(hairTint);
        if (hatHas(C::OPTIONS_HAT_INCLUDESBACK)) {
            auto back = make("worker_" + partBase(*hat) + "_back");
            tintLayers(*back, seed);
            if (hatHas(C::OPTIONS_HAT_COWL)) inside->addChildAt(back, 1);
            else backHat->addChild(back);
        }
        // These are the same eight options that keep a hat out of the "behind the head" branch of
        // fit. Keep both lists in step, or a hat could be drawn behind hair shaped for one on top.
        const bool onTop = hatHas(C::OPTIONS_HAT_CAP) || hatHas(C::OPTIONS_HAT_HELMET) || hatHas(C::OPTIONS_HAT_FULLMASK) ||
                           hatHas(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES) || hatHas(C::OPTIONS_HAT_COWL) ||
                           hatHas(C::OPTIONS_HAT_PARTIALMASK) || hatHas(C::OPTIONS_HAT_INCLUDESHAIR) ||
                           hatHas(C::OPTIONS_HAT_HAIRCLIP);
        // The decal becomes a child of the hat, so it follows the hat into either layer. Without
        // tintDecalColor it keeps its own colours.
        if (hat->tintDecal) {
            auto decal = make(*hat->tintDecal);
            if (hat->tintDecalColor) decal->setColorTransform(tintOf(SAMPLE[3]));
            part->addChild(decal);
        }
        if (onTop) inside->addChild(part);
        else backHat->addChild(part);
    }
    if (aboveHat) {
        auto acc = make("worker_" + partBase(*face));
        tintLayers(*acc, seed);
        inside->addChild(acc);
    }
    return holder;
}

}  // namespace headreview
