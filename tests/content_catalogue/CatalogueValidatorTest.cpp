// Checks every fixed count, order and rule of the catalogue's tables.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "customerGame/data/ContentTables.h"

using namespace customerGame::data;

namespace {

// Order of the catalogue's customerPacks, checked place by place below; it differs from the row
// order of the tables in BLOCKS.
const std::vector<std::string> PACK_ORDER{"haddrum",  "rovalind",  "fenwold", "belmorr", "kavrel",  "nestovar",
                                          "quistor",  "lumpkit",   "wombrel", "grendle", "tolvane", "drubbin",
                                          "ostrevel", "thimbrook", "skellan", "marloft", "yarrowin"};

// The customers add up to 153 and the props to 280, the pack share of the 413 props, so a changed
// pack also needs a new total in the tests below. Each pack has 18 backgrounds, which is why no
// field holds that number.
struct PackFigures {
    std::string key;
    int customers;
    int props;
};
// Block order of the background and customer tables, with each pack's rows.
const std::vector<PackFigures> BLOCKS{
    {"marloft", 8, 14},  {"haddrum", 8, 14},  {"yarrowin", 8, 14},  {"skellan", 8, 19}, {"thimbrook", 8, 15},
    {"ostrevel", 9, 16}, {"drubbin", 9, 19},  {"tolvane", 9, 18},   {"grendle", 9, 19}, {"wombrel", 9, 16},
    {"lumpkit", 11, 16}, {"quistor", 9, 16},  {"nestovar", 10, 17}, {"kavrel", 10, 15}, {"belmorr", 9, 17},
    {"fenwold", 6, 17},  {"rovalind", 13, 18}};

bool isPackKey(const std::string& key) {
    return std::find(PACK_ORDER.begin(), PACK_ORDER.end(), key) != PACK_ORDER.end();
}

// Returns each repeated key once, in the order of its second appearance: keys a, b, a, a give just
// a, because the count reaches 2 a single time. The key function picks the text to compare, so one
// helper serves rows of different types.
template <typename Rows, typename Key>
std::vector<std::string> duplicates(const Rows& rows, Key key) {
    std::map<std::string, int> seen;
    std::vector<std::string> twice;
    for (const auto& row : rows) {
        if (++seen[key(row)] == 2) twice.push_back(key(row));
    }
    return twice;
}

}  // namespace

class CatalogueValidator : public CatalogueFixture {};

TEST_F(CatalogueValidator, ConstantsAndTexts) {
    const auto& c = catalogue();
    EXPECT_EQ(GameData::MONTH_JANUARY, 1);
    EXPECT_EQ(GameData::MONTH_JUNE, 6);
    EXPECT_EQ(GameData::MONTH_DECEMBER, 12);
    EXPECT_EQ(GameData::STARTER_MONTH, 4);
    EXPECT_EQ(c.sceneImageSize, 1024);
    EXPECT_EQ(c.sceneThumbSize, 256);
    EXPECT_EQ(c.sceneImageWatermarkHeight, 1080);
    EXPECT_EQ(c.defaultSceneSize, 286);
    EXPECT_EQ(c.defaultTrovecardHeight, 400);
    EXPECT_EQ(c.sceneTitleMaxLength, 24);
    EXPECT_EQ(c.trovecardSubtitleMaxLength, 36);
    EXPECT_EQ(c.trovecardExportWidth, 730);
    EXPECT_EQ(c.trovecardExportHeight, 1024);
    // 1024 / 400 is 2.56 only in floating point; with two integer constants the quotient would be
    // 2 and the test would fail.
    EXPECT_DOUBLE_EQ(c.trovecardExportHeight / c.defaultTrovecardHeight, 2.56);
    EXPECT_EQ(c.pathToBG, "backgrounds/");
    EXPECT_EQ(c.pathToSceneImages, "scenes/");
    // The text is compared exactly, including the two spaces after the question mark.
    EXPECT_EQ(c.adConsentMessage,
              "Can we use your data to show personalized ads?  You can change your choice at any "
              "time in the Settings menu.");
    EXPECT_EQ(c.gameObj, &module);
}

TEST_F(CatalogueValidator, SmallTables) {
    const auto& c = catalogue();
    EXPECT_EQ(c.bubbleTypes, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(c.captionBubbles, (std::vector<double>{5, 6}));
    EXPECT_EQ(c.fonts, (std::vector<std::string>{"Bramblyn Regular", "Hey Gorgeous", "Source Sans Pro Bold"}));
    ASSERT_EQ(c.customerPacks.size(), 17u);
    for (std::size_t i = 0; i < PACK_ORDER.size(); ++i) {
        EXPECT_EQ(c.customerPacks[i].key, PACK_ORDER[i]) << "place " << i + 1;
        EXPECT_FALSE(c.customerPacks[i].title.empty());
        EXPECT_EQ(c.customerPacks[i].imageCount, 4);
    }
    EXPECT_EQ(c.customerPacks.front().key, CustomerPack::PACK_HADDRUM);
}

TEST_F(CatalogueValidator, Poses) {
    const auto& poses = catalogue().poses;
    ASSERT_EQ(poses.size(), 157u);
    std::vector<double> sorted = poses;
    std::sort(sorted.begin(), sorted.end());
    // 157 sorted entries equal to 539 up to 695 mean that each number in that range occurs exactly
    // once, with no gap or repeat. A copy is sorted because the table's own order matters and is
    // checked next.
    for (int i = 0; i < 157; ++i) EXPECT_EQ(sorted[i], 539 + i);
    EXPECT_EQ(std::vector<double>(poses.begin(), poses.begin() + 10),
              (std::vector<double>{539, 544, 547, 549, 679, 552, 553, 554, 642, 556}));
    EXPECT_EQ(std::vector<double>(poses.end() - 5, poses.end()), (std::vector<double>{686, 687, 688, 693, 694}));
    // The highest pose number stands inside the list, 29 places before its last entry.
    EXPECT_EQ(poses[127], 695);

    const auto& robot = catalogue().gearmundPoses;
    ASSERT_EQ(robot.size(), 16u);
    // Unlike the main list, this one runs upwards without a break, from 539 to 554.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(robot[i], 539 + i);
    EXPECT_EQ(&catalogue().getPoses(), &poses);
}

TEST_F(CatalogueValidator, Backgrounds) {
    const auto& rows = catalogue().backgrounds;
    ASSERT_EQ(rows.size(), 423u);
    EXPECT_EQ(rows.front().sku, "basics_01");
    EXPECT_EQ(rows.front().category, BackgroundData::TYPE_PATTERN);

    // Block structure: 36 patterns, 38 inside, 43 outside, then 18 per pack in block order.
    std::vector<std::pair<std::string, int>> blocks{{"patterns", 36}, {"inside", 38}, {"outside", 43}};
    for (const auto& pack : BLOCKS) blocks.push_back({pack.key, 18});
    std::size_t at = 0;
    for (const auto& [category, count] : blocks) {
        // The running index carries on from block to block, so the first inside row is at 36, the
        // first outside row at 74 and the first pack row at 117. The assertion stops the test
        // before an index leaves the table.
        for (int i = 0; i < count; ++i, ++at) {
            ASSERT_LT(at, rows.size());
            EXPECT_EQ(rows[at].category, category) << rows[at].sku;
        }
    }

    const std::regex keyForm("[A-Za-z0-9_]{9,37}");
    for (const auto& row : rows) {
        EXPECT_TRUE(std::regex_match(row.sku, keyForm)) << row.sku;
        if (isPackKey(row.category)) {
            // rfind from place 0 can match at the start alone, so this is a prefix test: a pack's
            // background key is the pack key, an underscore and a rest.
            EXPECT_EQ(row.sku.rfind(row.category + "_", 0), 0u) << row.sku;
        } else {
            // Other backgrounds may not contain a pack key anywhere, not just at the start.
            for (const auto& pack : PACK_ORDER) EXPECT_EQ(row.sku.find(pack), std::string::npos) << row.sku;
        }
    }
    EXPECT_TRUE(duplicates(rows, [](const BackgroundData& r) { return r.sku; }).empty());
}

// One pass fills the tallies that the checks below read, so a prop moved to another pack, filter
// or grip shows up in the matching tally even when the total stays at 413.
TEST_F(CatalogueValidator, PropCountsPerPackFilterAndGrip) {
    const auto& rows = catalogue().props;
    ASSERT_EQ(rows.size(), 413u);

    std::map<std::string, int> perPack;
    int base = 0;
    std::map<std::pair<bool, std::size_t>, int> byFilterCount;  // (pack?, number of filters)
    std::map<std::string, std::pair<int, int>> perFilter;       // base, pack
    std::map<std::string, int> perGrip;
    for (const auto& row : rows) {
        const bool pack = row.customerPack.has_value();
        if (pack) {
            EXPECT_TRUE(isPackKey(*row.customerPack)) << row.sku;
            ++perPack[*row.customerPack];
        } else {
            ++base;
        }
        ++byFilterCount[{pack, row.typeFilters.size()}];
        // A row counts once for each of its filters, so these figures add up to more than the
        // number of rows with a filter: 394 entries on 339 rows.
        for (const auto& f : row.typeFilters) (pack ? perFilter[f].second : perFilter[f].first)++;
        ++perGrip[row.category];
    }
    EXPECT_EQ(base, 133);
    // A pack without rows reads as 0 here, since operator[] adds an absent key with a zero count.
    for (const auto& pack : BLOCKS) EXPECT_EQ(perPack[pack.key], pack.props) << pack.key;

    auto rowsWith = [&](bool pack, std::size_t filters) { return byFilterCount[std::make_pair(pack, filters)]; };
    EXPECT_EQ(rowsWith(false, 0), 28);
    EXPECT_EQ(rowsWith(true, 0), 46);
    EXPECT_EQ(rowsWith(false, 1) + rowsWith(true, 1), 294);
    EXPECT_EQ(rowsWith(false, 2) + rowsWith(true, 2), 35);
    // Together with the rows above, 28 + 46 + 294 + 35 + 10 makes 413, so no row has more than
    // three filters.
    EXPECT_EQ(rowsWith(false, 3) + rowsWith(true, 3), 10);

    const std::map<std::string, std::pair<int, int>> filterFigures{
        {"drinks", {13, 14}}, {"food", {16, 97}}, {"phones", {14, 2}}, {"papers", {15, 9}},   {"sports", {5, 28}},
        {"music", {3, 15}},   {"games", {4, 4}},  {"art", {3, 6}},     {"tools", {1, 31}},    {"feet", {7, 9}},
        {"bags", {9, 13}},    {"toys", {14, 5}},  {"boxes", {2, 3}},   {"holiday", {13, 26}}, {"mobility", {4, 9}}};
    EXPECT_EQ(perFilter, filterFigures);  // also: no row carries "all" or "packs"

    // dualhandunique is a listed grip that no prop uses, so its figure is 0.
    const std::vector<std::pair<std::string, int>> gripFigures{{"cup", 46},
                                                               {"mug", 5},
                                                               {"backgrip", 52},
                                                               {"regular", 96},
                                                               {"regularloose", 5},
                                                               {"basket", 23},
                                                               {"jumbobasket", 1},
                                                               {"platter", 48},
                                                               {"largeitem", 31},
                                                               {"bowlingball", 1},
                                                               {"largeitemcassette", 1},
                                                               {"largeupright", 4},
                                                               {"mediumupright", 1},
                                                               {"smallupright", 2},
                                                               {"glove", 4},
                                                               {"glovehidehand", 1},
                                                               {"pencil", 31},
                                                               {"body", 2},
                                                               {"bicycle", 4},
                                                               {"wheelchair", 2},
                                                               {"dualhand", 3},
                                                               {"dualhandunique", 0},
                                                               {"dualhandglow", 1},
                                                               {"dualhandbody", 1},
                                                               {"feet", 4},
                                                               {"frontfoot", 1},
                                                               {"behindfeet", 3},
                                                               {"skis", 1},
                                                               {"stilts", 1},
                                                               {"bowandarrow", 1},
                                                               {"palette", 1},
                                                               {"padandpencil", 1},
                                                               {"platterandchip", 1},
                                                               {"shield", 3},
                                                               {"barbell", 1},
                                                               {"guitar", 5},
                                                               {"mandolin", 1},
                                                               {"crutch", 1},
                                                               {"backgriptight", 8},
                                                               {"pencilupright", 8},
                                                               {"backgripupright", 7}};
    int total = 0;
    for (const auto& [grip, count] : gripFigures) {
        EXPECT_EQ(perGrip[grip], count) << grip;
        total += count;
    }
    EXPECT_EQ(total, 413);  // so no row has a grip type outside the 41
}

TEST_F(CatalogueValidator, PropKeys) {
    const auto& rows = catalogue().props;
    const std::regex keyForm("[A-Za-z0-9_]{3,20}");
    std::set<std::string> keys;
    for (const auto& row : rows) keys.insert(row.sku);
    // A set drops repeated keys, so it is smaller than the table as soon as one occurs twice.
    EXPECT_EQ(keys.size(), rows.size()) << "prop keys repeat";
    // A prop's art has companion symbols named by suffixes; no key may be
    // another key plus one of them.
    const std::vector<std::string> companions{"2", "3", "_body", "_foot", "_top", "_front", "_back", "_bars"};
    for (const auto& key : keys) {
        EXPECT_TRUE(std::regex_match(key, keyForm)) << key;
        // For example, keys "mug" and "mug_top" could not both exist, because the second is also
        // the name of a companion symbol of the first.
        for (const auto& suffix : companions) EXPECT_EQ(keys.count(key + suffix), 0u) << key << suffix;
    }
    // The chooser's order begins with drinks.
    ASSERT_FALSE(rows.front().typeFilters.empty());
    EXPECT_EQ(rows.front().typeFilters.front(), PropData::FILTER_DRINKS);
}

TEST_F(CatalogueValidator, Roster) {
    const auto& rows = catalogue().customers;
    ASSERT_EQ(rows.size(), 153u);

    // Grouped by pack in block order.
    std::size_t at = 0;
    for (const auto& pack : BLOCKS) {
        for (int i = 0; i < pack.customers; ++i, ++at) {
            ASSERT_LT(at, rows.size());
            EXPECT_EQ(rows[at].customerPack, pack.key) << rows[at].clipName;
        }
    }

    const std::regex idForm("[A-Za-z0-9]{3,15}");
    std::map<int, int> perRun;
    std::vector<int> extras;
    int ownNames = 0;
    for (const auto& row : rows) {
        EXPECT_TRUE(std::regex_match(row.clipName, idForm)) << row.clipName;
        // The figure strip tells customers from Tavis (numeric ids) by this.
        char* end = nullptr;
        std::strtod(row.clipName.c_str(), &end);
        // strtod leaves end at the start of the text when it reads no number. The whole id need
        // not be numeric to fail: "3Amigos" would read as 3, and "Nanook" would start with nan,
        // which strtod also accepts.
        EXPECT_EQ(end, row.clipName.c_str()) << row.clipName << " reads as a number";

        // The array fixes the order of the letter styles. run counts the styles set from the front
        // and must then account for all of them: B, H and X without W gives run = 2, and the loop
        // fails at X.
        const bool letters[6] = {row.hasStyleB, row.hasStyleH, row.hasStyleW,
                                 row.hasStyleX, row.hasStyleY, row.hasStyleZ};
        int run = 0;
        while (run < 6 && letters[run]) ++run;
        for (int k = run; k < 6; ++k) EXPECT_FALSE(letters[k]) << row.clipName << " has a gap in its styles";
        ++perRun[run];

        // The extras follow the same rule with numbers from 1 to 16; the bound keeps the loop from
        // asking for number 17.
        int extra = 0;
        while (extra < 16 && row.hasStyleExtra(extra + 1)) ++extra;
        for (int k = extra + 1; k <= 16; ++k) EXPECT_FALSE(row.hasStyleExtra(k)) << row.clipName;
        if (extra > 0) {
            // Extras continue the numbering after the six letters, so a row with an extra but not
            // every letter would leave a gap in the scene menu.
            EXPECT_EQ(run, 6) << row.clipName << " has extras without every letter";
            extras.push_back(extra);
        }
        if (row.customerName != row.clipName) {
            ++ownNames;
            // A separate display name needs a reason: it has a character that an id cannot hold,
            // as in "Ace & Deuce", or it belongs to one of the Gearmund rows.
            EXPECT_TRUE(row.customerName.find_first_of(" .&") != std::string::npos ||
                        row.clipName.rfind("Gearmund", 0) == 0)
                << row.customerName;
        }
    }
    // The numbers of rows add up to 153. The key is the count of letter styles beside A, so four
    // customers have style A alone.
    EXPECT_EQ(perRun, (std::map<int, int>{{0, 4}, {1, 40}, {2, 32}, {3, 35}, {4, 24}, {5, 10}, {6, 8}}));
    std::sort(extras.begin(), extras.end());
    // Of the eight customers with every letter, five have extras.
    EXPECT_EQ(extras, (std::vector<int>{1, 2, 9, 10, 13}));
    EXPECT_EQ(ownNames, 22);
    EXPECT_TRUE(duplicates(rows, [](const CustomerData& r) { return r.clipName; }).empty());
}

TEST_F(CatalogueValidator, SpecialCustomers) {
    const auto& rows = catalogue().customers;
    // The pointer leads into the catalogue's own vector and stays valid as long as that is
    // unchanged.
    auto find = [&](const std::string& id) -> const CustomerData* {
        for (const auto& row : rows) {
            if (row.clipName == id) return &row;
        }
        return nullptr;
    };
    // These assertions come first because the checks below follow the pointers without testing
    // them for null.
    for (const char* id : {"Duovalle", "Prennick", "Dulvar", "Ashtrel"}) ASSERT_NE(find(id), nullptr) << id;
    EXPECT_EQ(find("Duovalle")->customerPack, "grendle");
    EXPECT_TRUE(find("Duovalle")->hasStyleH);  // its holiday face clips exist
    EXPECT_TRUE(find("Prennick")->hasStyleH);  // style 3 changes its back hand
    EXPECT_TRUE(find("Ashtrel")->hasStyleB);   // style 2 changes its forearm

    std::vector<std::size_t> robots;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].clipName.rfind("Gearmund", 0) == 0) robots.push_back(i);
    }
    // The three robots are the last rows of the table; the indexes below rely on this assertion.
    ASSERT_EQ(robots, (std::vector<std::size_t>{150, 151, 152}));
    for (std::size_t i : robots) EXPECT_EQ(rows[i].customerPack, "rovalind");
    // The second and third robot show the first one's name, so GearmundMk3 appears as Gearmund.
    EXPECT_EQ(rows[151].customerName, rows[150].clipName);
    EXPECT_EQ(rows[152].customerName, rows[150].clipName);

    const auto behind = ContentTables::mouthBehindEyes();
    EXPECT_EQ(behind.size(), 13u);
    EXPECT_EQ(std::set<std::string>(behind.begin(), behind.end()).size(), 13u);
    for (const auto& id : behind) EXPECT_NE(find(id), nullptr) << id;
    EXPECT_EQ(std::count(behind.begin(), behind.end(), "Duovalle"), 0);
}

TEST_F(CatalogueValidator, IdsAndKeysAvoidRecordSeparators) {
    // Records join ids and keys with these characters.
    const std::string separators = "|{^*~";
    // One separator inside a key would make a joined record ambiguous. The key patterns in the
    // tests above already leave out these five characters, so this check keeps the rule in force
    // if a pattern is widened.
    auto clean = [&](const std::string& text) { return text.find_first_of(separators) == std::string::npos; };
    for (const auto& row : catalogue().backgrounds) EXPECT_TRUE(clean(row.sku)) << row.sku;
    for (const auto& row : catalogue().props) EXPECT_TRUE(clean(row.sku)) << row.sku;
    for (const auto& row : catalogue().customers) EXPECT_TRUE(clean(row.clipName)) << row.clipName;
}
