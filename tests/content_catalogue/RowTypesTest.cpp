/*
 * Builds prop and customer rows by hand and checks how their constructors fill in defaults, copy
 * their arguments and react to unsupported values. Such values do not throw: the row is still
 * made, and a line goes to the debug console. The console tests therefore install ConsoleCapture
 * before they build the row, because the message is sent during construction. The static filter
 * menu and clothing rules of PropData need no row at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "customerGame/data/CustomerData.h"
#include "customerGame/data/PropData.h"
#include "runtime/loop/DebugConsole.h"

using namespace customerGame::data;
using runtime::loop::DebugConsole;

namespace {

// Collects the debug console's lines while alive.
class ConsoleCapture {
public:
    ConsoleCapture() {
        // The sink keeps a pointer to this object, so the destructor has to put the earlier sink
        // back before the object is gone.
        previous = DebugConsole::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~ConsoleCapture() { DebugConsole::setSink(previous); }
    std::vector<std::string> lines;

private:
    DebugConsole::Sink previous;
};

}  // namespace

TEST(PropDataRow, ConstructorForms) {
    const PropData keyOnly("yo_yo");
    EXPECT_EQ(keyOnly.category, PropData::TYPE_REGULAR);
    EXPECT_EQ(keyOnly.customerPack, std::nullopt);
    EXPECT_TRUE(keyOnly.typeFilters.empty());

    const PropData withGrip("mug_of_tea", PropData::TYPE_MUG);
    EXPECT_EQ(withGrip.category, "mug");
    EXPECT_TRUE(withGrip.typeFilters.empty());

    const PropData one("soda", "cup", "drinks");
    const PropData listOfOne("soda", "cup", PropData::FilterList{"drinks"});
    EXPECT_EQ(one.typeFilters, listOfOne.typeFilters);
    // A null text pointer counts as no filter rather than as an empty one.
    EXPECT_EQ(PropData("soda", "cup", static_cast<const char*>(nullptr)).typeFilters.size(), 0u);

    PropData::FilterList given{"food", "holiday"};
    const PropData copied("pie", "platter", given, "fenwold");
    // The list is changed after the row was built to show that the row holds its own copy.
    given.push_back("toys");
    EXPECT_EQ(copied.typeFilters, (PropData::FilterList{"food", "holiday"}));
    EXPECT_EQ(copied.customerPack, "fenwold");
    EXPECT_EQ(PropData("robot", "regular", std::nullopt, "rovalind").customerPack, "rovalind");
}

TEST(PropDataRow, FilterOfAnotherKindIsReportedAndIgnored) {
    ConsoleCapture console;
    const PropData odd("odd", "regular", 5.0);
    EXPECT_TRUE(odd.typeFilters.empty());
    // The number is printed without decimals, as 5 and not 5.0, and exactly one line is expected.
    EXPECT_EQ(console.lines, (std::vector<std::string>{"Unknown Filter Type: 5"}));
}

TEST(PropDataRow, HasFilterType) {
    const PropData none("plain");
    const PropData food("pie", "platter", PropData::FilterList{"food", "holiday"});
    struct Case {
        std::optional<std::string> filter;
        bool none, food;
    };
    // An absent filter, an empty one and "all" accept even a row without filters. Other words are
    // compared with the row's own list by exact case; "packs" is in neither list and gives false.
    const std::vector<Case> cases{{std::nullopt, true, true}, {"", true, true},      {"all", true, true},
                                  {"packs", false, false},    {"food", false, true}, {"holiday", false, true},
                                  {"Food", false, false},     {"foo", false, false}, {"drinks", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(none.hasFilterType(c.filter), c.none) << c.filter.value_or("<none>");
        EXPECT_EQ(food.hasFilterType(c.filter), c.food) << c.filter.value_or("<none>");
    }
}

TEST(PropDataRow, FilterMenu) {
    EXPECT_EQ(PropData::getFilters(),
              (PropData::FilterList{"all", "packs", "drinks", "food", "phones", "papers", "sports", "music", "games",
                                    "art", "tools", "feet", "mobility", "bags", "toys", "boxes", "holiday"}));
    struct Case {
        std::optional<std::string> key;
        const char* title;
    };
    for (const auto& c : std::vector<Case>{{"all", "ALL ITEMS"},
                                           {"packs", "PACKS ONLY"},
                                           {"papers", "READING"},
                                           {"feet", "FEET ITEMS"},
                                           {"holiday", "HOLIDAY"},
                                           {"Papers", "???"},
                                           {"tops", "???"},
                                           {"", "???"},
                                           {std::nullopt, "???"}}) {
        EXPECT_EQ(PropData::getFilterTitle(c.key), c.title) << c.key.value_or("<none>");
    }
}

TEST(PropDataRow, PropResetsWithClothingChange) {
    for (const char* type :
         {"guitar", "mandolin", "body", "dualhandbody", "crutch", "bicycle", "basket", "jumbobasket", "wheelchair"}) {
        EXPECT_TRUE(PropData::propResetsWithClothingChange(std::string(type))) << type;
    }
    // Grips are compared as whole words: dualhandbody resets while dualhand does not.
    for (const char* type : {"dualhand", "regular", "cup", "Guitar", "", "feet"}) {
        EXPECT_FALSE(PropData::propResetsWithClothingChange(std::string(type))) << type;
    }
    EXPECT_FALSE(PropData::propResetsWithClothingChange(std::nullopt));
}

TEST(CustomerDataRow, NamesAndFlags) {
    const CustomerData plain("Wobble", "grendle");
    EXPECT_EQ(plain.customerName, "Wobble");
    EXPECT_FALSE(plain.hasStyleB);
    EXPECT_FALSE(plain.hasStyleExtra1);

    // The six flags stand for B, H, W, X, Y and Z in that order, so this row has H and Z; then
    // come the number of extras and the display name.
    const CustomerData named("DrWho", "kavrel", false, true, false, false, false, true, 0, "Dr. Who");
    EXPECT_EQ(named.customerName, "Dr. Who");
    EXPECT_EQ(named.clipName, "DrWho");
    // Flags are stored as given, even H without B.
    EXPECT_FALSE(named.hasStyleB);
    EXPECT_TRUE(named.hasStyleH);
    EXPECT_TRUE(named.hasStyleZ);
}

TEST(CustomerDataRow, ExtraStyles) {
    struct Case {
        double count;
        int flagsSet;
        bool reported;
    };
    for (const auto& c : std::vector<Case>{
             {0, 0, false}, {1, 1, false}, {3, 3, false}, {16, 16, false}, {17, 16, true}, {20, 16, true}}) {
        ConsoleCapture console;
        const CustomerData row("Many", "lumpkit", true, true, true, true, true, true, c.count);
        // The count sets the first flags in order: 3 gives extras 1 to 3. Above 16 it is capped,
        // so 17 and 20 both set 16 flags and are reported.
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(row.hasStyleExtra(k), k <= c.flagsSet) << c.count << " " << k;
        EXPECT_EQ(row.hasStyleExtra16, c.flagsSet == 16);
        if (c.reported) {
            ASSERT_EQ(console.lines.size(), 1u);
            EXPECT_EQ(console.lines[0], "0:-------- ERROR - CUSTOMER Many HAS " + std::to_string(int(c.count)) +
                                            " EXTRA STYLES, THE APP CURRENTLY ONLY SUPPORTS UP TO 16!");
        } else {
            EXPECT_TRUE(console.lines.empty()) << c.count;
        }
    }
}
