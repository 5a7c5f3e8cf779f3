// Checks the committed clothing table against every rule, order, count and
// proportion the catalogue has to keep. Each expectation carries the figure
// it is held to, so a changed row shows at once which rule it broke.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/CustomerPack.h"
#include "customerGame/screens/CharacterEditorScreen.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::CustomerPack;
using C = ClothingItem;
using Item = std::shared_ptr<const ClothingItem>;

// The static local is built on the first call and then shared by all the tests, so the table is
// loaded once and a failing count cannot come from another test's changes. Sharing one instance
// also matters for the palette checks further down, which compare list pointers with the members
// of this same object.
const ClothingData& catalogue() {
    static const ClothingData data;
    return data;
}

// The order of this list is itself under test: several checks address rows by position, so callers
// must read it in place and not sort a copy.
const std::vector<Item>& rows() { return catalogue().clothing; }

// The predicate receives the dereferenced item, so the table must hold no null entry. The cast
// turns the signed difference type of count_if into int, which lets the expectations compare
// against plain int literals.
int countIf(const std::function<bool(const ClothingItem&)>& pred) {
    return static_cast<int>(std::count_if(rows().begin(), rows().end(), [&](const Item& i) { return pred(*i); }));
}

// A row without a filter list simply lacks every id, so callers need no separate check for the
// empty optional. The match is on the whole string, and it serves the freeplay and gender tokens
// as well as the filter ids.
bool hasFilter(const ClothingItem& i, const std::string& id) {
    return i.filters && std::find(i.filters->begin(), i.filters->end(), id) != i.filters->end();
}

// Tests the slots from the highest down, with the decal colour as slot 4, so gaps do not matter: a
// row tinting slots 1, 2 and 4 gives 4, one tinting 1 and 2 gives 2, and a plain row gives 0. The
// preview colour check uses this as the expected list length.
int lastTintSlot(const ClothingItem& i) {
    return i.tintDecalColor ? 4 : i.tintColor3 ? 3 : i.tintColor2 ? 2 : i.tintColor1 ? 1 : 0;
}

// Digits are appended in ascending slot order, so each combination has exactly one spelling and
// can be compared as a string. Slots 1, 2 and the decal colour give "124"; a row that tints
// nothing gives an empty string.
std::string pattern(const ClothingItem& i) {
    std::string p;
    if (i.tintColor1) p += '1';
    if (i.tintColor2) p += '2';
    if (i.tintColor3) p += '3';
    if (i.tintDecalColor) p += '4';
    return p;
}

// This order decides how the printed summary lists the types. It follows the first appearance of
// each type in the table's blocks.
const std::vector<std::string> kTypes = {C::TYPE_HAIR,     C::TYPE_BANGS,    C::TYPE_FACIALHAIR, C::TYPE_SHIRT,
                                         C::TYPE_JACKET,   C::TYPE_PANTS,    C::TYPE_HAT,        C::TYPE_ACC_BODY,
                                         C::TYPE_ACC_ARMS, C::TYPE_ACC_BELT, C::TYPE_SHOES,      C::TYPE_ACC_FACE};

// The position of a pack here is its row number in the perPack table of RowsPerPack, so a pack
// that is added or moved needs the same change there. The same list also decides which pack keys a
// row may carry.
const std::vector<std::string> kPacks = {
    CustomerPack::PACK_HADDRUM,  CustomerPack::PACK_WOMBREL,  CustomerPack::PACK_TOLVANE,
    CustomerPack::PACK_QUISTOR,  CustomerPack::PACK_MARLOFT,  CustomerPack::PACK_OSTREVEL,
    CustomerPack::PACK_DRUBBIN,  CustomerPack::PACK_SKELLAN,  CustomerPack::PACK_YARROWIN,
    CustomerPack::PACK_BELMORR,  CustomerPack::PACK_GRENDLE,  CustomerPack::PACK_LUMPKIT,
    CustomerPack::PACK_NESTOVAR, CustomerPack::PACK_KAVREL,   CustomerPack::PACK_THIMBROOK,
    CustomerPack::PACK_FENWOLD,  CustomerPack::PACK_ROVALIND};

// The filters a slot's chooser offers, besides "all" and "packs".
std::vector<std::string> offeredFilters(const std::string& type) {
    // These lists have two uses: FilterIds rejects a row that lists an id its own type does not
    // offer, and the summary prints one figure for each id. An id added to a row must therefore
    // also stand in the branch for its type.
    if (type == C::TYPE_SHIRT)
        return {"tees", "polos", "buttondowns", "sweaters", "tanks", "dresses", "longsleeves", "shortsleeves",
                "collars", "holiday"};
    if (type == C::TYPE_PANTS) return {"pants", "skirts", "highwaists", "holiday"};
    if (type == C::TYPE_JACKET) return {"longsleeves", "shortsleeves", "vests", "holiday"};
    if (type == C::TYPE_HAT)
        return {"ballcaps", "brims", "knithats", "helmets", "headbands", "headwraps", "bows", "holiday"};
    if (type == C::TYPE_ACC_BODY)
        return {"backpacks", "purses", "ties", "scarves", "suspenders", "necklaces", "holiday"};
    if (type == C::TYPE_ACC_ARMS) return {"sleeves", "gloves", "wristbands", "holiday"};
    if (type == C::TYPE_ACC_FACE) return {"eyeglasses", "sunglasses", "goggles", "holiday"};
    // Types without a branch of their own, such as belts and shoes, offer the holiday filter
    // alone.
    return {"holiday"};
}

// Whether a clothes list with this filter shows the item (the list rule).
bool passes(const ClothingItem& i, const std::string& filter) {
    // The filters up to the last line are answered from the pack and the option bits, not from the
    // row's own filter list. The store flag is not looked at here, so callers that want a store
    // list must test inStore themselves.
    if (filter == "all") return true;
    if (filter == "packs" && i.customerPack) return true;
    // A sleeve counts as short when the item has a bicep piece but no forearm piece. Testing the
    // bicep alone would also let in items whose sleeves run on down the arm.
    if (filter == "shortsleeves" && i.hasOption(C::OPTIONS_HAS_BICEP) && !i.hasOption(C::OPTIONS_HAS_FOREARM))
        return true;
    if (filter == "longsleeves" && i.hasOption(C::SHIRT_LONG)) return true;
    if (filter == "collars" && i.hasOption(C::OPTIONS_HAS_NECK)) return true;
    // A row that fails one of the derived tests above also ends here. That gives false for it,
    // because FilterIds requires that no row lists longsleeves, shortsleeves, collars, packs or
    // all.
    return hasFilter(i, filter);
}

// Gathers the named colours by value so that ColoursOutsideTheTintConstants can tell a named
// colour from a bare number. A new tint constant has to be added here too, or the rows using its
// value are counted as bare colours.
std::set<std::uint32_t> tintValues() {
    return {C::TINT_RED, C::TINT_ORANGE, C::TINT_YELLOW, C::TINT_GREEN, C::TINT_BLUE, C::TINT_PURPLE,
            C::TINT_PINK, C::TINT_WHITE, C::TINT_BLACK, C::TINT_GRAY, C::TINT_DARKGRAY, C::TINT_ARMYGREEN,
            C::TINT_KHAKI, C::TINT_BRASS, C::TINT_BROWN, C::TINT_GOLD, C::TINT_TEAL, C::TINT_LIGHTBLUE,
            C::TINT_SEAFOAM, C::TINT_LIGHTGREEN, C::TINT_PALEBLUE, C::TINT_MAROON, C::TINT_MOCHA,
            C::TINT_LIGHTBROWN, C::TINT_DARKBROWN, C::TINT_BURNTUMBER, C::TINT_DARKRED, C::TINT_DENIM,
            C::TINT_STONEWASH, C::TINT_NAVYBLUE, C::TINT_DEEPBLACK, C::TINT_LAVENDER, C::TINT_STRAW,
            C::TINT_CREAM, C::TINT_DARKLAVENDER, C::TINT_LIGHTORANGE, C::TINT_LIGHTTEAL, C::TINT_LIGHTPINK,
            C::TINT_DUSTYBLUE, C::TINT_BEIGE, C::TINT_BRIGHTGOLD, C::TINT_LIMEGREEN, C::TINT_BRONZE,
            C::TINT_MINTGREEN, C::TINT_LIGHTMINTGREEN, C::TINT_PALEBRIGHTBLUE, C::TINT_DARKKHAKI,
            C::TINT_NEONGREEN, C::TINT_FORESTGREEN, C::TINT_SALMON, C::TINT_INDIGO, C::TINT_DULLPINK,
            C::TINT_DULLLAVENDER, C::TINT_FADEDTEAL, C::TINT_FADEDKHAKI, C::TINT_RUST, C::TINT_DULLBLUE,
            C::TINT_DULLTEAL, C::TINT_FUCHSIA, C::TINT_MAGENTA, C::TINT_DARKDULLGREEN, C::TINT_PLUM,
            C::TINT_VERYDARKGRAY, C::TINT_GRENDLEBLUE, C::TINT_PALEYELLOW, C::TINT_DARKMAROON,
            C::TINT_TERRACOTTA, C::TINT_DULLAQUA, C::TINT_BLUEVIOLET, C::TINT_DUSTYLAVENDER, C::TINT_MEDIUMBLUE};
}

// --- form and order --------------------------------------------------------

TEST(ClothingTable, TypeBlocksAndTailInOrder) {
    // Both ends of a block are inclusive, so a block holds last - first + 1 rows: 675 to 849 is
    // 175 hats.
    struct Block { int first, last; std::string type; };
    // The blocks join without a gap from 0 to 1171, so every position is checked. Hats and the
    // four accessory types appear twice, once in their main block and once in the tail: 175 hats
    // in the block and 29 in the tail make the 204 that RowsPerType expects.
    const std::vector<Block> blocks = {
        {0, 126, C::TYPE_HAIR},         {127, 173, C::TYPE_BANGS},     {174, 223, C::TYPE_FACIALHAIR},
        {224, 487, C::TYPE_SHIRT},      {488, 600, C::TYPE_JACKET},    {601, 674, C::TYPE_PANTS},
        {675, 849, C::TYPE_HAT},        {850, 959, C::TYPE_ACC_BODY},  {960, 997, C::TYPE_ACC_ARMS},
        {998, 1030, C::TYPE_ACC_BELT},  {1031, 1070, C::TYPE_SHOES},   {1071, 1118, C::TYPE_ACC_FACE},
        {1119, 1147, C::TYPE_HAT},      {1148, 1152, C::TYPE_ACC_FACE}, {1153, 1159, C::TYPE_ACC_BODY},
        {1160, 1160, C::TYPE_ACC_BELT}, {1161, 1171, C::TYPE_ACC_ARMS}};
    // This is an assertion and not an expectation because the loops below index up to position
    // 1171 without a bounds check. With a shorter table the test has to stop here.
    ASSERT_EQ(rows().size(), 1172u);
    // Adding or removing one row shifts all the later positions, so a single edit shows up as a
    // failure at each following block border until the ranges are updated.
    for (const Block& b : blocks)
        for (int p = b.first; p <= b.last; ++p) EXPECT_EQ(rows()[p]->type, b.type) << "position " << p;

    // The tail holds only items that do not tint: every plain arm, body and
    // face accessory and belt, and 29 of the 37 plain hats.
    for (int p = 1119; p < 1172; ++p) EXPECT_FALSE(rows()[p]->isTinting()) << "tail position " << p;
    // RowsPerType gives 204 hats of which 167 tint, leaving 37 plain ones. The tail takes 29 of
    // them, so 8 must remain in the main block.
    int plainHatsInBlock = 0;
    for (int p = 0; p < 1119; ++p) {
        const ClothingItem& i = *rows()[p];
        if (i.isTinting()) continue;
        if (i.type == C::TYPE_HAT) ++plainHatsInBlock;
        // What may be plain outside the tail is the hair family and those few hats. Plain shirts,
        // jackets, pants or shoes would pass this line, but RowsPerType rules them out by
        // expecting all rows of those types to tint.
        EXPECT_TRUE(i.type != C::TYPE_ACC_ARMS && i.type != C::TYPE_ACC_BODY && i.type != C::TYPE_ACC_FACE &&
                    i.type != C::TYPE_ACC_BELT)
            << i.tag << " is a plain accessory outside the tail";
    }
    EXPECT_EQ(plainHatsInBlock, 8);

    // The hair block begins with its 69 male rows.
    for (int p = 0; p < 69; ++p) EXPECT_EQ(rows()[p]->gender, C::GENDER_MALE) << "position " << p;
    // The other 58 hair rows are 35 female, 22 for both genders and 1 premade. They are only
    // required not to be male, so their order among themselves is free.
    for (int p = 69; p < 127; ++p) EXPECT_NE(rows()[p]->gender, C::GENDER_MALE) << "position " << p;
}

TEST(ClothingTable, RowsPerType) {
    // The three middle figures count rows that tint, rows that belong to a customer pack and rows
    // kept out of the store. A row can count in more than one of them, so they need not add up to
    // the row count, whereas the genders do.
    struct Expect { std::string type; int rows, tinting, packs, notInStore; std::map<std::string, int> genders; };
    // The columns add up to the totals checked after the loop: 1172 rows, 887 tinting, 355 in
    // packs and 225 not in the store. The last is 127 + 47 + 50 for the hair family plus one hat.
    // A changed row therefore usually needs both a type figure and a total updated.
    const std::vector<Expect> table = {
        {C::TYPE_HAIR, 127, 0, 0, 127, {{"male", 69}, {"female", 35}, {"all", 22}, {"premade", 1}}},
        {C::TYPE_BANGS, 47, 0, 0, 47, {{"female", 47}}},
        {C::TYPE_FACIALHAIR, 50, 0, 0, 50, {{"male", 50}}},
        {C::TYPE_SHIRT, 264, 264, 64, 0, {{"swap", 264}}},
        {C::TYPE_JACKET, 113, 113, 37, 0, {{"swap", 113}}},
        {C::TYPE_PANTS, 74, 74, 29, 0, {{"swap", 74}}},
        {C::TYPE_HAT, 204, 167, 101, 1, {{"all", 204}}},
        {C::TYPE_ACC_BODY, 117, 110, 59, 0, {{"all", 60}, {"swap", 57}}},
        {C::TYPE_ACC_ARMS, 49, 38, 14, 0, {{"all", 49}}},
        {C::TYPE_ACC_BELT, 34, 33, 12, 0, {{"swap", 34}}},
        {C::TYPE_SHOES, 40, 40, 19, 0, {{"all", 40}}},
        {C::TYPE_ACC_FACE, 53, 48, 20, 0, {{"all", 53}}}};
    for (const Expect& e : table) {
        SCOPED_TRACE(e.type);
        // Wraps a predicate so that it counts within the current type only. It refers to the
        // loop's entry by reference, so it must not be kept beyond this iteration.
        const auto ofType = [&](const std::function<bool(const ClothingItem&)>& p) {
            return countIf([&](const ClothingItem& i) { return i.type == e.type && p(i); });
        };
        EXPECT_EQ(ofType([](const ClothingItem&) { return true; }), e.rows);
        EXPECT_EQ(ofType([](const ClothingItem& i) { return i.isTinting(); }), e.tinting);
        EXPECT_EQ(ofType([](const ClothingItem& i) { return i.customerPack.has_value(); }), e.packs);
        EXPECT_EQ(ofType([](const ClothingItem& i) { return !i.inStore; }), e.notInStore);
        // Comparing whole maps is stricter than checking the expected genders one by one: a single
        // row with a gender that the entry does not name adds a key and fails the comparison.
        std::map<std::string, int> genders;
        for (const Item& i : rows())
            if (i->type == e.type) genders[i->gender]++;
        EXPECT_EQ(genders, e.genders);
    }
    EXPECT_EQ(countIf([](const ClothingItem& i) { return i.isTinting(); }), 887);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return i.customerPack.has_value(); }), 355);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return !i.inStore; }), 225);
    // The one hat kept out of the store is a tinting head band.
    for (const Item& i : rows())
        if (i->type == C::TYPE_HAT && !i->inStore) {
            // The loop would pass without checking anything if no such hat existed; the notInStore
            // figure of 1 for hats in the table above guarantees that there is exactly one.
            EXPECT_TRUE(i->isTinting());
            EXPECT_TRUE(hasFilter(*i, C::FILTER_HEADBAND));
        }
}

// Counts, over the whole table, the rows in which each column departs from its default. Several
// figures tie in with other tests and have to move together: 948 priced rows are the 1172 less the
// 224 of the hair family, and 956 rows with options are the 1172 less the 216 zeros that
// OptionBitsPerType expects.
TEST(ClothingTable, ColumnsSet) {
    // Each entry pairs the expected count with the test for a set column. What counts as unset
    // depends on the column: zero, false, an empty optional, a null list, -1 for decalMatchColor
    // and the both-genders value for gender.
    const std::map<std::string, std::pair<int, std::function<bool(const ClothingItem&)>>> columns = {
        {"price", {948, [](const ClothingItem& i) { return i.price != 0; }}},
        {"gender", {744, [](const ClothingItem& i) { return i.gender != C::GENDER_ALL; }}},
        {"options", {956, [](const ClothingItem& i) { return i.options != 0; }}},
        {"inStore", {225, [](const ClothingItem& i) { return !i.inStore; }}},
        {"addToDefaultInventory", {13, [](const ClothingItem& i) { return i.addToDefaultInventory; }}},
        {"holidayBonus", {10, [](const ClothingItem& i) { return i.holidayBonus != 0; }}},
        {"tintSKU", {887, [](const ClothingItem& i) { return i.tintSKU.has_value(); }}},
        {"tintColor1", {887, [](const ClothingItem& i) { return i.tintColor1; }}},
        {"tintColor2", {680, [](const ClothingItem& i) { return i.tintColor2; }}},
        {"tintColor3", {331, [](const ClothingItem& i) { return i.tintColor3; }}},
        {"tintDecal", {106, [](const ClothingItem& i) { return i.tintDecal.has_value(); }}},
        {"tintDecalColor", {130, [](const ClothingItem& i) { return i.tintDecalColor; }}},
        {"limitColor1", {56, [](const ClothingItem& i) { return i.limitColor1 != nullptr; }}},
        {"limitColor2", {31, [](const ClothingItem& i) { return i.limitColor2 != nullptr; }}},
        {"limitColor3", {20, [](const ClothingItem& i) { return i.limitColor3 != nullptr; }}},
        {"limitDecalColor", {2, [](const ClothingItem& i) { return i.limitDecalColor != nullptr; }}},
        {"decalSwap", {7, [](const ClothingItem& i) { return i.decalSwap != nullptr; }}},
        {"decalMatchColor", {51, [](const ClothingItem& i) { return i.decalMatchColor != -1; }}},
        {"tintHolidayBonus", {117, [](const ClothingItem& i) { return i.tintHolidayBonus != 0; }}},
        {"colorForceMatch", {8, [](const ClothingItem& i) { return i.colorForceMatch != nullptr; }}},
        {"minorColors", {119, [](const ClothingItem& i) { return i.minorColors.has_value(); }}},
        {"customerPack", {355, [](const ClothingItem& i) { return i.customerPack.has_value(); }}},
        {"previewColors", {448, [](const ClothingItem& i) { return i.previewColors.has_value(); }}},
        // One more than the 704 filter arguments of the form count: the rows
        // that list filters keep the per-filter figures the menus show, and
        // those need 705 rows with a filter list.
        {"filters", {705, [](const ClothingItem& i) { return i.filters.has_value(); }}},
    };
    // The column name goes into the failure message, which is the one way to tell which of these
    // counts has moved.
    for (const auto& [name, expect] : columns) EXPECT_EQ(countIf(expect.second), expect.first) << name;
}

TEST(ClothingTable, RowsPerPack) {
    // The position of a type here is its column in perPack, so the two must keep the same order.
    const std::vector<std::string> types = {C::TYPE_SHIRT, C::TYPE_JACKET,   C::TYPE_PANTS,
                                            C::TYPE_HAT,   C::TYPE_ACC_BODY, C::TYPE_ACC_ARMS,
                                            C::TYPE_ACC_BELT, C::TYPE_SHOES, C::TYPE_ACC_FACE};
    // One line per pack in the order of kPacks, one figure per type in the order above. The first
    // pack adds up as 5 + 1 + 0 + 5 + 4 + 0 + 2 + 1 + 0 = 18 and the last as 31, which are the two
    // bounds checked below. Down the columns the figures give the pack rows per type, for example
    // 64 for shirts.
    const std::vector<std::vector<int>> perPack = {
        {5, 1, 0, 5, 4, 0, 2, 1, 0}, {4, 4, 1, 4, 1, 1, 0, 2, 1}, {7, 3, 0, 7, 0, 0, 0, 1, 1},
        {4, 1, 2, 5, 5, 0, 1, 0, 2}, {5, 1, 3, 2, 5, 0, 0, 1, 1}, {3, 1, 2, 4, 3, 0, 2, 2, 1},
        {5, 2, 3, 5, 4, 1, 1, 1, 4}, {2, 1, 2, 5, 4, 2, 0, 2, 0}, {1, 2, 0, 6, 5, 1, 0, 3, 0},
        {8, 4, 1, 10, 4, 0, 1, 1, 0}, {3, 3, 2, 6, 2, 1, 0, 0, 3}, {3, 1, 0, 8, 3, 0, 1, 2, 1},
        {5, 2, 1, 4, 3, 4, 0, 1, 2}, {1, 2, 5, 6, 3, 0, 1, 0, 0}, {3, 2, 3, 9, 3, 1, 0, 0, 0},
        {2, 2, 2, 7, 7, 0, 0, 1, 1}, {3, 5, 2, 8, 3, 3, 3, 1, 3}};
    for (std::size_t p = 0; p < kPacks.size(); ++p) {
        int total = 0;
        for (std::size_t t = 0; t < types.size(); ++t) {
            // Comparing an optional with a string is false when the optional is empty, so base
            // rows drop out without a separate check.
            const int n = countIf([&](const ClothingItem& i) { return i.type == types[t] && i.customerPack == kPacks[p]; });
            EXPECT_EQ(n, perPack[p][t]) << kPacks[p] << " " << types[t];
            total += n;
        }
        // The bounds hold for the pack as a whole, so a garment can move from one type to another
        // within a pack without touching them.
        EXPECT_GE(total, 18) << kPacks[p];
        EXPECT_LE(total, 31) << kPacks[p];
    }
    // The loop above looks for known packs only and would not notice a row with a misspelt key.
    // This count closes that gap by looking from the rows' side.
    EXPECT_EQ(countIf([](const ClothingItem& i) {
                  return i.customerPack && std::find(kPacks.begin(), kPacks.end(), *i.customerPack) == kPacks.end();
              }), 0) << "pack keys outside the content catalogue";

    // 31 pack rows do not tint: 21 hats, 4 arm, 3 face, 2 body accessories, 1 belt.
    const std::map<std::string, int> plainPacks = {{C::TYPE_HAT, 21}, {C::TYPE_ACC_ARMS, 4}, {C::TYPE_ACC_FACE, 3},
                                                   {C::TYPE_ACC_BODY, 2}, {C::TYPE_ACC_BELT, 1}};
    // An entry appears only for a type that really has a plain pack row, so the comparison also
    // fails if a shirt or a pair of shoes turns up here.
    std::map<std::string, int> found;
    for (const Item& i : rows())
        if (i->customerPack && !i->isTinting()) found[i->type]++;
    EXPECT_EQ(found, plainPacks);

    // Pack rows stand among the base rows: 30 stretches of shirts, 36 of hats.
    const auto stretches = [](const std::string& type) {
        // Counts the starts of runs, not the rows: base, pack, pack, base, pack gives 2. A row of
        // another type also ends a run, so hats in the main block and hats in the tail can never
        // join into one.
        int runs = 0;
        bool inRun = false;
        for (const Item& i : rows()) {
            const bool pack = i->type == type && i->customerPack.has_value();
            if (pack && !inRun) ++runs;
            // The state is updated for each row, base rows included. Without that, a run would not
            // end and the next one would not be counted.
            inRun = pack;
        }
        return runs;
    };
    // Sorting the pack rows together, or moving one next to another run, changes these figures
    // even though all the row counts stay the same.
    EXPECT_EQ(stretches(C::TYPE_SHIRT), 30);
    EXPECT_EQ(stretches(C::TYPE_HAT), 36);
}

// --- identifiers and art names ---------------------------------------------

TEST(ClothingTable, TagsAreUniqueAndFollowThePrefixRules) {
    std::set<std::string> tags;
    int capitalHairTags = 0;
    for (const Item& i : rows()) {
        // The insert reports false when the tag is already in the set, so the message names the
        // second row of a clashing pair.
        EXPECT_TRUE(tags.insert(i->tag).second) << "duplicate tag " << i->tag;
        EXPECT_GE(i->tag.size(), 5u) << i->tag;
        EXPECT_LE(i->tag.size(), 28u) << i->tag;
        int capitals = 0;
        for (char c : i->tag) {
            // The cast is needed because the character functions are undefined for negative
            // values, which a plain char can hold.
            if (std::isupper(static_cast<unsigned char>(c))) {
                ++capitals;
                // A capital is allowed in a hair tag alone, and then only one of L, M, O or S, as
                // in "hair_ponytailM".
                EXPECT_TRUE(i->type == C::TYPE_HAIR && std::string("LMOS").find(c) != std::string::npos) << i->tag;
            } else {
                EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                            c == '_') << i->tag;
            }
        }
        // With at most one capital per tag, adding up the capitals counts tags, which is what the
        // total of 27 below relies on.
        EXPECT_LE(capitals, 1) << i->tag;
        capitalHairTags += capitals;
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix. The two hair prefixes do not overlap: "hairparts_" has a p where "hair_" has its
        // underscore.
        const bool hair = i->tag.rfind("hair_", 0) == 0;
        const bool bangs = i->tag.rfind("hairparts_", 0) == 0;
        const bool tint = i->tag.rfind("tint_", 0) == 0;
        // Each prefix is compared with its type in both directions: the rows of the type must have
        // it and no other row may. Facial hair and plain accessories therefore carry none of the
        // three, as with "velkinbeard".
        EXPECT_EQ(hair, i->type == C::TYPE_HAIR) << i->tag;
        EXPECT_EQ(bangs, i->type == C::TYPE_BANGS) << i->tag;
        EXPECT_EQ(tint, i->isTinting()) << i->tag;
    }
    EXPECT_EQ(capitalHairTags, 27);
}

// Groups the tinting rows by art name and separates two cases: the art name follows from the row's
// tag, or it is set to something else. The totals fit together: 44 shared names cover 136 rows and
// 751 names have one row each, which gives 795 names and 887 rows.
TEST(ClothingTable, ArtNames) {
    std::map<std::string, std::vector<const ClothingItem*>> byArt;
    int ownDefault = 0;
    for (const Item& i : rows()) {
        if (!i->isTinting()) continue;
        EXPECT_EQ(i->tintSKU->rfind("tintclothes_", 0), 0u) << i->tag;
        byArt[*i->tintSKU].push_back(i.get());
        // Dropping the five characters of "tint_" and adding the art prefix gives the default
        // name, so "tint_pants_1" leads to "tintclothes_pants_1". This depends on the tinting rows
        // having that prefix, which the tag test checks.
        if (*i->tintSKU == "tintclothes_" + i->tag.substr(5)) ++ownDefault;
    }
    EXPECT_EQ(byArt.size(), 795u);
    EXPECT_EQ(ownDefault, 734);

    std::map<std::size_t, int> groupSizes;
    int sharedRows = 0, sharedNotDefault = 0, ownOther = 0;
    for (const auto& [art, items] : byArt) {
        for (const ClothingItem* i : items) EXPECT_EQ(i->type, items.front()->type) << art;
        // Called on the spot, so that the search can stop at the first row whose tag yields this
        // art name.
        const bool isDefault = [&] {
            for (const ClothingItem* i : items)
                if (art == "tintclothes_" + i->tag.substr(5)) return true;
            return false;
        }();
        if (items.size() > 1) {
            groupSizes[items.size()]++;
            sharedRows += static_cast<int>(items.size());
            // Tags are unique, so at most one row of a group can own the default name, and
            // subtracting one is enough.
            sharedNotDefault += static_cast<int>(items.size()) - (isDefault ? 1 : 0);
        } else if (!isDefault) {
            ++ownOther;
        }
    }
    EXPECT_EQ(groupSizes, (std::map<std::size_t, int>{{2, 27}, {3, 9}, {4, 3}, {6, 2}, {7, 1}, {11, 1}, {13, 1}}));
    // The figures can be derived from each other. The group sizes add up to 54 + 27 + 12 + 12 + 7
    // + 11 + 13 = 136 rows. Of these 105 are not the default, so 31 are; 751 single names less 48
    // others give 703 more, and 31 + 703 is the 734 expected above.
    EXPECT_EQ(sharedRows, 136);
    EXPECT_EQ(sharedNotDefault, 105);
    EXPECT_EQ(ownOther, 48);
}

// The garment word of a tag or art name: the word after "tint_" or "tintclothes_".
std::string garmentWord(const std::string& name) {
    // Cuts at the first underscore and then keeps the text up to the next one: both "tint_pants_1"
    // and "tintclothes_pants_1" give "pants". When there is no second underscore the whole
    // remainder is the word, so "tint_shoes1" gives "shoes1".
    const std::string rest = name.substr(name.find('_') + 1);
    return rest.substr(0, rest.find('_'));
}

// The rows of one art name are one garment in different dress: one type,
// one construction (the same option bits, so the same pieces), tags of the
// art's garment word and titles that end in the same look ("Punk Fedora").
TEST(ClothingTable, RowsSharingArtAreOneGarment) {
    using customerGame::data::ClothingArtNames;
    std::map<std::string, std::vector<const ClothingItem*>> byArt;
    for (const Item& i : rows())
        if (i->isTinting()) byArt[*i->tintSKU].push_back(i.get());
    int groups = 0;
    for (const auto& [art, items] : byArt) {
        if (items.size() < 2) continue;
        ++groups;
        // Starts from the first row's full title and is then narrowed with each further title, so
        // that it ends as the words the group has in common.
        std::string look = items.front()->title;
        for (const ClothingItem* i : items) {
            EXPECT_EQ(i->type, items.front()->type) << art << ": " << i->tag;
            EXPECT_EQ(i->options, items.front()->options) << art << ": " << i->tag;
            EXPECT_EQ(garmentWord(i->tag), garmentWord(art)) << art << ": " << i->tag;
            look = ClothingArtNames::sharedTitle(look, i->title);
        }
        // A space means that at least two words are left, the garment and something about its
        // look. A shared garment word alone, such as "Tee", is not enough.
        EXPECT_NE(look.find(' '), std::string::npos) << art << " rows share no look: \"" << look << "\"";
    }
    EXPECT_EQ(groups, 44);
    // These three cases pin down the helper the loop depends on. It keeps the common ending, it
    // returned the first title when nothing matched, and it compares whole words: "Two-Tone" and
    // "Tone" differ, so only "Tee" is left.
    EXPECT_EQ(ClothingArtNames::sharedTitle("Kavrel Punk Fedora", "Punk Fedora"), "Punk Fedora");
    EXPECT_EQ(ClothingArtNames::sharedTitle("Red Cap", "Blue Hat"), "Red Cap");
    EXPECT_EQ(ClothingArtNames::sharedTitle("Two-Tone Tee", "Tone Tee"), "Tee");
}

// Splits the decals into those whose name begins with "decal_" and the rest, counting rows and
// distinct names separately. The 100 prefixed rows use 98 names, so some names serve more than one
// row, while the 6 other rows each have their own; 98 + 6 gives the 104 names in total.
TEST(ClothingTable, DecalNames) {
    std::set<std::string> all, prefixed, other;
    int prefixedRows = 0, otherRows = 0;
    for (const Item& i : rows()) {
        if (!i->tintDecal) continue;
        EXPECT_TRUE(i->isTinting()) << i->tag;
        all.insert(*i->tintDecal);
        if (i->tintDecal->rfind("decal_", 0) == 0) {
            ++prefixedRows;
            prefixed.insert(*i->tintDecal);
        } else {
            ++otherRows;
            other.insert(*i->tintDecal);
        }
        const std::set<std::string> decalTypes = {C::TYPE_SHIRT, C::TYPE_JACKET, C::TYPE_ACC_BODY, C::TYPE_ACC_BELT,
                                                  C::TYPE_HAT};
        // Pants, shoes and the arm and face accessories carry no decal, so a decal on one of those
        // fails here.
        EXPECT_EQ(decalTypes.count(i->type), 1u) << i->tag;
        if (i->decalSwap) {
            // Decals reached through a swap always have the prefix, even though a row's own decal
            // may lack it.
            for (const auto& e : *i->decalSwap) EXPECT_EQ(e.decal.rfind("decal_", 0), 0u) << i->tag;
        }
    }
    EXPECT_EQ(all.size(), 104u);
    EXPECT_EQ(prefixedRows, 100);
    EXPECT_EQ(prefixed.size(), 98u);
    EXPECT_EQ(otherRows, 6);
    EXPECT_EQ(other.size(), 6u);
}

// Looks up a handful of rows by tag and checks what they are, unlike the counting tests, which
// would not notice two rows exchanging their values.
TEST(ClothingTable, NamedRows) {
    struct Named { const char* tag; std::string type; std::string gender; std::string pattern; };
    const std::vector<Named> named = {
        {"hair_short02", C::TYPE_HAIR, C::GENDER_MALE, ""},
        {"hair_ponytailM", C::TYPE_HAIR, C::GENDER_ALL, ""},
        {"tint_tshirt_twotone", C::TYPE_SHIRT, C::GENDER_SWAP, "12"},
        {"tint_pants_1", C::TYPE_PANTS, C::GENDER_SWAP, "1"},
        {"tint_shoes1", C::TYPE_SHOES, C::GENDER_ALL, "123"},
        {"tint_belt_1", C::TYPE_ACC_BELT, C::GENDER_SWAP, "12"},
        {"tint_tshirt_solid", C::TYPE_SHIRT, C::GENDER_SWAP, "1"},
        {"hair_tamsel", C::TYPE_HAIR, C::GENDER_FEMALE, ""},
        {"hairparts_b_tamsel", C::TYPE_BANGS, C::GENDER_FEMALE, ""},
        {"velkinbeard", C::TYPE_FACIALHAIR, C::GENDER_MALE, ""}};
    for (const Named& n : named) {
        const auto item = catalogue().getItemFromSKU(n.tag);
        // The lookup result is dereferenced on the next lines, so a missing tag has to end the
        // test here.
        ASSERT_NE(item, nullptr) << n.tag;
        EXPECT_EQ(item->type, n.type) << n.tag;
        EXPECT_EQ(item->gender, n.gender) << n.tag;
        EXPECT_EQ(pattern(*item), n.pattern) << n.tag;
    }
    // The art name does not have to follow the tag: this row's tag ends in "twotone" while its art
    // is numbered. For "male" the formatted name also gains the ending "_M".
    EXPECT_EQ(catalogue().formatTag("tint_tshirt_twotone", "male"), "tintclothes_tshirt_1_M");
    // A tag close to an existing one must not be found, so a lookup by the beginning of a name
    // would fail here.
    EXPECT_FALSE(catalogue().clothingExists("velkinbeardalt"));
}

// The hair, and the bangs, that the editor picks on a change of gender are
// rows of their slot for that gender.
TEST(ClothingTable, GenderChangeHairAndBangs) {
    using customerGame::screens::CharacterEditorScreen;
    // The editor's keys are kept without their prefix, so each list also carries the text that
    // turns a key into a tag.
    struct List { std::vector<const char*> keys; std::string prefix, type, notGender; };
    const List lists[] = {
        {{CharacterEditorScreen::randomGuyHair.begin(), CharacterEditorScreen::randomGuyHair.end()}, "hair_", C::TYPE_HAIR,
         C::GENDER_FEMALE},
        {{CharacterEditorScreen::randomGirlHair.begin(), CharacterEditorScreen::randomGirlHair.end()}, "hair_",
         C::TYPE_HAIR, C::GENDER_MALE},
        {{CharacterEditorScreen::randomGirlBangs.begin(), CharacterEditorScreen::randomGirlBangs.end()}, "hairparts_b_",
         C::TYPE_BANGS, C::GENDER_MALE}};
    for (const List& list : lists) {
        for (const char* key : list.keys) {
            const auto item = catalogue().getItemFromSKU(list.prefix + key);
            ASSERT_NE(item, nullptr) << list.prefix << key;
            EXPECT_EQ(item->type, list.type) << item->tag;
            // The opposite gender is excluded instead of requiring the list's own, because a row
            // for both genders is also a valid pick. The premade row is excluded separately, since
            // it would pass the first check.
            EXPECT_NE(item->gender, list.notGender) << item->tag;
            EXPECT_NE(item->gender, C::GENDER_PREMADE) << item->tag;
        }
    }
}

// --- options -----------------------------------------------------------------

TEST(ClothingTable, OptionBitsPerType) {
    // The first figure counts rows without any option. The pairs count how many rows name a flag
    // or mask, and a mask may stand for several bits.
    struct Expect { std::string type; int zero; std::vector<std::pair<std::uint32_t, int>> named; };
    // flags and masks named by each type's rows, with their row counts; no
    // row names two that share a bit, so each bit's count follows. All six
    // rings name GLOVE_FOREARM: a ring without the hand mask would draw only
    // its wrist chain.
    const std::vector<Expect> table = {
        {C::TYPE_HAIR, 27, {{C::OPTIONS_HAS_BACK_HAIR, 62}, {C::OPTIONS_SUPPORTS_BANGS, 57}, {C::OPTIONS_HAIR_HAS_FADE, 23}, {C::OPTIONS_IS_IRREGULARHAIR, 21}}},
        {C::TYPE_BANGS, 0, {{C::OPTIONS_HAS_BACK_HAIR, 47}}},
        {C::TYPE_FACIALHAIR, 0, {{C::OPTIONS_FACIALHAIR_HAS_EXTENSIONS, 24}, {C::FACIALHAIR_FULL, 23}, {C::OPTIONS_FACIALHAIR_HAS_FADE, 20}, {C::FACIALHAIR_JUSTMOUTH, 16}, {C::FACIALHAIR_JUSTBASE, 11}}},
        {C::TYPE_SHIRT, 36, {{C::SHIRT_SHORT, 84}, {C::SHIRT_SHORT_COLLAR, 58}, {C::SHIRT_SLEEVELESS, 50}, {C::SHIRT_LONG_COLLAR, 36}, {C::SHIRT_LONG, 35}, {C::OPTIONS_HAS_FLAREDSLEEVES, 19}, {C::OPTIONS_HAS_ALTERNATECOLLAR, 15}, {C::OPTIONS_IS_DRESS, 14}, {C::OPTIONS_HAS_ROLLEDSLEEVES, 13}, {C::OPTIONS_HAS_ALTERNATEBODY, 12}, {C::OPTIONS_HAS_ALTERNATEUPPERARM, 9}, {C::OPTIONS_HAS_HOCKEYSLEEVES, 8}, {C::OPTIONS_HIDE_PANTS, 4}, {C::OPTIONS_HAS_CUFF, 3}, {C::OPTIONS_DRESS_ALLOWS_BELT, 1}, {C::OPTIONS_HAS_BACK_BICEP, 1}, {C::OPTIONS_HAS_NECK, 1}}},
        {C::TYPE_JACKET, 13, {{C::JACKET_COLLAR_COVERARMS, 41}, {C::OPTIONS_IS_CLOSED_JACKET, 18}, {C::JACKET_COVERARMS, 17}, {C::OPTIONS_HIDE_SHIRTBICEP, 16}, {C::OPTIONS_HAS_BICEP, 15}, {C::OPTIONS_HIDE_SHIRTNECK, 15}, {C::OPTIONS_HAS_FOREARM, 12}, {C::OPTIONS_HIDE_IRREGULARFOREARM, 12}, {C::OPTIONS_IS_CROPPED_JACKET, 12}, {C::JACKET_COLLAR_SHORTSLEEVE, 9}, {C::OPTIONS_HIDE_SHIRTBODY, 9}, {C::JACKET_COLLAR_SLEEVELESS, 7}, {C::OPTIONS_HIDE_PANTS, 7}, {C::JACKET_COLLAR_COVERARMSANDNECK, 4}, {C::OPTIONS_HAS_BACK_BICEP, 3}, {C::OPTIONS_HAS_NECK, 3}, {C::OPTIONS_HAS_BACK_FOREARM, 2}, {C::OPTIONS_HAS_CUFF, 1}, {C::OPTIONS_HIDE_SHIRTFOREARM, 1}}},
        {C::TYPE_PANTS, 57, {{C::OPTIONS_IS_HIGHSKIRT, 17}, {C::OPTIONS_HAS_ALTERNATEBODY, 10}}},
        {C::TYPE_HAT, 6, {{C::OPTIONS_HAT_CAP, 78}, {C::OPTIONS_HAT_HELMET, 69}, {C::OPTIONS_HAT_HAS_BRIM, 48}, {C::OPTIONS_HAT_HAIRCLIP, 36}, {C::OPTIONS_HAT_INCLUDESBACK, 30}, {C::OPTIONS_HAT_BEHINDBANGS, 12}, {C::OPTIONS_HAT_SOMBRERO, 5}, {C::OPTIONS_HAT_FULLMASK, 4}, {C::OPTIONS_BEHINDCOLLAR, 2}, {C::OPTIONS_HAS_NECK, 2}, {C::OPTIONS_HAT_COWL, 2}, {C::OPTIONS_HAT_PARTIALMASK, 2}, {C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES, 1}, {C::OPTIONS_HAT_INCLUDESHAIR, 1}}},
        {C::TYPE_ACC_BODY, 0, {{C::OPTIONS_HAS_FRONTBODY, 69}, {C::OPTIONS_IS_NECKLACE, 40}, {C::OPTIONS_HAS_NECK, 30}, {C::BODYACC_FULL, 25}, {C::OPTIONS_ACC_BEHINDJACKET, 22}, {C::OPTIONS_ACCSTAYSBACK, 15}, {C::OPTIONS_HAS_BACKBODY, 10}, {C::OPTIONS_BEHINDCOLLAR, 6}, {C::OPTIONS_HIDE_SHIRTNECK, 5}, {C::OPTIONS_IS_OVERALLS, 5}, {C::OPTIONS_ACC_AROUND_WAIST, 4}, {C::OPTIONS_HIDE_JACKETNECK, 3}, {C::BODYACC_FULL_NECK, 2}, {C::OPTIONS_ACCBEHINDBELT, 2}, {C::OPTIONS_ACC_BEHINDJACKETNECK, 2}, {C::OPTIONS_ACC_ABOVEARMS, 1}, {C::OPTIONS_ACC_HAS_EXTRATOP, 1}, {C::OPTIONS_ACC_NECKHASBEHIND, 1}, {C::OPTIONS_HAS_ALTERNATEBODY, 1}}},
        {C::TYPE_ACC_ARMS, 10, {{C::OPTIONS_ONLYONEARM, 18}, {C::OPTIONS_ACCSTAYSBACK, 17}, {C::GLOVE_FOREARM, 18}, {C::OPTIONS_HAS_ALTERNATEGLOVE, 9}, {C::OPTIONS_GLOVES_HIDE_CUFFS, 8}, {C::OPTIONS_IS_RING, 6}, {C::SHIRT_LONG, 6}, {C::OPTIONS_HAS_BICEP, 4}, {C::OPTIONS_HAS_CUFF, 4}, {C::OPTIONS_HAS_FOREARM, 4}, {C::OPTIONS_IS_TATTOO, 4}, {C::GLOVE_LONG, 3}, {C::OPTIONS_GLOVESOVERJACKET, 2}, {C::OPTIONS_GLOVES_HIDE_SLEEVES, 1}, {C::OPTIONS_HAS_BACK_FOREARM, 1}, {C::OPTIONS_IS_ELBOWPAD, 1}}},
        {C::TYPE_ACC_BELT, 27, {{C::OPTIONS_BELT_ABOVESHIRT, 7}, {C::OPTIONS_BELT_HIDEWITHDRESS, 1}}},
        {C::TYPE_SHOES, 38, {{C::OPTIONS_IS_SANDALS, 2}}},
        {C::TYPE_ACC_FACE, 2, {{C::OPTIONS_TRACKEYES, 49}, {C::OPTIONS_GLASSES_ABOVEHAT, 3}, {C::OPTIONS_GLASSES_HAS_MOUTH, 3}, {C::OPTIONS_GLASSES_ABOVEHAIR, 2}, {C::OPTIONS_GLASSES_HAS_SEPARATE_EYES, 2}, {C::OPTIONS_GLASSES_IS_MAKEUP, 2}, {C::OPTIONS_GLASSES_RAISED, 2}, {C::OPTIONS_GLASSES_ABOVEHAIRANDBANGS, 1}, {C::OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME, 1}, {C::OPTIONS_GLASSES_MASK, 1}}},
    };
    int zeros = 0;
    for (const Expect& e : table) {
        SCOPED_TRACE(e.type);
        const int z = countIf([&](const ClothingItem& i) { return i.type == e.type && i.options == 0; });
        EXPECT_EQ(z, e.zero);
        zeros += z;
        // The comparison is made bit by bit because a stored options value no longer shows which
        // names it was built from. All 32 positions are visited, so a bit that no listed name
        // contains is expected to be absent from the type.
        for (int bit = 0; bit < 32; ++bit) {
            const std::uint32_t flag = 1u << bit;
            int expected = 0;
            // A mask adds its count to each bit it contains. A bit covered by a plain flag and by
            // a mask is expected as the sum of both counts, which is right only because no row
            // names two values that share it.
            for (const auto& [value, n] : e.named)
                if (value & flag) expected += n;
            EXPECT_EQ(countIf([&](const ClothingItem& i) { return i.type == e.type && (i.options & flag); }), expected)
                << "bit " << bit;
        }
    }
    // 27 + 36 + 13 + 57 + 6 + 10 + 27 + 38 + 2 = 216, which leaves the 956 rows with options that
    // ColumnsSet expects.
    EXPECT_EQ(zeros, 216);
    for (std::uint32_t flag : {C::OPTIONS_HAT_VERRA, C::OPTIONS_IS_SHORTTOP, C::OPTIONS_IS_MIDWAIST,
                               C::OPTIONS_GLASSES_MATCH_HAIRFRAME}) {
        EXPECT_EQ(countIf([&](const ClothingItem& i) {
                      // Each flag is tested only within the type it is paired with here, so the
                      // same bit set in a row of another type does not count against it.
                      const bool own = (flag == C::OPTIONS_HAT_VERRA && i.type == C::TYPE_HAT) ||
                                       (flag == C::OPTIONS_IS_SHORTTOP && i.type == C::TYPE_SHIRT) ||
                                       (flag == C::OPTIONS_IS_MIDWAIST && i.type == C::TYPE_PANTS) ||
                                       (flag == C::OPTIONS_GLASSES_MATCH_HAIRFRAME && i.type == C::TYPE_ACC_FACE);
                      return own && i.hasOption(flag);
                  }), 0) << flag;
    }
    // Face accessories carry at most one of the three layer flags, and
    // separate eye pieces only on face paint.
    for (const Item& i : rows()) {
        if (i->type != C::TYPE_ACC_FACE) continue;
        // Each test gives 0 or 1, so the sum is the number of layer flags the item has.
        const int layers = i->hasOption(C::OPTIONS_GLASSES_ABOVEHAIR) + i->hasOption(C::OPTIONS_GLASSES_ABOVEHAIRANDBANGS) +
                           i->hasOption(C::OPTIONS_GLASSES_ABOVEHAT);
        EXPECT_LE(layers, 1) << i->tag;
        if (i->hasOption(C::OPTIONS_GLASSES_HAS_SEPARATE_EYES)) {
            EXPECT_TRUE(i->hasOption(C::OPTIONS_GLASSES_IS_MAKEUP)) << i->tag;
        }
    }
}

// --- filters -----------------------------------------------------------------

TEST(ClothingTable, FilterIds) {
    // Each id belongs to a single type, so it is held to a row count and to the type its rows must
    // have.
    const std::map<std::string, std::pair<int, std::string>> ids = {
        {"tees", {70, C::TYPE_SHIRT}},        {"polos", {33, C::TYPE_SHIRT}},      {"buttondowns", {53, C::TYPE_SHIRT}},
        {"sweaters", {30, C::TYPE_SHIRT}},    {"tanks", {42, C::TYPE_SHIRT}},      {"dresses", {14, C::TYPE_SHIRT}},
        {"pants", {42, C::TYPE_PANTS}},       {"skirts", {19, C::TYPE_PANTS}},     {"highwaists", {13, C::TYPE_PANTS}},
        {"vests", {19, C::TYPE_JACKET}},      {"sleeves", {5, C::TYPE_ACC_ARMS}},  {"gloves", {15, C::TYPE_ACC_ARMS}},
        {"wristbands", {19, C::TYPE_ACC_ARMS}}, {"eyeglasses", {15, C::TYPE_ACC_FACE}},
        {"sunglasses", {13, C::TYPE_ACC_FACE}}, {"goggles", {5, C::TYPE_ACC_FACE}}, {"ballcaps", {33, C::TYPE_HAT}},
        {"brims", {47, C::TYPE_HAT}},         {"knithats", {17, C::TYPE_HAT}},     {"helmets", {19, C::TYPE_HAT}},
        {"headbands", {16, C::TYPE_HAT}},     {"headwraps", {9, C::TYPE_HAT}},     {"bows", {19, C::TYPE_HAT}},
        {"backpacks", {7, C::TYPE_ACC_BODY}}, {"purses", {10, C::TYPE_ACC_BODY}},  {"ties", {16, C::TYPE_ACC_BODY}},
        {"scarves", {9, C::TYPE_ACC_BODY}},   {"suspenders", {6, C::TYPE_ACC_BODY}}, {"necklaces", {39, C::TYPE_ACC_BODY}}};
    for (const auto& [id, expect] : ids) {
        EXPECT_EQ(countIf([&](const ClothingItem& i) { return hasFilter(i, id); }), expect.first) << id;
        // The first count ignores the type, so on its own it would accept a scarf listed under the
        // wrong slot as long as the number stayed right.
        EXPECT_EQ(countIf([&](const ClothingItem& i) { return hasFilter(i, id) && i.type != expect.second; }), 0) << id;
    }
    const std::map<std::string, int> holiday = {{C::TYPE_SHIRT, 82}, {C::TYPE_JACKET, 31}, {C::TYPE_PANTS, 5},
                                                {C::TYPE_HAT, 60},   {C::TYPE_ACC_BODY, 8}, {C::TYPE_ACC_BELT, 3},
                                                {C::TYPE_SHOES, 1},  {C::TYPE_ACC_FACE, 5}};
    std::map<std::string, int> found;
    for (const Item& i : rows())
        if (hasFilter(*i, "holiday")) found[i->type]++;
    EXPECT_EQ(found, holiday);
    // Of the 195 rows that list the holiday filter, 110 also carry a bonus value. The filter and
    // the bonus are independent columns, so the filter does not require a bonus.
    EXPECT_EQ(countIf([](const ClothingItem& i) {
                  return hasFilter(i, "holiday") && (i.tintHolidayBonus > 0 || i.holidayBonus > 0);
              }), 110);
    // The clothes lists work these out from option bits, the pack or nothing at all. A row that
    // also listed one of them by name could appear in a list its construction does not fit.
    for (const char* never : {"longsleeves", "shortsleeves", "collars", "packs", "all"})
        EXPECT_EQ(countIf([&](const ClothingItem& i) { return hasFilter(i, never); }), 0) << never;

    // Rows that list no filter id, per type.
    const std::map<std::string, int> noId = {{C::TYPE_HAIR, 127}, {C::TYPE_BANGS, 47}, {C::TYPE_FACIALHAIR, 50},
                                             {C::TYPE_SHIRT, 21}, {C::TYPE_JACKET, 69}, {C::TYPE_HAT, 30},
                                             {C::TYPE_ACC_BODY, 30}, {C::TYPE_ACC_ARMS, 10}, {C::TYPE_ACC_BELT, 31},
                                             {C::TYPE_SHOES, 39}, {C::TYPE_ACC_FACE, 15}};
    // These words may stand in a filter list although no chooser offers them. Any other word that
    // the row's type does not offer is reported as an error below.
    const std::set<std::string> tokens = {C::FREEPLAY_IGNORE, C::FREEPLAY_ONLYFEMALE, C::FREEPLAY_ONLYMALE,
                                          C::FREEPLAY_BOTH, C::GENDER_FEMALE, C::GENDER_MALE};
    std::map<std::string, int> noIdFound;
    for (const Item& i : rows()) {
        // The offered ids are those of the row's own type, so a valid id in the wrong slot is
        // caught here as well.
        const auto offered = offeredFilters(i->type);
        bool anyId = false;
        std::set<std::string> seen;
        if (i->filters) {
            for (const std::string& f : *i->filters) {
                EXPECT_TRUE(seen.insert(f).second) << i->tag << " lists " << f << " twice";
                const bool isId = std::find(offered.begin(), offered.end(), f) != offered.end();
                EXPECT_TRUE(isId || tokens.count(f)) << i->tag << " lists " << f;
                anyId = anyId || isId;
            }
        }
        // A row counts as having no id when it has no list, an empty one, or one made up of tokens
        // alone. Pants are missing from the expected map, so each of the 74 pants rows must list
        // an id.
        if (!anyId) noIdFound[i->type]++;
    }
    EXPECT_EQ(noIdFound, noId);

    // Tokens that no filter offers.
    std::set<std::string> ignoreTypes;
    for (const Item& i : rows())
        if (hasFilter(*i, C::FREEPLAY_IGNORE)) ignoreTypes.insert(i->type);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return hasFilter(i, C::FREEPLAY_IGNORE); }), 15);
    EXPECT_EQ(ignoreTypes.size(), 8u);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return hasFilter(i, C::FREEPLAY_ONLYFEMALE) && i.type == C::TYPE_HAT; }), 2);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return hasFilter(i, C::FREEPLAY_ONLYFEMALE); }), 2);
    EXPECT_EQ(countIf([](const ClothingItem& i) {
                  return hasFilter(i, C::FREEPLAY_ONLYFEMALE) && hasFilter(i, C::FREEPLAY_IGNORE);
              }), 1);
    // Compares the complete list with the single token, so a row that lists the token next to an
    // id does not count.
    const auto wholeList = [](const std::string& token, const std::string& type) {
        return countIf([&](const ClothingItem& i) {
            return i.type == type && i.filters && *i.filters == std::vector<std::string>{token};
        });
    };
    EXPECT_EQ(wholeList(C::FREEPLAY_BOTH, C::TYPE_HAIR), 1);
    // The total of 1, taken with the check before it, shows that the token occurs in that one hair
    // row and nowhere else.
    EXPECT_EQ(countIf([](const ClothingItem& i) { return hasFilter(i, C::FREEPLAY_BOTH); }), 1);
    EXPECT_EQ(wholeList(C::GENDER_FEMALE, C::TYPE_JACKET), 1);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return hasFilter(i, C::GENDER_FEMALE); }), 1);
}

// Checks what a player sees in a slot after choosing a filter, which brings together the store
// flag, the option bits and the listed ids. The shirt figures can be followed from the option
// table: 84 short and 58 short collared shirts make 142 short sleeves, and 35 + 36 long ones make
// 71.
TEST(ClothingTable, ItemsPerFilterInTheClothesLists) {
    // For hats, "all" is 203 and not 204, and headbands are 15 and not the 16 of FilterIds,
    // because the one hat kept out of the store is a head band. The zero for holiday arm
    // accessories is deliberate input: it asserts that the list is empty.
    const std::map<std::string, std::map<std::string, int>> lists = {
        {C::TYPE_SHIRT, {{"all", 264}, {"packs", 64}, {"tees", 70}, {"polos", 33}, {"buttondowns", 53},
                         {"sweaters", 30}, {"tanks", 42}, {"dresses", 14}, {"longsleeves", 71},
                         {"shortsleeves", 142}, {"collars", 95}, {"holiday", 82}}},
        {C::TYPE_JACKET, {{"all", 113}, {"packs", 37}, {"longsleeves", 74}, {"shortsleeves", 12}, {"vests", 19},
                          {"holiday", 31}}},
        {C::TYPE_PANTS, {{"all", 74}, {"packs", 29}, {"pants", 42}, {"skirts", 19}, {"highwaists", 13}, {"holiday", 5}}},
        {C::TYPE_HAT, {{"all", 203}, {"packs", 101}, {"ballcaps", 33}, {"brims", 47}, {"knithats", 17},
                       {"helmets", 19}, {"headbands", 15}, {"headwraps", 9}, {"bows", 19}, {"holiday", 60}}},
        {C::TYPE_ACC_BODY, {{"all", 117}, {"packs", 59}, {"backpacks", 7}, {"purses", 10}, {"ties", 16},
                            {"scarves", 9}, {"suspenders", 6}, {"necklaces", 39}, {"holiday", 8}}},
        {C::TYPE_ACC_ARMS, {{"all", 49}, {"packs", 14}, {"sleeves", 5}, {"gloves", 15}, {"wristbands", 19}, {"holiday", 0}}},
        {C::TYPE_ACC_BELT, {{"all", 34}, {"packs", 12}, {"holiday", 3}}},
        {C::TYPE_SHOES, {{"all", 40}, {"packs", 19}, {"holiday", 1}}},
        {C::TYPE_ACC_FACE, {{"all", 53}, {"packs", 20}, {"eyeglasses", 15}, {"sunglasses", 13}, {"goggles", 5},
                            {"holiday", 5}}}};
    for (const auto& [type, filters] : lists) {
        for (const auto& [filter, n] : filters) {
            const int shown = countIf([&](const ClothingItem& i) {
                return i.type == type && i.inStore && passes(i, filter);
            });
            EXPECT_EQ(shown, n) << type << " / " << filter;
        }
    }
    // The hair lists: own gender and both-gender rows first, then the other gender's.
    EXPECT_EQ(countIf([](const ClothingItem& i) { return i.type == C::TYPE_HAIR && i.gender == C::GENDER_MALE; }), 69);
    // The three hair counts make 126 of the 127 hair rows; the premade row belongs to none of
    // them.
    EXPECT_EQ(countIf([](const ClothingItem& i) { return i.type == C::TYPE_HAIR && i.gender == C::GENDER_ALL; }), 22);
    EXPECT_EQ(countIf([](const ClothingItem& i) { return i.type == C::TYPE_HAIR && i.gender == C::GENDER_FEMALE; }), 35);
}

// --- tint slots and colour lists ------------------------------------------------

TEST(ClothingTable, TintPatterns) {
    // This order gives the columns of the pattern table below.
    const std::vector<std::string> types = {C::TYPE_SHIRT, C::TYPE_JACKET,   C::TYPE_PANTS,
                                            C::TYPE_HAT,   C::TYPE_ACC_BODY, C::TYPE_ACC_ARMS,
                                            C::TYPE_ACC_BELT, C::TYPE_SHOES, C::TYPE_ACC_FACE};
    // The figures of the six patterns add up to 310 + 247 + 200 + 84 + 39 + 7 = 887, the number of
    // tinting rows. No tinting row is therefore left for another combination, such as slot 1 with
    // slot 3.
    const std::map<std::string, std::vector<int>> patterns = {
        {"12", {98, 46, 33, 63, 31, 12, 9, 5, 13}},  {"123", {71, 37, 16, 43, 27, 4, 16, 22, 11}},
        {"1", {33, 14, 15, 39, 49, 21, 7, 0, 22}},   {"1234", {22, 15, 10, 18, 2, 1, 1, 13, 2}},
        {"124", {34, 1, 0, 3, 1, 0, 0, 0, 0}},      {"14", {6, 0, 0, 1, 0, 0, 0, 0, 0}}};
    for (const auto& [p, perType] : patterns)
        for (std::size_t t = 0; t < types.size(); ++t)
            EXPECT_EQ(countIf([&](const ClothingItem& i) { return i.isTinting() && i.type == types[t] && pattern(i) == p; }),
                      perType[t]) << p << " " << types[t];
    for (const Item& i : rows()) {
        if (i->isTinting()) {
            EXPECT_TRUE(i->tintColor1) << i->tag;
            // Slots fill in order: slot 3 may tint only when slot 2 does too. Slot 4 is exempt,
            // which is why "14" and "124" are valid patterns.
            EXPECT_FALSE(i->tintColor3 && !i->tintColor2) << i->tag;
        } else {
            EXPECT_EQ(pattern(*i), "") << i->tag;
            EXPECT_FALSE(i->tintDecal.has_value()) << i->tag;
        }
    }
    // Splits the tinting rows by whether they have a decal and whether slot 4 tints, because the
    // two are independent. 706 + 75 + 55 + 51 = 887, and the 75 rows use slot 4 without any decal.
    const auto decalRows = [](bool decal, bool slot4) {
        return countIf([&](const ClothingItem& i) {
            return i.isTinting() && i.tintDecal.has_value() == decal && i.tintDecalColor == slot4;
        });
    };
    EXPECT_EQ(decalRows(false, false), 706);
    EXPECT_EQ(decalRows(false, true), 75);
    EXPECT_EQ(decalRows(true, true), 55);
    EXPECT_EQ(decalRows(true, false), 51);
}

// A limit list narrows the colours a slot may take. On a tinting row it must belong to a slot that
// tints and is sorted into the shared metal palette, the shared denim palette or a list of the
// row's own; on a plain hat it names fixed art colours.
TEST(ClothingTable, LimitLists) {
    const ClothingData& data = catalogue();
    const auto listOf = [](const ClothingItem& i, int slot) {
        return slot == 1 ? i.limitColor1 : slot == 2 ? i.limitColor2 : slot == 3 ? i.limitColor3 : i.limitDecalColor;
    };
    const auto tints = [](const ClothingItem& i, int slot) {
        return slot == 1 ? i.tintColor1 : slot == 2 ? i.tintColor2 : slot == 3 ? i.tintColor3 : i.tintDecalColor;
    };
    struct Expect { int metal, denim, own, ownMin, ownMax; };
    // For slot 1 the figures are 7 + 5 + 8 = 20 tinting rows. Together with the 36 plain hats they
    // make the 56 that ColumnsSet counts for limitColor1.
    const std::map<int, Expect> perSlot = {{1, {7, 5, 8, 4, 15}}, {2, {23, 0, 8, 3, 5}}, {3, {14, 0, 6, 3, 13}},
                                           {4, {2, 0, 0, 0, 0}}};
    for (const auto& [slot, e] : perSlot) {
        SCOPED_TRACE(slot);
        int metal = 0, denim = 0, own = 0;
        for (const Item& i : rows()) {
            const auto list = listOf(*i, slot);
            if (!list) continue;
            // This stands before the check for plain rows so that the hats' lists must have a
            // colour too.
            EXPECT_FALSE(list->empty()) << i->tag;
            if (!i->isTinting()) continue;  // fixed art colours of plain hats, below
            EXPECT_TRUE(tints(*i, slot)) << i->tag << " limits a slot that does not tint";
            // The comparison is between pointers, not colours. A row has to refer to the shared
            // palette itself to count here; a separate list with the same colours would be counted
            // as the row's own.
            if (list == data.metalPalette) ++metal;
            else if (list == data.denimPalette) ++denim;
            else {
                ++own;
                EXPECT_GE(static_cast<int>(list->size()), e.ownMin) << i->tag;
                EXPECT_LE(static_cast<int>(list->size()), e.ownMax) << i->tag;
            }
        }
        EXPECT_EQ(metal, e.metal);
        EXPECT_EQ(denim, e.denim);
        EXPECT_EQ(own, e.own);
    }
    // Plain hats name their art colours: 36 lists of 1 to 3 colours and one of 7.
    std::map<std::size_t, int> sizes;
    for (const Item& i : rows()) {
        if (i->isTinting() || !i->limitColor1) continue;
        EXPECT_EQ(i->type, C::TYPE_HAT) << i->tag;
        // The size is the number of fixed colours of one hat, and the map counts how many hats
        // have each size.
        sizes[i->limitColor1->size()]++;
    }
    int plainLists = 0;
    for (const auto& [size, n] : sizes) {
        plainLists += n;
        EXPECT_TRUE(size <= 3 || (size == 7 && n == 1)) << size;
    }
    // This total covers the lists of every accepted size together, a list of seven colours
    // included.
    EXPECT_EQ(plainLists, 36);
    // The denim palette limits one jacket, three pants and one body accessory.
    std::map<std::string, int> denim;
    for (const Item& i : rows())
        if (i->limitColor1 == data.denimPalette) denim[i->type]++;
    EXPECT_EQ(denim, (std::map<std::string, int>{{C::TYPE_JACKET, 1}, {C::TYPE_PANTS, 3}, {C::TYPE_ACC_BODY, 1}}));
}

// The first half checks that a swap list gives a decal for each colour of one limited slot. The
// second half checks the rows whose decal copies its colour from another slot. The two features
// use separate columns and are counted separately.
TEST(ClothingTable, DecalSwapsAndColourMatches) {
    std::map<std::string, int> swapTypes;
    std::map<int, int> keyedSlots;
    for (const Item& i : rows()) {
        if (!i->decalSwap) continue;
        SCOPED_TRACE(i->tag);
        swapTypes[i->type]++;
        const auto& entries = *i->decalSwap;
        EXPECT_GE(entries.size(), 4u);
        EXPECT_LE(entries.size(), 15u);
        int keyed = 0;
        std::vector<std::uint32_t> keys;
        std::set<std::string> decals;
        // Each entry holds four colours, one per slot, with -1 for a slot it does not look at.
        // Exactly one slot may be set, and it must be the same slot in all the entries of a row.
        for (const auto& e : entries) {
            int slots = 0;
            for (int s = 0; s < 4; ++s) {
                if (e.colors[static_cast<std::size_t>(s)] == -1) continue;
                ++slots;
                // Slots are numbered from 1 outside the array, so index 0 stands for slot 1. Zero
                // means that no key has been seen yet, and the first key found settles the slot
                // for the rest of the row.
                if (keyed == 0) keyed = s + 1;
                EXPECT_EQ(keyed, s + 1) << "entries key different slots";
                keys.push_back(static_cast<std::uint32_t>(e.colors[static_cast<std::size_t>(s)]));
            }
            EXPECT_EQ(slots, 1);
            decals.insert(e.decal);
        }
        keyedSlots[keyed]++;
        const auto& limit = keyed == 1 ? i->limitColor1 : keyed == 2 ? i->limitColor2 : keyed == 3 ? i->limitColor3
                                                                                                 : i->limitDecalColor;
        ASSERT_NE(limit, nullptr);
        // Both are ordered lists, so the swap entries must follow the limit list colour by colour.
        // A colour added to the limit therefore needs a swap entry at the same place, or it would
        // have no decal chosen for it.
        EXPECT_EQ(keys, *limit) << "swap keys must be the keyed slot's limit list";
        // There are at least four entries but only three different decals are required, so several
        // colours may share one.
        EXPECT_GE(decals.size(), 3u);
        EXPECT_EQ(decals.count(*i->tintDecal), 1u) << "own decal is one of the swap decals";
    }
    EXPECT_EQ(swapTypes, (std::map<std::string, int>{{C::TYPE_SHIRT, 5}, {C::TYPE_HAT, 1}, {C::TYPE_ACC_BELT, 1}}));
    EXPECT_EQ(keyedSlots, (std::map<int, int>{{1, 6}, {3, 1}}));

    std::map<int, int> copies;
    int copiedSlotPlain = 0, copiedSlot2Plain = 0, noSlot4 = 0;
    for (const Item& i : rows()) {
        if (i->decalMatchColor == -1) continue;
        EXPECT_TRUE(i->tintDecal.has_value()) << i->tag;
        const int slot = static_cast<int>(i->decalMatchColor);
        copies[slot]++;
        // The value names the slot the decal takes its colour from. The map of copies below admits
        // 1, 2 and 3 alone, so the last branch stands for slot 3.
        const bool tints = slot == 1 ? i->tintColor1 : slot == 2 ? i->tintColor2 : i->tintColor3;
        if (!tints) ++copiedSlotPlain;
        if (!tints && slot == 2) ++copiedSlot2Plain;
        if (!tints) {
            EXPECT_NE(slot, 1) << i->tag;
        }
        // A row copies slot 3 only when that slot does not tint by itself. All 16 of these rows
        // therefore count as plain, and with 7 from slot 2 they make the 23 expected below.
        if (slot == 3) {
            EXPECT_FALSE(tints) << i->tag;
        }
        if (!i->tintDecalColor) ++noSlot4;
    }
    EXPECT_EQ(copies, (std::map<int, int>{{1, 1}, {2, 34}, {3, 16}}));
    EXPECT_EQ(copiedSlotPlain, 23);
    EXPECT_EQ(copiedSlot2Plain, 7);
    EXPECT_EQ(noSlot4, 2);
}

// Colour forcing makes slot 2, and in some rows slot 3, follow the colour chosen for slot 1. The
// test requires the forcing list to cover all the colours that slot 1 allows, so that no choice is
// left without a matching colour.
TEST(ClothingTable, ColourForcing) {
    const ClothingData& data = catalogue();
    std::map<std::string, int> types;
    int withSlot3 = 0;
    for (const Item& i : rows()) {
        if (!i->colorForceMatch) continue;
        SCOPED_TRACE(i->tag);
        types[i->type]++;
        const auto& force = *i->colorForceMatch;
        EXPECT_GE(force.size(), 8u);
        // The range follows from the limit lists: a row that forces two slots needs two entries
        // per allowed colour, so 15 colours, the most a row's own slot 1 list has, give 30.
        EXPECT_LE(force.size(), 30u);
        ASSERT_NE(i->limitColor1, nullptr);
        // Source colours are collected per target slot in the order of the entries, so that each
        // target can be compared with the limit list by itself.
        std::map<int, std::vector<std::uint32_t>> sources;
        for (const auto& f : force) {
            EXPECT_EQ(f.sourceSlot, 1);
            EXPECT_TRUE(f.targetSlot == 2 || f.targetSlot == 3);
            EXPECT_TRUE(f.targetSlot == 2 ? i->tintColor2 : i->tintColor3) << "target slot must tint";
            sources[f.targetSlot].push_back(f.sourceColor);
        }
        EXPECT_EQ(sources.count(2), 1u);
        // The count is 0 or 1 for each row, so the sum is the number of rows that force slot 3 in
        // addition to slot 2, which all of them force.
        withSlot3 += static_cast<int>(sources.count(3));
        // The order has to match too. This equality is also what lets the search further down find
        // an entry for each allowed colour.
        for (const auto& [target, colors] : sources) EXPECT_EQ(colors, *i->limitColor1) << "target " << target;
        EXPECT_FALSE(i->isForcingColor(4));
        // every allowed colour finds its forced colour
        for (std::uint32_t c : *i->limitColor1)
            for (const auto& [target, colors] : sources) {
                // The target is copied into a name of its own because a lambda could not capture a
                // structured binding directly before C++20. The search reads the raw entry, so
                // getForceColor is checked against the data and not against itself.
                const auto forced = std::find_if(force.begin(), force.end(), [&, t = target](const auto& f) {
                    return f.targetSlot == t && f.sourceColor == c;
                });
                EXPECT_EQ(i->getForceColor(target, c, 0, 0), forced->forcedColor);
            }
        // This compares pointers again: the rows that use the shared stitch list must be pants and
        // must also be limited by the shared denim palette, whose colours the list is keyed to.
        if (i->colorForceMatch == data.denimStitchSwitchColors) {
            EXPECT_EQ(i->type, C::TYPE_PANTS);
            EXPECT_EQ(i->limitColor1, data.denimPalette);
        }
    }
    EXPECT_EQ(types, (std::map<std::string, int>{{C::TYPE_SHIRT, 3}, {C::TYPE_JACKET, 1}, {C::TYPE_PANTS, 2},
                                                 {C::TYPE_HAT, 1}, {C::TYPE_ACC_BODY, 1}}));
    EXPECT_EQ(withSlot3, 5);
    EXPECT_EQ(countIf([&](const ClothingItem& i) { return i.colorForceMatch == data.denimStitchSwitchColors; }), 2);
}

// Preview colours are stored by slot, so the list must reach the last slot that tints, with
// fillers for gaps. The months are split by kind: tinting rows use tintHolidayBonus and plain rows
// use holidayBonus, so no row has both.
TEST(ClothingTable, PreviewColoursAndMonths) {
    std::map<std::size_t, int> lengths;
    int shortLists = 0, minusOne = 0, zero = 0, withMonth = 0;
    for (const Item& i : rows()) {
        if (!i->previewColors) continue;
        SCOPED_TRACE(i->tag);
        EXPECT_TRUE(i->isTinting());
        const auto& p = *i->previewColors;
        lengths[p.size()]++;
        // For the pattern "124" the last slot is 4, so the list needs four values with a filler in
        // third place. One row is allowed to be shorter: it has two values although slot 3 tints.
        if (static_cast<int>(p.size()) != lastTintSlot(*i)) {
            ++shortLists;
            EXPECT_EQ(p.size(), 2u);
            EXPECT_EQ(lastTintSlot(*i), 3);
        }
        for (std::size_t s = 0; s < p.size(); ++s) {
            const bool tints = s == 0 ? i->tintColor1 : s == 1 ? i->tintColor2 : s == 2 ? i->tintColor3 : i->tintDecalColor;
            if (tints) continue;
            // A slot that does not tint has no colour to preview, so its place holds -1 or 0. The
            // two fillers are counted separately: 18 of the first and 11 of the second.
            EXPECT_TRUE(p[s] == -1 || p[s] == 0);
            minusOne += p[s] == -1;
            zero += p[s] == 0;
        }
        // Counts the rows that have both preview colours and a bonus month, 55 of the 448 rows
        // with previews.
        if (i->tintHolidayBonus > 0) ++withMonth;
    }
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{1, 73}, {2, 143}, {3, 144}, {4, 88}}));
    EXPECT_EQ(shortLists, 1);
    EXPECT_EQ(minusOne, 18);
    EXPECT_EQ(zero, 11);
    EXPECT_EQ(withMonth, 55);

    std::map<int, int> months;
    for (const Item& i : rows()) {
        if (i->tintHolidayBonus == 0) continue;
        EXPECT_TRUE(i->isTinting()) << i->tag;
        months[static_cast<int>(i->tintHolidayBonus)]++;
    }
    // All twelve months have at least one tinting row, and the counts add up to the 117 rows that
    // ColumnsSet expects.
    EXPECT_EQ(months, (std::map<int, int>{{1, 7}, {2, 14}, {3, 6}, {4, 14}, {5, 11}, {6, 5}, {7, 6}, {8, 16},
                                          {9, 9}, {10, 18}, {11, 4}, {12, 7}}));
    std::map<std::string, int> bonusTypes;
    std::map<int, int> bonusMonths;
    for (const Item& i : rows()) {
        if (i.get()->holidayBonus == 0) continue;
        EXPECT_FALSE(i->isTinting()) << i->tag;
        bonusTypes[i->type]++;
        bonusMonths[static_cast<int>(i->holidayBonus)]++;
    }
    EXPECT_EQ(bonusTypes, (std::map<std::string, int>{{C::TYPE_HAT, 7}, {C::TYPE_ACC_FACE, 2}, {C::TYPE_ACC_BODY, 1}}));
    // 2 + 2 + 1 + 1 + 2 + 1 + 1 = 10, the same rows as counted by type in the line before.
    EXPECT_EQ(bonusMonths, (std::map<int, int>{{1, 2}, {4, 2}, {5, 1}, {6, 1}, {9, 2}, {10, 1}, {11, 1}}));
}

// Walks through every column that stores colours and counts the values that no tint constant has,
// so a mistyped colour shows up as a new bare value.
TEST(ClothingTable, ColoursOutsideTheTintConstants) {
    const std::set<std::uint32_t> tints = tintValues();
    std::map<std::int64_t, int> bare;
    const auto note = [&](std::int64_t c) {
        // Negative values are the fillers and unused slots of the decal and preview lists, not
        // colours. They are dropped before the cast, which would otherwise turn -1 into a large
        // colour value.
        if (c >= 0 && tints.count(static_cast<std::uint32_t>(c)) == 0) bare[c]++;
    };
    for (const Item& i : rows()) {
        // The walk goes by row, so a palette shared by several rows is counted once for each row
        // and slot that uses it.
        for (const auto& list : {i->limitColor1, i->limitColor2, i->limitColor3, i->limitDecalColor})
            if (list)
                for (std::uint32_t c : *list) note(c);
        if (i->decalSwap)
            for (const auto& e : *i->decalSwap)
                for (std::int64_t c : e.colors) note(c);
        if (i->colorForceMatch)
            for (const auto& f : *i->colorForceMatch) {
                note(f.sourceColor);
                note(f.forcedColor);
            }
        if (i->previewColors)
            for (std::int64_t c : *i->previewColors) note(c);
    }
    int occurrences = 0;
    for (const auto& [c, n] : bare) occurrences += n;
    EXPECT_EQ(bare.size(), 24u);
    // This adds up uses while the line above counts distinct values. Using an existing bare colour
    // once more changes only this figure; a new one changes both.
    EXPECT_EQ(occurrences, 55);
}

// Covers the columns the other tests leave aside: titles, prices, descriptions, minor colours and
// the starting inventory.
TEST(ClothingTable, KeptColumns) {
    std::set<std::string> titles;
    for (const Item& i : rows()) {
        EXPECT_GE(i->title.size(), 3u) << i->tag;
        EXPECT_LE(i->title.size(), 24u) << i->tag;
        titles.insert(i->title);
        const bool hairFamily = i->type == C::TYPE_HAIR || i->type == C::TYPE_BANGS || i->type == C::TYPE_FACIALHAIR;
        // The whole hair family is free and everything else has a price, which is why ColumnsSet
        // finds 948 rows with one.
        if (hairFamily) EXPECT_EQ(i->price, 0) << i->tag;
        else {
            EXPECT_GE(i->price, 2000) << i->tag;
            EXPECT_LE(i->price, 15000) << i->tag;
        }
        EXPECT_EQ(i->description, "");
        EXPECT_FALSE(i->hasBulkyVersion);
    }
    // Titles may repeat, unlike tags: 1172 rows have 1164 different titles. A title is therefore
    // not enough to identify a row.
    EXPECT_EQ(titles.size(), 1164u);

    std::map<std::vector<int>, int> minor;
    for (const Item& i : rows())
        if (i->minorColors) {
            EXPECT_TRUE(i->isTinting()) << i->tag;
            // The complete list is the key, so the order of the slots counts: {2, 3} and {3, 2}
            // would be two separate entries.
            minor[*i->minorColors]++;
        }
    EXPECT_EQ(minor, (std::map<std::vector<int>, int>{{{2}, 63}, {{3}, 45}, {{2, 3}, 6}, {{4}, 2}, {{3, 4}, 1},
                                                      {{2, 3, 4}, 1}, {{1, 2, 3}, 1}}));
    std::map<std::string, int> inventory;
    for (const Item& i : rows())
        if (i->addToDefaultInventory) {
            EXPECT_TRUE(i->isTinting()) << i->tag;
            inventory[i->type]++;
        }
    // 2 + 6 + 2 + 2 + 1 = 13 rows start in the inventory, the figure in ColumnsSet, and all of
    // them tint.
    EXPECT_EQ(inventory, (std::map<std::string, int>{{C::TYPE_SHIRT, 2}, {C::TYPE_JACKET, 6}, {C::TYPE_PANTS, 2},
                                                     {C::TYPE_HAT, 2}, {C::TYPE_SHOES, 1}}));
}

// Compares pointers, so the lookup has to return the very row and not an equal one.
TEST(ClothingTable, EveryTagFindsItsOwnRow) {
    const ClothingData& data = catalogue();
    for (const Item& i : rows()) {
        EXPECT_EQ(data.getItemFromSKU(i->tag), i) << i->tag;
        // The part from the colon on must not affect the lookup: a tag with such an ending still
        // leads to the row of the bare tag.
        EXPECT_EQ(data.getItemFromSKU(i->tag + ":R-B"), i) << i->tag;
    }
}

// A short summary of the catalogue, for the record.
TEST(ClothingTable, PrintsSummary) {
    std::map<std::string, int> perType, perPack;
    std::map<std::string, std::map<std::string, int>> perFilter;
    for (const Item& i : rows()) {
        perType[i->type]++;
        if (i->customerPack) perPack[*i->customerPack]++;
    }
    std::cout << "rows per type:";
    // Indexing a map creates a missing entry with zero, so a type without rows prints 0 and does
    // not break the output.
    for (const std::string& t : kTypes) std::cout << " " << t << "=" << perType[t];
    std::cout << "\nrows per pack:";
    for (const std::string& p : kPacks) std::cout << " " << p << "=" << perPack[p];
    std::cout << "\nitems per filter (in-store lists):\n";
    for (const std::string& t : kTypes) {
        // The hair family has no rows in the store, so its in-store lists would show nothing but
        // zeros.
        if (t == C::TYPE_HAIR || t == C::TYPE_BANGS || t == C::TYPE_FACIALHAIR) continue;
        std::cout << "  " << t << ":";
        // These two filters are common to all the slots and are not part of offeredFilters, so
        // they are put in front.
        std::vector<std::string> filters = {"all", "packs"};
        for (const std::string& f : offeredFilters(t)) filters.push_back(f);
        for (const std::string& f : filters)
            std::cout << " " << f << "=" << countIf([&](const ClothingItem& i) { return i.type == t && i.inStore && passes(i, f); });
        std::cout << "\n";
    }
    // The test only prints; the same figures are held to their expected values in the tests above.
    SUCCEED();
}

}  // namespace
