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

    // Hair and bangs.
    bool backHair = false;       // has a back piece behind the head
    bool hairFade = false;       // faded hair: the sides thin out
    bool irregularHair = false;  // an uneven hairline
    // Hats: what the hat covers decides what it must leave open.
    bool fullMask = false, fullMaskAllowGlasses = false, cowl = false, partialMask = false;
    bool includesHair = false;   // shows hair of its own (`haircolor`)
    bool includesBack = false;   // has a back piece
    // The hat's place among the catalogue's hats of its look (its main
    // piece and its back and neck pieces alike), so that hats of one look
    // whose words say nothing different still take different cuts.
    int sibling = 0;
    // Face accessories.
    bool eyeMask = false;          // a mask the eyes are drawn over
    bool makeup = false;           // face paint, with eye and mouth pieces
    bool hasMouth = false;         // a piece that stays on the mouth
    bool brimRaisedFrame = false;  // 7 frames, frame 3 pushed up under a brim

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
