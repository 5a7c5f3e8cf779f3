#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace art::symbols::clothing_head {

// What the head-group generator needs to know of one symbol: the name it must
// define, which piece of which item it is, and the item's own words, option
// meanings and colours. The application fills these from its catalogue; the
// art library knows nothing of the catalogue itself.
struct HeadwearRow {
    enum class Kind { Hair, Bangs, FacialHair, Hat, FaceAccessory, HatDecal };

    Kind kind = Kind::Hair;
    std::string name;   // the symbol to define
    std::string piece;  // "_fg", "_bg", "_alt_fg", "_base", "_mouth", "", "_back", "_neck"
    std::string base;   // the art base name (the key for hair, bangs and beards; the decal name)
    std::string tag;    // the first catalogue row drawn with this art
    std::string title;  // that row's title
    std::string pack;   // its pack key, or empty

    // Hair and bangs.
    bool backHair = false;
    bool supportsBangs = false;
    bool hairFade = false;
    bool irregularHair = false;
    // Facial hair.
    bool beardExtensions = false;
    bool beardFade = false;
    // Hats.
    bool cap = false, helmet = false, sombrero = false, hairClip = false;
    bool fullMask = false, fullMaskAllowGlasses = false, cowl = false, partialMask = false;
    bool includesHair = false, includesBack = false, hasBrim = false, hasNeck = false, behindBangs = false;
    // Face accessories.
    bool trackEyes = false, eyeMask = false, makeup = false, hasMouth = false, separateEyes = false;
    bool brimRaisedFrame = false, aboveHat = false, aboveHair = false;

    // Colours: a tinting item draws the slots it tints in the neutral tint
    // tones ("color1" to "color4"); every other region takes a fixed colour.
    bool tinting = false;
    std::array<bool, 4> tintSlots{};                       // tintColor1..3, tintDecalColor
    std::array<std::optional<std::uint32_t>, 3> fixedColors; // the row's own colour per slot, if it names one

    // For a hat decal: the art base name and title of the first hat that
    // carries it, so the emblem sits on that hat's crown.
    std::string hostBase;
    std::string hostTitle;
};

}  // namespace art::symbols::clothing_head
