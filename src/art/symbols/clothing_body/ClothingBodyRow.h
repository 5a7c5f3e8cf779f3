#pragma once

#include <cstdint>
#include <string>

namespace art::symbols::clothing_body {

// What the garment generator needs to know of one symbol: a part or a decal
// of a body-group clothing item, as the application's catalogue implies it.
// Rows are plain data so the art library stays below the application.
struct ClothingBodyRow {
    enum class Kind { Part, Decal };
    // The item's construction, read from its option bits by the application.
    enum Trait : std::uint32_t {
        BICEP = 1u << 0,
        FOREARM = 1u << 1,
        NECK = 1u << 2,
        CUFF = 1u << 3,
        HOCKEY_SLEEVES = 1u << 4,
        FLARED_SLEEVES = 1u << 5,
        ROLLED_SLEEVES = 1u << 6,
        DRESS = 1u << 7,
        HIGH_SKIRT = 1u << 8,
        MID_WAIST = 1u << 9,
        SANDALS = 1u << 10,
        RING = 1u << 11,
        OVERALLS = 1u << 12,
        ELBOW_PAD = 1u << 13,
        TATTOO = 1u << 14,
        HAND = 1u << 15,
        ONE_ARM = 1u << 16,
        CLOSED_JACKET = 1u << 17,
        CROPPED_JACKET = 1u << 18,
        NECKLACE = 1u << 19,
        AROUND_WAIST = 1u << 20,
        FRONT_BODY = 1u << 21,
        BACK_BODY = 1u << 22,
        HIDE_PANTS = 1u << 23,
        DECAL = 1u << 24,       // some row wearing the art carries a decal
        HIDE_SHIRT_BODY = 1u << 25,  // a jacket worn without the shirt's body under it
    };

    std::string symbol;     // the full symbol name
    Kind kind = Kind::Part;
    std::string slot;       // "shirt", "jacket", "pants", "shoes", "acca", "accb", "accc"
    std::string suffix;     // a part's piece suffix ("" for the main piece); a decal's part ("body", "upperarm"...)
    std::string decal;      // a decal's base name
    std::string base;       // the art base name, without the gender mark (a decal's: the garment's it is printed on)
    std::string tag;        // the item (first of the rows that share the symbol)
    std::string title;
    std::string pack;       // customer pack key, "" for none
    char gender = 0;        // 'M' or 'F' when the art is for one gender only, else 0
    std::uint32_t traits = 0;
    unsigned tintSlots = 0;  // bit n-1 set: colour child "color<n>" is tinted by some row wearing this art
    // The art's number among the art names of its slot that draw the same
    // kind of garment (0, 1, 2... in table order); the generator picks its
    // details from it, so no two of them come out alike.
    int look = 0;

    bool has(std::uint32_t trait) const { return (traits & trait) == trait; }
    bool tints(int slot) const { return (tintSlots >> (slot - 1)) & 1u; }
};

}  // namespace art::symbols::clothing_body
