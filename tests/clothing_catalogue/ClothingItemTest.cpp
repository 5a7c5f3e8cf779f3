/*
 * Pins how ClothingItem turns its positional constructor arguments into fields, and how its option
 * bits answer queries. The tests build throwaway items from literals and read the results back, so
 * they share no state and can run in any order. The last test works on the constants alone, and
 * the option queries before it rest on those same values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "customerGame/data/ClothingItem.h"

namespace {

using customerGame::data::ClothingItem;
using C = ClothingItem;

TEST(ClothingItem, FilterArgumentForms) {
    EXPECT_FALSE(ClothingItem("a_tag", "A", "", C::TYPE_SHIRT).filters.has_value());
    // A null filter leaves the optional unset, not holding an empty list, so readers of filters
    // have to check has_value first.
    EXPECT_FALSE(ClothingItem("a_tag", "A", nullptr, C::TYPE_SHIRT).filters.has_value());
    EXPECT_EQ(ClothingItem("a_tag", "A", C::FILTER_TEE, C::TYPE_SHIRT).filters,
              std::vector<std::string>{"tees"});
    EXPECT_EQ(ClothingItem("a_tag", "A", {C::FILTER_TEE}, C::TYPE_SHIRT).filters, std::vector<std::string>{"tees"});
    EXPECT_EQ(ClothingItem("a_tag", "A", {C::FILTER_TEE, C::FILTER_HOLIDAY}, C::TYPE_SHIRT).filters,
              (std::vector<std::string>{"tees", "holiday"}));
}

TEST(ClothingItem, DefaultsInArgumentOrder) {
    const ClothingItem i("a_tag", "A", "", C::TYPE_HAT);
    EXPECT_EQ(i.price, 0);
    EXPECT_EQ(i.gender, "all");
    EXPECT_EQ(i.options, 0u);
    EXPECT_TRUE(i.inStore);
    EXPECT_FALSE(i.addToDefaultInventory);
    EXPECT_FALSE(i.isTinting());
    EXPECT_EQ(i.decalMatchColor, -1);
    EXPECT_EQ(i.tintHolidayBonus, 0);
    EXPECT_FALSE(i.previewColors.has_value());
}

TEST(ClothingItem, OptionTests) {
    const ClothingItem bicep("a_tag", "A", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP, C::OPTIONS_HAS_BICEP);
    const ClothingItem sleeve("b_tag", "B", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP, C::SHIRT_LONG);
    const ClothingItem bare("c_tag", "C", "", C::TYPE_SHIRT);
    // hasOption wants every bit of the mask. SHIRT_LONG is bicep plus forearm, so an item with the
    // bicep bit alone fails; an any-bit test would let it pass.
    EXPECT_FALSE(bicep.hasOption(C::SHIRT_LONG));
    EXPECT_TRUE(sleeve.hasOption(C::SHIRT_LONG));
    // A zero mask asks for nothing and matches even an item with no options. SHIRT_SLEEVELESS is
    // zero too, so a true answer for it does not show that a shirt is sleeveless.
    EXPECT_TRUE(bare.hasOption(0));
    EXPECT_TRUE(bare.hasOption(C::SHIRT_SLEEVELESS));
    // bits are shared between slot types
    const ClothingItem hockey("d_tag", "D", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP, C::OPTIONS_HAS_HOCKEYSLEEVES);
    EXPECT_TRUE(hockey.hasOption(C::OPTIONS_HAT_VERRA));
}

TEST(ClothingItem, TintingFollowsTheArtBaseOnly) {
    // The closing true is passed with no art base, and the item must still report no tinting; the
    // next item has the base without the flag.
    const ClothingItem flagOnly("a_tag", "A", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP, 0, true, false, 0, std::nullopt,
                                true);
    const ClothingItem baseOnly("tint_b", "B", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP, 0, true, false, 0,
                                "tintclothes_b");
    EXPECT_FALSE(flagOnly.isTinting());
    EXPECT_TRUE(baseOnly.isTinting());
}

TEST(ClothingItem, MasksAreTheUnionOfTheirFlags) {
    struct Mask { std::uint32_t value; std::vector<std::uint32_t> flags; };
    const std::vector<Mask> masks = {
        {C::SHIRT_SHORT, {C::OPTIONS_HAS_BICEP}},
        {C::SHIRT_LONG, {C::OPTIONS_HAS_BICEP, C::OPTIONS_HAS_FOREARM}},
        {C::SHIRT_SLEEVELESS, {}},
        {C::SHIRT_SHORT_COLLAR, {C::OPTIONS_HAS_BICEP, C::OPTIONS_HAS_NECK}},
        {C::SHIRT_LONG_COLLAR, {C::OPTIONS_HAS_BICEP, C::OPTIONS_HAS_FOREARM, C::OPTIONS_HAS_NECK}},
        {C::FACIALHAIR_FULL, {C::OPTIONS_HAS_BASE_FACIALHAIR, C::OPTIONS_HAS_MOUTH_FACIALHAIR}},
        {C::FACIALHAIR_JUSTMOUTH, {C::OPTIONS_HAS_MOUTH_FACIALHAIR}},
        {C::FACIALHAIR_JUSTBASE, {C::OPTIONS_HAS_BASE_FACIALHAIR}},
        {C::BODYACC_FULL, {C::OPTIONS_HAS_BACKBODY, C::OPTIONS_HAS_FRONTBODY}},
        {C::BODYACC_FULL_NECK, {C::OPTIONS_HAS_BACKBODY, C::OPTIONS_HAS_FRONTBODY, C::OPTIONS_HAS_NECK}},
        {C::BODYACC_FRONT, {C::OPTIONS_HAS_FRONTBODY}},
        {C::BODYACC_BACK, {C::OPTIONS_HAS_BACKBODY}},
        {C::JACKET_COLLAR_COVERARMS, {C::OPTIONS_HAS_NECK, C::OPTIONS_HAS_BICEP, C::OPTIONS_HAS_FOREARM,
                                      C::OPTIONS_HIDE_SHIRTBICEP, C::OPTIONS_HIDE_SHIRTFOREARM}},
        {C::JACKET_COLLAR_COVERARMSANDNECK, {C::JACKET_COLLAR_COVERARMS, C::OPTIONS_HIDE_SHIRTNECK}},
        {C::JACKET_COVERARMS, {C::OPTIONS_HAS_BICEP, C::OPTIONS_HAS_FOREARM, C::OPTIONS_HIDE_SHIRTBICEP,
                               C::OPTIONS_HIDE_SHIRTFOREARM}},
        {C::JACKET_COLLAR_SHORTSLEEVE, {C::OPTIONS_HAS_NECK, C::OPTIONS_HAS_BICEP, C::OPTIONS_HIDE_SHIRTBICEP}},
        {C::JACKET_COLLAR_SLEEVELESS, {C::OPTIONS_HAS_NECK}},
        {C::GLOVE_FOREARM, {C::OPTIONS_HAS_HAND, C::OPTIONS_HAS_FOREARM}},
        {C::GLOVE_SHORT, {C::OPTIONS_HAS_HAND}},
        {C::GLOVE_LONG, {C::OPTIONS_HAS_HAND, C::OPTIONS_HAS_FOREARM, C::OPTIONS_HAS_BICEP}}};
    for (const Mask& m : masks) {
        // Starting from 0 gives the empty flag list of SHIRT_SLEEVELESS its expected value. OR
        // also lets a row name another composite, as JACKET_COLLAR_COVERARMSANDNECK does, without
        // counting a bit twice.
        std::uint32_t all = 0;
        for (std::uint32_t f : m.flags) all |= f;
        EXPECT_EQ(m.value, all);
    }
    // Two names share one value, so a lookup by colour cannot tell khaki from brass.
    EXPECT_EQ(C::TINT_KHAKI, C::TINT_BRASS);
    EXPECT_EQ(C::TINT_DEEPBLACK, 0u);
}

}  // namespace
