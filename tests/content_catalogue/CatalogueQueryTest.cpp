/*
 * Runs the catalogue's lookup and list methods against fixed counts and against lists rebuilt here
 * from the raw tables. The rebuilt lists keep table order within each group, so a comparison
 * checks both the contents and the order of a result. The pack-sorting setting lives in the
 * fixture's save data, which the catalogue reads through their shared module; gtest builds a new
 * fixture for each test, so a setting made in one does not reach the next. Several figures here,
 * such as 413 props, must change together with those in the validator tests.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CatalogueFixture.h"

using namespace customerGame::data;

class CatalogueQueries : public CatalogueFixture {
protected:
    // Keeps table order within the pack, because the sorted list is expected to do the same. A row
    // without a pack never matches, since an empty optional is unequal to every string.
    std::vector<std::string> propsOfPack(const std::string& pack) const {
        std::vector<std::string> keys;
        for (const auto& row : catalogue().props) {
            if (row.customerPack == pack) keys.push_back(row.sku);
        }
        return keys;
    }
};

TEST_F(CatalogueQueries, PropListSizesPerFilterWithEitherSetting) {
    struct Case {
        std::optional<std::string> filter;
        std::size_t size;
    };
    // The 413 props are 280 pack items and 133 base items. No filter, an empty one and "all" give
    // the same number. Matching is by exact case, so "Food" finds nothing, and "dualhand" is a
    // grip type rather than a filter.
    const std::vector<Case> cases{{std::nullopt, 413}, {"", 413},       {"all", 413}, {"packs", 280}, {"food", 113},
                                  {"drinks", 27},      {"holiday", 39}, {"Food", 0},  {"dualhand", 0}};
    for (bool sorted : {false, true}) {
        setSortPropsByPacks(sorted);
        for (const auto& c : cases) {
            EXPECT_EQ(catalogue().getPropSKUs(c.filter).size(), c.size)
                << c.filter.value_or("<none>") << " sorted=" << sorted;
        }
    }
}

TEST_F(CatalogueQueries, UnsortedListKeepsTableOrder) {
    setSortPropsByPacks(false);
    std::vector<std::string> table;
    for (const auto& row : catalogue().props) table.push_back(row.sku);
    EXPECT_EQ(catalogue().getPropSKUs(), table);

    std::vector<std::string> food;
    for (const auto& row : catalogue().props) {
        if (row.hasFilterType("food")) food.push_back(row.sku);
    }
    EXPECT_EQ(catalogue().getPropSKUs("food"), food);
}

TEST_F(CatalogueQueries, SortedListGroupsPacksWithTheMascotLast) {
    setSortPropsByPacks(true);
    const auto packs = catalogue().getPropSKUs("packs");
    const auto first = propsOfPack("rovalind");
    const auto last = propsOfPack("haddrum");
    ASSERT_EQ(first.size(), 18u);
    ASSERT_EQ(last.size(), 14u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), packs.begin()));
    EXPECT_TRUE(std::equal(last.begin(), last.end(), packs.end() - 14));

    // Every pack's group in pack order, mascot last, then the base props.
    std::vector<std::string> expected;
    // This is the order of customerPacks with its first entry, haddrum, moved to the end.
    for (const char* pack :
         {"rovalind", "fenwold", "belmorr", "kavrel", "nestovar", "quistor", "lumpkit", "wombrel", "grendle", "tolvane",
          "drubbin", "ostrevel", "thimbrook", "skellan", "marloft", "yarrowin", "haddrum"}) {
        const auto group = propsOfPack(pack);
        expected.insert(expected.end(), group.begin(), group.end());
    }
    for (const auto& row : catalogue().props) {
        if (!row.customerPack) expected.push_back(row.sku);
    }
    EXPECT_EQ(catalogue().getPropSKUs("all"), expected);
}

TEST_F(CatalogueQueries, BothSettingsGiveTheSameKeys) {
    for (const auto& filter : PropData::getFilters()) {
        setSortPropsByPacks(false);
        auto plain = catalogue().getPropSKUs(filter);
        setSortPropsByPacks(true);
        auto grouped = catalogue().getPropSKUs(filter);
        std::sort(plain.begin(), plain.end());
        std::sort(grouped.begin(), grouped.end());
        EXPECT_EQ(plain, grouped) << filter;
    }
}

TEST_F(CatalogueQueries, SettingIsReadAtEveryCall) {
    setSortPropsByPacks(false);
    const auto before = catalogue().getPropSKUs();
    setSortPropsByPacks(true);
    // No new catalogue is built after the switch, so a list cached from the first call would fail
    // here.
    EXPECT_NE(catalogue().getPropSKUs(), before);
    // Without a save-data store the props are listed in table order.
    module.userData.reset();
    // The setting was last true, so getting the first list back shows that the absent store, and
    // not the flag, decides.
    EXPECT_EQ(catalogue().getPropSKUs(), before);
}

TEST_F(CatalogueQueries, PropLookups) {
    const auto& c = catalogue();
    const PropData& base =
        *std::find_if(c.props.begin(), c.props.end(), [](const PropData& p) { return !p.customerPack; });
    const PropData& pack =
        *std::find_if(c.props.begin(), c.props.end(), [](const PropData& p) { return p.customerPack.has_value(); });
    EXPECT_EQ(c.getPropType(base.sku), base.category);
    EXPECT_EQ(c.getPropPack(base.sku), std::nullopt);
    EXPECT_EQ(c.getPropPack(pack.sku), pack.customerPack);
    EXPECT_EQ(c.getPropType(std::nullopt), std::nullopt);
    EXPECT_EQ(c.getPropPack(std::nullopt), std::nullopt);
    EXPECT_EQ(c.getPropType("no_such_prop"), std::nullopt);
    EXPECT_EQ(c.getPropPack("no_such_prop"), std::nullopt);
    EXPECT_EQ(c.getPropType("hula_hoop"), PropData::TYPE_BODY);
}

TEST_F(CatalogueQueries, BackgroundQueries) {
    const auto& c = catalogue();
    const auto categories = c.getBackgroundCategories();
    ASSERT_EQ(categories.size(), 20u);
    // The categories do not come in table order, which starts with patterns. Here patterns are
    // third, and the packs run from haddrum to yarrowin, the first and last entries of
    // customerPacks.
    EXPECT_EQ(std::vector<std::string>(categories.begin(), categories.begin() + 4),
              (std::vector<std::string>{"outside", "inside", "patterns", "haddrum"}));
    EXPECT_EQ(categories.back(), "yarrowin");
    for (const auto& category : categories) {
        // Added up, 43 + 38 + 36 and 17 packs of 18 give the 423 rows of the table.
        EXPECT_EQ(c.getBackgroundsAvailable(category).size(), category == "outside"    ? 43u
                                                              : category == "inside"   ? 38u
                                                              : category == "patterns" ? 36u
                                                                                       : 18u)
            << category;
    }
    EXPECT_TRUE(c.getBackgroundsAvailable("mine").empty());
    EXPECT_EQ(c.getBackgroundCategory("basics_01"), "patterns");
    EXPECT_EQ(c.getBackgroundCategory(c.getBackgroundsAvailable("grendle").front()), "grendle");
    EXPECT_EQ(c.getBackgroundCategory("no_such_background"), std::nullopt);
}

TEST_F(CatalogueQueries, UnknownBackgroundsFallBackToTheDefault) {
    const auto& c = catalogue();
    EXPECT_EQ(c.backgroundOrDefault("kitchen_02"), "kitchen_02");
    // Text shaped like a path gets the same answer as an empty or unknown key, so none of these
    // strings comes back to the caller unchanged.
    for (const char* outside : {"", "no_such_background", "../../secret", "/etc/passwd", "basics_01/x"}) {
        EXPECT_EQ(c.backgroundOrDefault(outside), "basics_01") << outside;
    }
}

TEST_F(CatalogueQueries, CharacterQueries) {
    const auto& c = catalogue();
    const auto categories = c.getCharacterCategories();
    ASSERT_EQ(categories.size(), 18u);
    EXPECT_EQ(categories[0], "mine");
    EXPECT_EQ(categories[1], "haddrum");
    EXPECT_TRUE(c.getCustomers("mine").empty());
    EXPECT_TRUE(c.getCustomers("nobody").empty());
    const auto robots = c.getCustomers("rovalind");
    ASSERT_EQ(robots.size(), 13u);
    EXPECT_EQ(robots.back(), "GearmundMk3");
    EXPECT_EQ(c.getCustomerName("GearmundMk3"), "Gearmund");
    EXPECT_EQ(c.getCustomerName("AceAndDeuce"), "Ace & Deuce");
    EXPECT_EQ(c.getCustomerName("Duovalle"), "Duovalle");
    // An id without a catalogue row comes back as its own name; the numeric form is one that the
    // roster rules out for its rows.
    EXPECT_EQ(c.getCustomerName("1700000000000"), "1700000000000");
}

TEST_F(CatalogueQueries, CustomerStyles) {
    const auto& c = catalogue();
    for (const auto& row : c.customers) EXPECT_TRUE(c.customerHasStyle(row.clipName, "A")) << row.clipName;
    EXPECT_FALSE(c.customerHasStyle("nobody", "A"));

    // The row with the most styles: every letter and 13 extras.
    const CustomerData& most =
        *std::find_if(c.customers.begin(), c.customers.end(), [](const CustomerData& r) { return r.hasStyleExtra13; });
    for (const char* letter : {"B", "H", "W", "X", "Y", "Z", "extra1", "extra13"}) {
        EXPECT_TRUE(c.customerHasStyle(most.clipName, letter)) << letter;
    }
    // extra14 and extra16 are valid numbers that this row does not have, while extra0 and extra17
    // lie outside 1 to 16. Letters match by exact case.
    for (const char* letter : {"b", "h", "w", "x", "y", "z", "extra14", "extra16", "extra0", "extra17", "C", ""}) {
        EXPECT_FALSE(c.customerHasStyle(most.clipName, letter)) << letter;
    }

    // The scene menu's style numbers are 1 to n without a gap for every customer.
    const std::vector<std::string> letters{"B", "H", "W", "X", "Y", "Z"};
    for (const auto& row : c.customers) {
        std::vector<bool> offered;
        for (const auto& l : letters) offered.push_back(c.customerHasStyle(row.clipName, l));
        for (int k = 1; k <= 16; ++k) offered.push_back(c.customerHasStyle(row.clipName, "extra" + std::to_string(k)));
        // The list holds 22 flags, six letters and then 16 extras. After the first false no true
        // may follow: true, false, true fails, while a row with every flag set passes because both
        // searches give the end.
        const auto firstMissing = std::find(offered.begin(), offered.end(), false);
        EXPECT_TRUE(std::find(firstMissing, offered.end(), true) == offered.end()) << row.clipName;
    }
}

TEST_F(CatalogueQueries, BubblesAndFonts) {
    const auto& c = catalogue();
    // 5.5 and -5 show that the number is neither rounded nor stripped of its sign.
    for (double kind : {1.0, 2.0, 3.0, 4.0, 7.0, 8.0, 9.0, 0.0, 10.0, -5.0, 5.5}) {
        EXPECT_FALSE(c.bubbleIsCaption(kind)) << kind;
    }
    EXPECT_TRUE(c.bubbleIsCaption(5));
    EXPECT_TRUE(c.bubbleIsCaption(6));
    // Equal addresses mean that these getters return the tables themselves and not copies.
    EXPECT_EQ(&c.getBubbleTypes(), &c.bubbleTypes);
    EXPECT_EQ(&c.getFonts(), &c.fonts);
}

TEST_F(CatalogueQueries, NewListsBelongToTheCaller) {
    auto& c = catalogue();
    auto props = c.getPropSKUs();
    props.clear();
    auto backgrounds = c.getBackgroundsAvailable("inside");
    backgrounds[0] = "changed";
    auto customers = c.getCustomers("grendle");
    customers.push_back("extra");
    EXPECT_EQ(c.getPropSKUs().size(), 413u);
    // The 36 patterns fill places 0 to 35, so place 36 is the first inside row.
    EXPECT_EQ(c.getBackgroundsAvailable("inside").front(), c.backgrounds[36].sku);
    EXPECT_EQ(c.getCustomers("grendle").size(), 9u);
}
