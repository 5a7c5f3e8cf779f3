/*
 * Builds the rows for backgrounds, props, customers and poses from the lists below and renders
 * them as the C++ source of ContentTables. The row builders take no input and keep no state
 * between calls, so tablesSource can call them in whatever order the output needs. packBlockOrder
 * is the shared spine: backgrounds and customers walk it to lay out their pack blocks, and props
 * uses it to settle ties. Chance enters only in customers, through a generator with a fixed seed,
 * so repeated calls give equal rows. Inconsistent lists end in an exception in several places,
 * before any source text is returned.
 */
#include "ContentGenerator.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace contentgen {

namespace {

// A small fixed pseudo-random sequence (splitmix64), so that every run and
// every platform picks the same rows.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state(seed) {}
    std::uint64_t next() {
        // The state advances by a constant and only the copy in z is mixed. Unsigned arithmetic
        // wraps modulo 2^64, which the sequence relies on.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must not be zero, because of the remainder; shuffle never passes less
    // than 2.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    template <typename T>
    void shuffle(std::vector<T>& items) {
        // Walks from the back and swaps each item with one at or before it, drawing one number per
        // step. It is written out because the standard does not fix the order std::shuffle
        // produces, which may differ between library implementations.
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
    }

private:
    std::uint64_t state;
};

// One scene and how many numbered pictures it has. A count of 3 yields the numbers 1, 2 and 3; see
// addPlaces.
struct Place {
    const char* name;
    int count;
};

const std::vector<Place> PATTERN_PLACES{
    {"basics", 8}, {"stripes", 4},    {"polka_dots", 4}, {"checks", 4},       {"hearts", 3},
    {"starry", 3}, {"wavy_lines", 3}, {"confetti", 3},   {"tartan_plaid", 2}, {"sunburst", 2},
};

const std::vector<Place> INSIDE_PLACES{
    {"kitchen", 3},    {"living_room", 3}, {"bedroom", 3},     {"classroom", 2},   {"diner_booth", 3}, {"library", 2},
    {"bakery", 2},     {"coffee_shop", 3}, {"gymnasium", 2},   {"art_studio", 2},  {"music_room", 2},  {"bathroom", 2},
    {"attic_room", 2}, {"pizzeria", 2},    {"arcade_room", 2}, {"office_desk", 2}, {"greenhouse", 1},
};

const std::vector<Place> OUTSIDE_PLACES{
    {"city_street", 4},    {"backyard", 3},    {"city_park", 3},     {"sandy_beach", 3},
    {"mountain_trail", 3}, {"forest_path", 3}, {"farm_field", 3},    {"snowy_hill", 3},
    {"desert_dunes", 2},   {"lakeside", 3},    {"night_sky", 2},     {"playground", 2},
    {"town_square", 2},    {"harbor_dock", 2}, {"flower_garden", 3}, {"campsite", 2},
};

// Six themed places per pack, three pictures of each.
const std::map<std::string, std::vector<std::string>> PACK_PLACES{
    {"marloft", {"castle_gate", "throne_room", "great_hall", "tower_top", "royal_garden", "village_market"}},
    {"haddrum", {"diner_counter", "drive_in", "main_street", "diner_booths", "kitchen_grill", "parking_lot"}},
    {"yarrowin", {"concert_stage", "backstage", "recording_room", "city_rooftop", "music_shop", "festival_field"}},
    {"skellan", {"stadium_field", "locker_room", "tennis_court", "basketball_court", "race_track", "ski_slope"}},
    {"thimbrook",
     {"mushroom_grove", "fairy_pond", "flower_meadow", "tree_hollow", "toadstool_village", "moonlit_glade"}},
    {"ostrevel", {"big_top", "carnival_midway", "ferris_wheel", "circus_ring", "funhouse", "ticket_booth"}},
    {"drubbin", {"dino_valley", "volcano_ridge", "cave_home", "tar_pits", "fern_jungle", "stone_village"}},
    {"tolvane", {"coral_reef", "sunken_ship", "kelp_forest", "lagoon", "sea_cave", "beach_cove"}},
    {"grendle", {"haunted_house", "graveyard", "spooky_forest", "crypt", "mad_lab", "pumpkin_patch"}},
    {"wombrel", {"desert_town", "saloon", "canyon", "ranch", "train_station", "campfire_night"}},
    {"lumpkit", {"candy_castle", "lollipop_forest", "chocolate_river", "gumdrop_hills", "sweet_shop", "cake_kitchen"}},
    {"quistor",
     {"wizard_tower", "potion_class", "magic_library", "crystal_cave", "enchanted_forest", "star_observatory"}},
    {"nestovar", {"snowy_village", "ice_palace", "frozen_lake", "ski_lodge", "northern_lights", "pine_forest"}},
    {"kavrel", {"jungle_river", "temple_ruins", "waterfall", "tree_house", "jungle_camp", "volcano_island"}},
    {"belmorr", {"pirate_ship", "treasure_island", "harbor_town", "captain_cabin", "sunset_sea", "tavern"}},
    {"fenwold", {"red_barn", "corn_field", "farmhouse_kitchen", "chicken_coop", "orchard", "country_road"}},
    {"rovalind", {"space_station", "moon_base", "robot_factory", "alien_planet", "rocket_pad", "star_cockpit"}},
};

// Pads to at least two digits so that keys line up: 3 becomes "03", 12 stays "12".
std::string twoDigits(int n) {
    std::string text = std::to_string(n);
    return n < 10 ? "0" + text : text;
}

// Appends one row per picture, in list order, numbered from 1. {"hearts", 3} gives hearts_01,
// hearts_02 and hearts_03, all with the category passed in. Existing rows stay, so the order of
// the calls is the order of the table.
void addPlaces(std::vector<ContentGenerator::BackgroundRow>& rows, const std::vector<Place>& places,
               const std::string& category) {
    for (const auto& place : places) {
        for (int v = 1; v <= place.count; ++v) {
            rows.push_back({std::string(place.name) + "_" + twoDigits(v), category, place.name, v});
        }
    }
}

const char* const PROP_ROWS =
#include "PropRows.inc"
    ;

// Theme order of the prop chooser: rows are grouped by their first filter.
const std::vector<std::string> THEME_ORDER{
    "drinks", "food", "phones",   "papers", "sports", "music", "games",   "art",
    "tools",  "feet", "mobility", "bags",   "toys",   "boxes", "holiday", "",
};

// The id is what the other lists here use to refer to a customer. Display names need not be
// unique: two ids in the last roster block both show "Gearmund".
struct CustomerName {
    const char* id;
    const char* displayName;  // null: the id is shown
};

const std::map<std::string, std::vector<CustomerName>> ROSTER{
    {"marloft",
     {{"Ashtrel", nullptr},
      {"SirBramble", "Sir Bramble"},
      {"Gwendolyn", nullptr},
      {"Tobbin", nullptr},
      {"LadyMirra", "Lady Mirra"},
      {"Percival", nullptr},
      {"Rowena", nullptr},
      {"Barnaby", nullptr}}},
    {"haddrum",
     {{"Haddrum", nullptr},
      {"Dotty", nullptr},
      {"Rusty", nullptr},
      {"AuntMabel", "Aunt Mabel"},
      {"Chip", nullptr},
      {"Pattie", nullptr},
      {"Duke", nullptr},
      {"Rosie", nullptr}}},
    {"yarrowin",
     {{"Jazzlyn", nullptr},
      {"Riff", nullptr},
      {"Echo", nullptr},
      {"DJSpark", "DJ Spark"},
      {"Tempo", nullptr},
      {"Melody", nullptr},
      {"Ziggy", nullptr},
      {"Rocco", nullptr}}},
    {"skellan",
     {{"CoachKip", "Coach Kip"},
      {"Dash", nullptr},
      {"Slugger", nullptr},
      {"Maddie", nullptr},
      {"Hoops", nullptr},
      {"Tilly", nullptr},
      {"Goalie", nullptr},
      {"AceAndDeuce", "Ace & Deuce"}}},
    {"thimbrook",
     {{"Pipkin", nullptr},
      {"Bluebell", nullptr},
      {"Thistle", nullptr},
      {"Fern", nullptr},
      {"Clover", nullptr},
      {"OldBramblewick", "Old Bramblewick"},
      {"Poppy", nullptr},
      {"Wren", nullptr}}},
    {"ostrevel",
     {{"Zanzi", nullptr},
      {"Ringo", nullptr},
      {"Marvella", nullptr},
      {"Pogo", nullptr},
      {"Tumbles", nullptr},
      {"MmeFlora", "Mme. Flora"},
      {"Flip", nullptr},
      {"Juggles", nullptr},
      {"Poppet", nullptr}}},
    {"drubbin",
     {{"Dulvar", nullptr},
      {"Grok", nullptr},
      {"Cobble", nullptr},
      {"Tarra", nullptr},
      {"Bouldy", nullptr},
      {"Oona", nullptr},
      {"Rexy", nullptr},
      {"Mossa", nullptr},
      {"BigTusker", "Big Tusker"}}},
    {"tolvane",
     {{"Marina", nullptr},
      {"Finn", nullptr},
      {"Coralie", nullptr},
      {"Shelby", nullptr},
      {"CaptReef", "Capt. Reef"},
      {"Bubbles", nullptr},
      {"Pearl", nullptr},
      {"Squidge", nullptr},
      {"Tidewell", nullptr}}},
    {"grendle",
     {{"Gloomsby", nullptr},
      {"Fang", nullptr},
      {"Duovalle", nullptr},
      {"Boo", nullptr},
      {"Wispy", nullptr},
      {"Grendolyn", nullptr},
      {"DrFright", "Dr. Fright"},
      {"Hexa", nullptr},
      {"Mummo", nullptr}}},
    {"wombrel",
     {{"Prennick", nullptr},
      {"Dusty", nullptr},
      {"Callie", nullptr},
      {"Tex", nullptr},
      {"MarshalMae", "Marshal Mae"},
      {"Buckley", nullptr},
      {"Sage", nullptr},
      {"Juniper", nullptr},
      {"Cody", nullptr}}},
    {"lumpkit",
     {{"Gumdrop", nullptr},
      {"Taffy", nullptr},
      {"Sprinkles", nullptr},
      {"Fudge", nullptr},
      {"Lolly", nullptr},
      {"Caramel", nullptr},
      {"Truffle", nullptr},
      {"Jellybean", nullptr},
      {"Mintie", nullptr},
      {"Praline", nullptr},
      {"SugarAndSpice", "Sugar & Spice"}}},
    {"quistor",
     {{"Mervyn", nullptr},
      {"Elowen", nullptr},
      {"Zephyr", nullptr},
      {"ProfQuill", "Prof. Quill"},
      {"Nyx", nullptr},
      {"Orrin", nullptr},
      {"Sparkle", nullptr},
      {"Tansy", nullptr},
      {"Hootley", nullptr}}},
    {"nestovar",
     {{"Nika", nullptr},
      {"Yuki", nullptr},
      {"Boris", nullptr},
      {"Sven", nullptr},
      {"Tundra", nullptr},
      {"Mittens", nullptr},
      {"Borea", nullptr},
      {"GrandpaKlaus", "Grandpa Klaus"},
      {"Ingrid", nullptr},
      {"Snowdrop", nullptr}}},
    {"kavrel",
     {{"Jax", nullptr},
      {"Amara", nullptr},
      {"Kiko", nullptr},
      {"ProfBanyan", "Prof. Banyan"},
      {"Mango", nullptr},
      {"TikoAndTaz", "Tiko & Taz"},
      {"Zuri", nullptr},
      {"Rafi", nullptr},
      {"Leafy", nullptr},
      {"Koa", nullptr}}},
    {"belmorr",
     {{"CaptSalty", "Capt. Salty"},
      {"Bosun", nullptr},
      {"Scallywag", nullptr},
      {"Nell", nullptr},
      {"Barnacle", nullptr},
      {"Hookley", nullptr},
      {"Jolly", nullptr},
      {"Mariel", nullptr},
      {"Marlo", nullptr}}},
    {"fenwold",
     {{"FarmerHollis", "Farmer Hollis"},
      {"Daisy", nullptr},
      {"Clem", nullptr},
      {"Hattie", nullptr},
      {"Barley", nullptr},
      {"Nutmeg", nullptr}}},
    {"rovalind",
     {{"Zorbo", nullptr},
      {"Nova", nullptr},
      {"Astra", nullptr},
      {"Cosmo", nullptr},
      {"Luna", nullptr},
      {"Orbit", nullptr},
      {"Quasar", nullptr},
      {"DrVega", "Dr. Vega"},
      {"Pixel", nullptr},
      {"Comet", nullptr},
      {"Gearmund", nullptr},
      {"GearmundMk2", "Gearmund"},
      {"GearmundMk3", "Gearmund"}}},
};

// How many customers have each run of letter styles: none, B, B-H, B-W, B-X, B-Y, B-Z.
const int LETTER_RUNS[7] = {4, 40, 32, 35, 24, 10, 8};
// Extra styles of five of the customers that have all six letters.
const int EXTRA_COUNTS[5] = {1, 2, 9, 10, 13};
// The fewest letters some customers need for the art they come with.
const std::map<std::string, int> LETTERS_NEEDED{{"Ashtrel", 1}, {"Prennick", 2}, {"Duovalle", 2}, {"Gearmund", 1}};

// Turns text into a C++ string literal. Only quotes and backslashes are escaped and other
// characters pass through unchanged, so the text has to stay on one line.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Empty parts are kept, and the result has at least one element: "a+b" gives "a" and "b", while an
// empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

}  // namespace

// The order in which pack blocks appear in the background and customer tables. A name added here
// also needs an entry in PACK_PLACES and in ROSTER, since both are read with at(), which throws
// for a missing key. A pack that stands only in those maps produces no rows. The list is built on
// the first call and the reference stays valid afterwards.
const std::vector<std::string>& ContentGenerator::packBlockOrder() {
    static const std::vector<std::string> order{
        "marloft", "haddrum", "yarrowin", "skellan",  "thimbrook", "ostrevel", "drubbin", "tolvane",  "grendle",
        "wombrel", "lumpkit", "quistor",  "nestovar", "kavrel",    "belmorr",  "fenwold", "rovalind",
    };
    return order;
}

// General places come first, then the pack blocks. With the present lists that is 36 patterns, 38
// inside and 43 outside rows, then 17 packs of 6 places with 3 pictures, 306 rows, for 423 in
// total.
std::vector<ContentGenerator::BackgroundRow> ContentGenerator::backgrounds() {
    std::vector<BackgroundRow> rows;
    addPlaces(rows, PATTERN_PLACES, "patterns");
    addPlaces(rows, INSIDE_PLACES, "inside");
    addPlaces(rows, OUTSIDE_PLACES, "outside");
    for (const auto& pack : packBlockOrder()) {
        for (const auto& place : PACK_PLACES.at(pack)) {
            for (int v = 1; v <= 3; ++v) {
                // Pack keys carry the pack as a prefix, as in marloft_castle_gate_01, and the pack
                // name doubles as the category.
                rows.push_back({pack + "_" + place + "_" + twoDigits(v), pack, place, v});
            }
        }
    }
    return rows;
}

std::vector<ContentGenerator::PropRow> ContentGenerator::props() {
    // Parse the hand-written rows: "@base" or "@<pack>" starts a section; each
    // row is "key grip filters", filters "-" for none, "a+b" for several and
    // "a!" for a list of one.
    std::vector<PropRow> parsed;
    // Holds the section in force while the lines are read. It carries over from row to row until
    // the next "@" line; rows ahead of the first such line count as base rows.
    std::optional<std::string> pack;
    std::istringstream lines(PROP_ROWS);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        if (line[0] == '@') {
            const std::string name = line.substr(1);
            pack = name == "base" ? std::nullopt : std::optional<std::string>(name);
            continue;
        }
        std::istringstream fields(line);
        PropRow row;
        std::string filters;
        // Fields are separated by white space, and one that is absent leaves its string empty,
        // which the next check turns into an error. That is why a row without filters has to write
        // "-" instead of leaving the field out.
        fields >> row.key >> row.grip >> filters;
        if (row.key.empty() || row.grip.empty() || filters.empty()) {
            throw std::runtime_error("bad prop row: " + line);
        }
        if (filters != "-") {
            if (filters.back() == '!') {
                // The mark has to be recorded before it is stripped, because afterwards "a!" and
                // "a" both split into a single filter. listForm is what makes tablesSource write
                // the first as a list and the second as a plain string.
                row.listForm = true;
                filters.pop_back();
            }
            row.filters = split(filters, '+');
            if (row.filters.size() > 1) row.listForm = true;
        }
        row.pack = pack;
        parsed.push_back(std::move(row));
    }

    // Chooser order: grouped by theme (first filter; rows without filters
    // last), and inside a theme the base rows and each pack's rows spread
    // evenly among each other, each source keeping its own order.
    struct Placed {
        // Position in THEME_ORDER, the main sort key.
        std::size_t theme;
        // Relative position of the row within its own theme and source, strictly between 0 and 1.
        double spread;
        // 0 for base rows, otherwise 1 plus the pack's place in packBlockOrder; it decides between
        // equal spreads.
        std::size_t source;
        // Index into parsed, so that sorting moves these small records and not the rows
        // themselves.
        std::size_t index;
    };
    std::map<std::pair<std::size_t, std::string>, std::vector<std::size_t>> bySource;
    // Finds the theme number from the first filter alone; later filters are not checked. A row
    // without filters looks up the empty string, which is the last entry of THEME_ORDER, and so
    // lands at the end. A first filter that is not listed there stops the run, so a new theme has
    // to be added to that list.
    auto themeOf = [](const PropRow& row) {
        const std::string first = row.filters.empty() ? "" : row.filters.front();
        auto found = std::find(THEME_ORDER.begin(), THEME_ORDER.end(), first);
        if (found == THEME_ORDER.end()) throw std::runtime_error("unknown filter " + first);
        return static_cast<std::size_t>(found - THEME_ORDER.begin());
    };
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        // Indexes are appended in reading order, which is how each source keeps its own order
        // inside a theme. Base rows use the empty string as their pack.
        bySource[{themeOf(parsed[i]), parsed[i].pack.value_or("")}].push_back(i);
    }
    std::vector<Placed> placed;
    for (const auto& [where, members] : bySource) {
        const std::size_t source = where.second.empty()
                                       ? 0
                                       : 1 + static_cast<std::size_t>(std::find(packBlockOrder().begin(),
                                                                                packBlockOrder().end(), where.second) -
                                                                      packBlockOrder().begin());
        for (std::size_t k = 0; k < members.size(); ++k) {
            // Places row k at the middle of its share of the range. Two base rows get 0.25 and
            // 0.75, and a pack with a single row in the same theme gets 0.5, so it ends up between
            // them. The 0.5 also makes the division floating point.
            placed.push_back({where.first, (k + 0.5) / members.size(), source, members[k]});
        }
    }
    // Spreads differ within one source, and the source number separates listed packs that meet at
    // the same spread. With one row each, both at 0.5, the base row precedes the pack row. Since
    // no two such entries compare equal, it does not matter that std::sort is not stable.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.theme != b.theme) return a.theme < b.theme;
        if (a.spread != b.spread) return a.spread < b.spread;
        return a.source < b.source;
    });
    std::vector<PropRow> rows;
    rows.reserve(placed.size());
    for (const auto& p : placed) rows.push_back(parsed[p.index]);
    return rows;
}

// Works in steps that depend on their order: list the roster, deal out the shuffled style runs,
// trade to meet the needs in LETTERS_NEEDED, then hand out the extras. The shuffle depends on the
// number of rows, so adding or removing a customer also deals new styles to the others.
std::vector<ContentGenerator::CustomerRow> ContentGenerator::customers() {
    std::vector<CustomerRow> rows;
    for (const auto& pack : packBlockOrder()) {
        for (const auto& name : ROSTER.at(pack)) {
            CustomerRow row;
            row.id = name.id;
            row.pack = pack;
            // Tested first because a std::string must not be constructed from a null pointer.
            // Without a display name the optional stays empty, and tablesSource leaves the
            // argument out.
            if (name.displayName != nullptr) row.displayName = std::string(name.displayName);
            rows.push_back(std::move(row));
        }
    }

    std::vector<int> letters;
    // Adds LETTER_RUNS[run] copies of run, so the value is the number of styles a customer has:
    // four zeros, then forty ones, and so on up to eight sixes.
    for (int run = 0; run < 7; ++run) letters.insert(letters.end(), LETTER_RUNS[run], run);
    Sequence sequence(0x5EEDC0FFEEULL);
    sequence.shuffle(letters);
    // The entries of LETTER_RUNS must add up to the roster size, at present 153. The check stands
    // ahead of the copy below, which indexes letters by row.
    if (letters.size() != rows.size()) throw std::runtime_error("roster size and style runs differ");
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].letters = letters[i];

    // Give the customers whose art has more looks at least the styles they need,
    // trading with a customer that has no such need.
    for (auto& row : rows) {
        auto need = LETTERS_NEEDED.find(row.id);
        // Skips customers without a need and those the shuffle already served. Prennick needs 2,
        // so a dealt 2 or more stays and a 0 or 1 is traded.
        if (need == LETTERS_NEEDED.end() || row.letters >= need->second) continue;
        for (auto& other : rows) {
            // Takes the first customer in roster order who has enough. Those with a need of their
            // own are passed over, so one trade cannot undo another. Swapping instead of raising
            // the number keeps the totals of LETTER_RUNS intact.
            if (LETTERS_NEEDED.count(other.id) == 0 && other.letters >= need->second) {
                std::swap(row.letters, other.letters);
                break;
            }
        }
    }

    int given = 0;
    for (auto& row : rows) {
        // Runs after the trades, since a trade can move a full set of six to another customer. The
        // first five such customers in roster order take the extra counts in turn; the test on
        // given keeps the index inside EXTRA_COUNTS, as eight customers have all six.
        if (row.letters == 6 && given < 5) row.extras = EXTRA_COUNTS[given++];
    }
    return rows;
}

// Lists the frames 539 to 695 once each, 157 in all, in display order: a chosen head, the
// remaining frames in ascending order, a chosen tail, and one frame put in at a fixed place.
std::vector<int> ContentGenerator::poses() {
    const std::vector<int> head{539, 544, 547, 549, 679, 552, 553, 554, 642, 556};
    const std::vector<int> tail{686, 687, 688, 693, 694};
    std::vector<int> middle;
    for (int frame = 539; frame <= 695; ++frame) {
        // This frame is held back here because it is inserted separately at the end; otherwise it
        // would appear twice.
        if (frame == 695) continue;
        // Head and tail frames lie inside the looped range, so they are filtered out to avoid
        // duplicates. Of the 156 frames up to 694, 10 are in the head and 5 in the tail, which
        // leaves 141 for the middle.
        if (std::find(head.begin(), head.end(), frame) != head.end()) continue;
        if (std::find(tail.begin(), tail.end(), frame) != tail.end()) continue;
        middle.push_back(frame);
    }
    std::vector<int> poses = head;
    poses.insert(poses.end(), middle.begin(), middle.end());
    poses.insert(poses.end(), tail.begin(), tail.end());
    // The newest pose stands at place 128.
    poses.insert(poses.begin() + 127, 695);
    return poses;
}

// These are roster ids, not display names. Nothing here compares them with ROSTER, so renaming a
// customer means changing the name in both lists.
std::vector<std::string> ContentGenerator::mouthBehindEyes() {
    return {"Gwendolyn", "Rusty", "Echo",      "Hoops", "Thistle", "Pogo",   "Grok",
            "Shelby",    "Boo",   "Sprinkles", "Nyx",   "Sven",    "Hookley"};
}

// Returns the whole source text and leaves writing it to the caller. Each table becomes the body
// of one ContentTables function that returns a braced list. Constructor arguments are written by
// position, so their order here has to match the constructors of the data types.
std::string ContentGenerator::tablesSource() {
    std::ostringstream out;
    out << "// Generated by tools/contentgen from its row lists; regenerate rather than edit.\n"
           "#include \"customerGame/data/ContentTables.h\"\n\n"
           "#include <optional>\n\n"
           "namespace customerGame::data {\n\n";

    out << "std::vector<BackgroundData> ContentTables::backgrounds() {\n    return {\n";
    for (const auto& row : backgrounds()) {
        // Only the key and category are written; the place and number in the row do not reach the
        // table.
        out << "        BackgroundData(" << quoted(row.key) << ", " << quoted(row.category) << "),\n";
    }
    out << "    };\n}\n\n";

    out << "std::vector<double> ContentTables::poses() {\n    return {";
    const auto frames = poses();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Starts a new line before every twelfth entry, beginning with the first. The frames are
        // written as integers although the list holds doubles, which brace initialisation accepts
        // for constants that convert exactly.
        out << (i % 12 == 0 ? "\n        " : " ") << frames[i] << ",";
    }
    out << "\n    };\n}\n\n";

    out << "std::vector<PropData> ContentTables::props() {\n    return {\n";
    for (const auto& row : props()) {
        out << "        PropData(" << quoted(row.key) << ", " << quoted(row.grip);
        if (row.filters.empty()) {
            // The pack is the fourth argument, so a pack row without filters needs a placeholder
            // in third position. A base row without filters ends after the grip.
            if (row.pack) out << ", std::nullopt";
        } else if (row.listForm) {
            out << ", PropData::FilterList{";
            for (std::size_t i = 0; i < row.filters.size(); ++i) {
                out << (i ? ", " : "") << quoted(row.filters[i]);
            }
            out << "}";
        } else {
            out << ", " << quoted(row.filters.front());
        }
        if (row.pack) out << ", " << quoted(*row.pack);
        out << "),\n";
    }
    out << "    };\n}\n\n";

    out << "std::vector<CustomerData> ContentTables::customers() {\n    return {\n";
    for (const auto& row : customers()) {
        out << "        CustomerData(" << quoted(row.id) << ", " << quoted(row.pack);
        // Writes the style count as six flags, the first ones true: a count of 2 gives true, true,
        // then four times false.
        for (int k = 0; k < 6; ++k) out << ", " << (k < row.letters ? "true" : "false");
        out << ", " << row.extras;
        if (row.displayName) out << ", " << quoted(*row.displayName);
        out << "),\n";
    }
    out << "    };\n}\n\n";

    out << "std::vector<std::string> ContentTables::mouthBehindEyes() {\n    return {";
    const auto ids = mouthBehindEyes();
    for (std::size_t i = 0; i < ids.size(); ++i) out << (i ? ", " : "") << quoted(ids[i]);
    out << "};\n}\n\n}  // namespace customerGame::data\n";
    return out.str();
}

}  // namespace contentgen
