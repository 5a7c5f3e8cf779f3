/*
 * Checks the colour tables that a default-constructed ClothingData holds: the code table, the
 * palettes and the stitch rows. Row order matters, because the tests compare by index and the main
 * palette repeats the first 63 colours of the code table. That palette starts empty and is there
 * once fillMainPaletteOnce has run; the other tables can be read straight after construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "customerGame/data/ClothingData.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using C = ClothingItem;
using Colors = std::vector<std::uint32_t>;

TEST(ColorTables, ColourCodeTable) {
    const ClothingData data;
    ASSERT_EQ(data.colorCodes.size(), 70u);
    std::set<std::string> codes;
    for (std::size_t i = 0; i < data.colorCodes.size(); ++i) {
        const auto& row = data.colorCodes[i];
        // insert reports false for a code already in the set, so a duplicate fails here and its
        // code is printed.
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_GE(row.code.size(), 1u);
        EXPECT_LE(row.code.size(), 3u);
        // isupper is undefined for negative values other than EOF, hence the cast where char is
        // signed.
        for (char c : row.code) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << row.code;
        EXPECT_EQ(row.hidden, i >= 63) << row.code;  // hidden rows come last
        EXPECT_NE(row.color, C::TINT_DEEPBLACK);
    }
    EXPECT_EQ(data.colorCodes.front().code, "R");
    EXPECT_EQ(data.colorCodes[62].color, C::TINT_BLACK);
    EXPECT_EQ(data.colorCodes[62].code, "K");
    EXPECT_EQ(data.colorCodes[29].code, "KH");
    EXPECT_EQ(data.colorCodes[64].code, "BS");
    EXPECT_EQ(data.mannequinColor, 0xDDDDDDu);
}

TEST(ColorTables, MainPaletteFillsOnceFromTheVisibleRows) {
    ClothingData data;
    EXPECT_TRUE(data.mainPalette.empty());
    data.fillMainPaletteOnce();
    // The second call must change nothing; one that appended again would leave 126 entries instead
    // of 63.
    data.fillMainPaletteOnce();
    ASSERT_EQ(data.mainPalette.size(), 63u);
    EXPECT_EQ(std::set<std::uint32_t>(data.mainPalette.begin(), data.mainPalette.end()).size(), 63u);
    for (std::size_t i = 0; i < 63; ++i) EXPECT_EQ(data.mainPalette[i], data.colorCodes[i].color);
    // TINT_BRASS is not in this list: it equals TINT_KHAKI, so a count by value could not tell the
    // two apart.
    for (std::uint32_t hidden : {C::TINT_GOLD, C::TINT_FADEDKHAKI, C::TINT_FADEDTEAL, C::TINT_BLUEVIOLET,
                                 C::TINT_DUSTYLAVENDER, C::TINT_MEDIUMBLUE})
        EXPECT_EQ(std::count(data.mainPalette.begin(), data.mainPalette.end(), hidden), 0) << hidden;
}

TEST(ColorTables, NamedPalettesAndStitchRows) {
    const ClothingData data;
    // Equality covers order as well as content. Brass sits at index 3, and the lookup below
    // returns the khaki code for it since the two constants are equal.
    EXPECT_EQ(*data.metalPalette, (Colors{C::TINT_GRAY, C::TINT_DARKGRAY, C::TINT_CREAM, C::TINT_BRASS, C::TINT_BRONZE,
                                          C::TINT_BRIGHTGOLD, C::TINT_GOLD, C::TINT_WHITE}));
    EXPECT_EQ(*data.neutralPalette,
              (Colors{C::TINT_WHITE, C::TINT_GRAY, C::TINT_DARKGRAY, C::TINT_BLACK, C::TINT_CREAM}));
    EXPECT_EQ(*data.denimPalette, (Colors{C::TINT_DENIM, C::TINT_STONEWASH, C::TINT_BLUE, C::TINT_NAVYBLUE,
                                          C::TINT_DUSTYBLUE, C::TINT_WHITE, C::TINT_DARKGRAY, C::TINT_BLACK}));
    // In SKU strings the metal palette's fourth colour is written "KH" and its seventh "GO".
    EXPECT_EQ(data.getCodeFromColor((*data.metalPalette)[3]), "KH");
    EXPECT_EQ(data.getCodeFromColor((*data.metalPalette)[6]), "GO");

    // Entry i belongs to colour i of the denim palette: index 4 pairs dusty blue with brass, index
    // 5 white with dark gray.
    const std::vector<std::uint32_t> forced = {C::TINT_GOLD, C::TINT_GOLD, C::TINT_GOLD, C::TINT_GOLD,
                                               C::TINT_BRASS, C::TINT_DARKGRAY, C::TINT_BLACK, C::TINT_GOLD};
    ASSERT_EQ(data.denimStitchSwitchColors->size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& row = (*data.denimStitchSwitchColors)[i];
        EXPECT_EQ(row.sourceSlot, 1);
        EXPECT_EQ(row.sourceColor, (*data.denimPalette)[i]);  // the denim colours in palette order
        EXPECT_EQ(row.targetSlot, 2);
        EXPECT_EQ(row.forcedColor, forced[i]);
    }
}

TEST(ColorTables, HolidayPalettes) {
    const ClothingData data;
    ASSERT_EQ(data.holidayPalettes.size(), 21u);
    EXPECT_TRUE(data.holidayPalettes[0].empty());
    // Starts at 1 because palette 0 is empty and would fail the lower bound of 3. Palette 12 sits
    // on that bound with three colours, palette 11 on the upper one with five.
    for (std::size_t i = 1; i < 21; ++i) {
        EXPECT_GE(data.holidayPalettes[i].size(), 3u) << i;
        EXPECT_LE(data.holidayPalettes[i].size(), 5u) << i;
    }
    EXPECT_EQ(data.holidayPalettes[1], (Colors{C::TINT_PURPLE, C::TINT_GREEN, C::TINT_YELLOW, C::TINT_MAROON}));
    EXPECT_EQ(data.holidayPalettes[11],
              (Colors{C::TINT_BROWN, C::TINT_ORANGE, C::TINT_YELLOW, C::TINT_KHAKI, C::TINT_MOCHA}));
    EXPECT_EQ(data.holidayPalettes[12], (Colors{C::TINT_RED, C::TINT_GREEN, C::TINT_WHITE}));
    EXPECT_EQ(data.holidayPalettes[20], (Colors{C::TINT_PALEBRIGHTBLUE, C::TINT_MAROON, C::TINT_DARKKHAKI}));
}

}  // namespace
