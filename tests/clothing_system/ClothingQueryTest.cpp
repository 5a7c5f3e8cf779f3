/*
 * Asks ClothingData which tags a clothing menu would list, in what order and under which filter,
 * and compares the answers with the full catalogue. Expected lists are mostly gathered from the
 * catalogue rows by rowsWhere, so the tests state the selection rule rather than long lists of
 * tags. The pack setting and the pack list belong to the fixture's game module and decide the
 * order, so a test sets them before it asks for a list. Later tests leave the lists and check
 * single lookups: filter matching, option bits, tinting, and the ids and titles of the filter
 * chooser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "customerGame/data/CustomerPack.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::CustomerPack;
using Tags = std::vector<std::string>;

// The catalogue fixture is a protected base, so test bodies, which gtest derives from this class,
// can call clothing() and sortByPacks() directly. gtest builds a new object for each test, so a
// changed setting or an erased pack does not reach the next one.
class ClothingQueryTest : public ::testing::Test, protected clothing_system_test::CatalogueFixture {
protected:
    // Callers pass tags the catalogue holds, because the result is a reference and has no way to
    // say that nothing was found.
    const ClothingItem& row(const std::string& tag) {
        auto item = clothing().getItemFromSKU(tag);
        EXPECT_NE(item, nullptr) << tag;
        return *item;
    }
    // Index of the row whose tag matches exactly, found by a scan from the start. A full SKU with
    // a colour part would not match, so callers pass bare tags.
    int position(const std::string& tag) {
        for (std::size_t i = 0; i < clothing().clothing.size(); ++i) {
            if (clothing().clothing[i]->tag == tag) return static_cast<int>(i);
        }
        // Because -1 is below any real index, an unknown tag in second place or later makes
        // inCatalogueOrder return false.
        return -1;
    }
    // Tags of the catalogue rows that pass `keep`, in catalogue order.
    Tags rowsWhere(const std::function<bool(const ClothingItem&)>& keep) {
        Tags tags;
        for (const auto& item : clothing().clothing) {
            if (keep(*item)) tags.push_back(item->tag);
        }
        return tags;
    }
    Tags list(const std::string& type, const std::string& gender, const std::optional<std::string>& filter = "all",
              const std::optional<std::string>& worn = std::nullopt) {
        // Asks as a clothing menu does, with the in-store flag on and the default-inventory flag
        // off. Type, gender, filter and worn item are the parts that tests vary; the rest stays
        // fixed.
        return clothing().getAvailableClothingTags(type, gender, true, false, false, -1, false, filter, worn);
    }
    bool inCatalogueOrder(const Tags& tags) {
        for (std::size_t i = 1; i < tags.size(); ++i) {
            // Equal positions fail as well, so a tag listed twice is caught and not just a swapped
            // pair.
            if (position(tags[i - 1]) >= position(tags[i])) return false;
        }
        return true;
    }
};

TEST_F(ClothingQueryTest, HairListsGiveOwnGenderRowsThenTheOtherGender) {
    for (const std::string type : {"hair", "bangs", "facialhair"}) {
        for (const std::string gender : {"male", "female"}) {
            SCOPED_TRACE(type + " for " + gender);
            const std::string other = gender == "male" ? "female" : "male";
            // Being in the store is not asked of hair rows here, unlike the clothing lists in the
            // next test.
            Tags expected = rowsWhere([&](const ClothingItem& item) {
                return item.type == type && (item.gender == "all" || item.gender == gender || item.gender == "swap");
            });
            const Tags otherRows =
                rowsWhere([&](const ClothingItem& item) { return item.type == type && item.gender == other; });
            // Two passes are needed because the result is not in catalogue order as a whole: a row
            // of the other gender comes after the last own-gender row, even if the catalogue has
            // it earlier.
            expected.insert(expected.end(), otherRows.begin(), otherRows.end());
            ASSERT_FALSE(expected.empty());
            // The body menu asks with the in-store flag off and the default-inventory flag on,
            // and the filter and worn item play no part.
            EXPECT_EQ(clothing().getAvailableClothingTags(type, gender, false, true), expected);
            // Passing a shirt filter with the in-store flag on must give the same list as the body
            // menu's call, which shows that hair ignores both.
            EXPECT_EQ(list(type, gender, "tees"), expected);
        }
    }
    // The one premade row is offered to nobody.
    const Tags hair = list("hair", "male");
    EXPECT_EQ(std::count(hair.begin(), hair.end(), "hair_swoop"), 0);
    // Its gender is what keeps it out: the value is none of "all", "male", "female" and "swap", so
    // neither pass above picks it up.
    EXPECT_EQ(row("hair_swoop").gender, ClothingItem::GENDER_PREMADE);
}

TEST_F(ClothingQueryTest, ClothingListsWithoutPackSortingFollowTheCatalogue) {
    sortByPacks(false);
    for (const std::string type : {"shirt", "pants", "jacket", "shoes", "hat", "acca", "accb", "accc", "accd"}) {
        SCOPED_TRACE(type);
        // Clothing differs from hair in two ways: the row must be in the store, and rows of the
        // other gender are left out instead of being added at the end.
        const Tags expected = rowsWhere([&](const ClothingItem& item) {
            return item.type == type && item.inStore &&
                   (item.gender == "all" || item.gender == "male" || item.gender == "swap");
        });
        // Guards against a misspelt type, for which two empty lists would compare equal and prove
        // nothing.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(list(type, "male"), expected);
        EXPECT_EQ(list(type, "male", std::nullopt), expected);  // the menu's first build passes no filter
    }
    // Pack rows and base rows stay mixed as the catalogue has them.
    const Tags shirts = list("shirt", "female");
    // Compares positions instead of a full expected list, so the check covers the order of the
    // female list but not which rows it holds.
    EXPECT_TRUE(inCatalogueOrder(shirts));
}

TEST_F(ClothingQueryTest, PackSortingGroupsByPackWithTheMascotLastThenBaseItems) {
    sortByPacks(true);
    std::map<std::string, int> rank;  // the order the groups must come in
    const auto& packs = game.gameData->customerPacks;
    ASSERT_EQ(packs.size(), 17u);
    ASSERT_EQ(packs.front().key, CustomerPack::PACK_HADDRUM);
    // Starts at 1 because index 0 is the mascot's pack, as asserted above. Packs 1 to 16 get their
    // own index as rank, the mascot gets 17 and base items 18, so the mascot moves from first in
    // the pack list to last among the pack groups.
    for (std::size_t i = 1; i < packs.size(); ++i) rank[packs[i].key] = static_cast<int>(i);
    rank[CustomerPack::PACK_HADDRUM] = 17;
    const int baseRank = 18;

    for (const std::string type : {"shirt", "hat", "acca"}) {
        SCOPED_TRACE(type);
        const Tags tags = list(type, "male");
        // The setting is switched off just for the comparison list and back on at once, so that
        // the next type in the loop is again sorted.
        sortByPacks(false);
        const Tags unsorted = list(type, "male");
        sortByPacks(true);
        ASSERT_EQ(tags.size(), unsorted.size());  // same rows, another order
        // This three-iterator form takes the second range to be as long as the first, which is why
        // the sizes are asserted before it.
        EXPECT_TRUE(std::is_permutation(tags.begin(), tags.end(), unsorted.begin()));

        bool mascotSeen = false;
        for (std::size_t i = 1; i < tags.size(); ++i) {
            const auto& a = row(tags[i - 1]);
            const auto& b = row(tags[i]);
            // With at(), a row that names a pack outside the content catalogue throws and fails
            // the test, where operator[] would quietly give it rank 0.
            const int ra = a.customerPack ? rank.at(*a.customerPack) : baseRank;
            const int rb = b.customerPack ? rank.at(*b.customerPack) : baseRank;
            ASSERT_LE(ra, rb) << tags[i - 1] << " before " << tags[i];
            // Sorting must be stable: two rows of the same group keep the order they have in the
            // catalogue.
            if (ra == rb) { EXPECT_LT(position(tags[i - 1]), position(tags[i])); }
            // Looks at the earlier row of each pair, which is enough because the last row is
            // checked below to be a base item.
            mascotSeen = mascotSeen || ra == 17;
        }
        EXPECT_TRUE(mascotSeen);
        // A pack row in front and a base row at the end show that both kinds are present;
        // otherwise the rank checks could pass on a list with a single group.
        EXPECT_TRUE(row(tags.front()).customerPack.has_value());
        EXPECT_FALSE(row(tags.back()).customerPack.has_value());
    }
}

TEST_F(ClothingQueryTest, SortSettingIsReadOnEveryCall) {
    sortByPacks(false);
    const Tags off = list("shirt", "male");
    sortByPacks(true);
    const Tags on = list("shirt", "male");
    // Without a real difference between the two orders, the return to the first list below would
    // show nothing.
    EXPECT_NE(on, off);
    sortByPacks(false);
    EXPECT_EQ(list("shirt", "male"), off);

    // Without a save-data store nothing is sorted.
    ClothingData bare;
    // This object has no game module to read the setting from. Its default arguments must also ask
    // for the same rows as list() does with the filter "all".
    EXPECT_EQ(bare.getAvailableClothingTags("shirt", "male"), off);
}

TEST_F(ClothingQueryTest, PacksFilterListsOnlyPackRows) {
    // Gender is not tested, so the comparison relies on in-store pack shirts being open to men. A
    // pack shirt for women alone would be expected here but not listed.
    const auto isPackShirt = [](const ClothingItem& item) {
        return item.type == "shirt" && item.inStore && item.customerPack.has_value();
    };
    sortByPacks(false);
    EXPECT_EQ(list("shirt", "male", "packs"), rowsWhere(isPackShirt));
    sortByPacks(true);
    const Tags sorted = list("shirt", "male", "packs");
    const Tags all = rowsWhere(isPackShirt);
    // The form with both end iterators also compares the lengths, so a missing or extra row fails
    // without a separate size check.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), all.begin(), all.end()));
    // The mascot's shirts close the list.
    EXPECT_EQ(*row(sorted.back()).customerPack, CustomerPack::PACK_HADDRUM);
}

TEST_F(ClothingQueryTest, RowsOfAPackTheContentCatalogueLacksAreLeftOutWhenSorting) {
    sortByPacks(true);
    auto& packs = game.gameData->customerPacks;
    // The key is copied as a string before the erase, since a reference to packs[1] would
    // afterwards name the pack that moved into its place.
    const std::string dropped = packs[1].key;
    // Index 1 is the first pack after the mascot's, so the special last place of the mascot is not
    // involved.
    packs.erase(packs.begin() + 1);
    const Tags tags = list("shirt", "male");
    // Base rows have no pack and read as the empty string here, which differs from the dropped
    // key, so they pass.
    for (const auto& tag : tags) EXPECT_NE(row(tag).customerPack.value_or(""), dropped) << tag;
    sortByPacks(false);
    const Tags unsorted = list("shirt", "male");
    // Proves that the dropped pack has shirts for men and that the unsorted list still offers
    // them; with equal sizes the loop above would have checked nothing.
    EXPECT_GT(unsorted.size(), tags.size());
}

TEST_F(ClothingQueryTest, WornItemIsListedFirstOnlyWhenTheListLacksIt) {
    sortByPacks(false);
    const Tags tees = list("shirt", "male", "tees");
    // The third tee is used further down as a worn item that must not move, so the list needs at
    // least three.
    ASSERT_GE(tees.size(), 3u);
    // A shirt that the filter excludes, worn with colours: its base SKU leads, once.
    const Tags shirts = list("shirt", "male");
    // Finds a shirt that is offered to men but is not a tee, without naming one in the test.
    const auto excluded = std::find_if(shirts.begin(), shirts.end(), [&](const std::string& tag) {
        return std::find(tees.begin(), tees.end(), tag) == tees.end();
    });
    ASSERT_NE(excluded, shirts.end());
    // The worn item arrives as a full SKU. Its colour part is cut off before the comparison and
    // for the entry that is added.
    const Tags withWorn = list("shirt", "male", "tees", *excluded + ":R-W");
    ASSERT_EQ(withWorn.size(), tees.size() + 1);
    EXPECT_EQ(withWorn.front(), *excluded);
    EXPECT_EQ(Tags(withWorn.begin() + 1, withWorn.end()), tees);

    // A worn shirt that passes keeps its place.
    EXPECT_EQ(list("shirt", "male", "tees", tees[2]), tees);
    // The empty SKU adds nothing; an unknown one is still put first.
    EXPECT_EQ(list("shirt", "male", "tees", ""), tees);
    // The colour part is removed here too, and the base SKU is not looked up first, so the list
    // can lead with a tag that has no row.
    EXPECT_EQ(list("shirt", "male", "tees", "no_such_item:R").front(), "no_such_item");

    // The filter "sleeves" offers no shirts, apart from the worn one.
    EXPECT_TRUE(list("shirt", "male", "sleeves").empty());
    EXPECT_EQ(list("shirt", "male", "sleeves", tees[0]), Tags{tees[0]});

    // The hat that is not in the store shows only while it is worn.
    const Tags hidden = rowsWhere([](const ClothingItem& item) { return item.type == "hat" && !item.inStore; });
    // One hidden hat is expected because the checks below use hidden[0] alone; a second one would
    // go unchecked.
    ASSERT_EQ(hidden.size(), 1u);
    const Tags hats = list("hat", "female");
    EXPECT_EQ(std::count(hats.begin(), hats.end(), hidden[0]), 0);
    EXPECT_EQ(list("hat", "female", "all", hidden[0]).front(), hidden[0]);
}

TEST_F(ClothingQueryTest, FiltersDecidedByOptionBitsAndLists) {
    // Builds shirts that differ in option bits, filter list and pack alone. The pack is the last
    // constructor argument, which is why the long run of defaults has to be spelled out.
    const auto item = [](std::uint32_t options, const std::vector<std::string>& filters,
                         const std::optional<std::string>& pack = std::nullopt) {
        return ClothingItem("fx", "Fixture", filters, "shirt", 0, "all", options, true, false, 0, std::nullopt, false,
                            false, false, std::nullopt, false, nullptr, nullptr, nullptr, nullptr, nullptr, -1, 0,
                            nullptr, std::nullopt, pack);
    };
    const std::vector<std::string> tees{"tees"}, polosHoliday{"polos", "holiday"};
    const auto shortSleeve = item(ClothingItem::OPTIONS_HAS_BICEP, tees);
    const auto longCollar = item(ClothingItem::SHIRT_LONG_COLLAR, polosHoliday, CustomerPack::PACK_TOLVANE);
    const ClothingItem plain("fx", "Fixture", "", "shirt");
    struct Case {
        const ClothingItem* item;
        std::optional<std::string> filter;
        bool passes;
    };
    // Sleeves and collars are decided by option bits and the named groups by the item's filter
    // list. For example, longCollar carries "polos" and "holiday", so "holiday" passes although it
    // stands second, "tees" fails, and "packs" passes because the item has a pack. No filter, an
    // empty one and "all" let even the plain item through.
    const Case cases[] = {
        {&plain, std::nullopt, true},         {&plain, "", true},
        {&plain, "all", true},                {&plain, "packs", false},
        {&longCollar, "packs", true},         {&shortSleeve, "shortsleeves", true},
        {&longCollar, "shortsleeves", false}, {&longCollar, "longsleeves", true},
        {&shortSleeve, "longsleeves", false}, {&longCollar, "collars", true},
        {&shortSleeve, "collars", false},     {&shortSleeve, "tees", true},
        {&longCollar, "holiday", true},       {&longCollar, "tees", false},
        {&plain, "tees", false},              {&shortSleeve, "freeignore", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClothingData::hasFilterType(*c.item, c.filter), c.passes)
            << c.item->options << " / " << c.filter.value_or("(none)");
    }
}

TEST_F(ClothingQueryTest, OptionAndTintingLookupsBySku) {
    // Takes the first row of each kind from the catalogue, so the test does not depend on a
    // particular tag.
    const auto tinting = std::find_if(clothing().clothing.begin(), clothing().clothing.end(),
                                      [](const auto& item) { return item->isTinting(); });
    const auto plain = std::find_if(clothing().clothing.begin(), clothing().clothing.end(),
                                    [](const auto& item) { return !item->isTinting(); });
    ASSERT_NE(tinting, clothing().clothing.end());
    ASSERT_NE(plain, clothing().clothing.end());
    const std::string tintSku = (*tinting)->tag + ":R";

    // Mask 0 asks for no bits and is true for a known item, so false here comes from the failed
    // lookup and not from the mask.
    EXPECT_FALSE(clothing().clothingHasOption("", 0));
    EXPECT_FALSE(clothing().clothingHasOption("no_such_item", 0));
    EXPECT_TRUE(clothing().clothingHasOption(tintSku, 0));
    EXPECT_TRUE(clothing().clothingHasOption(tintSku, (*tinting)->options));
    // The whole mask has to be present. The row has its own bits already, so the answer depends on
    // the added top bit alone, which is what the right side asks.
    EXPECT_EQ(clothing().clothingHasOption(tintSku, (*tinting)->options | 0x80000000u),
              (*tinting)->hasOption(0x80000000u));
    EXPECT_TRUE(clothing().clothingIsTinting(tintSku));
    EXPECT_FALSE(clothing().clothingIsTinting((*plain)->tag));
    EXPECT_FALSE(clothing().clothingIsTinting(""));
}

TEST_F(ClothingQueryTest, FilterChooserListsAndTitles) {
    // Order matters as well as content: "all" and "packs" lead and "holiday" closes, with the
    // groups of the type between them. Types without groups of their own, such as hair and accb,
    // get just those three.
    EXPECT_EQ(ClothingData::getFilters("shirt"),
              (Tags{"all", "packs", "tees", "polos", "buttondowns", "sweaters", "tanks", "dresses", "longsleeves",
                    "shortsleeves", "collars", "holiday"}));
    EXPECT_EQ(ClothingData::getFilters("hat"), (Tags{"all", "packs", "ballcaps", "brims", "knithats", "helmets",
                                                     "headbands", "headwraps", "bows", "holiday"}));
    EXPECT_EQ(ClothingData::getFilters("accc"), (Tags{"all", "packs", "sleeves", "gloves", "wristbands", "holiday"}));
    EXPECT_EQ(ClothingData::getFilters("hair"), (Tags{"all", "packs", "holiday"}));
    EXPECT_EQ(ClothingData::getFilters("accb"), (Tags{"all", "packs", "holiday"}));

    // Every offered id has a title of its own.
    for (const std::string type : {"shirt", "pants", "jacket", "shoes", "hat", "acca", "accb", "accc", "accd"}) {
        for (const auto& id : ClothingData::getFilters(type)) EXPECT_NE(ClothingData::getFilterTitle(id), "???") << id;
    }
    const std::pair<std::optional<std::string>, std::string> titles[] = {
        {std::nullopt, "ALL ITEMS"}, {"", "ALL ITEMS"},          {"all", "ALL ITEMS"},
        {"packs", "PACKS ONLY"},     {"headwraps", "WRAPS"},     {"bows", "BOWS & CLIPS"},
        {"skirts", "SHORT SKIRTS"},  {"highwaists", "LONG SKIRTS"}, {"eyeglasses", "GLASSES"},
        {"freeignore", "???"},       {"TEES", "???"},
    };
    for (const auto& [id, title] : titles) EXPECT_EQ(ClothingData::getFilterTitle(id), title) << id.value_or("(none)");
}

}  // namespace
