#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/RecordObject.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Rectangle.h"

namespace customerGame::core {
class GameModule;
}

namespace runtime::display {
class Bitmap;
class Clip;
class DisplayObject;
}

namespace customerGame::data {

class WorkerData;

// The clothing catalogue: the item table, the colour-code table and the
// palettes, with the SKU string codec and the lookups by SKU, the item lists
// and filters of the clothes menus, the colour rules (limits, decal copy,
// forced colours, palettes, dominant colour), and the colour transforms that
// tint clothing art.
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
    // Rebuilds the lookup by tag after rows were added to `clothing` (test
    // fixtures bring rows of their own).
    void indexRows();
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
    // The SKU's four tint channels, -1 for a channel it lacks or codes "0".
    std::array<std::int64_t, 4> getTintChannelsFromSKU(const std::string& sku) const;
    // The colour part of the item's SKU string with its leading ":", or empty
    // for an item that does not tint. Negative colours are written "0".
    std::string generateTintCode(const ClothingItem& item, double color1, double color2,
                                 double color3, double color4) const;

    // Fills the main palette from the visible colour-code rows the first time
    // it is needed; later calls change nothing.
    void fillMainPaletteOnce();

    // --- item lists and filters ---

    // The tags to list for a slot type and a gender, in display order.
    // Hair, bangs and facial hair: the rows for this gender (and "all",
    // "swap"), then the other gender's rows; flags and filter play no part.
    // Clothing: the in-store rows of the type for this gender that pass the
    // filter, in catalogue order, or, when the user sorts clothing by packs,
    // grouped by customer pack (mascot pack last) ahead of the base items.
    // A worn item (`currentSKU`) missing from the result is put first.
    // `unusedFlag`, `month` and `noLayering` keep the callers' argument order
    // and change nothing.
    std::vector<std::string> getAvailableClothingTags(const std::string& type, const std::string& gender,
                                                      bool inStoreOnly = true, bool defaultInventory = false,
                                                      bool unusedFlag = false, double month = -1,
                                                      bool noLayering = false,
                                                      const std::optional<std::string>& filter = "all",
                                                      const std::optional<std::string>& currentSKU = std::nullopt) const;
    // The row of the SKU has every bit of `flags`; false when no row matches.
    bool clothingHasOption(const std::string& sku, std::uint32_t flags) const;
    // The row of the SKU exists and tints.
    bool clothingIsTinting(const std::string& sku) const;
    // The filter ids the filter chooser offers for a slot type, in order.
    static std::vector<std::string> getFilters(const std::string& type);
    // The upper-case tile title of a filter id; "???" for an unknown id.
    static std::string getFilterTitle(const std::optional<std::string>& filter);
    // Whether the item passes the filter (none, "" and "all" pass everything).
    static bool hasFilterType(const ClothingItem& item, const std::optional<std::string>& filter);

    // --- colour rules and palettes ---

    // list[n mod length] (remainder with the sign of n); the first element
    // when that is no position; NaN for an empty list.
    static double getElementFromColorArray(const std::vector<std::uint32_t>& list, double n);
    // The four slot colours after the item's limit lists, its decal copy and
    // its forced colours, in that order.
    std::array<double, 4> fixColorsForLimits(const ClothingItem& item, double c1, double c2, double c3,
                                             double c4) const;
    // The holiday palette of that index (the table's own list), or an empty
    // list for an index outside the table.
    const std::vector<std::uint32_t>& getHolidayPalette(double index) const;
    // What the colour palette offers for one slot of an item: a copy of the
    // slot's limit list when the slot tints and has one, else a copy of the
    // main palette.
    std::vector<std::uint32_t> getMainPalette(const std::string& sku, int slot);
    // The outfit's most used tint colour (first seen wins a tie), ignoring
    // white, black and the greys; without one, gray when a grey was seen,
    // else black when black was, else white.
    std::uint32_t getDominantColor(const std::vector<std::string>& skus) const;

    // --- colour transforms and tinting ---

    // Channel multipliers of the colour's RGB bits (offsets 0). In art mode
    // (`special`) the colours of the art-tint table take that table's
    // multipliers and offsets instead.
    static runtime::geom::ColorTransform createColorTransform(double color, bool special = false);
    // Gives each tint layer "color1".."color4" of the part that the item
    // tints the art-mode transform of the SKU's colour for that slot, and
    // stops it on the part's frame. Nothing when `isTinting` is false (or no
    // item is given). Throws std::runtime_error for a layer that is no clip.
    void tintThumbnailPart(bool isTinting, runtime::display::Clip& part, const ClothingItem* item,
                           const std::string& sku = "") const;
    // The decal art base name for the SKU's colours: the first decal-swap row
    // one of whose compared slots wears its colour, else the item's decal;
    // none when the item has no decal.
    std::optional<std::string> getDecalToUse(const ClothingItem* item, const std::string& sku) const;
    // Adds the item's decal clip on top of the part, on the part's frame
    // (two frames on for a shifted 4-frame decal), tinted with the SKU's
    // decal colour when the item tints it, then on `frame` when one is given.
    // A decal the art library lacks leaves the part as it was.
    void handleDecal(runtime::display::Clip& part, const ClothingItem* item, const std::string& gender,
                     const std::string& partName, int frame = -1, const std::string& sku = "",
                     bool shift = false) const;

    // --- clothing pictures ---

    // The item worn on a plain mannequin piece (a torso, hips, a head, a
    // forearm, a foot), tinted with the SKU's colours and fitted into the
    // box of `maxWidth` by `maxHeight` around (`centerX`, `centerY`); stopped,
    // without pointer input, owned by the caller. `tintColor` is the hair
    // colour (0xFF0000 means none given). With `isEyeStyle` the picture is a
    // pair of eyes of style `sku` on expression `eyeFrame`; with `isFreckles`
    // a head with freckle pattern `sku`. An empty or unknown SKU gives the
    // "none" picture. A part the art library lacks throws its lookup error.
    std::shared_ptr<runtime::display::Clip> generateClothingThumb(
        const std::string& sku, const std::string& gender, double centerX = 32, double centerY = 32,
        double maxWidth = 64, double maxHeight = 64, std::uint32_t tintColor = 0xFF0000, bool isEyeStyle = false,
        int eyeFrame = -1, bool isFreckles = false) const;
    // The same picture drawn at device resolution into a bitmap centred on
    // (`centerX`, `centerY`); the clip itself is dropped.
    std::shared_ptr<runtime::display::Bitmap> generateClothingThumbBitmap(
        const std::string& sku, const std::string& gender, double centerX = 32, double centerY = 32,
        double maxWidth = 64, double maxHeight = 64, std::uint32_t tintColor = 0xFF0000, bool isEyeStyle = false,
        int eyeFrame = -1, bool isFreckles = false) const;

    // A whole mannequin wearing a saved outfit (its object form, or none for
    // a broken bookmark, which shows a white fallback outfit), drawn like the
    // item pictures. The outfit's hair slots are emptied and its gender set
    // on the given object, which callers pass freshly parsed. Given a
    // `wearer`, the outfit is shown on that Tavi instead (its skin, face and
    // hair, the outfit's nine garments), so the picture looks like the Tavi
    // wearing it rather than a bald grey figure.
    std::shared_ptr<runtime::display::Bitmap> generateBookmarkThumb(std::optional<RecordObject> outfit,
                                                                    const std::string& gender, double centerX = 32,
                                                                    double centerY = 32, double maxWidth = 64,
                                                                    double maxHeight = 64, std::int64_t hairColor = -1,
                                                                    const WorkerData* wearer = nullptr) const;

    // Scales a picture so that its longer side spans the box, then moves it
    // only as far as an edge sticks out of the box around (0, 0), then by
    // (`centerX`, `centerY`).
    static void fitThumbIntoBox(runtime::display::DisplayObject& piece, double centerX, double centerY,
                                double maxWidth, double maxHeight);
    // Draws a fitted picture at the game module's upscale into a transparent
    // bitmap, shown at design size and centred on (`centerX`, `centerY`).
    // `roughly` draws it without antialiasing, which is quicker, for finding
    // where it covers rather than for showing.
    std::shared_ptr<runtime::display::Bitmap> rasteriseThumb(const runtime::display::DisplayObject& piece,
                                                             double centerX, double centerY,
                                                             bool roughly = false) const;

    // A round place a picture must keep clear of (a badge over its box), in
    // the box's units.
    struct KeepOut {
        double x = 0, y = 0, radius = 0;
    };
    // The scale, at most 1, at which `picture`, shrunk toward its top-left
    // corner where it stands, leaves no part of itself under `keepOut`.
    static double scaleClearOf(const runtime::display::Bitmap& picture, const KeepOut& keepOut);
    // The picture of generateClothingThumbBitmap (hair colour `tintColor`)
    // in a square box of `fit`, drawn as much smaller toward its top-left as
    // keeps it clear of `keepOut`. `scale` holds the scale once found, which
    // a later call for the same item may pass again (an item's outline does
    // not change with its colours), so it is drawn only once.
    std::shared_ptr<runtime::display::Bitmap> generateClothingThumbClearOf(const std::string& sku,
                                                                           const std::string& gender, double centre,
                                                                           double fit, std::uint32_t tintColor,
                                                                           const KeepOut& keepOut,
                                                                           std::optional<double>& scale) const;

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
    // Whether the user sorts clothing by packs, read from the save data now.
    bool sortClothingByPacks() const;
    // The content catalogue's pack keys in order, the mascot's pack moved to
    // the end; empty without a content catalogue.
    std::vector<std::string> packGroupKeys() const;

    // The colour part of a SKU split at "-"; nullopt when there is no ":".
    static std::optional<std::vector<std::string>> colorCodesOf(const std::string& sku);

    std::unordered_map<std::string, std::size_t> rowByTag_;
    std::unordered_map<std::uint32_t, std::size_t> codeRowByColor_;
    std::unordered_map<std::string, std::size_t> codeRowByCode_;
    // What a torso picture whose hood is laid down shows, by its body part
    // and gender, once measured: the outline is the same in any colours.
    mutable std::unordered_map<std::string, runtime::geom::Rectangle> trimmedBounds_;
};

}  // namespace customerGame::data
