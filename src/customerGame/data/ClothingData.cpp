/*
 * Builds the clothing catalogue with its colour tables and answers questions about it by SKU, a
 * row's tag that may be followed by ":" and colour codes joined by "-", as in "tag:R-0-B". The
 * constructor fills the palettes and rows, then indexes them by position, and the lookups go
 * through those indexes. Colours travel both ways: generateTintCode writes the codes for an item,
 * while colorCodesOf and getColorFromCode read them back for the palettes, thumbnails and decals.
 * Slots count from 1 to 4 in SKUs, with slot 4 for the decal, but from 0 in the arrays here.
 */
#include "customerGame/data/ClothingData.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingTable.h"
#include "customerGame/data/CustomerPack.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::data {

namespace {

using Colors = std::vector<std::uint32_t>;
using Item = ClothingItem;

// A code must not contain ":" or "-", since colorCodesOf splits on both, and should not look like
// a number, since codes are looked up before the text is tried as one. Rows marked true at the end
// are hidden: their codes are still written and read, but fillMainPaletteOnce leaves them out of
// the picker's palette.
std::vector<ClothingData::ColorCode> makeColorCodes() {
    // Order matters: it is the colour picker's order, and where two rows
    // share a colour the earlier row's code is the one written.
    return {
        {ClothingItem::TINT_RED, "R"},
        {ClothingItem::TINT_ORANGE, "O"},
        {ClothingItem::TINT_YELLOW, "Y"},
        {ClothingItem::TINT_GREEN, "G"},
        {ClothingItem::TINT_BLUE, "B"},
        {ClothingItem::TINT_PURPLE, "V"},
        {ClothingItem::TINT_PLUM, "PL"},
        {ClothingItem::TINT_RUST, "RU"},
        {ClothingItem::TINT_SALMON, "SA"},
        {ClothingItem::TINT_PALEYELLOW, "PY"},
        {ClothingItem::TINT_LIGHTGREEN, "LG"},
        {ClothingItem::TINT_TEAL, "T"},
        {ClothingItem::TINT_DARKLAVENDER, "DL"},
        {ClothingItem::TINT_DARKMAROON, "DM"},
        {ClothingItem::TINT_DARKRED, "DR"},
        {ClothingItem::TINT_STRAW, "SW"},
        {ClothingItem::TINT_BRIGHTGOLD, "BG"},
        {ClothingItem::TINT_NEONGREEN, "NG"},
        {ClothingItem::TINT_PALEBRIGHTBLUE, "PBB"},
        {ClothingItem::TINT_LAVENDER, "L"},
        {ClothingItem::TINT_MAGENTA, "MA"},
        {ClothingItem::TINT_MAROON, "M"},
        {ClothingItem::TINT_BEIGE, "BE"},
        {ClothingItem::TINT_LIGHTORANGE, "LO"},
        {ClothingItem::TINT_LIMEGREEN, "LM"},
        {ClothingItem::TINT_GRENDLEBLUE, "QGB"},
        {ClothingItem::TINT_INDIGO, "IN"},
        {ClothingItem::TINT_WHITE, "W"},
        {ClothingItem::TINT_DULLLAVENDER, "DLV"},
        {ClothingItem::TINT_KHAKI, "KH"},
        {ClothingItem::TINT_TERRACOTTA, "TC"},
        {ClothingItem::TINT_ARMYGREEN, "A"},
        {ClothingItem::TINT_LIGHTTEAL, "LT"},
        {ClothingItem::TINT_STONEWASH, "ST"},
        {ClothingItem::TINT_CREAM, "C"},
        {ClothingItem::TINT_DULLPINK, "DP"},
        {ClothingItem::TINT_DARKKHAKI, "DK"},
        {ClothingItem::TINT_BURNTUMBER, "BU"},
        {ClothingItem::TINT_LIGHTMINTGREEN, "LMG"},
        {ClothingItem::TINT_PALEBLUE, "PB"},
        {ClothingItem::TINT_DENIM, "D"},
        {ClothingItem::TINT_GRAY, "GR"},
        {ClothingItem::TINT_FUCHSIA, "FU"},
        {ClothingItem::TINT_BRONZE, "BZ"},
        {ClothingItem::TINT_BROWN, "BR"},
        {ClothingItem::TINT_MINTGREEN, "MG"},
        {ClothingItem::TINT_DULLBLUE, "DLB"},
        {ClothingItem::TINT_DUSTYBLUE, "DU"},
        {ClothingItem::TINT_DARKGRAY, "DG"},
        {ClothingItem::TINT_PINK, "P"},
        {ClothingItem::TINT_LIGHTBROWN, "LW"},
        {ClothingItem::TINT_MOCHA, "MO"},
        {ClothingItem::TINT_FORESTGREEN, "FG"},
        {ClothingItem::TINT_LIGHTBLUE, "LB"},
        {ClothingItem::TINT_NAVYBLUE, "N"},
        {ClothingItem::TINT_VERYDARKGRAY, "VDG"},
        {ClothingItem::TINT_LIGHTPINK, "LP"},
        {ClothingItem::TINT_DARKBROWN, "DB"},
        {ClothingItem::TINT_DARKDULLGREEN, "DDG"},
        {ClothingItem::TINT_DULLTEAL, "DLT"},
        {ClothingItem::TINT_SEAFOAM, "S"},
        {ClothingItem::TINT_DULLAQUA, "DQ"},
        {ClothingItem::TINT_BLACK, "K"},
        {ClothingItem::TINT_GOLD, "GO", true},
        {ClothingItem::TINT_BRASS, "BS", true},
        {ClothingItem::TINT_FADEDKHAKI, "FK", true},
        {ClothingItem::TINT_FADEDTEAL, "FT", true},
        {ClothingItem::TINT_BLUEVIOLET, "BV", true},
        {ClothingItem::TINT_DUSTYLAVENDER, "DUL", true},
        {ClothingItem::TINT_MEDIUMBLUE, "MB", true},
    };
}

// A list's position is its key for getHolidayPalette, so inserting one in the middle would move
// every later month and holiday. October, for example, is list 10: orange, purple and black.
std::vector<std::vector<std::uint32_t>> makeHolidayPalettes() {
    // List 0 is empty; lists 1-12 are January to December; 13-20 have no month.
    return {
        {},
        {ClothingItem::TINT_PURPLE, ClothingItem::TINT_GREEN, ClothingItem::TINT_YELLOW, ClothingItem::TINT_MAROON},
        {ClothingItem::TINT_RED, ClothingItem::TINT_PINK, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_GREEN, ClothingItem::TINT_BRIGHTGOLD, ClothingItem::TINT_LIGHTGREEN},
        {ClothingItem::TINT_LIGHTPINK, ClothingItem::TINT_LAVENDER, ClothingItem::TINT_LIGHTTEAL, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_LIGHTPINK, ClothingItem::TINT_LIGHTMINTGREEN, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_YELLOW, ClothingItem::TINT_TEAL, ClothingItem::TINT_SEAFOAM, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_RED, ClothingItem::TINT_WHITE, ClothingItem::TINT_BLUE},
        {ClothingItem::TINT_PURPLE, ClothingItem::TINT_BLACK, ClothingItem::TINT_NEONGREEN},
        {ClothingItem::TINT_DARKRED, ClothingItem::TINT_BRIGHTGOLD, ClothingItem::TINT_BLACK},
        {ClothingItem::TINT_ORANGE, ClothingItem::TINT_PURPLE, ClothingItem::TINT_BLACK},
        {ClothingItem::TINT_BROWN, ClothingItem::TINT_ORANGE, ClothingItem::TINT_YELLOW, ClothingItem::TINT_KHAKI, ClothingItem::TINT_MOCHA},
        {ClothingItem::TINT_RED, ClothingItem::TINT_GREEN, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_RED, ClothingItem::TINT_BRIGHTGOLD, ClothingItem::TINT_GREEN},
        {ClothingItem::TINT_BROWN, ClothingItem::TINT_YELLOW, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_RED, ClothingItem::TINT_BRIGHTGOLD, ClothingItem::TINT_BLACK},
        {ClothingItem::TINT_PALEBRIGHTBLUE, ClothingItem::TINT_WHITE, ClothingItem::TINT_FORESTGREEN, ClothingItem::TINT_DARKKHAKI},
        {ClothingItem::TINT_BLUE, ClothingItem::TINT_TEAL, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_BLACK, ClothingItem::TINT_MAROON, ClothingItem::TINT_WHITE},
        {ClothingItem::TINT_ARMYGREEN, ClothingItem::TINT_KHAKI, ClothingItem::TINT_BROWN},
        {ClothingItem::TINT_PALEBRIGHTBLUE, ClothingItem::TINT_MAROON, ClothingItem::TINT_DARKKHAKI},
    };
}

// JavaScript's ToUint32: fraction cut, wrapped modulo 2^32; NaN and the
// infinities give 0.
std::uint32_t toUint32(double value) {
    // fmod of an infinity is NaN, and casting NaN to an integer is undefined, so both are turned
    // away first.
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign of its first argument, so a negative value is lifted into range here: -1
    // becomes 4294967295, while 4294967297 has already been reduced to 1. Casting a negative
    // double to an unsigned type would be undefined.
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

// The set is spelled out, so trimming does not depend on the C locale as std::isspace does.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A code read as a number the way a script number conversion reads it;
// anything that is not a number gives NaN.
double parseNumber(const std::string& text) {
    // Trims blanks from both ends by moving two positions, so the text is copied only once, when
    // the body is cut out.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    if (begin == end) return 0;  // blank text reads as 0
    const std::string body = text.substr(begin, end - begin);
    // These words are matched exactly, because the character check below refuses letters other
    // than e and E. toUint32 later turns either infinity into 0.
    if (body == "Infinity" || body == "+Infinity") return HUGE_VAL;
    if (body == "-Infinity") return -HUGE_VAL;
    // Only decimal digits, sign, point and exponent, or a 0x hex integer.
    const bool hex = body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
    // strtod would also accept "inf", "nan" and hex fractions, and strtoull a leading sign, so
    // each character is checked first. For hex the check starts after the "0x". A bare "0x" is too
    // short to count as hex and fails here on its "x".
    for (std::size_t i = hex ? 2 : 0; i < body.size(); ++i) {
        const char c = body[i];
        const bool ok = hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                            : (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' ||
                               c == 'e' || c == 'E' || c == '+' || c == '-');
        if (!ok) return NAN;
    }
    errno = 0;
    char* stop = nullptr;
    const double value = hex ? static_cast<double>(std::strtoull(body.c_str() + 2, &stop, 16))
                             : std::strtod(body.c_str(), &stop);
    // The whole body has to be consumed. "1e" has only permitted characters, but strtod stops
    // after the "1", so the result is NaN rather than 1.
    if (stop != body.c_str() + body.size()) return NAN;
    return value;
}

// Art-mode colours: each replaces the plain multipliers of its colour by
// multipliers and offsets tuned to the shading of the art.
struct ArtTint {
    // The full colour number, compared whole in createColorTransform.
    std::uint32_t color;
    // These take the place of the plain channel / 255 multipliers. For 0xF79E17 the plain red
    // would be 247 / 255, about 0.97; its row has 0.81 and makes up for it with a red offset of
    // 91.
    double redMultiplier, greenMultiplier, blueMultiplier;
    double redOffset, greenOffset, blueOffset;
};

// The green skin tone: its art tint is logged when used.
constexpr std::uint32_t GREEN_SKIN_TONE = 0xAFB69A;

// Searched from the top, and the first row of a colour wins, so a second row for the same colour
// would have no effect. A colour without a row keeps its plain multipliers and no offsets from
// here.
constexpr ArtTint ART_TINTS[] = {
    {ClothingItem::TINT_WHITE, 0.7, 0.7, 0.7, 70, 70, 70},
    {ClothingItem::TINT_BLACK, 0.41, 0.41, 0.41, -40, -40, -40},
    {ClothingItem::TINT_DEEPBLACK, 0.35, 0.35, 0.35, -40, -40, -40},
    {ClothingItem::TINT_PINK, 1, 1, 1, 72, -84, -10},
    {ClothingItem::TINT_SALMON, 0.85, 0.85, 0.85, 72, -61, -79},
    {ClothingItem::TINT_LAVENDER, 0.7, 0.75, 0.78, 51, 0, 113},
    {ClothingItem::TINT_DUSTYLAVENDER, 0.61, 0.7, 0.57, 51, 0, 113},
    {ClothingItem::TINT_LIGHTTEAL, 1, 0.8, 0.8, -57, 71, 80},
    {ClothingItem::TINT_GRENDLEBLUE, 1, 0.7, 0.7, -96, 63, 88},
    {ClothingItem::TINT_PALEYELLOW, 0.7, 0.6, 1, 117, 109, -73},
    {ClothingItem::TINT_LIGHTPINK, 0.92, 0.88, 0.92, 82, -17, 29},
    {ClothingItem::TINT_YELLOW, 1, 0.9, 0, 50, 25, 0},
    {ClothingItem::TINT_BRIGHTGOLD, 1, 0.9, 0, 60, 0, 0},
    {ClothingItem::TINT_LIGHTORANGE, 0.7, 0.7, 0, 90, -15, -203},
    {ClothingItem::TINT_STRAW, 0.95, 0.88, 0.7, 43, 32, 0},
    {ClothingItem::TINT_NEONGREEN, 1, 1, 1, -127, 13, -204},
    {ClothingItem::TINT_DULLPINK, 0.6, 0.6, 0.6, 101, -37, 23},
    {ClothingItem::TINT_DULLLAVENDER, 0.5, 0.5, 0.5, 90, -12, 52},
    {ClothingItem::TINT_FADEDTEAL, 0.82, 0.82, 0.82, 4, 58, 38},
    {ClothingItem::TINT_FADEDKHAKI, 0.95, 0.95, 0.9, 40, 30, -9},
    // hair colours
    {0xF79E17, 0.81, 0.64, 0.54, 91, 31, -87},
    {0xFCE852, 0.97, 0.95, 0.51, 63, 7, 0},
    {0xFFFC6B, 1, 1, 0.68, 66, 18, 0},
    {0xFFFC8C, 0.99, 0.91, 0.72, 63, 48, 0},
    {0xFF8FD1, 0.77, 0.84, 0.82, 61, -38, 0},
    {0xFFE0FF, 0.92, 0.88, 0.92, 82, 0, 45},
    {0x131313, 0.31, 0.31, 0.31, -40, -40, -40},
    {GREEN_SKIN_TONE, 0.78, 0.57, 0.61, -25, 47, 0},
};

// Compares as doubles, so a fractional, negative or NaN colour matches no entry instead of being
// rounded to one. The list pointer must not be null; fixColorsForLimits tests that before calling.
bool contains(const ClothingItem::ColorList& list, double color) {
    return std::any_of(list->begin(), list->end(),
                       [color](std::uint32_t entry) { return static_cast<double>(entry) == color; });
}

bool containsTag(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so the
// metal and denim palettes and the stitch rows must be declared before clothing, whose table is
// built from them. They are held by shared pointers so that rows can refer to one list. Each
// colour of denimPalette has its own row in denimStitchSwitchColors; a colour added to one needs a
// matching row in the other to keep that pairing.
ClothingData::ClothingData(core::GameModule* gameObj)
    : colorCodes(makeColorCodes()),
      metalPalette(std::make_shared<const Colors>(
          Colors{Item::TINT_GRAY, Item::TINT_DARKGRAY, Item::TINT_CREAM, Item::TINT_BRASS,
                 Item::TINT_BRONZE, Item::TINT_BRIGHTGOLD, Item::TINT_GOLD, Item::TINT_WHITE})),
      neutralPalette(std::make_shared<const Colors>(Colors{
          Item::TINT_WHITE, Item::TINT_GRAY, Item::TINT_DARKGRAY, Item::TINT_BLACK, Item::TINT_CREAM})),
      denimPalette(std::make_shared<const Colors>(
          Colors{Item::TINT_DENIM, Item::TINT_STONEWASH, Item::TINT_BLUE, Item::TINT_NAVYBLUE,
                 Item::TINT_DUSTYBLUE, Item::TINT_WHITE, Item::TINT_DARKGRAY, Item::TINT_BLACK})),
      denimStitchSwitchColors(std::make_shared<const std::vector<Item::ColorForceRow>>(
          std::vector<Item::ColorForceRow>{
              {1, Item::TINT_DENIM, 2, Item::TINT_GOLD},
              {1, Item::TINT_STONEWASH, 2, Item::TINT_GOLD},
              {1, Item::TINT_BLUE, 2, Item::TINT_GOLD},
              {1, Item::TINT_NAVYBLUE, 2, Item::TINT_GOLD},
              {1, Item::TINT_DUSTYBLUE, 2, Item::TINT_BRASS},
              {1, Item::TINT_WHITE, 2, Item::TINT_DARKGRAY},
              {1, Item::TINT_DARKGRAY, 2, Item::TINT_BLACK},
              {1, Item::TINT_BLACK, 2, Item::TINT_GOLD},
          })),
      holidayPalettes(makeHolidayPalettes()),
      clothing(ClothingTable::build({metalPalette, denimPalette, denimStitchSwitchColors})) {
    // Has to follow the building of clothing, since it records the rows' positions.
    indexRows();
    for (std::size_t i = 0; i < colorCodes.size(); ++i) {
        // emplace keeps the first row of a colour or code that two rows share
        codeRowByColor_.emplace(colorCodes[i].color, i);
        codeRowByCode_.emplace(colorCodes[i].code, i);
    }
    // May be null: sortClothingByPacks and packGroupKeys test it and fall back to no sorting and
    // no packs.
    this->gameObj = gameObj;
}

// The map stores positions in clothing, not pointers, so adding, removing or reordering rows
// leaves it stale until this runs again. Clearing first matters because emplace would otherwise
// keep the old positions.
void ClothingData::indexRows() {
    rowByTag_.clear();
    // emplace keeps the first row of a tag, the one every lookup answers with
    for (std::size_t i = 0; i < clothing.size(); ++i) rowByTag_.emplace(clothing[i]->tag, i);
}

// "tag:R-B" gives "tag". Without a colon find returns npos, and substr then keeps the whole text.
std::string ClothingData::getBaseSKU(const std::string& sku) {
    return sku.substr(0, sku.find(':'));
}

// Colour codes are ignored, so each tinted version of an item finds the same row. An unknown tag
// gives null, which callers have to test.
std::shared_ptr<const ClothingItem> ClothingData::getItemFromSKU(const std::string& sku) const {
    const auto found = rowByTag_.find(getBaseSKU(sku));
    return found == rowByTag_.end() ? nullptr : clothing[found->second];
}

// The exact tag is tried first. With variants allowed, "tag:R" also counts as existing when the
// catalogue has only "tag_M", "tag_F", "tag_male" or "tag_female". The answer does not say which
// one matched, and getItemFromSKU does not try these suffixes.
bool ClothingData::clothingExists(const std::string& sku, bool allowGenderVariants) const {
    const std::string base = getBaseSKU(sku);
    if (rowByTag_.count(base) != 0) return true;
    if (!allowGenderVariants) return false;
    for (const char* suffix : {"_M", "_F", "_male", "_female"}) {
        if (rowByTag_.count(base + suffix) != 0) return true;
    }
    return false;
}

std::string ClothingData::formatTag(const std::string& sku, const std::string& gender) const {
    const auto item = getItemFromSKU(sku);
    if (!item) return "";
    // A tinting row takes its art name from tintSKU, so several rows can share one drawing. The
    // dereference relies on isTinting being true only when tintSKU is set.
    std::string name = item->isTinting() ? *item->tintSKU : item->tag;
    // Only swap rows have separate art for the genders. Any gender text other than the male
    // constant gets "_F".
    if (item->gender == ClothingItem::GENDER_SWAP) name += gender == ClothingItem::GENDER_MALE ? "_M" : "_F";
    return name;
}

// A colour without a row is written as its decimal number, which getColorFromCode can read back:
// 1193046 becomes "1193046" and returns as 1193046. So a SKU can carry any colour, not just the
// named ones.
std::string ClothingData::getCodeFromColor(std::uint32_t color) const {
    const auto found = codeRowByColor_.find(color);
    return found == codeRowByColor_.end() ? std::to_string(color) : colorCodes[found->second].code;
}

std::uint32_t ClothingData::getColorFromCode(const std::string& code) const {
    const auto found = codeRowByCode_.find(code);
    if (found != codeRowByCode_.end()) return colorCodes[found->second].color;
    // Not a listed code, so it is read as a number. Text that is no number becomes NaN and then 0,
    // so a mistyped code gives colour 0 and not an error.
    return toUint32(parseNumber(code));
}

// No colon gives nullopt, meaning the SKU has no colour part at all. "tag:" gives one empty code
// instead, since the loop always adds the piece after the last dash. "tag:R-0-B" gives "R", "0"
// and "B".
std::optional<std::vector<std::string>> ClothingData::colorCodesOf(const std::string& sku) {
    const std::size_t colon = sku.find(':');
    if (colon == std::string::npos) return std::nullopt;
    // Anything from a second colon on is left out of the codes.
    const std::size_t next = sku.find(':', colon + 1);
    const std::string part =
        sku.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = part.find('-', start);
        codes.push_back(part.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return codes;
}

std::uint32_t ClothingData::getColorFromSKU(const std::string& sku, int slot) const {
    const auto codes = colorCodesOf(sku);
    // Slots count from 1. For "tag:R-B" slot 2 is blue and slot 3 gives NO_SUCH_SLOT. The test for
    // slot < 1 comes before the cast, which would turn a negative slot into a huge number.
    if (!codes || slot < 1 || static_cast<std::size_t>(slot) > codes->size()) return NO_SUCH_SLOT;
    // A "0" placeholder is read here as colour 0, while getAllColorsFromSKU reports it as
    // NO_COLOR_CODE.
    return getColorFromCode((*codes)[static_cast<std::size_t>(slot) - 1]);
}

// Entries are 64-bit signed so that a marker can stand beside the full range of 32-bit colours.
// The list is as long as the SKU's code list, and empty when the SKU has no colon.
std::vector<std::int64_t> ClothingData::getAllColorsFromSKU(const std::string& sku) const {
    std::vector<std::int64_t> colors;
    const auto codes = colorCodesOf(sku);
    if (!codes) return colors;
    for (const std::string& code : *codes) {
        // Only the exact text "0" is the placeholder generateTintCode writes for a slot that does
        // not tint; "00" would be read as colour 0.
        colors.push_back(code == "0" ? NO_COLOR_CODE : static_cast<std::int64_t>(getColorFromCode(code)));
    }
    return colors;
}

// -1 stands both for a slot holding the "0" placeholder and for one the SKU does not reach:
// "tag:R-0-B" gives red, -1, blue, -1. Codes past the fourth are dropped.
std::array<std::int64_t, 4> ClothingData::getTintChannelsFromSKU(const std::string& sku) const {
    std::array<std::int64_t, 4> channels{-1, -1, -1, -1};
    const auto colors = getAllColorsFromSKU(sku);
    for (std::size_t i = 0; i < channels.size() && i < colors.size(); ++i) {
        if (colors[i] != NO_COLOR_CODE) channels[i] = colors[i];
    }
    return channels;
}

// Returns only the part from the colon on; the caller puts the tag in front.
std::string ClothingData::generateTintCode(const ClothingItem& item, double color1, double color2,
                                           double color3, double color4) const {
    if (!item.isTinting()) return "";
    // Negative colours are written as colour 0, because toUint32 would wrap them to large numbers.
    auto code = [this](double color) { return getCodeFromColor(toUint32(color < 0 ? 0 : color)); };
    std::string out;
    if (item.tintColor1) out += ":" + code(color1);
    else if (item.tintColor2 || item.tintColor3 || item.tintDecalColor) out += ":0";
    if (item.tintColor2) out += "-" + code(color2);
    else if (item.tintColor3 || item.tintDecalColor) out += "-0";
    if (item.tintColor3) out += "-" + code(color3);
    else if (item.tintDecalColor) out += "-0";
    if (item.tintDecalColor) out += "-" + code(color4);
    return out;
}

void ClothingData::fillMainPaletteOnce() {
    // A palette that already has entries counts as filled, so repeated calls do not append the
    // colours twice.
    if (!mainPalette.empty()) return;
    for (const ColorCode& row : colorCodes) {
        if (!row.hidden) mainPalette.push_back(row.color);
    }
}

// --- item lists and filters ---

bool ClothingData::sortClothingByPacks() const {
    // Read at every call, so a change in the settings shows in the next list.
    return gameObj != nullptr && gameObj->userData != nullptr && gameObj->userData->sortClothingByPacks;
}

// The order of these keys is the order of the pack groups in getAvailableClothingTags.
std::vector<std::string> ClothingData::packGroupKeys() const {
    std::vector<std::string> keys;
    if (gameObj == nullptr || gameObj->gameData == nullptr) return keys;
    for (const auto& pack : gameObj->gameData->customerPacks) keys.push_back(pack.key);
    // Moves PACK_HADDRUM from the front to the end and keeps the others in order: H, A, B becomes
    // A, B, H. It is moved only when it comes first in the catalogue's list.
    if (!keys.empty() && keys.front() == CustomerPack::PACK_HADDRUM) {
        std::rotate(keys.begin(), keys.begin() + 1, keys.end());
    }
    return keys;
}

std::vector<std::string> ClothingData::getAvailableClothingTags(
    const std::string& type, const std::string& gender, bool inStoreOnly, bool defaultInventory, bool unusedFlag,
    double month, bool noLayering, const std::optional<std::string>& filter,
    const std::optional<std::string>& currentSKU) const {
    (void)defaultInventory;
    (void)unusedFlag;
    (void)month;
    (void)noLayering;
    std::vector<std::string> tags;
    // Swap rows suit either gender because they carry art for both.
    auto listedFor = [&gender](const ClothingItem& item) {
        return item.gender == ClothingItem::GENDER_ALL || item.gender == gender ||
               item.gender == ClothingItem::GENDER_SWAP;
    };

    // Hair, bangs and facial hair are offered to everybody: rows for the given gender come first,
    // then those of the other. The store, filter and pack sorting rules are not applied to these
    // types.
    if (type == ClothingItem::TYPE_HAIR || type == ClothingItem::TYPE_BANGS || type == ClothingItem::TYPE_FACIALHAIR) {
        std::vector<std::string> otherGender;
        for (const auto& item : clothing) {
            if (item->type != type) continue;
            if (listedFor(*item)) {
                tags.push_back(item->tag);
            } else if (item->gender == ClothingItem::GENDER_MALE || item->gender == ClothingItem::GENDER_FEMALE) {
                otherGender.push_back(item->tag);
            }
        }
        tags.insert(tags.end(), otherGender.begin(), otherGender.end());
    } else {
        // All conditions must hold: in the store when that is asked for, wearable by the gender,
        // of the slot type, and passing the filter.
        auto qualifies = [&](const ClothingItem& item) {
            return (!inStoreOnly || item.inStore) && listedFor(item) && item.type == type &&
                   hasFilterType(item, filter);
        };
        if (!sortClothingByPacks()) {
            for (const auto& item : clothing) {
                if (qualifies(*item)) tags.push_back(item->tag);
            }
        } else {
            const std::vector<std::string> keys = packGroupKeys();
            // One group per key, at the same position, so the index found in keys also picks the
            // group. Rows keep their catalogue order within a group.
            std::vector<std::vector<std::string>> groups(keys.size());
            std::vector<std::string> base;
            for (const auto& item : clothing) {
                if (!qualifies(*item)) continue;
                if (!item->customerPack) {
                    base.push_back(item->tag);
                    continue;
                }
                const auto key = std::find(keys.begin(), keys.end(), *item->customerPack);
                // A pack the content catalogue does not list has no group.
                if (key != keys.end()) groups[static_cast<std::size_t>(key - keys.begin())].push_back(item->tag);
            }
            // Pack groups are listed first, in key order, and the rows without a pack follow.
            for (const auto& group : groups) tags.insert(tags.end(), group.begin(), group.end());
            tags.insert(tags.end(), base.begin(), base.end());
        }
    }

    // The item being worn stays selectable even when the rules above left it out, for instance
    // under another filter. It goes to the front only if it is not already listed, so it does not
    // appear twice. Its tag is not checked against the catalogue.
    if (currentSKU && !currentSKU->empty()) {
        const std::string worn = getBaseSKU(*currentSKU);
        if (!containsTag(tags, worn)) tags.insert(tags.begin(), worn);
    }
    return tags;
}

// An unknown SKU answers false, as it does in clothingIsTinting, so callers need no separate test
// that the item exists.
bool ClothingData::clothingHasOption(const std::string& sku, std::uint32_t flags) const {
    const auto item = getItemFromSKU(sku);
    return item != nullptr && item->hasOption(flags);
}

bool ClothingData::clothingIsTinting(const std::string& sku) const {
    const auto item = getItemFromSKU(sku);
    return item != nullptr && item->isTinting();
}

std::vector<std::string> ClothingData::getFilters(const std::string& type) {
    using Item = ClothingItem;
    // Holds only what is particular to the slot type. A type without a branch keeps this empty and
    // gets just the three shared filters.
    std::vector<std::string> middle;
    if (type == Item::TYPE_SHIRT) {
        middle = {Item::FILTER_TEE,         Item::FILTER_POLO,         Item::FILTER_BUTTONDOWN,
                  Item::FILTER_SWEATER,     Item::FILTER_TANK,         Item::FILTER_DRESS,
                  Item::FILTER_LONGSLEEVES, Item::FILTER_SHORTSLEEVES, Item::FILTER_COLLAR};
    } else if (type == Item::TYPE_PANTS) {
        middle = {Item::FILTER_PANTS, Item::FILTER_SKIRT, Item::FILTER_HIGHWAIST};
    } else if (type == Item::TYPE_JACKET) {
        middle = {Item::FILTER_LONGSLEEVES, Item::FILTER_SHORTSLEEVES, Item::FILTER_VEST};
    } else if (type == Item::TYPE_HAT) {
        middle = {Item::FILTER_BALLCAP,  Item::FILTER_BRIM,     Item::FILTER_KNITHAT,
                  Item::FILTER_HELMET,   Item::FILTER_HEADBAND, Item::FILTER_HEADWRAP,
                  Item::FILTER_HAIRBOW};
    } else if (type == Item::TYPE_ACC_BODY) {
        middle = {Item::FILTER_BACKPACK, Item::FILTER_PURSE,      Item::FILTER_TIE,
                  Item::FILTER_SCARF,    Item::FILTER_SUSPENDERS, Item::FILTER_NECKLACE};
    } else if (type == Item::TYPE_ACC_ARMS) {
        middle = {Item::FILTER_SLEEVE, Item::FILTER_GLOVES, Item::FILTER_WRISTBAND};
    } else if (type == Item::TYPE_ACC_FACE) {
        middle = {Item::FILTER_EYEGLASSES, Item::FILTER_SUNGLASSES, Item::FILTER_GOGGLES};
    }
    std::vector<std::string> filters{Item::FILTER_ALL, Item::FILTER_PACKS};
    filters.insert(filters.end(), middle.begin(), middle.end());
    filters.push_back(Item::FILTER_HOLIDAY);
    return filters;
}

std::string ClothingData::getFilterTitle(const std::optional<std::string>& filter) {
    static const std::unordered_map<std::string, std::string> titles{
        {"all", "ALL ITEMS"},        {"", "ALL ITEMS"},          {"packs", "PACKS ONLY"},
        {"tees", "T-SHIRTS"},        {"polos", "POLOS"},         {"buttondowns", "BUTTONDOWNS"},
        {"sweaters", "SWEATERS"},    {"tanks", "TANKS"},         {"dresses", "DRESSES"},
        {"longsleeves", "LONG SLEEVE"}, {"shortsleeves", "SHORT SLEEVE"}, {"collars", "COLLARS"},
        {"pants", "PANTS"},          {"skirts", "SHORT SKIRTS"}, {"highwaists", "LONG SKIRTS"},
        {"vests", "VESTS"},          {"holiday", "HOLIDAY"},     {"ballcaps", "BALL CAPS"},
        {"brims", "BRIMMED"},        {"knithats", "KNIT HATS"},  {"helmets", "HELMETS"},
        {"headbands", "HEADBANDS"},  {"headwraps", "WRAPS"},     {"bows", "BOWS & CLIPS"},
        {"backpacks", "BACKPACKS"},  {"purses", "BAGS & PURSES"}, {"ties", "TIES"},
        {"scarves", "SCARVES"},      {"suspenders", "SUSPENDERS"}, {"necklaces", "NECKLACES"},
        {"sleeves", "SLEEVES"},      {"gloves", "GLOVES"},       {"wristbands", "WRISTBANDS"},
        {"eyeglasses", "GLASSES"},   {"sunglasses", "SUNGLASSES"}, {"goggles", "GOGGLES"},
    };
    // A missing filter is looked up as the empty string, which has its own row and so reads "ALL
    // ITEMS".
    const auto found = titles.find(filter.value_or(""));
    return found == titles.end() ? "???" : found->second;
}

// Each test can only accept. One that fails falls through to the row's own filter list at the end,
// so a row can be put under a filter by hand even when its options do not imply it.
bool ClothingData::hasFilterType(const ClothingItem& item, const std::optional<std::string>& filter) {
    if (!filter || filter->empty() || *filter == ClothingItem::FILTER_ALL) return true;
    const std::string& id = *filter;
    if (id == ClothingItem::FILTER_PACKS && item.customerPack) return true;
    const bool bicep = item.hasOption(ClothingItem::OPTIONS_HAS_BICEP);
    const bool forearm = item.hasOption(ClothingItem::OPTIONS_HAS_FOREARM);
    // Sleeve length is worked out from the pieces the row has: a bicep without a forearm is short,
    // both together are long. A row with only a forearm is neither, unless its filter list says
    // so.
    if (id == ClothingItem::FILTER_SHORTSLEEVES && bicep && !forearm) return true;
    if (id == ClothingItem::FILTER_LONGSLEEVES && bicep && forearm) return true;
    if (id == ClothingItem::FILTER_COLLAR && item.hasOption(ClothingItem::OPTIONS_HAS_NECK)) return true;
    return item.filters && containsTag(*item.filters, id);
}

// --- colour rules and palettes ---

double ClothingData::getElementFromColorArray(const std::vector<std::uint32_t>& list, double n) {
    // fixColorsForLimits passes only lists that have entries. Any other caller must be ready for
    // NaN, which toUint32 would turn into 0.
    if (list.empty()) return NAN;
    // Wraps the position round the list: with 3 colours, n = 4 gives element 1 and n = 3 gives
    // element 0.
    const double r = std::fmod(n, static_cast<double>(list.size()));
    // A negative or fractional remainder names no element: the first one stands in.
    if (r >= 0 && r < static_cast<double>(list.size()) && r == std::floor(r)) {
        return list[static_cast<std::size_t>(r)];
    }
    return list.front();
}

// Three passes whose order matters: limits first, then the decal copying a slot, then forced
// colours. Each pass works on the results of the one before, so a forced colour has the last word,
// even over a limit.
std::array<double, 4> ClothingData::fixColorsForLimits(const ClothingItem& item, double c1, double c2, double c3,
                                                       double c4) const {
    std::array<double, 4> colors{c1, c2, c3, c4};
    const ClothingItem::ColorList* limits[] = {&item.limitColor1, &item.limitColor2, &item.limitColor3,
                                               &item.limitDecalColor};
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const auto& limit = *limits[slot];
        if (limit && !limit->empty() && !contains(limit, colors[slot])) {
            // A colour outside the limit is replaced according to its slot, which tends to give
            // neighbouring slots different colours. With a limit of 2 colours, the first slot
            // takes entry 0, the second entry 1, the third entry 0 and the decal entry 1.
            colors[slot] = getElementFromColorArray(*limit, static_cast<double>(slot));
        }
    }
    // Runs after the limits so that the decal copies the corrected colour of slot 1, 2 or 3. Other
    // values leave the decal's colour alone.
    if (item.decalMatchColor == 1 || item.decalMatchColor == 2 || item.decalMatchColor == 3) {
        colors[3] = colors[static_cast<std::size_t>(item.decalMatchColor) - 1];
    }
    // Slot 1 is not forced, as the others may depend on it. Slots are handled in rising order and
    // the colours are read afresh each time, so slot 3 sees what slot 2 was just forced to.
    for (int slot = 2; slot <= 4; ++slot) {
        if (item.isForcingColor(slot)) {
            colors[static_cast<std::size_t>(slot) - 1] =
                item.getForceColor(slot, toUint32(colors[0]), toUint32(colors[1]), toUint32(colors[2]));
        }
    }
    return colors;
}

const std::vector<std::uint32_t>& ClothingData::getHolidayPalette(double index) const {
    // Static, because the function returns a reference and the empty list has to outlive the call.
    static const std::vector<std::uint32_t> none;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well. 10 gives October's list, while 10.5, -1 and 21 give the empty one.
    if (!(index >= 0 && index < static_cast<double>(holidayPalettes.size())) || index != std::floor(index)) {
        return none;
    }
    return holidayPalettes[static_cast<std::size_t>(index)];
}

std::vector<std::uint32_t> ClothingData::getMainPalette(const std::string& sku, int slot) {
    if (const auto item = getItemFromSKU(sku)) {
        const bool tints[] = {item->tintColor1, item->tintColor2, item->tintColor3, item->tintDecalColor};
        const ClothingItem::ColorList* limits[] = {&item->limitColor1, &item->limitColor2, &item->limitColor3,
                                                   &item->limitDecalColor};
        if (slot >= 1 && slot <= 4) {
            const auto& limit = *limits[slot - 1];
            // A limit counts only when the item really tints that slot. In all other cases,
            // including an unknown SKU or a slot outside 1 to 4, the full palette is returned.
            if (tints[slot - 1] && limit && !limit->empty()) return *limit;
        }
    }
    // The palette is filled on first need, which is why this getter is not const.
    fillMainPaletteOnce();
    return mainPalette;
}

// Counts the real colours over all SKUs and falls back on neutrals only when there are none: grey
// before black, and white when nothing else was seen. One pink item therefore outweighs any number
// of black ones.
std::uint32_t ClothingData::getDominantColor(const std::vector<std::string>& skus) const {
    std::vector<std::int64_t> colors;
    // Runs parallel to colors: counts[i] belongs to colors[i]. Colours stay in the order first
    // seen, which settles ties.
    std::vector<int> counts;
    bool blackSeen = false;
    bool greySeen = false;
    for (const std::string& sku : skus) {
        for (const std::int64_t color : getAllColorsFromSKU(sku)) {
            if (color == ClothingItem::TINT_BLACK) {
                blackSeen = true;
            } else if (color == ClothingItem::TINT_WHITE || color == NO_COLOR_CODE) {
                continue;
            } else if (color == ClothingItem::TINT_GRAY || color == ClothingItem::TINT_DARKGRAY ||
                       color == ClothingItem::TINT_BEIGE || color == ClothingItem::TINT_CREAM) {
                greySeen = true;
            } else {
                const auto found = std::find(colors.begin(), colors.end(), color);
                if (found == colors.end()) {
                    colors.push_back(color);
                    counts.push_back(1);
                } else {
                    ++counts[static_cast<std::size_t>(found - colors.begin())];
                }
            }
        }
    }
    if (!colors.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < colors.size(); ++i) {
            // Strictly greater, so the colour seen first wins a tie: red, blue, blue, red gives
            // red.
            if (counts[i] > counts[best]) best = i;
        }
        return static_cast<std::uint32_t>(colors[best]);
    }
    if (greySeen) return ClothingItem::TINT_GRAY;
    if (blackSeen) return ClothingItem::TINT_BLACK;
    return ClothingItem::TINT_WHITE;
}

// --- colour transforms and tinting ---

runtime::geom::ColorTransform ClothingData::createColorTransform(double color, bool special) {
    // Bits above the low 24 are masked off below, so they do not affect the multipliers. 0xFF8000
    // gives red 1, green 128 / 255 (about 0.5) and blue 0.
    const std::uint32_t bits = toUint32(color);
    runtime::geom::ColorTransform transform;
    transform.redMultiplier = static_cast<double>((bits & 0xFF0000) >> 16) / 255;
    transform.greenMultiplier = static_cast<double>((bits & 0x00FF00) >> 8) / 255;
    transform.blueMultiplier = static_cast<double>(bits & 0x0000FF) / 255;
    // Callers that pass false get the plain multipliers even for colours with an art tint.
    if (!special) return transform;
    // The whole number must match: a colour with bits above the low 24 keeps
    // its plain multipliers.
    for (const ArtTint& tint : ART_TINTS) {
        if (color != static_cast<double>(tint.color)) continue;
        transform.redMultiplier = tint.redMultiplier;
        transform.greenMultiplier = tint.greenMultiplier;
        transform.blueMultiplier = tint.blueMultiplier;
        transform.redOffset = tint.redOffset;
        transform.greenOffset = tint.greenOffset;
        transform.blueOffset = tint.blueOffset;
        if (tint.color == GREEN_SKIN_TONE) wendmoor::api::utils::Tracer::debug("(Zombie Tint)");
        break;
    }
    return transform;
}

// Colours the part's children named "color1" to "color4" from the SKU's codes. The part must
// already stand on its final frame, because each layer is set to the frame the part shows at the
// time of the call.
void ClothingData::tintThumbnailPart(bool isTinting, runtime::display::Clip& part, const ClothingItem* item,
                                     const std::string& sku) const {
    if (!isTinting || item == nullptr) return;
    const bool tints[] = {item->tintColor1, item->tintColor2, item->tintColor3, item->tintDecalColor};
    for (int slot = 1; slot <= 4; ++slot) {
        if (!tints[slot - 1]) continue;
        const std::string layerName = "color" + std::to_string(slot);
        const auto child = part.getChildByName(layerName);
        // Not every piece has a layer for each slot the item tints, so a missing layer is passed
        // over. A layer that exists but is not a clip is an error in the art and throws.
        if (!child) continue;
        auto* layer = child->asClip();
        if (layer == nullptr) {
            throw std::runtime_error("tint layer \"" + layerName + "\" of part \"" + part.name() + "\" is not a clip");
        }
        layer->setColorTransform(createColorTransform(getColorFromSKU(sku, slot), true));
        // Keeps the layer's drawing in step with the part, as the layer has frames of its own.
        layer->gotoAndStop(part.currentFrame());
    }
}

// Picks the decal drawing for the colours worn. Rows are tried in order and the first with any
// matching slot wins, so more specific rows belong first. Without a match the item's plain decal
// is used. An item without a plain decal gets none, whatever its swap rows say.
std::optional<std::string> ClothingData::getDecalToUse(const ClothingItem* item, const std::string& sku) const {
    if (item == nullptr || !item->tintDecal) return std::nullopt;
    if (!item->decalSwap || item->decalSwap->empty()) return item->tintDecal;
    std::array<std::int64_t, 4> worn{};
    for (int slot = 1; slot <= 4; ++slot) worn[static_cast<std::size_t>(slot) - 1] = getColorFromSKU(sku, slot);
    for (const auto& row : *item->decalSwap) {
        for (std::size_t slot = 0; slot < 4; ++slot) {
            // A negative entry means the row does not look at that slot. One matching slot is
            // enough; the others need not agree.
            if (row.colors[slot] > -1 && row.colors[slot] == worn[slot]) return row.decal;
        }
    }
    return item->tintDecal;
}

void ClothingData::handleDecal(runtime::display::Clip& part, const ClothingItem* item, const std::string& gender,
                               const std::string& partName, int frame, const std::string& sku, bool shift) const {
    const auto decal = getDecalToUse(item, sku);
    // getDecalToUse gives nothing for a null item, so item can be used below without another test.
    if (!decal || decal->empty()) return;
    std::string name = *decal;
    // The name must match the art library's symbol: decal "star" on "body" is "star_M_body" for
    // the male constant and "star_F_body" for anything else. A hat's decal has one drawing for
    // both genders and keeps its bare name.
    if (partName != "hat") name += (gender == ClothingItem::GENDER_MALE ? "_M_" : "_F_") + partName;
    try {
        auto clip = wendmoor::api::utils::ClipUtility::getNewMovieClip(name, false, false);
        clip->gotoAndStop(part.currentFrame());
        // A 4-frame decal holds its mirrored drawings on frames 3 and 4.
        if (shift && clip->totalFrames() == 4) {
            // A frame of -1 means follow the part. With the shift, a part on frame 2 puts the
            // decal on frame 4, and an explicit frame 1 becomes 3. The explicit frame is only
            // adjusted here and is applied after the clip is added.
            if (frame == -1) {
                clip->gotoAndStop(part.currentFrame() + 2);
            } else {
                frame += 2;
            }
        }
        // Slot 4 of the SKU is the decal's colour. A decal that does not tint keeps the colours it
        // was drawn in.
        if (item->tintDecalColor) clip->setColorTransform(createColorTransform(getColorFromSKU(sku, 4), true));
        part.addChild(clip);
        if (frame != -1) clip->gotoAndStop(frame);
    } catch (const std::exception&) {
        // A decal the art lacks is not drawn; the part itself stays as it was.
    }
}

}  // namespace customerGame::data
