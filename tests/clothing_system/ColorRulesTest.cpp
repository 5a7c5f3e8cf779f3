/*
 * Checks the rules that decide which colours an item may and does show. Four slot colours go into
 * fixColorsForLimits, which applies limit lists, forcing rows and the decal copy; other tests
 * cover the palettes offered for a slot, the dominant colour of an outfit and the remembered
 * choices of a TintGroupsColorSet. Slot colours are passed as doubles, which leaves room for -1 as
 * "no colour". Rules are tried on small fixture items, while palette tests search the real
 * catalogue for a row of the shape they need.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "customerGame/data/ClothingData.h"
#include "customerGame/data/TintGroupsColorSet.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::TintGroupsColorSet;
using C = ClothingItem;
using Colors = std::vector<std::uint32_t>;

// Arbitrary values that differ from one another and from the filler 9, so a result shows which
// list entry was taken. The third is called Cc because C already stands for ClothingItem.
constexpr std::uint32_t A = 0x111111, B = 0x222223, Cc = 0x333333, D = 0x444444, E = 0x555555;

// The list is shared and const, as the item's constructor takes it. A null pointer in its place
// means that the slot has no limit.
ClothingItem::ColorList colors(Colors list) { return std::make_shared<const Colors>(std::move(list)); }

// A tinting fixture item with the given limit lists, decal copy and forcing rows.
ClothingItem limitedItem(const ClothingItem::ColorList& l1, const ClothingItem::ColorList& l2,
                         const ClothingItem::ColorList& l3, const ClothingItem::ColorList& l4,
                         double decalMatch = -1, const ClothingItem::ColorForceList& force = nullptr) {
    // All four slots tint. decalMatch is the number of the slot whose colour the decal copies, and
    // -1 copies none.
    return ClothingItem("fx", "Fixture", "", C::TYPE_SHIRT, 0, C::GENDER_ALL, 0, true, false, 0, "fx_art", true,
                        true, true, "fx_decal", true, l1, l2, l3, l4, nullptr, decalMatch, 0, force);
}

class ColorRulesTest : public ::testing::Test {
protected:
    // Built without a game module: the colour rules need the catalogue and its tables, not save
    // data.
    ClothingData data;
};

TEST_F(ColorRulesTest, LimitsReplaceAColourOutsideTheListBySlotPosition) {
    struct Case {
        const char* what;
        ClothingItem item;
        std::array<double, 4> in, out;
    };
    // A colour outside the list is replaced by the entry at (slot - 1) modulo the list size. Slot
    // 2 of three takes index 1, which is B; slot 3 of two takes 2 % 2 = 0, which is A; slot 4 of
    // five takes index 3, which is D. In the last case 9 becomes A in slot 1 and the decal then
    // shows A, so the copy has to come after the limits.
    const Case cases[] = {
        {"slot 1 outside", limitedItem(colors({C::TINT_RED, C::TINT_BLUE}), nullptr, nullptr, nullptr),
         {C::TINT_GREEN, 1, 2, 3}, {C::TINT_RED, 1, 2, 3}},
        {"slot 1 inside", limitedItem(colors({C::TINT_RED, C::TINT_BLUE}), nullptr, nullptr, nullptr),
         {C::TINT_BLUE, 1, 2, 3}, {C::TINT_BLUE, 1, 2, 3}},
        {"slot 2 of three", limitedItem(nullptr, colors({A, B, Cc}), nullptr, nullptr), {9, 9, 9, 9}, {9, B, 9, 9}},
        {"slot 2 of one", limitedItem(nullptr, colors({A}), nullptr, nullptr), {9, 9, 9, 9}, {9, A, 9, 9}},
        {"slot 3 of two", limitedItem(nullptr, nullptr, colors({A, B}), nullptr), {9, 9, 9, 9}, {9, 9, A, 9}},
        {"slot 4 of five", limitedItem(nullptr, nullptr, nullptr, colors({A, B, Cc, D, E})), {9, 9, 9, 9},
         {9, 9, 9, D}},
        {"no colour is outside too", limitedItem(colors({A, B}), nullptr, nullptr, nullptr), {-1, -1, -1, -1},
         {A, -1, -1, -1}},
        {"decal copies slot 2 over its own limit",
         limitedItem(nullptr, nullptr, nullptr, colors({A, B}), 2), {9, C::TINT_RED, 9, A}, {9, C::TINT_RED, 9, C::TINT_RED}},
        {"decal copies the limited slot 1", limitedItem(colors({A, B}), nullptr, nullptr, nullptr, 1),
         {9, 9, 9, 9}, {A, 9, 9, A}},
    };
    for (const Case& c : cases) {
        // The whole array is compared, so a rule that also touched a neighbouring slot would fail.
        EXPECT_EQ(data.fixColorsForLimits(c.item, c.in[0], c.in[1], c.in[2], c.in[3]), c.out) << c.what;
    }
}

TEST_F(ColorRulesTest, ForcedColoursFollowSlotOneOrFallBackToDeepBlack) {
    // A row reads: if this slot has this colour, that slot gets that colour. Here pink in slot 1
    // makes slot 2 red and slot 3 black.
    const auto force = std::make_shared<const std::vector<ClothingItem::ColorForceRow>>(
        std::vector<ClothingItem::ColorForceRow>{{1, C::TINT_PINK, 2, C::TINT_RED}, {1, C::TINT_PINK, 3, C::TINT_BLACK}});
    const ClothingItem item = limitedItem(nullptr, nullptr, nullptr, nullptr, -1, force);
    EXPECT_EQ(data.fixColorsForLimits(item, C::TINT_PINK, 5, 6, 7),
              (std::array<double, 4>{C::TINT_PINK, C::TINT_RED, C::TINT_BLACK, 7}));
    // Blue matches no row, yet slots 2 and 3 do not keep 5 and 6: a slot named as a target falls
    // back to 0. Slot 4 is named by no row and keeps its 7.
    EXPECT_EQ(data.fixColorsForLimits(item, C::TINT_BLUE, 5, 6, 7), (std::array<double, 4>{C::TINT_BLUE, 0, 0, 7}));

    // No catalogue row forces the decal slot.
    for (const auto& row : data.clothing) EXPECT_FALSE(row->isForcingColor(4)) << row->tag;
}

TEST_F(ColorRulesTest, HolidayPalettesByIndex) {
    // Valid indexes are the whole numbers 1 to 20. A value just outside, a negative one or a
    // fraction gives an empty list instead of an error.
    for (double index : {0.0, 21.0, -1.0, 2.5}) EXPECT_TRUE(data.getHolidayPalette(index).empty()) << index;
    EXPECT_EQ(data.getHolidayPalette(12), (Colors{C::TINT_RED, C::TINT_GREEN, C::TINT_WHITE}));
    // The table's own list, not a copy.
    EXPECT_EQ(&data.getHolidayPalette(7), &data.holidayPalettes[7]);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_GE(data.getHolidayPalette(i).size(), 3u) << i;
        EXPECT_LE(data.getHolidayPalette(i).size(), 5u) << i;
    }
}

TEST_F(ColorRulesTest, MainPaletteOrTheSlotsLimitList) {
    // A shirt whose slot 2 tints without a limit list gets the 63 visible colours.
    const ClothingItem* open = nullptr;
    const ClothingItem* limited = nullptr;
    // Keeps the first row of each shape, since the null checks stop later matches from replacing
    // it.
    for (const auto& row : data.clothing) {
        if (!open && row->tintColor2 && !row->limitColor2) open = row.get();
        if (!limited && row->tintColor1 && row->limitColor1) limited = row.get();
    }
    ASSERT_NE(open, nullptr);
    ASSERT_NE(limited, nullptr);

    // The colour part of the SKU plays no role in the lookup. The result is stored by value
    // because it is cleared further down.
    std::vector<std::uint32_t> palette = data.getMainPalette(open->tag + ":R-W", 2);
    ASSERT_EQ(palette.size(), 63u);
    // A set drops duplicates, so an equal count means that no colour is offered twice.
    EXPECT_EQ(std::set<std::uint32_t>(palette.begin(), palette.end()).size(), 63u);
    for (std::uint32_t hidden : {C::TINT_GOLD, C::TINT_FADEDKHAKI, C::TINT_FADEDTEAL, C::TINT_BLUEVIOLET,
                                 C::TINT_DUSTYLAVENDER, C::TINT_MEDIUMBLUE}) {
        EXPECT_EQ(std::count(palette.begin(), palette.end(), hidden), 0) << std::hex << hidden;
    }
    // The khaki row still offers the value it shares with the hidden brass row.
    EXPECT_EQ(std::count(palette.begin(), palette.end(), C::TINT_KHAKI), 1);
    EXPECT_EQ(palette.front(), C::TINT_RED);

    // The caller's copy is its own.
    palette.clear();
    EXPECT_EQ(data.getMainPalette(open->tag, 2).size(), 63u);

    // A slot with a limit list gets that list as its palette. An unknown item and a slot number
    // that does not exist, such as 7, fall back to the 63 main colours.
    EXPECT_EQ(data.getMainPalette(limited->tag, 1), *limited->limitColor1);
    EXPECT_EQ(data.getMainPalette("no_such_item", 1).size(), 63u);
    EXPECT_EQ(data.getMainPalette(limited->tag, 7).size(), 63u);
}

TEST_F(ColorRulesTest, ElementFromColourArrayWrapsAround) {
    const Colors list{A, B, Cc};
    // Index 4 in a list of three is 4 % 3 = 1, the second entry.
    EXPECT_EQ(ClothingData::getElementFromColorArray(list, 4), B);
    EXPECT_EQ(ClothingData::getElementFromColorArray(list, 2), Cc);
    EXPECT_EQ(ClothingData::getElementFromColorArray(list, 3), A);
    // With no entries there is nothing to wrap around to, and NaN says so. It needs isnan, because
    // NaN does not compare equal even to itself.
    EXPECT_TRUE(std::isnan(ClothingData::getElementFromColorArray({}, 1)));
    EXPECT_EQ(ClothingData::getElementFromColorArray(list, NAN), A);
}

TEST_F(ColorRulesTest, DominantColourOfAnOutfit) {
    struct Case {
        const char* what;
        std::vector<std::string> skus;
        std::uint32_t dominant;
    };
    // Colours are counted over all SKUs, and a later one must beat the count, not just reach it.
    // In "a:R-0-0-B" with "b:B", blue has 2 and red 1; counted zeros would also have 2 and, being
    // seen before blue, would win the tie. White gives way to other colours, as "a:W-K" shows, and
    // is the answer when nothing else was counted.
    const Case cases[] = {
        {"most used", {"a:R-R", "b:B"}, C::TINT_RED},
        {"tie goes to the first seen", {"a:R", "b:B"}, C::TINT_RED},
        {"later colour needs a higher count", {"a:R", "b:B-B"}, C::TINT_BLUE},
        {"white and black", {"a:W-K"}, C::TINT_BLACK},
        {"grey beats black", {"a:GR-K"}, C::TINT_GRAY},
        {"beige and cream count as grey", {"a:BE", "b:C-K"}, C::TINT_GRAY},
        {"nothing tints", {"plain", "", "other"}, C::TINT_WHITE},
        {"only white", {"a:W-W"}, C::TINT_WHITE},
        {"no-colour codes count for nothing", {"a:R-0-0-B", "b:B"}, C::TINT_BLUE},
        {"a colour outside the table counts", {"a:1193046", "b:W"}, 0x123456},
    };
    for (const Case& c : cases) EXPECT_EQ(data.getDominantColor(c.skus), c.dominant) << c.what;
}

TEST(TintGroupsColorSetTest, RemembersColoursByPositionAndEmptiesOnDestroy) {
    TintGroupsColorSet set("packitems");
    EXPECT_EQ(set.type, "packitems");
    // Writing position 3 into an empty slot list grows it to four entries and leaves 0 to 2 as
    // holes.
    set.set(1, 3, C::TINT_RED);
    // -1 is stored as a value of its own: "no colour" was chosen, which differs from a hole where
    // nothing was chosen.
    set.set(4, 0, -1);
    EXPECT_EQ(set.get(1, 3), C::TINT_RED);
    EXPECT_EQ(set.get(1, 1), std::nullopt);  // a hole: nothing chosen yet
    EXPECT_EQ(set.get(1, 9), std::nullopt);
    EXPECT_EQ(set.get(4, 0), -1);
    // Still four entries, so the read at position 9 did not make the list longer.
    EXPECT_EQ(set.color1.size(), 4u);
    EXPECT_THROW(set.set(5, 0, 1), std::out_of_range);

    set.destroy();
    EXPECT_TRUE(set.type.empty());
    EXPECT_TRUE(set.color1.empty());
    EXPECT_TRUE(set.color4.empty());
    // A second destroy must be harmless and leave the set empty.
    set.destroy();
    EXPECT_TRUE(set.color1.empty());
}

}  // namespace
