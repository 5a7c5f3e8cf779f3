#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "customerGame/data/ClothingItem.h"

namespace customerGame::core {
class GameModule;
}

namespace customerGame::data {

// The clothing catalogue: the item table, the colour-code table and the
// palettes, with the SKU string codec and the lookups by SKU.
//
// A SKU string is a tag, optionally followed by ":" and up to four colour
// codes joined by "-" (slots 1-3 are the colour layers, slot 4 the decal).
// A code is a colour-code table entry, a colour's decimal value when no
// entry holds it, or "0" for no colour.
class ClothingData {
public:
    // One row of the colour-code table. Hidden rows are ordinary codes but
    // stay out of the main palette.
    struct ColorCode {
        std::uint32_t color;
        std::string code;
        bool hidden = false;
    };

    // getColorFromSKU's answer for a slot the SKU carries no code for.
    static constexpr std::uint32_t NO_SUCH_SLOT = 4294967295u;
    // getAllColorsFromSKU's entry for a slot whose code is "0".
    static constexpr std::int64_t NO_COLOR_CODE = -2147483648LL;

    // Keeps the game module (not owned); the tables exist once this returns.
    explicit ClothingData(core::GameModule* gameObj = nullptr);

    // --- lookups by SKU: the row whose tag equals the base SKU ---

    static std::string getBaseSKU(const std::string& sku);
    std::shared_ptr<const ClothingItem> getItemFromSKU(const std::string& sku) const;
    // With `allowGenderVariants`, a row tagged base + "_M", "_F", "_male" or
    // "_female" counts as well.
    bool clothingExists(const std::string& sku, bool allowGenderVariants = false) const;
    // The art base name of the row: its tintSKU when tinting, else its tag;
    // swap rows add "_M" for "male" and "_F" for any other gender. Empty when
    // no row matches.
    std::string formatTag(const std::string& sku, const std::string& gender) const;

    // --- colour codec ---

    // The first table code for the colour, else its decimal value.
    std::string getCodeFromColor(std::uint32_t color) const;
    // The first table colour for the code, else the code read as a number
    // (fraction cut, wrapped to 32 bits); non-numbers give 0.
    std::uint32_t getColorFromCode(const std::string& code) const;
    // NO_SUCH_SLOT when the SKU has no ":" or fewer codes than `slot`.
    std::uint32_t getColorFromSKU(const std::string& sku, int slot) const;
    // One entry per code, NO_COLOR_CODE for "0"; empty without ":".
    std::vector<std::int64_t> getAllColorsFromSKU(const std::string& sku) const;
    // The colour part of the item's SKU string with its leading ":", or empty
    // for an item that does not tint. Negative colours are written "0".
    std::string generateTintCode(const ClothingItem& item, double color1, double color2,
                                 double color3, double color4) const;

    // Fills the main palette from the visible colour-code rows the first time
    // it is needed; later calls change nothing.
    void fillMainPaletteOnce();

    // --- fields, in the order they are built ---

    core::GameModule* gameObj = nullptr;
    std::uint32_t mannequinColor = 0xDDDDDD;
    std::vector<ColorCode> colorCodes;
    std::vector<std::uint32_t> mainPalette;
    ClothingItem::ColorList metalPalette;
    ClothingItem::ColorList neutralPalette;
    ClothingItem::ColorList denimPalette;
    ClothingItem::ColorForceList denimStitchSwitchColors;
    std::vector<std::vector<std::uint32_t>> holidayPalettes;
    std::vector<std::shared_ptr<const ClothingItem>> clothing;

private:
    // The colour part of a SKU split at "-"; nullopt when there is no ":".
    static std::optional<std::vector<std::string>> colorCodesOf(const std::string& sku);

    std::unordered_map<std::string, std::size_t> rowByTag_;
    std::unordered_map<std::uint32_t, std::size_t> codeRowByColor_;
    std::unordered_map<std::string, std::size_t> codeRowByCode_;
};

}  // namespace customerGame::data
