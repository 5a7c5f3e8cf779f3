#include <gtest/gtest.h>

#include <vector>

#include "customerGame/data/ClothingData.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using C = ClothingItem;

const ClothingData& data() {
    static const ClothingData catalogue;
    return catalogue;
}

ClothingItem tinting(bool t1, bool t2, bool t3, bool t4) {
    return ClothingItem("tint_x", "X", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP, 0, true, false, 0, "tintclothes_x", t1,
                        t2, t3, std::nullopt, t4);
}

TEST(SkuCodec, WritesColourParts) {
    struct Case {
        bool t1, t2, t3, t4;
        double c1, c2, c3, c4;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {true, false, true, false, C::TINT_RED, C::TINT_GREEN, C::TINT_BLUE, 0, ":R-0-B"},
        {false, true, true, false, C::TINT_RED, C::TINT_GREEN, C::TINT_BLUE, 0, ":0-G-B"},
        {true, false, false, true, C::TINT_RED, 0, 0, C::TINT_BLUE, ":R-0-0-B"},
        {true, true, false, false, -1, C::TINT_WHITE, 0, 0, ":0-W"},          // no colour yet
        {true, false, false, false, 0x123456, 0, 0, 0, ":1193046"},           // no code: decimal
        {true, false, false, false, 0xBE9E72, 0, 0, 0, ":KH"},                // khaki and brass share a value
        {true, false, false, false, C::TINT_GOLD, 0, 0, 0, ":GO"},            // hidden colours are codes too
        {true, false, false, false, C::TINT_DEEPBLACK, 0, 0, 0, ":0"},        // black has no code
        {true, false, false, false, 1193046.9, 0, 0, 0, ":1193046"},          // fraction cut
        {false, false, false, false, C::TINT_RED, 0, 0, 0, ""},               // tints nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(data().generateTintCode(tinting(c.t1, c.t2, c.t3, c.t4), c.c1, c.c2, c.c3, c.c4), c.expected)
            << c.expected;
    const ClothingItem plain("hat12", "Hat", "", C::TYPE_HAT);
    EXPECT_EQ(data().generateTintCode(plain, C::TINT_RED, 0, 0, 0), "");
}

TEST(SkuCodec, ReadsSlotsAndCodes) {
    struct Case {
        const char* sku;
        int slot;
        std::uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"tint_x", 1, 4294967295u},       // no colour part
        {"tint_x:R", 2, 4294967295u},     // fewer codes than the slot
        {"tint_x:R-0", 2, 0},             // "0" reads as black in a single-slot read
        {"tint_x:R-0-B", 3, C::TINT_BLUE},
        {"tint_x:BS", 1, 0xBE9E72},       // brass code still reads
        {"tint_x:GO", 1, C::TINT_GOLD},
        {"tint_x:3289650", 1, 0x323232},  // decimal
        {"tint_x:r", 1, 0},               // codes are case-sensitive; not a number
        {"tint_x:-1", 1, 0},              // an empty code between separators
        {"tint_x:4294967297", 1, 1},      // wrapped modulo 2^32
        {"tint_x:12.9", 1, 12},
        {"tint_x:R:W", 2, 4294967295u},   // only the text up to the next ":" counts
    };
    for (const Case& c : cases) EXPECT_EQ(data().getColorFromSKU(c.sku, c.slot), c.expected) << c.sku;

    EXPECT_EQ(data().getAllColorsFromSKU("tint_x:R-0-B"),
              (std::vector<std::int64_t>{C::TINT_RED, -2147483648LL, C::TINT_BLUE}));
    EXPECT_TRUE(data().getAllColorsFromSKU("tint_x").empty());
    EXPECT_EQ(data().getAllColorsFromSKU("tint_x:"), std::vector<std::int64_t>{0});  // the empty code is not "0"
    EXPECT_EQ(data().getCodeFromColor(C::TINT_BRASS), "KH");
    EXPECT_EQ(data().getColorFromCode("0"), 0u);
    EXPECT_EQ(data().getColorFromCode(""), 0u);
}

TEST(SkuCodec, LooksUpByBaseSku) {
    EXPECT_EQ(ClothingData::getBaseSKU(""), "");
    EXPECT_EQ(ClothingData::getBaseSKU("tint_tshirt_twotone:R-W"), "tint_tshirt_twotone");
    const auto twotone = data().getItemFromSKU("tint_tshirt_twotone:R-W");
    ASSERT_NE(twotone, nullptr);
    EXPECT_EQ(twotone->tag, "tint_tshirt_twotone");
    EXPECT_EQ(data().getItemFromSKU(""), nullptr);
    EXPECT_FALSE(data().clothingExists(""));
    EXPECT_TRUE(data().clothingExists("tint_pants_1:D"));
    EXPECT_FALSE(data().clothingExists("tint_pants"));

    // Art names: swap rows add the gender; others use their art base or tag.
    EXPECT_EQ(data().formatTag("tint_tshirt_twotone:R-W", "male"), "tintclothes_tshirt_1_M");
    EXPECT_EQ(data().formatTag("tint_tshirt_twotone", "female"), "tintclothes_tshirt_1_F");
    EXPECT_EQ(data().formatTag("tint_tshirt_twotone", "robot"), "tintclothes_tshirt_1_F");
    EXPECT_EQ(data().formatTag("tint_shoes1:W-W-W", "male"), "tintclothes_shoes1");
    EXPECT_EQ(data().formatTag("hair_short02", "female"), "hair_short02");
    EXPECT_EQ(data().formatTag("no_such_item", "male"), "");
}

}  // namespace
