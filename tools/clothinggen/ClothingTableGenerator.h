#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds the clothing catalogue's item table and writes it as C++ source.
// Everything is derived from fixed tables and a fixed-seed generator, so the
// output is the same byte for byte on every run.
namespace clothinggen {

// How a row writes its filter argument.
enum class FilterForm { EmptyText, None, List, Constant };

// A colour list as written in a row: one of the catalogue's shared lists or
// a list of its own. Entries are constant names ("TINT_RED") or hex numbers.
struct ColorListSpec {
    enum class Kind { None, Metal, Denim, Own };
    Kind kind = Kind::None;
    std::vector<std::string> colors;
};

struct SwapSpec {
    int slot;           // the keyed slot, 1..4
    std::string color;  // entry as written
    std::string decal;
};

struct ForceSpec {
    int sourceSlot;
    std::string sourceColor;
    int targetSlot;
    std::string forcedColor;
};

// One catalogue row before it is written. Names of constants are kept as
// names so the written table reads like hand-made code.
struct RowSpec {
    std::string tag;
    std::string title;
    FilterForm filterForm = FilterForm::EmptyText;
    std::vector<std::string> filters;  // constant names, for FilterForm::List
    std::string filterConstant;        // for FilterForm::Constant
    std::string type;                  // "TYPE_SHIRT"
    int price = 0;
    std::string gender = "GENDER_ALL";
    std::vector<std::string> options;  // flag and mask names; empty = 0
    bool inStore = true;
    bool addToDefaultInventory = false;
    int holidayBonus = 0;
    std::string tintSKU;  // empty = not tinting
    bool tint1 = false, tint2 = false, tint3 = false, tint4 = false;
    std::string tintDecal;
    ColorListSpec limits[4];
    std::vector<SwapSpec> decalSwap;
    int decalMatchColor = -1;
    int tintHolidayBonus = 0;
    bool forceDenimStitch = false;
    std::vector<ForceSpec> colorForceMatch;
    std::vector<int> minorColors;
    std::string customerPack;          // "PACK_HADDRUM"; empty = base item
    std::vector<std::string> previewColors;
    bool writePreviewExplicitly = false;  // write all 27 arguments even without preview colours
    bool hairFamily = false;              // hair, bangs and facial hair rows: always 9 arguments
};

// The rows in table order.
std::vector<RowSpec> buildRows();

// How many constructor arguments the written row gives.
int argumentCount(const RowSpec& row);

// Value of a colour entry as written ("TINT_RED", "0x123456", "-1", "0").
std::int64_t colorValue(const std::string& entry);

// Value of an option flag or mask name.
std::uint32_t optionValue(const std::string& name);

// The complete source of ClothingTable.cpp.
std::string renderTableSource(const std::vector<RowSpec>& rows);

}  // namespace clothinggen
