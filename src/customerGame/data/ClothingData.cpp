#include "customerGame/data/ClothingData.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "customerGame/data/ClothingTable.h"

namespace customerGame::data {

namespace {

using Colors = std::vector<std::uint32_t>;
using Item = ClothingItem;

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
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A code read as a number the way a script number conversion reads it;
// anything that is not a number gives NaN.
double parseNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    if (begin == end) return 0;  // blank text reads as 0
    const std::string body = text.substr(begin, end - begin);
    if (body == "Infinity" || body == "+Infinity") return HUGE_VAL;
    if (body == "-Infinity") return -HUGE_VAL;
    // Only decimal digits, sign, point and exponent, or a 0x hex integer.
    const bool hex = body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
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
    if (stop != body.c_str() + body.size()) return NAN;
    return value;
}

}  // namespace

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
    for (std::size_t i = 0; i < clothing.size(); ++i) rowByTag_.emplace(clothing[i]->tag, i);
    for (std::size_t i = 0; i < colorCodes.size(); ++i) {
        // emplace keeps the first row of a colour or code that two rows share
        codeRowByColor_.emplace(colorCodes[i].color, i);
        codeRowByCode_.emplace(colorCodes[i].code, i);
    }
    this->gameObj = gameObj;
}

std::string ClothingData::getBaseSKU(const std::string& sku) {
    return sku.substr(0, sku.find(':'));
}

std::shared_ptr<const ClothingItem> ClothingData::getItemFromSKU(const std::string& sku) const {
    const auto found = rowByTag_.find(getBaseSKU(sku));
    return found == rowByTag_.end() ? nullptr : clothing[found->second];
}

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
    std::string name = item->isTinting() ? *item->tintSKU : item->tag;
    if (item->gender == ClothingItem::GENDER_SWAP) name += gender == ClothingItem::GENDER_MALE ? "_M" : "_F";
    return name;
}

std::string ClothingData::getCodeFromColor(std::uint32_t color) const {
    const auto found = codeRowByColor_.find(color);
    return found == codeRowByColor_.end() ? std::to_string(color) : colorCodes[found->second].code;
}

std::uint32_t ClothingData::getColorFromCode(const std::string& code) const {
    const auto found = codeRowByCode_.find(code);
    if (found != codeRowByCode_.end()) return colorCodes[found->second].color;
    return toUint32(parseNumber(code));
}

std::optional<std::vector<std::string>> ClothingData::colorCodesOf(const std::string& sku) {
    const std::size_t colon = sku.find(':');
    if (colon == std::string::npos) return std::nullopt;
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
    if (!codes || slot < 1 || static_cast<std::size_t>(slot) > codes->size()) return NO_SUCH_SLOT;
    return getColorFromCode((*codes)[static_cast<std::size_t>(slot) - 1]);
}

std::vector<std::int64_t> ClothingData::getAllColorsFromSKU(const std::string& sku) const {
    std::vector<std::int64_t> colors;
    const auto codes = colorCodesOf(sku);
    if (!codes) return colors;
    for (const std::string& code : *codes) {
        colors.push_back(code == "0" ? NO_COLOR_CODE : static_cast<std::int64_t>(getColorFromCode(code)));
    }
    return colors;
}

std::string ClothingData::generateTintCode(const ClothingItem& item, double color1, double color2,
                                           double color3, double color4) const {
    if (!item.isTinting()) return "";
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
    if (!mainPalette.empty()) return;
    for (const ColorCode& row : colorCodes) {
        if (!row.hidden) mainPalette.push_back(row.color);
    }
}

}  // namespace customerGame::data
