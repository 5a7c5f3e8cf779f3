/*
 * Checks how catalogue items are turned into the names of the art symbols they need. The first two
 * tests build items by hand and compare the part and decal names with literal strings, so a change
 * in the naming scheme shows up here. The last one runs over the real catalogue and checks the
 * combined list for order, repeats and some known names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"

namespace {

using customerGame::data::ClothingArtNames;
using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using C = ClothingItem;

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(ClothingArtNames, PartsFollowTheOptionBits) {
    // A swap item needs art for both genders, and as a tinted item it is named after its tintSKU,
    // not its tag "tint_x". The back bicep and alternate collar bits add the _back and
    // _neck_alternate names.
    const ClothingItem shirt("tint_x", "X", "", C::TYPE_SHIRT, 0, C::GENDER_SWAP,
                             C::SHIRT_LONG_COLLAR | C::OPTIONS_HAS_BACK_BICEP | C::OPTIONS_HAS_ALTERNATECOLLAR, true,
                             false, 0, "tintclothes_x", true);
    const auto parts = ClothingArtNames::partSymbols(shirt);
    for (const char* s : {"worker_tintclothes_x_M_body", "worker_tintclothes_x_F_body", "worker_tintclothes_x_M_neck",
                          "worker_tintclothes_x_M_neck_alternate", "worker_tintclothes_x_F_upperarm",
                          "worker_tintclothes_x_F_upperarm_back", "worker_tintclothes_x_M_forearm"})
        EXPECT_TRUE(contains(parts, s)) << s;
    EXPECT_FALSE(contains(parts, "worker_tintclothes_x_M_cuff"));
    EXPECT_FALSE(contains(parts, "worker_tintclothes_x_body"));  // swap art always carries the gender

    const ClothingItem hair("hair_x", "X", "", C::TYPE_HAIR, 0, C::GENDER_MALE, 0, false);
    // Comparing the whole vector also proves what is absent: no _bg part without the back hair
    // bit, and no gender in the name.
    EXPECT_EQ(ClothingArtNames::partSymbols(hair), std::vector<std::string>{"worker_hair_x_fg"});
    const ClothingItem paint("tint_p", "P", "", C::TYPE_ACC_FACE, 0, C::GENDER_ALL, C::OPTIONS_GLASSES_IS_MAKEUP, true,
                             false, 0, "tintclothes_p", true);
    // Makeup lies flat on the skin, so no _back symbol is expected.
    EXPECT_EQ(ClothingArtNames::partSymbols(paint), std::vector<std::string>{"worker_tintclothes_p"});
}

TEST(ClothingArtNames, DecalsPerGenderAndPart) {
    const ClothingItem belt("tint_b", "B", "", C::TYPE_ACC_BELT, 0, C::GENDER_SWAP, 0, true, false, 0,
                            "tintclothes_b", true, false, false, "decal_star");
    // Two genders times three body variants make six names, and the comparison fixes their order
    // too.
    EXPECT_EQ(ClothingArtNames::decalSymbols(belt),
              (std::vector<std::string>{"decal_star_M_body", "decal_star_M_body_high", "decal_star_M_body_mid",
                                        "decal_star_F_body", "decal_star_F_body_high", "decal_star_F_body_mid"}));
    const ClothingItem hat("tint_h", "H", "", C::TYPE_HAT, 0, C::GENDER_ALL, C::OPTIONS_HAT_CAP, true, false, 0,
                           "tintclothes_h", true, false, false, "decal_moon");
    // A hat worn by all genders uses the decal name as it stands.
    EXPECT_EQ(ClothingArtNames::decalSymbols(hat), std::vector<std::string>{"decal_moon"});
}

TEST(ClothingArtNames, CatalogueList) {
    const ClothingData data;
    const auto symbols = ClothingArtNames::requiredSymbols(data);
    EXPECT_TRUE(std::is_sorted(symbols.begin(), symbols.end()));
    // adjacent_find sees only neighbouring repeats, so this proves the names unique only because
    // the list is sorted.
    EXPECT_EQ(std::adjacent_find(symbols.begin(), symbols.end()), symbols.end());
    for (const char* s : {"worker_hair_bun_fg", "worker_hair_tamsel_alt_fg", "worker_hairparts_b_tamsel_alt_fg",
                          "worker_hair_short02_fg", "worker_tintclothes_tshirt_1_M_body",
                          "worker_tintclothes_pants_1_F", "worker_tintclothes_shoes1"})
        EXPECT_TRUE(contains(symbols, s)) << s;
    // every row gives at least one symbol
    for (const auto& item : data.clothing) EXPECT_FALSE(ClothingArtNames::partSymbols(*item).empty()) << item->tag;
    // The count is printed, not checked, so the catalogue can grow without breaking the test.
    std::cout << "art symbols implied by the catalogue: " << symbols.size() << "\n";
}

}  // namespace
