#include "ClothingTableGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "customerGame/data/ClothingItem.h"

namespace clothinggen {

namespace {

using customerGame::data::ClothingItem;

// ---------------------------------------------------------------------------
// Fixed-seed random numbers (splitmix64) and a shuffle that does not depend
// on the standard library's distributions.

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[next() % i]);
    }

private:
    std::uint64_t state_;
};

[[noreturn]] void fail(const std::string& what) { throw std::logic_error("clothinggen: " + what); }

// ---------------------------------------------------------------------------
// Constant tables.

#define MW_NAMED(name) {#name, ClothingItem::name}

const std::map<std::string, std::uint32_t>& tintTable() {
    static const std::map<std::string, std::uint32_t> table = {
        MW_NAMED(TINT_RED), MW_NAMED(TINT_ORANGE), MW_NAMED(TINT_YELLOW), MW_NAMED(TINT_GREEN),
        MW_NAMED(TINT_BLUE), MW_NAMED(TINT_PURPLE), MW_NAMED(TINT_PINK), MW_NAMED(TINT_WHITE),
        MW_NAMED(TINT_BLACK), MW_NAMED(TINT_GRAY), MW_NAMED(TINT_DARKGRAY), MW_NAMED(TINT_ARMYGREEN),
        MW_NAMED(TINT_KHAKI), MW_NAMED(TINT_BRASS), MW_NAMED(TINT_BROWN), MW_NAMED(TINT_GOLD),
        MW_NAMED(TINT_TEAL), MW_NAMED(TINT_LIGHTBLUE), MW_NAMED(TINT_SEAFOAM), MW_NAMED(TINT_LIGHTGREEN),
        MW_NAMED(TINT_PALEBLUE), MW_NAMED(TINT_MAROON), MW_NAMED(TINT_MOCHA), MW_NAMED(TINT_LIGHTBROWN),
        MW_NAMED(TINT_DARKBROWN), MW_NAMED(TINT_BURNTUMBER), MW_NAMED(TINT_DARKRED), MW_NAMED(TINT_DENIM),
        MW_NAMED(TINT_STONEWASH), MW_NAMED(TINT_NAVYBLUE), MW_NAMED(TINT_DEEPBLACK), MW_NAMED(TINT_LAVENDER),
        MW_NAMED(TINT_STRAW), MW_NAMED(TINT_CREAM), MW_NAMED(TINT_DARKLAVENDER), MW_NAMED(TINT_LIGHTORANGE),
        MW_NAMED(TINT_LIGHTTEAL), MW_NAMED(TINT_LIGHTPINK), MW_NAMED(TINT_DUSTYBLUE), MW_NAMED(TINT_BEIGE),
        MW_NAMED(TINT_BRIGHTGOLD), MW_NAMED(TINT_LIMEGREEN), MW_NAMED(TINT_BRONZE), MW_NAMED(TINT_MINTGREEN),
        MW_NAMED(TINT_LIGHTMINTGREEN), MW_NAMED(TINT_PALEBRIGHTBLUE), MW_NAMED(TINT_DARKKHAKI),
        MW_NAMED(TINT_NEONGREEN), MW_NAMED(TINT_FORESTGREEN), MW_NAMED(TINT_SALMON), MW_NAMED(TINT_INDIGO),
        MW_NAMED(TINT_DULLPINK), MW_NAMED(TINT_DULLLAVENDER), MW_NAMED(TINT_FADEDTEAL),
        MW_NAMED(TINT_FADEDKHAKI), MW_NAMED(TINT_RUST), MW_NAMED(TINT_DULLBLUE), MW_NAMED(TINT_DULLTEAL),
        MW_NAMED(TINT_FUCHSIA), MW_NAMED(TINT_MAGENTA), MW_NAMED(TINT_DARKDULLGREEN), MW_NAMED(TINT_PLUM),
        MW_NAMED(TINT_VERYDARKGRAY), MW_NAMED(TINT_GRENDLEBLUE), MW_NAMED(TINT_PALEYELLOW),
        MW_NAMED(TINT_DARKMAROON), MW_NAMED(TINT_TERRACOTTA), MW_NAMED(TINT_DULLAQUA),
        MW_NAMED(TINT_BLUEVIOLET), MW_NAMED(TINT_DUSTYLAVENDER), MW_NAMED(TINT_MEDIUMBLUE),
    };
    return table;
}

const std::map<std::string, std::uint32_t>& optionTable() {
    static const std::map<std::string, std::uint32_t> table = {
        MW_NAMED(OPTIONS_GLASSES_HAS_MOUTH), MW_NAMED(OPTIONS_HIDE_SHIRTNECK), MW_NAMED(OPTIONS_IS_IRREGULARHAIR),
        MW_NAMED(OPTIONS_IS_SHORTTOP), MW_NAMED(OPTIONS_FACIALHAIR_HAS_EXTENSIONS), MW_NAMED(OPTIONS_GLASSES_HAS_SEPARATE_EYES),
        MW_NAMED(OPTIONS_HAT_COWL), MW_NAMED(OPTIONS_HIDE_SHIRTBICEP), MW_NAMED(OPTIONS_FACIALHAIR_HAS_FADE),
        MW_NAMED(OPTIONS_GLASSES_IS_MAKEUP), MW_NAMED(OPTIONS_HIDE_JACKETNECK), MW_NAMED(OPTIONS_IS_RING),
        MW_NAMED(OPTIONS_HAIR_HAS_FADE), MW_NAMED(OPTIONS_HAS_BICEP), MW_NAMED(OPTIONS_HAT_FULLMASK_ALLOWGLASSES),
        MW_NAMED(OPTIONS_ACC_HAS_EXTRATOP), MW_NAMED(OPTIONS_GLASSES_RAISED), MW_NAMED(OPTIONS_HAS_FOREARM),
        MW_NAMED(OPTIONS_GLASSES_MATCH_HAIRFRAME), MW_NAMED(OPTIONS_HAS_NECK), MW_NAMED(OPTIONS_IS_TATTOO),
        MW_NAMED(OPTIONS_HAS_BACK_FOREARM), MW_NAMED(OPTIONS_HAS_FRONTBODY), MW_NAMED(OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME),
        MW_NAMED(OPTIONS_HAS_BACKBODY), MW_NAMED(OPTIONS_HAS_BACK_BICEP), MW_NAMED(OPTIONS_ACCBEHINDBELT),
        MW_NAMED(OPTIONS_HAS_BACK_HAIR), MW_NAMED(OPTIONS_HAT_HAS_BRIM), MW_NAMED(OPTIONS_IS_CLOSED_JACKET),
        MW_NAMED(OPTIONS_HAS_HOCKEYSLEEVES), MW_NAMED(OPTIONS_HAS_MOUTH_FACIALHAIR), MW_NAMED(OPTIONS_HAT_VERRA),
        MW_NAMED(OPTIONS_HAS_BASE_FACIALHAIR), MW_NAMED(OPTIONS_HAT_INCLUDESBACK), MW_NAMED(OPTIONS_IS_OVERALLS),
        MW_NAMED(OPTIONS_IS_SANDALS), MW_NAMED(OPTIONS_HAS_ALTERNATEBODY), MW_NAMED(OPTIONS_HAT_INCLUDESHAIR),
        MW_NAMED(OPTIONS_TRACKEYES), MW_NAMED(OPTIONS_GLASSES_MASK), MW_NAMED(OPTIONS_IS_HIGHSKIRT),
        MW_NAMED(OPTIONS_ONLYONEARM), MW_NAMED(OPTIONS_GLASSES_ABOVEHAIRANDBANGS), MW_NAMED(OPTIONS_HIDE_SHIRTFOREARM),
        MW_NAMED(OPTIONS_GLASSES_ABOVEHAIR), MW_NAMED(OPTIONS_HIDE_SHIRTBODY), MW_NAMED(OPTIONS_IS_NECKLACE),
        MW_NAMED(OPTIONS_BEHINDCOLLAR), MW_NAMED(OPTIONS_GLASSES_ABOVEHAT), MW_NAMED(OPTIONS_GLOVES_HIDE_CUFFS),
        MW_NAMED(OPTIONS_ACCSTAYSBACK), MW_NAMED(OPTIONS_DRESS_ALLOWS_BELT), MW_NAMED(OPTIONS_HAS_ALTERNATECOLLAR),
        MW_NAMED(OPTIONS_HAS_ALTERNATEGLOVE), MW_NAMED(OPTIONS_HAT_CAP), MW_NAMED(OPTIONS_ACC_AROUND_WAIST),
        MW_NAMED(OPTIONS_HAS_ROLLEDSLEEVES), MW_NAMED(OPTIONS_HAT_HELMET), MW_NAMED(OPTIONS_ACC_BEHINDJACKETNECK),
        MW_NAMED(OPTIONS_HAT_SOMBRERO), MW_NAMED(OPTIONS_IS_MIDWAIST), MW_NAMED(OPTIONS_GLOVESOVERJACKET),
        MW_NAMED(OPTIONS_HAT_HAIRCLIP), MW_NAMED(OPTIONS_IS_CROPPED_JACKET), MW_NAMED(OPTIONS_ACC_BEHINDJACKET),
        MW_NAMED(OPTIONS_SUPPORTS_BANGS), MW_NAMED(OPTIONS_HAT_FULLMASK), MW_NAMED(OPTIONS_HIDE_IRREGULARFOREARM),
        MW_NAMED(OPTIONS_HAS_CUFF), MW_NAMED(OPTIONS_HAT_PARTIALMASK), MW_NAMED(OPTIONS_ACC_NECKHASBEHIND),
        MW_NAMED(OPTIONS_HAS_HAND), MW_NAMED(OPTIONS_HAT_BEHINDBANGS), MW_NAMED(OPTIONS_BELT_HIDEWITHDRESS),
        MW_NAMED(OPTIONS_HAS_FLAREDSLEEVES), MW_NAMED(OPTIONS_IS_DRESS), MW_NAMED(OPTIONS_IS_ELBOWPAD),
        MW_NAMED(OPTIONS_GLOVES_HIDE_SLEEVES), MW_NAMED(OPTIONS_HIDE_PANTS), MW_NAMED(OPTIONS_ACC_ABOVEARMS),
        MW_NAMED(OPTIONS_BELT_ABOVESHIRT), MW_NAMED(OPTIONS_HAS_ALTERNATEUPPERARM), MW_NAMED(SHIRT_SHORT),
        MW_NAMED(SHIRT_LONG), MW_NAMED(SHIRT_SLEEVELESS), MW_NAMED(SHIRT_SHORT_COLLAR),
        MW_NAMED(SHIRT_LONG_COLLAR), MW_NAMED(FACIALHAIR_FULL), MW_NAMED(FACIALHAIR_JUSTMOUTH),
        MW_NAMED(FACIALHAIR_JUSTBASE), MW_NAMED(BODYACC_FULL), MW_NAMED(BODYACC_FULL_NECK),
        MW_NAMED(BODYACC_FRONT), MW_NAMED(BODYACC_BACK), MW_NAMED(JACKET_COLLAR_COVERARMS),
        MW_NAMED(JACKET_COLLAR_COVERARMSANDNECK), MW_NAMED(JACKET_COVERARMS), MW_NAMED(JACKET_COLLAR_SHORTSLEEVE),
        MW_NAMED(JACKET_COLLAR_SLEEVELESS), MW_NAMED(GLOVE_FOREARM), MW_NAMED(GLOVE_SHORT),
        MW_NAMED(GLOVE_LONG),
    };
    return table;
}

#undef MW_NAMED

// The visible colours of the colour picker, in picker order.
const std::vector<std::string>& paletteNames() {
    static const std::vector<std::string> names = {
        "TINT_RED", "TINT_ORANGE", "TINT_YELLOW", "TINT_GREEN", "TINT_BLUE", "TINT_PURPLE", "TINT_PLUM",
        "TINT_RUST", "TINT_SALMON", "TINT_PALEYELLOW", "TINT_LIGHTGREEN", "TINT_TEAL", "TINT_DARKLAVENDER",
        "TINT_DARKMAROON", "TINT_DARKRED", "TINT_STRAW", "TINT_BRIGHTGOLD", "TINT_NEONGREEN",
        "TINT_PALEBRIGHTBLUE", "TINT_LAVENDER", "TINT_MAGENTA", "TINT_MAROON", "TINT_BEIGE",
        "TINT_LIGHTORANGE", "TINT_LIMEGREEN", "TINT_GRENDLEBLUE", "TINT_INDIGO", "TINT_WHITE",
        "TINT_DULLLAVENDER", "TINT_KHAKI", "TINT_TERRACOTTA", "TINT_ARMYGREEN", "TINT_LIGHTTEAL",
        "TINT_STONEWASH", "TINT_CREAM", "TINT_DULLPINK", "TINT_DARKKHAKI", "TINT_BURNTUMBER",
        "TINT_LIGHTMINTGREEN", "TINT_PALEBLUE", "TINT_DENIM", "TINT_GRAY", "TINT_FUCHSIA", "TINT_BRONZE",
        "TINT_BROWN", "TINT_MINTGREEN", "TINT_DULLBLUE", "TINT_DUSTYBLUE", "TINT_DARKGRAY", "TINT_PINK",
        "TINT_LIGHTBROWN", "TINT_MOCHA", "TINT_FORESTGREEN", "TINT_LIGHTBLUE", "TINT_NAVYBLUE",
        "TINT_VERYDARKGRAY", "TINT_LIGHTPINK", "TINT_DARKBROWN", "TINT_DARKDULLGREEN", "TINT_DULLTEAL",
        "TINT_SEAFOAM", "TINT_DULLAQUA", "TINT_BLACK"};
    return names;
}

const std::vector<std::string> kMetal = {"TINT_GRAY", "TINT_DARKGRAY", "TINT_CREAM", "TINT_BRASS",
                                         "TINT_BRONZE", "TINT_BRIGHTGOLD", "TINT_GOLD", "TINT_WHITE"};

// Fixed art colours of hats that do not tint; none of them is a tint constant.
const std::vector<std::string> kArtColors = {
    "0x8B5A2B", "0xC0392B", "0x2E4053", "0xF4D03F", "0x1E8449", "0x6C3483", "0xD35400", "0x5D6D7E",
    "0xFAD7A0", "0x117A65", "0x943126", "0x1B4F72", "0xB7950B", "0x7B241C", "0xE8DAEF", "0x273746",
    "0xA04000", "0x0E6251", "0xF5B7B1", "0x4A235A", "0x7D6608", "0xD5D8DC", "0x641E16", "0x154360"};

// Pack keys in declaration order with the title word used in item titles.
struct PackInfo {
    const char* constant;
    const char* title;
};
const std::vector<PackInfo> kPacks = {
    {"PACK_HADDRUM", "Haddrum"},   {"PACK_WOMBREL", "Wombrel"},     {"PACK_TOLVANE", "Tolvane"},
    {"PACK_QUISTOR", "Quistor"},   {"PACK_MARLOFT", "Marloft"},     {"PACK_OSTREVEL", "Ostrevel"},
    {"PACK_DRUBBIN", "Drubbin"},   {"PACK_SKELLAN", "Skellan"},     {"PACK_YARROWIN", "Yarrowin"},
    {"PACK_BELMORR", "Belmorr"},   {"PACK_GRENDLE", "Grendle"},     {"PACK_LUMPKIT", "Lumpkit"},
    {"PACK_NESTOVAR", "Nestovar"}, {"PACK_KAVREL", "Kavrel"},       {"PACK_THIMBROOK", "Thimbrook"},
    {"PACK_FENWOLD", "Fenwold"},   {"PACK_ROVALIND", "Rovalind"},
};

// Rows per pack for each clothing type, packs in declaration order.
std::vector<int> packCounts(const std::string& type) {
    static const std::map<std::string, std::vector<int>> table = {
        {"TYPE_SHIRT", {5, 4, 7, 4, 5, 3, 5, 2, 1, 8, 3, 3, 5, 1, 3, 2, 3}},
        {"TYPE_JACKET", {1, 4, 3, 1, 1, 1, 2, 1, 2, 4, 3, 1, 2, 2, 2, 2, 5}},
        {"TYPE_PANTS", {0, 1, 0, 2, 3, 2, 3, 2, 0, 1, 2, 0, 1, 5, 3, 2, 2}},
        {"TYPE_HAT", {5, 4, 7, 5, 2, 4, 5, 5, 6, 10, 6, 8, 4, 6, 9, 7, 8}},
        {"TYPE_ACC_BODY", {4, 1, 0, 5, 5, 3, 4, 4, 5, 4, 2, 3, 3, 3, 3, 7, 3}},
        {"TYPE_ACC_ARMS", {0, 1, 0, 0, 0, 0, 1, 2, 1, 0, 1, 0, 4, 0, 1, 0, 3}},
        {"TYPE_ACC_BELT", {2, 0, 0, 1, 0, 2, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 3}},
        {"TYPE_SHOES", {1, 2, 1, 0, 1, 2, 1, 2, 3, 1, 0, 2, 1, 0, 0, 1, 1}},
        {"TYPE_ACC_FACE", {0, 1, 1, 2, 1, 1, 4, 0, 0, 0, 3, 1, 2, 0, 0, 1, 3}},
    };
    return table.at(type);
}

// Themes of the holiday months, for titles and decal art.
const std::map<int, std::vector<std::string>>& monthThemes() {
    static const std::map<int, std::vector<std::string>> themes = {
        {1, {"New Year", "Midnight", "Confetti", "Countdown", "Sparkler", "Toast", "Resolution", "Frost"}},
        {2, {"Valentine", "Sweetheart", "Cupid", "Heart", "Love Note", "Rosebud", "Candy Heart", "Crush",
             "Amour", "Lovebird", "Kiss", "Truelove", "Bouquet", "Admirer", "Heartbeat"}},
        {3, {"Shamrock", "Clover", "Lucky", "Leprechaun", "Emerald", "Rainbow", "Pot of Gold"}},
        {4, {"Spring", "Bunny", "Egg Hunt", "Tulip", "Pastel", "Daffodil", "Lamb", "Chick", "Showers",
             "Umbrella", "Sprout", "Blossom", "Robin", "Meadow", "Dewdrop"}},
        {5, {"Mayflower", "Garden Party", "Bloom", "Petal", "Lilac", "Maypole", "Honeybee", "Butterfly",
             "Daisy", "Peony", "Posy", "Primrose"}},
        {6, {"Sunshine", "Beach Day", "Seaside", "Surfside", "Lagoon", "Cabana"}},
        {7, {"Firework", "Star-Spangled", "Parade", "Picnic", "Liberty", "Barbecue", "Sparkle"}},
        {8, {"Glow", "Neon Night", "Midsummer", "Carnival", "Boardwalk", "Luau", "Tiki", "Heatwave",
             "Starlight", "Jamboree", "Nightfall", "Lantern", "Festival", "Moonlit", "Comet", "Aurora",
             "Glowstick"}},
        {9, {"Harvest Moon", "Back to School", "Homecoming", "Pep Rally", "Goalpost", "Bookworm",
             "Scholar", "Marching Band", "Tailgate", "Mascot"}},
        {10, {"Pumpkin", "Spooky", "Haunted", "Jack-o-Lantern", "Bat Wing", "Ghostly", "Candy Corn",
              "Cobweb", "Witchy", "Creepy", "Skeleton", "Moonlight", "Monster", "Trick or Treat",
              "Graveyard", "Cauldron", "Howl", "Shadow", "Phantom"}},
        {11, {"Harvest", "Autumn", "Maple Leaf", "Cornucopia", "Acorn", "Hayride"}},
        {12, {"Snowflake", "Holly", "Jingle", "Reindeer", "Peppermint", "Gingerbread", "Mistletoe",
              "Candy Cane", "Yuletide", "Evergreen"}},
    };
    return themes;
}

// Motifs for decal art; the decal art name is "decal_" + the motif's slug.
const std::vector<std::string> kMotifs = {
    "Star", "Lightning", "Rocket", "Anchor", "Flame", "Music Note", "Paw Print", "Crown", "Skull",
    "Lucky Seven", "Planet", "Moon", "Sun", "Cloud", "Rainbow Arc", "Wave", "Palm Tree", "Cactus",
    "Mountain", "Compass", "Arrow", "Target", "Checkmark", "Peace", "Smiley", "Robot", "Alien",
    "Dinosaur", "Dragon", "Unicorn", "Shark", "Octopus", "Whale", "Owl", "Fox", "Bear", "Cat",
    "Dog", "Bunny Face", "Panda", "Tiger", "Eagle", "Falcon", "Wolf", "Bee", "Ladybug", "Cherry",
    "Strawberry", "Pineapple", "Donut", "Pizza", "Taco", "Ice Cream", "Cupcake", "Coffee", "Guitar",
    "Drum", "Headphones", "Camera", "Controller", "Joystick", "Skateboard", "Surfboard", "Bicycle",
    "Racecar", "Airplane", "Sailboat", "Trophy", "Medal", "Football", "Basketball", "Baseball",
    "Soccer Ball", "Tennis", "Bowling", "Chess Knight", "Dice", "Ace", "Diamond", "Spade", "Club",
    "Horseshoe", "Feather", "Leaf", "Rose", "Sunflower", "Mushroom", "Acorn Cap", "Snowman",
    "Ornament", "Bell", "Candle", "Lantern Glow", "Shooting Star", "Galaxy", "Atom", "Gear",
    "Lightbulb", "Pencil", "Book"};

// Decals whose art names do not follow the "decal_" scheme.
const std::vector<std::string> kPlainDecals = {"chest_stripe", "racing_stripes", "pocket_patch",
                                               "number_plate", "team_crest", "logo_band"};

std::string slug(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// ---------------------------------------------------------------------------
// Titles and tags.

class Namer {
public:
    // A title from the first unused "adjective noun" combination at or
    // after the cursor, at most 24 characters.
    std::string title(const std::vector<std::string>& adjectives, const std::vector<std::string>& nouns,
                      std::size_t& cursor, std::string* adjective = nullptr) {
        const std::size_t total = adjectives.size() * nouns.size();
        for (std::size_t tried = 0; tried < total; ++tried, ++cursor) {
            const std::size_t k = cursor % total;
            const std::string& adj = adjectives[k % adjectives.size()];
            const std::string& noun = nouns[(k / adjectives.size()) % nouns.size()];
            const std::string t = adj.empty() ? noun : adj + " " + noun;
            if (t.size() > 24 || t.size() < 3 || titles_.count(t) != 0) continue;
            titles_.insert(t);
            ++cursor;
            if (adjective) *adjective = adj;
            return t;
        }
        fail("ran out of titles for " + nouns.front());
    }

    bool claimTitle(const std::string& t) { return titles_.insert(t).second; }
    bool claimable(const std::string& t) const { return titles_.count(t) == 0; }
    void releaseTitle(const std::string& t) { titles_.erase(t); }

    // A unique tag: prefix + body, cut to 28 characters, numbered on a clash.
    std::string tag(const std::string& prefix, const std::string& body) {
        std::string base = prefix + body;
        if (base.size() > 28) base.resize(28);
        while (!base.empty() && base.back() == '_') base.pop_back();
        std::string t = base;
        for (int n = 2; tags_.count(t) != 0; ++n) {
            const std::string suffix = std::to_string(n);
            t = base.substr(0, std::min(base.size(), 28 - suffix.size())) + suffix;
        }
        tags_.insert(t);
        return t;
    }

    bool claimTag(const std::string& t) { return tags_.insert(t).second; }

private:
    std::set<std::string> titles_;
    std::set<std::string> tags_;
};

// ---------------------------------------------------------------------------
// Drafts: rows while they are being filled in.

enum class Words { Garment, Accessory, Eyewear };

struct Vocab {
    std::string stem;                 // tag stem, e.g. "polo"
    std::vector<std::string> nouns;   // title nouns, e.g. "Polo"
    Words words = Words::Garment;     // which descriptive words suit it
};

struct Draft {
    RowSpec row;
    const Vocab* vocab = nullptr;
    std::string category;      // filter constant or "" (none) or "HOLIDAY" (holiday only)
    std::string pattern;       // tint slots: "1", "12", "123", "1234", "124", "14"; "" = not tinting
    bool tinting = true;
    bool named = false;        // a row other code names by tag
    bool hasRole = false;      // pattern fixed by a colour or decal role
    std::string motif;         // decal motif for the title
    bool decal = false;        // carries decal art (named in a later pass)
    int swapSlot = 0;          // decal-swap key slot, 0 = no swap list
    std::vector<std::string> swapColors;
    std::vector<std::string> swapVariants;
    int group = -1;            // its shared-art group; -2 for own art under another name
};

using Drafts = std::vector<Draft>;

// Plan line: `count` rows of one kind with the same category and options.
struct Plan {
    int count;
    std::string category;
    std::vector<std::string> options;
    const Vocab* vocab;
    bool tinting = true;
};

Drafts expand(const std::string& type, const std::string& gender, const std::vector<Plan>& plans) {
    Drafts out;
    for (const Plan& plan : plans) {
        for (int i = 0; i < plan.count; ++i) {
            Draft d;
            d.row.type = type;
            d.row.gender = gender;
            d.row.options = plan.options;
            d.category = plan.category;
            d.vocab = plan.vocab;
            d.tinting = plan.tinting;
            out.push_back(d);
        }
    }
    return out;
}


void applyPattern(Draft& d, const std::string& pattern) {
    d.pattern = pattern;
    d.row.tint1 = true;
    d.row.tint2 = pattern.find('2') != std::string::npos;
    d.row.tint3 = pattern.find('3') != std::string::npos;
    d.row.tint4 = pattern.find('4') != std::string::npos;
}

bool slotTints(const Draft& d, int slot) {
    switch (slot) {
        case 1: return d.row.tint1;
        case 2: return d.row.tint2;
        case 3: return d.row.tint3;
        default: return d.row.tint4;
    }
}

// Rows of `rows` that match `pred`, in a fixed shuffled order.
std::vector<std::size_t> candidates(const Drafts& rows, Rng& rng, const std::function<bool(const Draft&)>& pred) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (pred(rows[i])) out.push_back(i);
    rng.shuffle(out);
    return out;
}

std::vector<std::size_t> pick(Drafts& rows, Rng& rng, int count, const std::function<bool(const Draft&)>& pred,
                              const std::string& what) {
    auto found = candidates(rows, rng, pred);
    if (static_cast<int>(found.size()) < count) fail("not enough rows for " + what);
    found.resize(static_cast<std::size_t>(count));
    std::sort(found.begin(), found.end());
    return found;
}

// Gives `count` free tinting rows the pattern and runs `apply` on each.
void role(Drafts& rows, Rng& rng, int count, const std::string& pattern, const std::string& what,
          const std::function<void(Draft&)>& apply, const std::function<bool(const Draft&)>& extra = nullptr) {
    auto chosen = pick(rows, rng, count, [&](const Draft& d) {
        return d.tinting && !d.named && !d.hasRole && (!extra || extra(d));
    }, what);
    for (std::size_t i : chosen) {
        applyPattern(rows[i], pattern);
        rows[i].hasRole = true;
        apply(rows[i]);
    }
}

// Gives the remaining tinting rows the patterns left over from `counts`.
void fillPatterns(Drafts& rows, Rng& rng, std::map<std::string, int> counts) {
    for (const Draft& d : rows) {
        if (!d.tinting || d.pattern.empty()) continue;
        if (--counts[d.pattern] < 0) fail("pattern " + d.pattern + " over budget in " + d.row.type);
    }
    std::vector<std::string> rest;
    for (const auto& [pattern, n] : counts)
        for (int i = 0; i < n; ++i) rest.push_back(pattern);
    rng.shuffle(rest);
    std::size_t next = 0;
    for (Draft& d : rows) {
        if (!d.tinting || !d.pattern.empty()) continue;
        if (next >= rest.size()) fail("too few patterns for " + d.row.type);
        applyPattern(d, rest[next++]);
    }
    if (next != rest.size()) fail("patterns left over in " + rows.front().row.type);
}

std::string randomColor(Rng& rng) {
    const auto& names = paletteNames();
    return names[static_cast<std::size_t>(rng.below(static_cast<int>(names.size())))];
}

std::vector<std::string> ownList(Rng& rng, int length) {
    std::vector<std::string> pool = paletteNames();
    rng.shuffle(pool);
    pool.resize(static_cast<std::size_t>(length));
    return pool;
}

// Forcing rows for slot 1's limit list: each allowed colour forces one
// colour into every target slot.
std::vector<ForceSpec> forcingFor(const std::vector<std::string>& sources, const std::vector<int>& targets, Rng& rng) {
    std::vector<ForceSpec> out;
    for (int target : targets)
        for (const std::string& source : sources) out.push_back({1, source, target, randomColor(rng)});
    return out;
}

// Lays `total` pack rows over `n` positions as exactly `runs` separate
// stretches, keeping the first `lead` positions free.
std::vector<bool> stretches(int n, int runs, int total, int lead, Rng& rng) {
    std::vector<int> lengths(static_cast<std::size_t>(runs), 1);
    for (int extra = total - runs; extra > 0; --extra) lengths[static_cast<std::size_t>(rng.below(runs))]++;
    const int free = n - total - lead;
    std::vector<int> gaps(static_cast<std::size_t>(runs + 1), 0);
    for (int i = 1; i < runs; ++i) gaps[static_cast<std::size_t>(i)] = 1;
    int spare = free - (runs - 1);
    if (spare < 0) fail("no room for stretches");
    for (; spare > 0; --spare) gaps[static_cast<std::size_t>(rng.below(runs + 1))]++;
    std::vector<bool> out;
    out.insert(out.end(), static_cast<std::size_t>(lead), false);
    for (int i = 0; i < runs; ++i) {
        out.insert(out.end(), static_cast<std::size_t>(gaps[static_cast<std::size_t>(i)]), false);
        out.insert(out.end(), static_cast<std::size_t>(lengths[static_cast<std::size_t>(i)]), true);
    }
    out.insert(out.end(), static_cast<std::size_t>(gaps.back()), false);
    return out;
}

// Hands pack keys to the flagged rows, packs in declaration order.
void assignPacks(std::vector<Draft*> packRows, const std::string& type) {
    const std::vector<int> counts = packCounts(type);
    std::size_t next = 0;
    for (std::size_t p = 0; p < kPacks.size(); ++p) {
        for (int i = 0; i < counts[p]; ++i) {
            if (next >= packRows.size()) fail("too few pack rows for " + type);
            packRows[next++]->row.customerPack = kPacks[p].constant;
        }
    }
    if (next != packRows.size()) fail("too many pack rows for " + type);
}

void markPacksRandomly(Drafts& rows, Rng& rng, const std::string& type, int tintingCount, int plainCount) {
    std::vector<Draft*> chosen;
    for (std::size_t i : pick(rows, rng, tintingCount, [](const Draft& d) { return d.tinting && !d.named; },
                              type + " tinting packs"))
        chosen.push_back(&rows[i]);
    for (std::size_t i : pick(rows, rng, plainCount, [](const Draft& d) { return !d.tinting; },
                              type + " plain packs"))
        chosen.push_back(&rows[i]);
    std::sort(chosen.begin(), chosen.end());
    assignPacks(chosen, type);
}

void addFilter(Draft& d, const std::string& id) {
    d.row.filterForm = FilterForm::List;
    d.row.filters.push_back(id);
}

// Category ids, then "holiday" on `holidayCount` of the category rows and
// on every holiday-only row.
void assignFilters(Drafts& rows, Rng& rng, int holidayCount) {
    for (Draft& d : rows) {
        if (d.category == "HOLIDAY") addFilter(d, "FILTER_HOLIDAY");
        else if (!d.category.empty()) addFilter(d, d.category);
    }
    if (holidayCount > 0) {
        for (std::size_t i : pick(rows, rng, holidayCount, [](const Draft& d) {
                 return d.tinting && !d.named && !d.category.empty() && d.category != "HOLIDAY";
             }, "holiday rows"))
            addFilter(rows[i], "FILTER_HOLIDAY");
    }
}

bool hasFilter(const Draft& d, const std::string& id) {
    return std::find(d.row.filters.begin(), d.row.filters.end(), id) != d.row.filters.end();
}

// Adds a token to `count` rows with a category id; `holiday` says whether
// the chosen rows carry "holiday" too.
void addToken(Drafts& rows, Rng& rng, int count, const std::string& token, bool holiday) {
    for (std::size_t i : pick(rows, rng, count, [&](const Draft& d) {
             return !d.category.empty() && d.category != "HOLIDAY" && hasFilter(d, "FILTER_HOLIDAY") == holiday &&
                    d.row.filters.size() == (holiday ? 2u : 1u);
         }, "token " + token))
        addFilter(rows[i], token);
}

// ---------------------------------------------------------------------------
// Vocabulary.

const std::vector<std::string> kStyleWords = {
    "Classic", "Striped", "Ringer", "Pocket", "Vintage", "Retro", "Slim", "Relaxed", "Athletic",
    "Baseball", "Faded", "Heathered", "Sport", "Everyday", "Varsity", "Summer", "Linen", "Cotton",
    "Boxy", "Oversized", "Fitted", "Layered", "Two-Tone", "Color Block", "Chevron", "Plaid", "Gingham",
    "Checkered", "Polka Dot", "Floral", "Tropical", "Paisley", "Pinstripe", "Tie-Dye", "Argyle",
    "Houndstooth", "Quilted", "Ribbed", "Waffle", "Cable Knit", "Chunky", "Cozy", "Lace", "Ruffled",
    "Pleated", "Wrap", "Peasant", "Boho", "Mod", "Preppy", "Rugby", "Track", "Surf", "Skater", "Punk",
    "Rocker", "Western", "Safari", "Nautical", "Sailor", "Harbor", "Sunset", "Weekend", "Office",
    "Party", "Formal", "Casual", "Lounge", "Studio", "Campus", "Urban", "Trail", "Alpine", "Coastal",
    "Desert", "Island", "Garden", "Prairie", "Canyon", "Tundra", "Corduroy", "Suede", "Velvet",
    "Satin", "Silk", "Denim", "Canvas", "Fleece", "Thermal", "Mesh", "Tailored", "Rustic", "Dapper",
    "Sleek", "Bold", "Simple", "Basic", "Deluxe", "Premium", "Soft", "Light", "Heavy", "Trim",
    "Glam", "Gothic", "Grunge", "Indie", "Jazz", "Disco", "Royal", "Regal", "Noble", "Scout"};

const std::vector<std::string> kAccessoryWords = {
    "Classic", "Retro", "Vintage", "Sport", "Everyday", "Deluxe", "Leather", "Woven", "Braided", "Studded",
    "Beaded", "Striped", "Checkered", "Sleek", "Chunky", "Slim", "Wide", "Rustic", "Urban", "Western",
    "Safari", "Nautical", "Alpine", "Trail", "Desert", "Coastal", "Island", "Garden", "Royal", "Scout",
    "Ranger", "Explorer", "Captain", "Pilot", "Racer", "Rider", "Skater", "Surfer", "Hiker", "Camper",
    "Traveler", "Weekend", "Festival", "Party", "Formal", "Casual", "Office", "Campus", "Varsity", "Athletic",
    "Lightweight", "Heavy Duty", "Padded", "Quilted", "Canvas", "Suede", "Velvet", "Satin", "Denim",
    "Corduroy", "Fleece", "Two-Tone", "Color Block", "Pinstripe", "Plaid", "Houndstooth", "Argyle",
    "Polka Dot", "Floral", "Paisley", "Tropical", "Camo", "Glitter", "Metallic", "Matte", "Glossy", "Tiny",
    "Oversized", "Mini", "Bold", "Simple", "Basic", "Premium", "Dapper", "Punk", "Rocker", "Boho",
    "Preppy", "Mod", "Grunge", "Disco", "Jazz", "Street", "Harbor", "Prairie", "Canyon", "Summit"};

const std::vector<std::string> kEyewearWords = {
    "Round", "Square", "Oval", "Cat-Eye", "Rimless", "Wire", "Thick Frame", "Half Rim", "Retro", "Vintage",
    "Classic", "Sport", "Wraparound", "Shield", "Studious", "Scholar", "Reading", "Tinted", "Mirrored",
    "Browline", "Bifocal", "Pilot", "Racer", "Ski", "Diving", "Lab", "Safety", "Steampunk", "Clip-On",
    "Folding", "Oversized", "Tiny", "Party", "Disco", "Bold", "Slim", "Geometric", "Hexagon", "Octagon",
    "Aviator", "Futuristic", "Visor", "Sleek", "Chunky", "Crystal", "Starry", "Funky", "Groovy"};

const std::vector<std::string>& wordsFor(const Vocab& v);

const Vocab kTee{"tshirt", {"Tee", "T-Shirt"}};
const Vocab kLongTee{"longtee", {"Long Sleeve Tee", "Henley", "Raglan Tee"}};
const Vocab kJersey{"jersey", {"Jersey", "Hockey Jersey"}};
const Vocab kPolo{"polo", {"Polo", "Polo Shirt"}};
const Vocab kCampShirt{"shortshirt", {"Camp Shirt", "Shirt"}};
const Vocab kButtonDown{"buttondown", {"Button-Down", "Oxford Shirt", "Dress Shirt", "Flannel"}};
const Vocab kSweater{"sweater", {"Sweater", "Pullover", "Crewneck"}};
const Vocab kKnitPolo{"knitpolo", {"Knit Polo"}};
const Vocab kSweaterVest{"sweatervest", {"Sweater Vest"}};
const Vocab kKnitTee{"knittee", {"Knit Tee", "Knit Top"}};
const Vocab kTank{"tank", {"Tank Top", "Tank", "Cami"}};
const Vocab kHalter{"halter", {"Halter Top"}};
const Vocab kDress{"dress", {"Dress", "Sundress", "Gown"}};
// Dresses and coats that hide the pants reach the ankles.
const Vocab kLongDress{"dress", {"Maxi Dress", "Gown", "Maxi Sundress"}};
const Vocab kTop{"top", {"Top", "Blouse", "Tunic"}};

const Vocab kCoat{"coat", {"Jacket", "Coat", "Blazer", "Parka"}};
const Vocab kHoodie{"hoodie", {"Hoodie", "Zip Hoodie", "Windbreaker"}};
const Vocab kRobe{"robe", {"Hooded Robe", "Hooded Duster"}};
const Vocab kTrench{"trench", {"Trench Coat", "Overcoat"}};
const Vocab kCardigan{"cardigan", {"Cardigan", "Shrug"}};
const Vocab kShortJacket{"shortjacket", {"Bomber", "Short Sleeve Jacket"}};
const Vocab kBolero{"bolero", {"Bolero", "Cropped Jacket"}};
const Vocab kVest{"vest", {"Vest", "Waistcoat", "Puffer Vest"}};
const Vocab kCape{"poncho", {"Poncho", "Shawl", "Cape"}};

const Vocab kPants{"pants", {"Pants", "Jeans", "Chinos", "Joggers", "Shorts", "Cargo Pants", "Slacks"}};
const Vocab kSkirt{"skirt", {"Skirt", "Mini Skirt", "Skort"}};
const Vocab kLongSkirt{"longskirt", {"Maxi Skirt", "Long Skirt", "Midi Skirt"}};

const Vocab kBallcap{"cap", {"Cap", "Ball Cap", "Snapback"}, Words::Accessory};
const Vocab kBrim{"brimhat", {"Fedora", "Sun Hat", "Cowboy Hat", "Bucket Hat", "Boater", "Panama Hat"}, Words::Accessory};
const Vocab kSombrero{"sombrero", {"Sombrero", "Wide Brim Hat"}, Words::Accessory};
const Vocab kKnit{"beanie", {"Beanie", "Knit Cap", "Toque"}, Words::Accessory};
const Vocab kHelmet{"helmet", {"Helmet", "Hard Hat", "Bike Helmet"}, Words::Accessory};
const Vocab kHeadband{"headband", {"Headband", "Sweatband"}, Words::Accessory};
const Vocab kWrap{"headwrap", {"Head Wrap", "Bandana", "Turban"}, Words::Accessory};
const Vocab kBow{"bow", {"Hair Bow", "Hair Clip", "Barrette"}, Words::Accessory};
const Vocab kHatMisc{"hat", {"Hat", "Topper", "Beret", "Visor"}, Words::Accessory};
const Vocab kMask{"mask", {"Mask", "Hood", "Cowl", "Balaclava"}, Words::Accessory};
const Vocab kCrown{"crown", {"Crown", "Tiara", "Halo", "Antlers", "Party Hat"}, Words::Accessory};

const Vocab kNecklace{"necklace", {"Necklace", "Pendant", "Chain", "Choker", "Locket"}, Words::Accessory};
const Vocab kTie{"tie", {"Tie", "Bow Tie", "Necktie", "Bolo Tie"}, Words::Accessory};
const Vocab kScarf{"scarf", {"Scarf", "Neckerchief", "Muffler"}};
const Vocab kSuspenders{"suspenders", {"Suspenders", "Braces"}, Words::Accessory};
const Vocab kBackpack{"backpack", {"Backpack", "Rucksack"}, Words::Accessory};
const Vocab kPurse{"purse", {"Purse", "Tote Bag", "Messenger Bag", "Satchel"}, Words::Accessory};
const Vocab kOveralls{"overalls", {"Overalls", "Dungarees"}};
const Vocab kCapeBody{"cape", {"Cape", "Cloak"}};
const Vocab kApron{"apron", {"Apron", "Sash", "Tool Belt", "Fanny Pack"}, Words::Accessory};
const Vocab kWings{"wings", {"Wings", "Harness"}, Words::Accessory};

const Vocab kGlove{"gloves", {"Gloves", "Mittens", "Gauntlets"}, Words::Accessory};
const Vocab kArmSleeve{"armsleeve", {"Arm Warmers", "Arm Sleeves", "Elbow Pads"}, Words::Accessory};
const Vocab kWristband{"wristband", {"Wristband", "Bracelet", "Watch", "Cuff", "Armband"}, Words::Accessory};
const Vocab kRing{"ring", {"Ring", "Signet Ring"}, Words::Accessory};
const Vocab kTattoo{"tattoo", {"Tattoo", "Sleeve Tattoo"}, Words::Accessory};

const Vocab kBelt{"belt", {"Belt", "Sash Belt", "Studded Belt"}, Words::Accessory};
const Vocab kShoe{"shoes", {"Sneakers", "Boots", "Loafers", "High-Tops", "Flats", "Heels", "Oxfords",
                            "Slip-Ons", "Clogs", "Moccasins"}, Words::Accessory};
const Vocab kSandal{"sandals", {"Sandals", "Flip-Flops"}, Words::Accessory};

const Vocab kGlasses{"glasses", {"Glasses", "Spectacles", "Readers"}, Words::Eyewear};
const Vocab kShades{"sunglasses", {"Sunglasses", "Shades", "Aviators"}, Words::Eyewear};
const Vocab kGoggles{"goggles", {"Goggles", "Ski Goggles"}, Words::Eyewear};
const Vocab kNovelty{"novelty", {"Glasses", "Specs"}, Words::Eyewear};
const Vocab kFaceMisc{"face", {"Face Mask", "Eye Patch", "Monocle", "Face Paint", "Nose", "Mustache Disguise"}, Words::Accessory};

const std::vector<std::string>& wordsFor(const Vocab& v) {
    switch (v.words) {
        case Words::Accessory: return kAccessoryWords;
        case Words::Eyewear: return kEyewearWords;
        default: return kStyleWords;
    }
}

// ---------------------------------------------------------------------------
// Per-type row sets.

// Titles, tags and art names of a type's rows.
void nameRows(Drafts& rows, Namer& namer, Rng& rng) {
    std::map<const Vocab*, std::size_t> cursors;
    for (Draft& d : rows) {
        if (d.named) continue;
        std::vector<std::string> words;
        if (!d.row.customerPack.empty()) {
            for (const PackInfo& p : kPacks)
                if (d.row.customerPack == p.constant) words.push_back(p.title);
        } else if (!d.motif.empty()) {
            words.push_back(d.motif);
        } else if (d.row.tintHolidayBonus > 0) {
            words = monthThemes().at(d.row.tintHolidayBonus);
        }
        std::size_t& cursor = cursors[d.vocab];
        std::string title, adjective;
        if (!words.empty()) {
            std::size_t local = static_cast<std::size_t>(rng.below(64));
            std::vector<std::string> adjectives = words;
            // fall back to "word style noun" combinations when the plain ones are taken
            for (const std::string& w : words)
                for (std::size_t s = 0; s < wordsFor(*d.vocab).size(); s += 7)
                    adjectives.push_back(w + " " + wordsFor(*d.vocab)[s]);
            title = namer.title(adjectives, d.vocab->nouns, local, &adjective);
        } else {
            const std::vector<std::string>& pool = wordsFor(*d.vocab);
            if (cursor == 0) {
                // start each kind at its own place in the word list (FNV-1a of the stem)
                std::uint32_t h = 2166136261u;
                for (char c : d.vocab->stem) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
                cursor = h % pool.size();
            }
            title = namer.title(pool, d.vocab->nouns, cursor, &adjective);
            cursor += 36;
        }
        d.row.title = title;
        // plain items never take a prefix that marks hair or tinting rows
        d.row.tag = namer.tag(d.tinting ? "tint_" : "", d.vocab->stem + "_" + slug(adjective));
        if (d.tinting) d.row.tintSKU = "tintclothes_" + d.row.tag.substr(5);
    }
}

int priceFor(const Draft& d, Rng& rng) {
    int base = 2000 + 500 * rng.below(16);
    if (!d.row.customerPack.empty()) base += 3000;
    if (d.row.tintHolidayBonus > 0) base += 1000;
    return std::min(base, 15000);
}

}  // namespace

// ---------------------------------------------------------------------------

std::int64_t colorValue(const std::string& entry) {
    const auto& tints = tintTable();
    const auto found = tints.find(entry);
    if (found != tints.end()) return found->second;
    return std::stoll(entry, nullptr, 0);
}

std::uint32_t optionValue(const std::string& name) {
    const auto& options = optionTable();
    const auto found = options.find(name);
    if (found == options.end()) fail("unknown option " + name);
    return found->second;
}

}  // namespace clothinggen

namespace clothinggen {
namespace {

// ---------------------------------------------------------------------------
// Hair, bangs and facial hair: fixed art, not in the store, never tinted.

RowSpec hairRow(const std::string& tag, const std::string& title, const std::string& type,
                const std::string& gender, std::vector<std::string> options) {
    RowSpec r;
    r.tag = tag;
    r.title = title;
    r.type = type;
    r.gender = gender;
    r.options = std::move(options);
    r.inStore = false;
    r.hairFamily = true;
    return r;
}

// Styles that the editor's gender change picks by key take those keys (and
// titles that say the same); every other style is keyed after its title.
const std::map<std::string, std::pair<std::string, std::string>>& hairKeys() {
    static const std::map<std::string, std::pair<std::string, std::string>> keys = {
        // male cuts
        {"hair_rocker_mane", {"hair_altback1", "Rocker Mane"}},
        {"hair_emo_fringe", {"hair_altfront1", "Emo Fringe"}},
        {"hair_bedhead", {"hair_messyback2", "Messy Bedhead"}},
        {"hair_messy_crop", {"hair_messyfront1", "Messy Crop"}},
        {"hair_side_sweep", {"hair_smoothleft", "Smooth Side Sweep"}},
        {"hair_slick_back", {"hair_smoothback2", "Slick Back"}},
        {"hair_wavy_crop", {"hair_wavyleft", "Wavy Crop"}},
        // female and both-gender styles
        {"hair_layersM", {"hair_straightM", "Medium Straight"}},
        {"hair_wavyM", {"hair_waveM", "Medium Waves"}},
        {"hair_wavyL", {"hair_waveL", "Long Waves"}},
        {"hair_bobM", {"hair_flipM", "Flipped Bob"}},
        {"hair_locsM", {"hair_curlM", "Medium Curls"}},
        {"hair_layersL", {"hair_swirlL", "Long Swirl Curls"}},
        {"hair_braidsS", {"hair_pigtailsS", "Short Pigtails"}},
        {"hair_braidsL", {"hair_pigtailsL", "Long Pigtails"}},
        {"hair_feathered", {"hair_flock", "Feathered Flock"}},
        {"hair_pin_curls", {"hair_curlback", "Pinned-Back Curls"}},
    };
    return keys;
}

std::vector<RowSpec> hairRows(Namer& namer, Rng& rng) {
    std::vector<RowSpec> rows;
    auto rekey = [](std::string& tag, std::string& title) {
        const auto found = hairKeys().find(tag);
        if (found != hairKeys().end()) std::tie(tag, title) = found->second;
    };
    auto add = [&](std::string tag, std::string title, const std::string& gender) {
        rekey(tag, title);
        if (!namer.claimTag(tag)) fail("duplicate hair tag " + tag);
        if (!namer.claimTitle(title)) fail("duplicate hair title " + title);
        rows.push_back(hairRow(tag, title, "TYPE_HAIR", gender, {}));
    };
    // Male styles come first.
    const std::vector<std::string> shortTitles = {"Short Crop", "Short Textured", "Short Side Part",
                                                  "Short Brushed", "Short Classic"};
    for (int i = 0; i < 5; ++i) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "hair_short%02d", i + 1);
        add(tag, shortTitles[static_cast<std::size_t>(i)], "GENDER_MALE");
    }
    for (const char* family : {"Spikes", "Curly", "Afro"}) {
        for (const char* size : {"S", "M", "L"}) {
            const std::string word = std::string(size) == "S" ? "Short" : std::string(size) == "M" ? "Medium" : "Long";
            add("hair_" + slug(family) + size, word + " " + family, "GENDER_MALE");
        }
    }
    const std::vector<std::string> maleStyles = {
        "Buzz Cut", "Crew Cut", "Flat Top", "Quiff", "Pompadour", "Mohawk", "Faux Hawk", "Undercut",
        "High Fade", "Low Fade", "Taper Fade", "Caesar Cut", "Ivy League", "Slick Back", "Comb Over",
        "Side Sweep", "Bowl Cut", "Mullet", "Shag", "Surfer Hair", "Curtains", "Man Bun", "Top Knot",
        "Dreadlocks", "Cornrows", "Twists", "Waves", "Frohawk", "Spiky Tips", "Messy Crop", "Tousled",
        "Brush Up", "Shaved Sides", "Crew Fade", "Temple Fade", "Buzz Fade", "Rockabilly", "Greaser",
        "Punk Spikes", "Emo Fringe", "Skater Cut", "Bedhead", "Receding", "Balding", "Bald", "Shaved",
        "Stubble Cut", "Wavy Crop", "Twist Fade", "Part Fade", "Layered Crop", "Rocker Mane",
        "Textured Fringe", "Ivy Crop", "Short Dreads"};
    for (std::size_t i = 0; rows.size() < 69; ++i) add("hair_" + slug(maleStyles[i]), maleStyles[i], "GENDER_MALE");

    // Female, both-gender and the premade style, mixed.
    std::vector<RowSpec> mixed;
    auto addMixed = [&](std::string tag, std::string title, const std::string& gender) {
        rekey(tag, title);
        if (!namer.claimTag(tag)) fail("duplicate hair tag " + tag);
        if (!namer.claimTitle(title)) fail("duplicate hair title " + title);
        mixed.push_back(hairRow(tag, title, "TYPE_HAIR", gender, {}));
    };
    for (const auto& [family, gender] : std::vector<std::pair<std::string, std::string>>{
             {"Ponytail", "GENDER_ALL"}, {"Wavy", "GENDER_ALL"}, {"Locs", "GENDER_ALL"},
             {"Braids", "GENDER_FEMALE"}, {"Bob", "GENDER_FEMALE"}, {"Layers", "GENDER_FEMALE"}}) {
        for (const char* size : {"S", "M", "L"}) {
            const std::string word = std::string(size) == "S" ? "Short" : std::string(size) == "M" ? "Medium" : "Long";
            addMixed("hair_" + slug(family) + size, word + " " + family, gender);
        }
    }
    addMixed("hair_tamsel", "Tamsel Waves", "GENDER_FEMALE");
    addMixed("hair_bun", "Top Bun", "GENDER_FEMALE");
    addMixed("hair_swoop", "Signature Swoop", "GENDER_PREMADE");
    const std::vector<std::string> femaleStyles = {
        "Pixie Cut", "Lob", "Space Buns", "Pigtails", "French Braid", "Fishtail Braid", "Crown Braid",
        "Chignon", "Beehive", "Victory Rolls", "Beach Waves", "Ringlets", "Blowout", "Sleek Straight",
        "Side Ponytail", "High Ponytail", "Half Up", "Feathered", "Pin Curls", "Updo", "Bouffant",
        "Asymmetric Bob", "Curly Bob", "Long Curls"};
    const std::vector<std::string> bothStyles = {"Shoulder Length", "Shaggy Layers", "Afro Puff",
                                                 "Curly Top", "Long Straight", "Messy Bun", "Box Braids",
                                                 "Mini Twists", "Bantu Knots", "Windswept", "Bob Cut",
                                                 "Center Part", "Rocker Waves"};
    for (std::size_t i = 0; i < femaleStyles.size(); ++i)
        addMixed("hair_" + slug(femaleStyles[i]), femaleStyles[i], "GENDER_FEMALE");
    for (std::size_t i = 0; i < bothStyles.size(); ++i)
        addMixed("hair_" + slug(bothStyles[i]), bothStyles[i], "GENDER_ALL");
    rng.shuffle(mixed);

    // Option flags: every female and both-gender style takes bangs; longer
    // styles have a back piece; fades and irregular shapes are male cuts.
    std::vector<std::size_t> maleFlagged;
    for (std::size_t i = 0; i < 69; ++i) maleFlagged.push_back(i);
    rng.shuffle(maleFlagged);
    maleFlagged.resize(43);
    std::sort(maleFlagged.begin(), maleFlagged.end());
    for (std::size_t k = 0; k < maleFlagged.size(); ++k) {
        RowSpec& r = rows[maleFlagged[k]];
        if (k < 23) r.options.push_back("OPTIONS_HAIR_HAS_FADE");
        if (k >= 22) r.options.push_back("OPTIONS_IS_IRREGULARHAIR");
        if (k % 4 == 1 && k < 40) r.options.push_back("OPTIONS_HAS_BACK_HAIR");
    }
    int backHair = 0;
    for (RowSpec& r : rows)
        for (const std::string& o : r.options) backHair += o == "OPTIONS_HAS_BACK_HAIR";
    for (RowSpec& r : mixed) {
        if (r.gender == "GENDER_PREMADE") continue;
        const bool shortCut = r.tag == "hair_pixie_cut" || r.tag == "hair_bobS" || r.tag == "hair_layersS" ||
                              r.tag == "hair_wavyS" || r.tag == "hair_pigtailsS";
        if (backHair < 62 && !shortCut) {
            r.options.insert(r.options.begin(), "OPTIONS_HAS_BACK_HAIR");
            ++backHair;
        }
        r.options.push_back("OPTIONS_SUPPORTS_BANGS");
    }
    for (RowSpec& r : mixed) {
        if (r.tag == "hair_center_part") {
            r.filterForm = FilterForm::Constant;
            r.filterConstant = "FREEPLAY_BOTH";
        }
    }
    rows.insert(rows.end(), mixed.begin(), mixed.end());
    return rows;
}

std::vector<RowSpec> bangsRows(Namer& namer) {
    const std::vector<std::string> styles = {
        "Blunt", "Side Swept", "Wispy", "Curtain", "Choppy", "Baby", "Micro", "Arched", "Rounded",
        "Feathered", "Layered", "Split", "Long Side", "Short Side", "Tousled", "Curly", "Wavy", "Straight",
        "Asymmetric", "Frizzy", "Tapered", "Brow Skimming", "Parted", "Swoop", "Fringe", "Pixie", "Piecey",
        "Textured", "Soft", "Heavy", "Thin", "Sleek", "Flipped", "Bowl", "Retro", "Punk", "Emo",
        "Spiky", "Twisted", "Braided", "Pinned", "Rolled", "Puffed", "Zigzag", "Scalloped", "Angled"};
    // Cuts that the editor's gender change picks by key.
    const std::map<std::string, std::pair<std::string, std::string>> keys = {
        {"Arched", {"arc", "Arched Bangs"}},          {"Wavy", {"beach", "Wavy Beach Bangs"}},
        {"Soft", {"breeze", "Soft Breeze Bangs"}},     {"Puffed", {"cheer", "Puffed Cheer Bangs"}},
        {"Curtain", {"drape", "Curtain Drape Bangs"}}, {"Retro", {"hotrod", "Retro Hot Rod Bangs"}},
        {"Wispy", {"shy", "Shy Wispy Bangs"}},         {"Side Swept", {"sweep", "Side Swept Bangs"}},
        {"Rolled", {"marzelle", "Marzelle Rolled Bangs"}}, {"Pinned", {"clip", "Pinned Clip Bangs"}}};
    std::vector<RowSpec> rows;
    auto add = [&](const std::string& style) {
        const auto keyed = keys.find(style);
        const std::string tag = "hairparts_b_" + (keyed != keys.end() ? keyed->second.first : slug(style));
        const std::string title = keyed != keys.end() ? keyed->second.second : style + " Bangs";
        if (!namer.claimTag(tag) || !namer.claimTitle(title)) fail("duplicate bangs " + tag);
        rows.push_back(hairRow(tag, title, "TYPE_BANGS", "GENDER_FEMALE", {"OPTIONS_HAS_BACK_HAIR"}));
    };
    for (std::size_t i = 0; rows.size() < 46; ++i) add(styles[i]);
    rows.insert(rows.begin() + 7, hairRow("hairparts_b_tamsel", "Tamsel Bangs", "TYPE_BANGS", "GENDER_FEMALE",
                                          {"OPTIONS_HAS_BACK_HAIR"}));
    if (!namer.claimTag("hairparts_b_tamsel") || !namer.claimTitle("Tamsel Bangs")) fail("tamsel bangs");
    return rows;
}

std::vector<RowSpec> facialHairRows(Namer& namer, Rng& rng) {
    struct Style { const char* title; const char* mask; };
    const std::vector<Style> styles = {
        {"Velkin Beard", "FACIALHAIR_FULL"}, {"Full Beard", "FACIALHAIR_FULL"}, {"Goatee", "FACIALHAIR_FULL"},
        {"Van Dyke", "FACIALHAIR_FULL"}, {"Circle Beard", "FACIALHAIR_FULL"}, {"Lumberjack", "FACIALHAIR_FULL"},
        {"Short Boxed Beard", "FACIALHAIR_FULL"}, {"Ducktail", "FACIALHAIR_FULL"}, {"Garibaldi", "FACIALHAIR_FULL"},
        {"Verdi", "FACIALHAIR_FULL"}, {"Bandholz", "FACIALHAIR_FULL"}, {"Anchor Beard", "FACIALHAIR_FULL"},
        {"Balbo", "FACIALHAIR_FULL"}, {"Royale", "FACIALHAIR_FULL"}, {"Forked Beard", "FACIALHAIR_FULL"},
        {"Braided Beard", "FACIALHAIR_FULL"}, {"Wizard Beard", "FACIALHAIR_FULL"}, {"Scruffy Beard", "FACIALHAIR_FULL"},
        {"Trimmed Beard", "FACIALHAIR_FULL"}, {"Patchy Beard", "FACIALHAIR_FULL"}, {"Pirate Beard", "FACIALHAIR_FULL"},
        {"Viking Beard", "FACIALHAIR_FULL"}, {"Hipster Beard", "FACIALHAIR_FULL"},
        {"Handlebar", "FACIALHAIR_JUSTMOUTH"}, {"Chevron", "FACIALHAIR_JUSTMOUTH"}, {"Walrus", "FACIALHAIR_JUSTMOUTH"},
        {"Pencil Mustache", "FACIALHAIR_JUSTMOUTH"}, {"Horseshoe", "FACIALHAIR_JUSTMOUTH"},
        {"Fu Manchu", "FACIALHAIR_JUSTMOUTH"}, {"Toothbrush", "FACIALHAIR_JUSTMOUTH"},
        {"English Mustache", "FACIALHAIR_JUSTMOUTH"}, {"Imperial", "FACIALHAIR_JUSTMOUTH"},
        {"Lampshade", "FACIALHAIR_JUSTMOUTH"}, {"Painter's Brush", "FACIALHAIR_JUSTMOUTH"},
        {"Pyramid", "FACIALHAIR_JUSTMOUTH"}, {"Dali", "FACIALHAIR_JUSTMOUTH"}, {"Soul Patch", "FACIALHAIR_JUSTMOUTH"},
        {"Thin Mustache", "FACIALHAIR_JUSTMOUTH"}, {"Bushy Mustache", "FACIALHAIR_JUSTMOUTH"},
        {"Stubble", "FACIALHAIR_JUSTBASE"}, {"Heavy Stubble", "FACIALHAIR_JUSTBASE"},
        {"Chinstrap", "FACIALHAIR_JUSTBASE"}, {"Mutton Chops", "FACIALHAIR_JUSTBASE"},
        {"Sideburns", "FACIALHAIR_JUSTBASE"}, {"Chin Curtain", "FACIALHAIR_JUSTBASE"},
        {"Neckbeard", "FACIALHAIR_JUSTBASE"}, {"Five O'Clock Shadow", "FACIALHAIR_JUSTBASE"},
        {"Beard Shadow", "FACIALHAIR_JUSTBASE"}, {"Jawline Beard", "FACIALHAIR_JUSTBASE"},
        {"Shenandoah", "FACIALHAIR_JUSTBASE"}};
    std::vector<RowSpec> rows;
    for (const Style& s : styles) {
        std::string tag = std::string(s.title) == "Velkin Beard" ? "velkinbeard" : slug(s.title);
        if (tag.size() < 5) tag += "_stache";
        if (!namer.claimTag(tag) || !namer.claimTitle(s.title)) fail(std::string("duplicate facial hair ") + s.title);
        rows.push_back(hairRow(tag, s.title, "TYPE_FACIALHAIR", "GENDER_MALE", {s.mask}));
    }
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    rng.shuffle(order);
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k < 24) rows[order[k]].options.push_back("OPTIONS_FACIALHAIR_HAS_EXTENSIONS");
        if (k >= 14 && k < 34) rows[order[k]].options.push_back("OPTIONS_FACIALHAIR_HAS_FADE");
    }
    return rows;
}

}  // namespace
}  // namespace clothinggen

namespace clothinggen {
namespace {

// ---------------------------------------------------------------------------
// Colour roles shared by the clothing types.

using Pred = std::function<bool(const Draft&)>;

void setDecal(Draft& d, int match) {
    d.decal = true;
    d.row.decalMatchColor = match;
}

const std::vector<std::string> kMetalVariants = {"silver", "silver", "pearl", "brass",
                                                 "bronze", "gold", "gold", "pearl"};

void setMetalSwap(Draft& d) {
    d.decal = true;
    d.row.limits[0] = {ColorListSpec::Kind::Metal, {}};
    d.swapSlot = 1;
    d.swapColors = kMetal;
    d.swapVariants = kMetalVariants;
}

void setOwnSwapSlot3(Draft& d, Rng& rng) {
    d.decal = true;
    d.row.limits[2] = {ColorListSpec::Kind::Own, ownList(rng, 5)};
    d.swapSlot = 3;
    d.swapColors = d.row.limits[2].colors;
    d.swapVariants = {"light", "dark", "bright", "light", "dark"};
}

void setForcing(Draft& d, Rng& rng, int length, std::vector<int> targets) {
    d.row.limits[0] = {ColorListSpec::Kind::Own, ownList(rng, length)};
    d.row.colorForceMatch = forcingFor(d.row.limits[0].colors, targets, rng);
}

// Puts a colour list on `count` rows whose slot tints and has no list yet.
void decorate(Drafts& rows, Rng& rng, int count, int slot, const ColorListSpec& list, const std::string& what,
              const Pred& extra = nullptr) {
    for (std::size_t i : pick(rows, rng, count, [&](const Draft& d) {
             return d.tinting && !d.named && slotTints(d, slot) &&
                    d.row.limits[slot - 1].kind == ColorListSpec::Kind::None && d.row.colorForceMatch.empty() &&
                    !d.row.forceDenimStitch && d.swapSlot == 0 && (!extra || extra(d));
         }, what))
        rows[i].row.limits[slot - 1] = list;
}

ColorListSpec metalList() { return {ColorListSpec::Kind::Metal, {}}; }
ColorListSpec denimList() { return {ColorListSpec::Kind::Denim, {}}; }
ColorListSpec ownListSpec(Rng& rng, int length) { return {ColorListSpec::Kind::Own, ownList(rng, length)}; }

void markNamed(Draft& d, const std::string& tag, const std::string& title, const std::string& pattern,
               Namer& namer) {
    d.named = true;
    d.row.tag = tag;
    d.row.title = title;
    d.row.tintSKU = "tintclothes_" + tag.substr(5);
    applyPattern(d, pattern);
    if (!namer.claimTag(tag) || !namer.claimTitle(title)) fail("duplicate named row " + tag);
}

void shuffleAfter(Drafts& rows, std::size_t keep, Rng& rng) {
    Drafts rest(rows.begin() + static_cast<std::ptrdiff_t>(keep), rows.end());
    rng.shuffle(rest);
    rows.resize(keep);
    rows.insert(rows.end(), rest.begin(), rest.end());
}

void setCategoryHoliday(Drafts& rows, Rng& rng, int count, const Pred& pred) {
    for (std::size_t i : pick(rows, rng, count, [&](const Draft& d) { return !d.named && pred(d); }, "holiday only"))
        rows[i].category = "HOLIDAY";
}

// ---------------------------------------------------------------------------

Drafts shirts(Namer& namer, Rng& rng) {
    const std::string S = "SHIRT_SHORT", SC = "SHIRT_SHORT_COLLAR", L = "SHIRT_LONG", LC = "SHIRT_LONG_COLLAR",
                      SL = "SHIRT_SLEEVELESS";
    Drafts rows = expand("TYPE_SHIRT", "GENDER_SWAP", {
        {3, "FILTER_TEE", {S}, &kTee},
        {9, "FILTER_TEE", {S, "OPTIONS_HAS_ALTERNATEUPPERARM"}, &kTee},
        {9, "FILTER_TEE", {S, "OPTIONS_HAS_FLAREDSLEEVES"}, &kTee},
        {4, "FILTER_TEE", {S, "OPTIONS_HAS_ALTERNATEBODY"}, &kTee},
        {1, "FILTER_TEE", {S, "OPTIONS_HAS_BACK_BICEP"}, &kTee},
        {26, "FILTER_TEE", {S}, &kTee},
        {8, "FILTER_TEE", {L, "OPTIONS_HAS_HOCKEYSLEEVES"}, &kJersey},
        {10, "FILTER_TEE", {L}, &kLongTee},
        {8, "FILTER_POLO", {SC, "OPTIONS_HAS_ALTERNATECOLLAR"}, &kPolo},
        {25, "FILTER_POLO", {SC}, &kPolo},
        {7, "FILTER_BUTTONDOWN", {SC, "OPTIONS_HAS_ALTERNATECOLLAR"}, &kCampShirt},
        {10, "FILTER_BUTTONDOWN", {SC}, &kCampShirt},
        {13, "FILTER_BUTTONDOWN", {LC, "OPTIONS_HAS_ROLLEDSLEEVES"}, &kButtonDown},
        {3, "FILTER_BUTTONDOWN", {LC, "OPTIONS_HAS_CUFF"}, &kButtonDown},
        {20, "FILTER_BUTTONDOWN", {LC}, &kButtonDown},
        {4, "FILTER_SWEATER", {L, "OPTIONS_HAS_FLAREDSLEEVES"}, &kSweater},
        {9, "FILTER_SWEATER", {L}, &kSweater},
        {4, "FILTER_SWEATER", {SC}, &kKnitPolo},
        {2, "FILTER_SWEATER", {SL}, &kSweaterVest},
        {11, "FILTER_SWEATER", {S}, &kKnitTee},
        {8, "FILTER_TANK", {SL, "OPTIONS_HAS_ALTERNATEBODY"}, &kTank},
        {33, "FILTER_TANK", {SL}, &kTank},
        {1, "FILTER_TANK", {"OPTIONS_HAS_NECK"}, &kHalter},
        {4, "FILTER_DRESS", {SL, "OPTIONS_IS_DRESS", "OPTIONS_HIDE_PANTS"}, &kLongDress},
        {2, "FILTER_DRESS", {SL, "OPTIONS_IS_DRESS"}, &kDress},
        {2, "FILTER_DRESS", {S, "OPTIONS_HAS_FLAREDSLEEVES", "OPTIONS_IS_DRESS"}, &kDress},
        {1, "FILTER_DRESS", {S, "OPTIONS_DRESS_ALLOWS_BELT", "OPTIONS_IS_DRESS"}, &kDress},
        {1, "FILTER_DRESS", {S, "OPTIONS_IS_DRESS"}, &kDress},
        {2, "FILTER_DRESS", {L, "OPTIONS_IS_DRESS"}, &kDress},
        {2, "FILTER_DRESS", {SC, "OPTIONS_IS_DRESS"}, &kDress},
        {4, "", {S, "OPTIONS_HAS_FLAREDSLEEVES"}, &kTop},
        {1, "HOLIDAY", {S}, &kTop},
        {12, "", {S}, &kTop},
        {2, "", {SC}, &kTop},
        {2, "", {L}, &kTop},
        {1, "", {SL}, &kTop},
    });
    markNamed(rows[0], "tint_tshirt_1", "Classic Two-Tone Tee", "12", namer);
    markNamed(rows[1], "tint_tshirt_twotone", "Two-Tone Tee", "12", namer);
    markNamed(rows[2], "tint_tshirt_solid", "Solid Tee", "1", namer);
    rows[0].row.addToDefaultInventory = true;
    rows[1].row.addToDefaultInventory = true;
    shuffleAfter(rows, 3, rng);

    // Pack shirts stand in 30 separate stretches.
    const std::vector<bool> packAt = stretches(static_cast<int>(rows.size()), 30, 64, 3, rng);
    std::vector<Draft*> packRows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (packAt[i]) packRows.push_back(&rows[i]);
    assignPacks(packRows, "TYPE_SHIRT");

    role(rows, rng, 6, "14", "shirt decal copying slot 2", [](Draft& d) { setDecal(d, 2); });
    role(rows, rng, 14, "124", "shirt decal copying slot 3", [](Draft& d) { setDecal(d, 3); });
    role(rows, rng, 10, "124", "shirt decal copying slot 2", [](Draft& d) { setDecal(d, 2); });
    role(rows, rng, 1, "124", "shirt decal copying slot 1", [](Draft& d) { setDecal(d, 1); });
    role(rows, rng, 10, "1234", "shirt decal copying slot 2", [](Draft& d) { setDecal(d, 2); });
    role(rows, rng, 2, "1234", "shirt decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 2, "12", "shirt decal copying slot 3", [](Draft& d) { setDecal(d, 3); });
    role(rows, rng, 2, "12", "shirt decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 2, "123", "shirt decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 1, "1", "shirt decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 2, "12", "shirt metal swap", [](Draft& d) { setMetalSwap(d); });
    role(rows, rng, 1, "123", "shirt metal swap", [](Draft& d) { setMetalSwap(d); });
    role(rows, rng, 1, "1", "shirt metal swap", [](Draft& d) { setMetalSwap(d); });
    role(rows, rng, 1, "123", "shirt slot-3 swap", [&](Draft& d) { setOwnSwapSlot3(d, rng); });
    role(rows, rng, 1, "123", "shirt forcing", [&](Draft& d) { setForcing(d, rng, 6, {2, 3}); });
    role(rows, rng, 1, "123", "shirt forcing", [&](Draft& d) { setForcing(d, rng, 5, {2, 3}); });
    role(rows, rng, 1, "12", "shirt forcing", [&](Draft& d) { setForcing(d, rng, 9, {2}); });
    fillPatterns(rows, rng, {{"12", 98}, {"123", 71}, {"1", 33}, {"1234", 22}, {"124", 34}, {"14", 6}});
    decorate(rows, rng, 1, 1, ownListSpec(rng, 4), "shirt slot-1 list");
    for (int i = 0; i < 3; ++i) decorate(rows, rng, 1, 2, ownListSpec(rng, 3 + i), "shirt slot-2 list");
    decorate(rows, rng, 1, 3, ownListSpec(rng, 8), "shirt slot-3 list");
    decorate(rows, rng, 1, 3, ownListSpec(rng, 13), "shirt slot-3 list");

    assignFilters(rows, rng, 81);
    addToken(rows, rng, 2, "FREEPLAY_IGNORE", true);
    addToken(rows, rng, 1, "FREEPLAY_IGNORE", false);
    return rows;
}

Drafts jackets(Namer&, Rng& rng) {
    const std::string CCA = "JACKET_COLLAR_COVERARMS", CA = "JACKET_COVERARMS";
    const std::string BF1 = "OPTIONS_HAS_BICEP", BF2 = "OPTIONS_HAS_FOREARM", HSB = "OPTIONS_HIDE_SHIRTBICEP";
    Drafts rows = expand("TYPE_JACKET", "GENDER_SWAP", {
        {7, "", {CCA, "OPTIONS_IS_CLOSED_JACKET"}, &kCoat},
        {8, "", {CCA, "OPTIONS_HIDE_IRREGULARFOREARM"}, &kCoat},
        {5, "", {CCA, "OPTIONS_HIDE_SHIRTBODY"}, &kCoat},
        {5, "", {CCA, "OPTIONS_HIDE_PANTS"}, &kTrench},
        {4, "", {CCA, "OPTIONS_IS_CROPPED_JACKET"}, &kBolero},
        {2, "", {CCA, "OPTIONS_HAS_BACK_BICEP", "OPTIONS_HAS_BACK_FOREARM"}, &kCoat},
        {1, "", {CCA, "OPTIONS_HAS_CUFF"}, &kCoat},
        {9, "", {CCA}, &kCoat},
        {4, "", {CA, "OPTIONS_HIDE_SHIRTNECK", "OPTIONS_IS_CLOSED_JACKET"}, &kHoodie},
        {4, "", {CA, "OPTIONS_HIDE_SHIRTNECK", "OPTIONS_HIDE_IRREGULARFOREARM"}, &kHoodie},
        {4, "", {CA, "OPTIONS_HIDE_SHIRTBODY"}, &kHoodie},
        {2, "", {CA, "OPTIONS_HIDE_PANTS"}, &kRobe},
        {3, "", {CA, "OPTIONS_IS_CROPPED_JACKET"}, &kBolero},
        {4, "", {"JACKET_COLLAR_COVERARMSANDNECK", "OPTIONS_IS_CLOSED_JACKET"}, &kCoat},
        {3, "", {BF1, BF2, HSB, "OPTIONS_IS_CROPPED_JACKET"}, &kBolero},
        {1, "", {BF1, BF2, HSB, "OPTIONS_HIDE_SHIRTFOREARM"}, &kCardigan},
        {8, "", {BF1, BF2, HSB}, &kCardigan},
        {4, "", {"JACKET_COLLAR_SHORTSLEEVE", "OPTIONS_HIDE_SHIRTNECK"}, &kShortJacket},
        {2, "", {"JACKET_COLLAR_SHORTSLEEVE", "OPTIONS_IS_CROPPED_JACKET"}, &kShortJacket},
        {3, "", {"JACKET_COLLAR_SHORTSLEEVE"}, &kShortJacket},
        {1, "", {BF1, HSB, "OPTIONS_HAS_BACK_BICEP"}, &kShortJacket},
        {2, "", {BF1, HSB}, &kShortJacket},
        {7, "FILTER_VEST", {"JACKET_COLLAR_SLEEVELESS"}, &kVest},
        {3, "FILTER_VEST", {"OPTIONS_HAS_NECK", "OPTIONS_HIDE_SHIRTNECK"}, &kVest},
        {9, "FILTER_VEST", {}, &kVest},
        {4, "", {}, &kCape},
        {1, "", {HSB}, &kCape},
        {3, "", {"OPTIONS_IS_CLOSED_JACKET"}, &kCape},
    });
    shuffleAfter(rows, 0, rng);
    setCategoryHoliday(rows, rng, 25, [](const Draft& d) { return d.category.empty(); });
    markPacksRandomly(rows, rng, "TYPE_JACKET", 37, 0);

    role(rows, rng, 1, "1234", "jacket decal", [](Draft& d) {
        setDecal(d, -1);
        d.row.limits[3] = metalList();
    });
    role(rows, rng, 6, "12", "jacket decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 4, "123", "jacket decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 3, "1", "jacket decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 1, "123", "jacket forcing", [&](Draft& d) { setForcing(d, rng, 4, {2, 3}); });
    role(rows, rng, 1, "12", "jacket denim", [](Draft& d) { d.row.limits[0] = denimList(); });
    fillPatterns(rows, rng, {{"12", 46}, {"123", 37}, {"1", 14}, {"1234", 15}, {"124", 1}});
    decorate(rows, rng, 4, 2, metalList(), "jacket metal slot 2");
    decorate(rows, rng, 1, 3, ownListSpec(rng, 6), "jacket slot-3 list");
    for (std::size_t i : pick(rows, rng, 6, [](const Draft& d) { return d.tinting; }, "jacket inventory"))
        rows[i].row.addToDefaultInventory = true;

    assignFilters(rows, rng, 6);
    addToken(rows, rng, 1, "FREEPLAY_IGNORE", true);
    addToken(rows, rng, 1, "FREEPLAY_IGNORE", false);
    for (std::size_t i : pick(rows, rng, 1, [](const Draft& d) { return d.category.empty(); }, "female jacket")) {
        rows[i].row.filterForm = FilterForm::Constant;
        rows[i].row.filterConstant = "GENDER_FEMALE";
    }
    return rows;
}

Drafts pants(Namer& namer, Rng& rng) {
    Drafts rows = expand("TYPE_PANTS", "GENDER_SWAP", {
        {42, "FILTER_PANTS", {}, &kPants},
        {2, "FILTER_SKIRT", {"OPTIONS_IS_HIGHSKIRT", "OPTIONS_HAS_ALTERNATEBODY"}, &kSkirt},
        {2, "FILTER_SKIRT", {"OPTIONS_IS_HIGHSKIRT"}, &kSkirt},
        {15, "FILTER_SKIRT", {}, &kSkirt},
        {8, "FILTER_HIGHWAIST", {"OPTIONS_IS_HIGHSKIRT", "OPTIONS_HAS_ALTERNATEBODY"}, &kLongSkirt},
        {5, "FILTER_HIGHWAIST", {"OPTIONS_IS_HIGHSKIRT"}, &kLongSkirt},
    });
    markNamed(rows[0], "tint_pants_1", "Everyday Pants", "1", namer);
    rows[0].row.addToDefaultInventory = true;
    shuffleAfter(rows, 1, rng);
    markPacksRandomly(rows, rng, "TYPE_PANTS", 29, 0);

    const Pred jeans = [](const Draft& d) { return d.category == "FILTER_PANTS"; };
    role(rows, rng, 2, "12", "stitched jeans", [](Draft& d) {
        d.row.limits[0] = denimList();
        d.row.forceDenimStitch = true;
    }, jeans);
    role(rows, rng, 1, "1", "denim pants", [](Draft& d) { d.row.limits[0] = denimList(); }, jeans);
    fillPatterns(rows, rng, {{"12", 33}, {"123", 16}, {"1", 15}, {"1234", 10}});
    for (std::size_t i : pick(rows, rng, 1, [](const Draft& d) { return !d.named; }, "pants inventory"))
        rows[i].row.addToDefaultInventory = true;

    assignFilters(rows, rng, 5);
    addToken(rows, rng, 2, "FREEPLAY_IGNORE", false);
    return rows;
}

// The hat block and the tail of hats that do not tint.
std::pair<Drafts, Drafts> hats(Namer&, Rng& rng) {
    const std::string CAP = "OPTIONS_HAT_CAP", HEL = "OPTIONS_HAT_HELMET", BRIM = "OPTIONS_HAT_HAS_BRIM",
                      CLIP = "OPTIONS_HAT_HAIRCLIP", BACK = "OPTIONS_HAT_INCLUDESBACK";
    Drafts all = expand("TYPE_HAT", "GENDER_ALL", {
        {33, "FILTER_BALLCAP", {CAP}, &kBallcap},
        {22, "FILTER_BRIM", {CAP, BRIM}, &kBrim},
        {17, "FILTER_BRIM", {HEL, BRIM}, &kBrim},
        {3, "FILTER_BRIM", {HEL, BRIM}, &kBrim, false},
        {5, "FILTER_BRIM", {BRIM, "OPTIONS_HAT_SOMBRERO"}, &kSombrero},
        {8, "FILTER_KNITHAT", {HEL, BACK}, &kKnit},
        {9, "FILTER_KNITHAT", {HEL}, &kKnit},
        {10, "FILTER_HELMET", {HEL, BACK}, &kHelmet},
        {7, "FILTER_HELMET", {HEL}, &kHelmet},
        {2, "FILTER_HELMET", {HEL}, &kHelmet, false},
        {12, "FILTER_HEADBAND", {CLIP, "OPTIONS_HAT_BEHINDBANGS"}, &kHeadband},
        {3, "FILTER_HEADBAND", {CLIP}, &kHeadband},
        {1, "FILTER_HEADBAND", {CLIP}, &kHeadband, false},
        {6, "FILTER_HEADWRAP", {HEL, BACK}, &kWrap},
        {3, "FILTER_HEADWRAP", {HEL}, &kWrap},
        {18, "FILTER_HAIRBOW", {CLIP}, &kBow},
        {1, "FILTER_HAIRBOW", {CLIP}, &kBow, false},
        {13, "HOLIDAY", {CAP}, &kHatMisc},
        {1, "HOLIDAY", {CAP, BRIM}, &kHatMisc},
        {9, "", {CAP}, &kHatMisc, false},
        {4, "", {HEL}, &kHatMisc, false},
        {1, "", {CLIP}, &kHatMisc, false},
        {4, "", {"OPTIONS_HAT_FULLMASK", BACK}, &kMask, false},
        {1, "", {"OPTIONS_HAT_FULLMASK_ALLOWGLASSES"}, &kMask, false},
        {2, "", {"OPTIONS_HAT_COWL", "OPTIONS_HAS_NECK", "OPTIONS_BEHINDCOLLAR", BACK}, &kMask, false},
        {2, "", {"OPTIONS_HAT_PARTIALMASK"}, &kMask, false},
        {1, "", {"OPTIONS_HAT_INCLUDESHAIR"}, &kHatMisc, false},
        {6, "", {}, &kCrown, false},
    });
    Drafts tinting, categoryPlain, otherPlain;
    for (Draft& d : all) {
        if (d.tinting) tinting.push_back(d);
        else if (!d.category.empty()) categoryPlain.push_back(d);
        else otherPlain.push_back(d);
    }
    rng.shuffle(tinting);
    rng.shuffle(otherPlain);
    // The block holds every tinting hat, the plain hats of the filters and
    // one other plain hat; the rest of the plain hats make the tail.
    Drafts blockPlain = categoryPlain;
    blockPlain.push_back(otherPlain.back());
    otherPlain.pop_back();
    rng.shuffle(blockPlain);
    Drafts tail = otherPlain;

    // 84 block rows in 31 pack stretches (4 of them plain hats) and 17 tail
    // rows in 5 more.
    const std::vector<bool> blockPacks = stretches(175, 31, 84, 0, rng);
    std::vector<std::size_t> packPos, basePos;
    for (std::size_t i = 0; i < blockPacks.size(); ++i) (blockPacks[i] ? packPos : basePos).push_back(i);
    rng.shuffle(packPos);
    rng.shuffle(basePos);
    std::set<std::size_t> plainPos(packPos.begin(), packPos.begin() + 4);
    plainPos.insert(basePos.begin(), basePos.begin() + 4);
    Drafts block;
    std::size_t nextTint = 0, nextPlain = 0;
    for (std::size_t i = 0; i < 175; ++i)
        block.push_back(plainPos.count(i) ? blockPlain[nextPlain++] : tinting[nextTint++]);
    const std::vector<bool> tailPacks = stretches(29, 5, 17, 0, rng);
    std::vector<Draft*> packRows;
    for (std::size_t i = 0; i < block.size(); ++i)
        if (blockPacks[i]) packRows.push_back(&block[i]);
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (tailPacks[i]) packRows.push_back(&tail[i]);
    assignPacks(packRows, "TYPE_HAT");

    role(block, rng, 1, "14", "hat decal copying slot 2", [](Draft& d) { setDecal(d, 2); });
    role(block, rng, 7, "1234", "hat decal copying slot 2", [](Draft& d) { setDecal(d, 2); });
    role(block, rng, 3, "1234", "hat decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 5, "12", "hat decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 1, "12", "hat metal swap", [](Draft& d) { setMetalSwap(d); });
    role(block, rng, 5, "123", "hat decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 3, "1", "hat decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 1, "123", "hat forcing", [&](Draft& d) { setForcing(d, rng, 15, {2, 3}); });
    role(block, rng, 1, "1", "hat metal crown", [](Draft& d) { d.row.limits[0] = metalList(); });
    fillPatterns(block, rng, {{"12", 63}, {"123", 43}, {"1", 39}, {"1234", 18}, {"124", 3}, {"14", 1}});
    decorate(block, rng, 1, 2, ownListSpec(rng, 4), "hat slot-2 list");
    decorate(block, rng, 1, 2, ownListSpec(rng, 5), "hat slot-2 list");
    decorate(block, rng, 3, 3, metalList(), "hat metal slot 3");
    decorate(block, rng, 1, 3, ownListSpec(rng, 4), "hat slot-3 list");
    for (std::size_t i : pick(block, rng, 2, [](const Draft& d) { return d.tinting; }, "hat inventory"))
        block[i].row.addToDefaultInventory = true;
    assignFilters(block, rng, 46);
    for (std::size_t i : pick(block, rng, 1, [](const Draft& d) {
             return d.tinting && d.category == "FILTER_HEADBAND" && !hasFilter(d, "FILTER_HOLIDAY");
         }, "stockroom head band"))
        block[i].row.inStore = false;
    assignFilters(tail, rng, 0);
    // tokens: one bow for both, one bow and one brim hat with one each
    auto bowsWithHoliday = pick(block, rng, 2, [](const Draft& d) {
        return d.category == "FILTER_HAIRBOW" && hasFilter(d, "FILTER_HOLIDAY");
    }, "token bows");
    addFilter(block[bowsWithHoliday[0]], "FREEPLAY_ONLYFEMALE");
    addFilter(block[bowsWithHoliday[0]], "FREEPLAY_IGNORE");
    addFilter(block[bowsWithHoliday[1]], "FREEPLAY_ONLYFEMALE");
    for (std::size_t i : pick(block, rng, 1, [](const Draft& d) {
             return d.category == "FILTER_BRIM" && hasFilter(d, "FILTER_HOLIDAY");
         }, "token brim"))
        addFilter(block[i], "FREEPLAY_IGNORE");
    return {block, tail};
}

std::pair<Drafts, Drafts> bodyAccessories(Namer&, Rng& rng) {
    const std::string FB = "OPTIONS_HAS_FRONTBODY", NK = "OPTIONS_HAS_NECK", NL = "OPTIONS_IS_NECKLACE",
                      BJ = "OPTIONS_ACC_BEHINDJACKET", FULL = "BODYACC_FULL";
    Drafts rows;
    auto addPlans = [&](const std::string& gender, const std::vector<Plan>& plans) {
        Drafts part = expand("TYPE_ACC_BODY", gender, plans);
        rows.insert(rows.end(), part.begin(), part.end());
    };
    addPlans("GENDER_ALL", {
        {19, "FILTER_NECKLACE", {NL, FB}, &kNecklace},
        {5, "FILTER_NECKLACE", {NL, FB}, &kNecklace, false},
        {1, "", {NL, FB}, &kNecklace},
        {4, "FILTER_NECKLACE", {NL, NK}, &kNecklace},
        {6, "FILTER_NECKLACE", {NL, NK, "OPTIONS_BEHINDCOLLAR"}, &kNecklace},
        {1, "FILTER_NECKLACE", {NL, NK, "OPTIONS_ACC_NECKHASBEHIND"}, &kNecklace},
        {4, "FILTER_NECKLACE", {NL, FB, NK}, &kNecklace},
        {7, "FILTER_BACKPACK", {FULL, "OPTIONS_ACCSTAYSBACK"}, &kBackpack},
        {8, "FILTER_PURSE", {FULL, "OPTIONS_ACCSTAYSBACK"}, &kPurse},
        {2, "FILTER_PURSE", {FULL}, &kPurse},
        {2, "", {FULL}, &kWings, false},
        {1, "", {"BODYACC_FULL_NECK"}, &kCapeBody},
    });
    addPlans("GENDER_SWAP", {
        {6, "FILTER_TIE", {FB, NK, BJ}, &kTie},
        {2, "FILTER_TIE", {FB, NK, "OPTIONS_ACC_BEHINDJACKETNECK"}, &kTie},
        {4, "FILTER_TIE", {FB, NK}, &kTie},
        {4, "FILTER_TIE", {FB}, &kTie},
        {3, "FILTER_SCARF", {FB, NK, "OPTIONS_HIDE_SHIRTNECK"}, &kScarf},
        {2, "FILTER_SCARF", {FB, "OPTIONS_HIDE_SHIRTNECK"}, &kScarf},
        {3, "FILTER_SCARF", {FB, "OPTIONS_HIDE_JACKETNECK"}, &kScarf},
        {1, "FILTER_SCARF", {FB}, &kScarf},
        {6, "FILTER_SUSPENDERS", {FULL, BJ}, &kSuspenders},
        {4, "", {FB, "OPTIONS_IS_OVERALLS", BJ}, &kOveralls},
        {1, "", {FB, "OPTIONS_IS_OVERALLS", BJ, "OPTIONS_HAS_ALTERNATEBODY"}, &kOveralls},
        {10, "", {"OPTIONS_HAS_BACKBODY"}, &kCapeBody},
        {4, "", {FB, "OPTIONS_ACC_AROUND_WAIST", BJ}, &kApron},
        {2, "", {FB, "OPTIONS_ACCBEHINDBELT"}, &kApron},
        {1, "", {FB, "OPTIONS_ACC_HAS_EXTRATOP"}, &kApron},
        {1, "", {FB, "OPTIONS_ACC_ABOVEARMS"}, &kApron},
        {1, "", {FB, BJ}, &kApron},
        {1, "", {FB}, &kApron},
        {1, "", {"BODYACC_FULL_NECK"}, &kCapeBody},
    });
    Drafts block, tail;
    for (Draft& d : rows) (d.tinting ? block : tail).push_back(d);
    rng.shuffle(block);
    rng.shuffle(tail);
    // two of the pack rows are plain accessories of the tail
    {
        std::vector<Draft*> packRows;
        for (std::size_t i : pick(block, rng, 57, [](const Draft&) { return true; }, "body packs"))
            packRows.push_back(&block[i]);
        for (std::size_t i : pick(tail, rng, 2, [](const Draft&) { return true; }, "plain body packs"))
            packRows.push_back(&tail[i]);
        assignPacks(packRows, "TYPE_ACC_BODY");
    }

    role(block, rng, 3, "12", "body decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 2, "123", "body decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 3, "1", "body decal", [](Draft& d) { setDecal(d, -1); });
    role(block, rng, 1, "123", "body forcing", [&](Draft& d) { setForcing(d, rng, 7, {2, 3}); });
    role(block, rng, 1, "12", "denim overalls", [](Draft& d) { d.row.limits[0] = denimList(); },
         [](const Draft& d) { return d.vocab == &kOveralls; });
    fillPatterns(block, rng, {{"12", 31}, {"123", 27}, {"1", 49}, {"1234", 2}, {"124", 1}});
    decorate(block, rng, 3, 3, metalList(), "necklace metal slot 3",
             [](const Draft& d) { return d.vocab == &kNecklace; });
    decorate(block, rng, 1, 2, ownListSpec(rng, 3), "body slot-2 list");

    assignFilters(block, rng, 8);
    assignFilters(tail, rng, 0);
    addToken(block, rng, 2, "FREEPLAY_IGNORE", false);
    return {block, tail};
}

std::pair<Drafts, Drafts> armAccessories(Namer&, Rng& rng) {
    const std::string SB = "OPTIONS_ACCSTAYSBACK", ONE = "OPTIONS_ONLYONEARM", GF = "GLOVE_FOREARM";
    Drafts rows = expand("TYPE_ACC_ARMS", "GENDER_ALL", {
        {1, "FILTER_GLOVES", {"GLOVE_LONG", "OPTIONS_GLOVES_HIDE_SLEEVES"}, &kGlove},
        {2, "FILTER_GLOVES", {"GLOVE_LONG", "OPTIONS_GLOVESOVERJACKET"}, &kGlove},
        {5, "FILTER_GLOVES", {GF, "OPTIONS_GLOVES_HIDE_CUFFS", "OPTIONS_HAS_ALTERNATEGLOVE"}, &kGlove},
        {3, "FILTER_GLOVES", {GF, "OPTIONS_GLOVES_HIDE_CUFFS"}, &kGlove},
        {4, "FILTER_GLOVES", {GF, "OPTIONS_HAS_CUFF", SB}, &kGlove},
        {4, "FILTER_SLEEVE", {"SHIRT_LONG", SB}, &kArmSleeve},
        {1, "FILTER_SLEEVE", {"SHIRT_LONG", "OPTIONS_IS_ELBOWPAD", "OPTIONS_HAS_BACK_FOREARM", SB}, &kArmSleeve},
        {4, "FILTER_WRISTBAND", {SB, ONE, "OPTIONS_HAS_ALTERNATEGLOVE"}, &kWristband},
        {2, "FILTER_WRISTBAND", {SB, ONE, "OPTIONS_HAS_BICEP"}, &kWristband},
        {1, "FILTER_WRISTBAND", {SB, ONE, "OPTIONS_HAS_FOREARM"}, &kWristband},
        {1, "FILTER_WRISTBAND", {SB, ONE}, &kWristband},
        {1, "FILTER_WRISTBAND", {"OPTIONS_HAS_FOREARM"}, &kWristband},
        {9, "FILTER_WRISTBAND", {}, &kWristband},
        {1, "FILTER_WRISTBAND", {}, &kWristband, false},
        // A ring is drawn on a finger, so every ring has the hand piece.
        {6, "", {GF, "OPTIONS_IS_RING", ONE}, &kRing, false},
        {1, "", {"OPTIONS_IS_TATTOO", ONE, "SHIRT_LONG"}, &kTattoo, false},
        {1, "", {"OPTIONS_IS_TATTOO", ONE, "OPTIONS_HAS_BICEP", "OPTIONS_HAS_FOREARM"}, &kTattoo, false},
        {1, "", {"OPTIONS_IS_TATTOO", ONE, "OPTIONS_HAS_BICEP"}, &kTattoo, false},
        {1, "", {"OPTIONS_IS_TATTOO", ONE, "OPTIONS_HAS_FOREARM"}, &kTattoo, false},
    });
    Drafts block, tail;
    for (Draft& d : rows) (d.tinting ? block : tail).push_back(d);
    rng.shuffle(block);
    rng.shuffle(tail);
    std::vector<Draft*> packRows;
    for (std::size_t i : pick(block, rng, 10, [](const Draft&) { return true; }, "arm packs"))
        packRows.push_back(&block[i]);
    for (std::size_t i : pick(tail, rng, 4, [](const Draft&) { return true; }, "plain arm packs"))
        packRows.push_back(&tail[i]);
    assignPacks(packRows, "TYPE_ACC_ARMS");
    fillPatterns(block, rng, {{"12", 12}, {"123", 4}, {"1", 21}, {"1234", 1}});
    assignFilters(block, rng, 0);
    assignFilters(tail, rng, 0);
    addToken(block, rng, 1, "FREEPLAY_IGNORE", false);
    return {block, tail};
}

std::pair<Drafts, Drafts> belts(Namer& namer, Rng& rng) {
    Drafts rows = expand("TYPE_ACC_BELT", "GENDER_SWAP", {
        {1, "", {}, &kBelt},
        {1, "", {"OPTIONS_BELT_ABOVESHIRT", "OPTIONS_BELT_HIDEWITHDRESS"}, &kBelt},
        {6, "", {"OPTIONS_BELT_ABOVESHIRT"}, &kBelt},
        {25, "", {}, &kBelt},
        {1, "", {}, &kBelt, false},
    });
    markNamed(rows[0], "tint_belt_1", "Everyday Belt", "12", namer);
    Drafts tail{rows.back()};
    rows.pop_back();
    shuffleAfter(rows, 1, rng);
    setCategoryHoliday(rows, rng, 3, [](const Draft&) { return true; });
    std::vector<Draft*> packRows;
    for (std::size_t i : pick(rows, rng, 11, [](const Draft& d) { return !d.named; }, "belt packs"))
        packRows.push_back(&rows[i]);
    packRows.push_back(&tail[0]);
    assignPacks(packRows, "TYPE_ACC_BELT");

    role(rows, rng, 1, "12", "belt metal swap", [](Draft& d) { setMetalSwap(d); });
    role(rows, rng, 2, "123", "belt decal", [](Draft& d) { setDecal(d, -1); });
    role(rows, rng, 1, "1", "belt decal", [](Draft& d) { setDecal(d, -1); });
    fillPatterns(rows, rng, {{"12", 9}, {"123", 16}, {"1", 7}, {"1234", 1}});
    decorate(rows, rng, 15, 2, metalList(), "belt buckles");
    assignFilters(rows, rng, 0);
    assignFilters(tail, rng, 0);
    return {rows, tail};
}

Drafts shoes(Namer& namer, Rng& rng) {
    Drafts rows = expand("TYPE_SHOES", "GENDER_ALL", {
        {1, "", {}, &kShoe},
        {2, "", {"OPTIONS_IS_SANDALS"}, &kSandal},
        {36, "", {}, &kShoe},
        {1, "HOLIDAY", {}, &kShoe},
    });
    markNamed(rows[0], "tint_shoes1", "Everyday Sneakers", "123", namer);
    rows[0].row.addToDefaultInventory = true;
    shuffleAfter(rows, 1, rng);
    markPacksRandomly(rows, rng, "TYPE_SHOES", 19, 0);
    fillPatterns(rows, rng, {{"12", 5}, {"123", 22}, {"1234", 13}});
    decorate(rows, rng, 1, 1, ownListSpec(rng, 12), "shoe slot-1 list");
    decorate(rows, rng, 8, 3, metalList(), "shoe eyelets");
    decorate(rows, rng, 4, 2, metalList(), "shoe buckles");
    decorate(rows, rng, 1, 4, metalList(), "shoe trim");
    assignFilters(rows, rng, 0);
    for (Draft& d : rows)
        if (d.category == "HOLIDAY") addFilter(d, "FREEPLAY_IGNORE");
    return rows;
}

std::pair<Drafts, Drafts> faceAccessories(Namer&, Rng& rng) {
    const std::string TE = "OPTIONS_TRACKEYES";
    Drafts rows = expand("TYPE_ACC_FACE", "GENDER_ALL", {
        {1, "FILTER_EYEGLASSES", {TE, "OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME"}, &kGlasses},
        {1, "FILTER_EYEGLASSES", {TE, "OPTIONS_GLASSES_ABOVEHAIR"}, &kGlasses},
        {13, "FILTER_EYEGLASSES", {TE}, &kGlasses},
        {1, "FILTER_SUNGLASSES", {TE, "OPTIONS_GLASSES_ABOVEHAT"}, &kShades},
        {12, "FILTER_SUNGLASSES", {TE}, &kShades},
        {2, "FILTER_GOGGLES", {TE, "OPTIONS_GLASSES_RAISED"}, &kGoggles},
        {2, "FILTER_GOGGLES", {TE, "OPTIONS_GLASSES_ABOVEHAT"}, &kGoggles},
        {1, "FILTER_GOGGLES", {TE}, &kGoggles},
        {5, "HOLIDAY", {TE}, &kNovelty},
        {2, "", {"OPTIONS_GLASSES_IS_MAKEUP", "OPTIONS_GLASSES_HAS_SEPARATE_EYES", "OPTIONS_GLASSES_HAS_MOUTH"},
         &kFaceMisc},
        {2, "", {}, &kFaceMisc, false},
        {1, "", {TE, "OPTIONS_GLASSES_MASK"}, &kFaceMisc, false},
        {1, "", {TE, "OPTIONS_GLASSES_HAS_MOUTH"}, &kFaceMisc},
        {1, "", {TE, "OPTIONS_GLASSES_ABOVEHAIR"}, &kFaceMisc},
        {1, "", {TE, "OPTIONS_GLASSES_ABOVEHAIRANDBANGS"}, &kFaceMisc},
        {5, "", {TE}, &kFaceMisc},
        {2, "", {TE}, &kFaceMisc, false},
    });
    Drafts block, tail;
    for (Draft& d : rows) (d.tinting ? block : tail).push_back(d);
    rng.shuffle(block);
    rng.shuffle(tail);
    std::vector<Draft*> packRows;
    for (std::size_t i : pick(block, rng, 17, [](const Draft&) { return true; }, "face packs"))
        packRows.push_back(&block[i]);
    for (std::size_t i : pick(tail, rng, 3, [](const Draft&) { return true; }, "plain face packs"))
        packRows.push_back(&tail[i]);
    assignPacks(packRows, "TYPE_ACC_FACE");
    fillPatterns(block, rng, {{"12", 13}, {"123", 11}, {"1", 22}, {"1234", 2}});
    decorate(block, rng, 1, 2, ownListSpec(rng, 3), "face slot-2 list");
    decorate(block, rng, 1, 2, ownListSpec(rng, 4), "face slot-2 list");
    decorate(block, rng, 1, 3, ownListSpec(rng, 3), "face slot-3 list");
    assignFilters(block, rng, 0);
    assignFilters(tail, rng, 0);
    addToken(block, rng, 2, "FREEPLAY_IGNORE", false);
    return {block, tail};
}

}  // namespace
}  // namespace clothinggen

namespace clothinggen {
namespace {

const std::vector<std::string> kDenim = {"TINT_DENIM", "TINT_STONEWASH", "TINT_BLUE", "TINT_NAVYBLUE",
                                         "TINT_DUSTYBLUE", "TINT_WHITE", "TINT_DARKGRAY", "TINT_BLACK"};
const std::vector<std::string> kStitch = {"TINT_GOLD", "TINT_GOLD", "TINT_GOLD", "TINT_GOLD",
                                          "TINT_BRASS", "TINT_DARKGRAY", "TINT_BLACK", "TINT_GOLD"};

std::vector<std::size_t> pickAll(Drafts& rows, Rng& rng, int count, const Pred& pred, const std::string& what) {
    return pick(rows, rng, count, pred, what);
}

bool isType(const Draft& d, const char* type) { return d.row.type == type; }

int lastTintSlot(const Draft& d) {
    return d.row.tint4 ? 4 : d.row.tint3 ? 3 : d.row.tint2 ? 2 : 1;
}

const std::vector<std::string>& listColors(const ColorListSpec& list) {
    static const std::vector<std::string> none;
    switch (list.kind) {
        case ColorListSpec::Kind::Metal: return kMetal;
        case ColorListSpec::Kind::Denim: return kDenim;
        case ColorListSpec::Kind::Own: return list.colors;
        default: return none;
    }
}

// Preview colours that a user could pick: limit lists and forced pairs hold.
std::vector<std::string> previewFor(const Draft& d, Rng& rng, int length, int& blanks) {
    std::vector<std::string> out;
    for (int slot = 1; slot <= length; ++slot) {
        if (!slotTints(d, slot)) {
            out.push_back(blanks++ < 18 ? "-1" : "0");
            continue;
        }
        const auto& limit = listColors(d.row.limits[slot - 1]);
        std::string color = limit.empty() ? randomColor(rng) : limit[static_cast<std::size_t>(rng.below(static_cast<int>(limit.size())))];
        if (slot > 1 && d.row.forceDenimStitch) {
            for (std::size_t i = 0; i < kDenim.size(); ++i)
                if (kDenim[i] == out[0]) color = kStitch[i];
        }
        for (const ForceSpec& f : d.row.colorForceMatch)
            if (slot > 1 && f.targetSlot == slot && f.sourceColor == out[0]) color = f.forcedColor;
        out.push_back(color);
    }
    return out;
}

void assignMonthsAndPreviews(Drafts& rows, Rng& rng) {
    // Holiday months: 110 holiday-filter rows and 7 other tinting rows.
    std::vector<int> months;
    const std::vector<std::pair<int, int>> perMonth = {{1, 7}, {2, 14}, {3, 6}, {4, 14}, {5, 11}, {6, 5},
                                                       {7, 6}, {8, 16}, {9, 9}, {10, 18}, {11, 4}, {12, 7}};
    for (const auto& [month, n] : perMonth) months.insert(months.end(), static_cast<std::size_t>(n), month);
    rng.shuffle(months);
    std::vector<std::size_t> monthRows = pickAll(rows, rng, 110, [](const Draft& d) {
        return d.tinting && !d.named && hasFilter(d, "FILTER_HOLIDAY");
    }, "holiday months");
    for (std::size_t i : pickAll(rows, rng, 7, [](const Draft& d) {
             return d.tinting && !d.named && !hasFilter(d, "FILTER_HOLIDAY");
         }, "months without the filter"))
        monthRows.push_back(i);
    for (std::size_t k = 0; k < monthRows.size(); ++k) rows[monthRows[k]].row.tintHolidayBonus = months[k];

    // Preview colours per tint pattern; 55 of them on rows with a month.
    const std::vector<std::pair<std::string, int>> perPattern = {
        {"1", 73}, {"12", 142}, {"123", 145}, {"1234", 64}, {"124", 19}, {"14", 5}};
    std::map<std::string, std::vector<std::size_t>> withMonth, without;
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) order[i] = i;
    rng.shuffle(order);
    for (std::size_t i : order) {
        if (!rows[i].tinting) continue;
        (rows[i].row.tintHolidayBonus > 0 ? withMonth : without)[rows[i].pattern].push_back(i);
    }
    int monthBudget = 55;
    std::vector<std::size_t> chosen;
    for (const auto& [pattern, n] : perPattern) {
        auto& m = withMonth[pattern];
        auto& o = without[pattern];
        const int fromMonth = std::min<int>(std::min<int>(static_cast<int>(m.size()), n), monthBudget);
        const int take = pattern == "14" ? 0 : fromMonth;
        if (n - take > static_cast<int>(o.size())) fail("too few preview rows for " + pattern);
        monthBudget -= take;
        chosen.insert(chosen.end(), m.begin(), m.begin() + take);
        chosen.insert(chosen.end(), o.begin(), o.begin() + (n - take));
    }
    if (monthBudget != 0) fail("month previews left over");
    std::sort(chosen.begin(), chosen.end());
    int blanks = 0;
    bool shortened = false;
    for (std::size_t i : chosen) {
        Draft& d = rows[i];
        int length = lastTintSlot(d);
        if (!shortened && d.pattern == "123") {
            length = 2;  // one row names fewer colours than it tints
            shortened = true;
        }
        d.row.previewColors = previewFor(d, rng, length, blanks);
    }
    for (std::size_t i : pickAll(rows, rng, 1, [](const Draft& d) {
             return d.tinting && d.row.previewColors.empty();
         }, "explicit preview"))
        rows[i].row.writePreviewExplicitly = true;
}

void assignMinorColors(Drafts& rows, Rng& rng) {
    const std::vector<std::tuple<std::vector<int>, int>> lists = {
        {{2}, 63}, {{3}, 45}, {{2, 3}, 6}, {{4}, 2}, {{3, 4}, 1}, {{2, 3, 4}, 1}, {{1, 2, 3}, 1}};
    for (const auto& [slots, n] : lists) {
        for (std::size_t i : pickAll(rows, rng, n, [&](const Draft& d) {
                 if (!d.tinting || !d.row.minorColors.empty()) return false;
                 for (int s : slots)
                     if (!slotTints(d, s)) return false;
                 return true;
             }, "minor colours"))
            rows[i].row.minorColors = slots;
    }
}

void assignPlainRowDetails(Drafts& rows, Rng& rng) {
    // Fixed art colours of the plain hats: 36 lists, one of seven colours.
    std::vector<std::size_t> hats;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].tinting && isType(rows[i], "TYPE_HAT")) hats.push_back(i);
    rng.shuffle(hats);
    hats.resize(36);
    std::sort(hats.begin(), hats.end());
    int bare = 0;
    for (std::size_t k = 0; k < hats.size(); ++k) {
        const int length = k == 17 ? 7 : static_cast<int>(k % 3) + 1;
        ColorListSpec list{ColorListSpec::Kind::Own, {}};
        for (int c = 0; c < length; ++c) {
            if (bare < 55) list.colors.push_back(kArtColors[static_cast<std::size_t>(bare++) % kArtColors.size()]);
            else list.colors.push_back(randomColor(rng));
        }
        rows[hats[k]].row.limits[0] = list;
    }
    if (bare != 55) fail("art colours short");

    // Bonus months of plain rows.
    const std::vector<std::pair<const char*, int>> perType = {{"TYPE_HAT", 7}, {"TYPE_ACC_FACE", 2},
                                                              {"TYPE_ACC_BODY", 1}};
    const std::vector<int> months = {1, 1, 4, 4, 5, 6, 9, 9, 10, 11};
    std::size_t next = 0;
    for (const auto& [type, n] : perType) {
        for (std::size_t i : pickAll(rows, rng, n, [&](const Draft& d) { return !d.tinting && isType(d, type); },
                                     "bonus months"))
            rows[i].row.holidayBonus = months[next++];
    }

    // Rows that write "no filters" as a missing value rather than "".
    for (const char* type : {"TYPE_JACKET", "TYPE_ACC_BELT", "TYPE_SHOES"}) {
        for (std::size_t i : pickAll(rows, rng, 4, [&](const Draft& d) {
                 return isType(d, type) && d.row.filterForm == FilterForm::EmptyText;
             }, "missing filters"))
            rows[i].row.filterForm = FilterForm::None;
    }
}

void nameDecals(Drafts& rows) {
    std::size_t motif = 0, plain = 0, index = 0;
    std::string last;
    const std::set<std::size_t> plainAt = {5, 20, 35, 50, 65, 80};
    const std::set<std::size_t> repeatAt = {30, 70};
    bool plainPending = false, repeatPending = false;
    for (Draft& d : rows) {
        if (!d.decal) continue;
        plainPending = plainPending || plainAt.count(index) != 0;
        repeatPending = repeatPending || repeatAt.count(index) != 0;
        ++index;
        if (d.swapSlot == 0 && plainPending) {
            d.row.tintDecal = kPlainDecals[plain];
            const std::vector<std::string> words = {"Chest Stripe", "Racing Stripe", "Patch Pocket",
                                                    "Number", "Team Crest", "Logo Band"};
            d.motif = words[plain++];
            plainPending = false;
            continue;
        }
        if (d.swapSlot == 0 && repeatPending && !last.empty()) {
            d.row.tintDecal = "decal_" + slug(last);
            d.motif = last;
            repeatPending = false;
            continue;
        }
        if (motif >= kMotifs.size()) fail("out of decal motifs");
        d.motif = kMotifs[motif++];
        const std::string name = "decal_" + slug(d.motif);
        if (d.swapSlot == 0) {
            d.row.tintDecal = name;
            last = d.motif;
        } else {
            for (std::size_t k = 0; k < d.swapColors.size(); ++k) {
                SwapSpec s{d.swapSlot, d.swapColors[k], name + "_" + d.swapVariants[k]};
                d.row.decalSwap.push_back(s);
            }
            d.row.tintDecal = d.row.decalSwap.front().decal;
        }
    }
    if (plain != kPlainDecals.size()) fail("plain decals left over");
}

// ---------------------------------------------------------------------------
// Shared art.
//
// 44 art names serve several rows each, and the rows of one name are one
// garment: one type, one kind of garment and one construction (the same
// option bits), so they draw the same pieces. They differ in their decal,
// preview colours, filters, month and pack. Their titles end in the
// garment's own words, its look ("Punk Fedora"), after a word of their own:
// the pack, the decal's motif, the month's theme or an edition word. The art
// generators draw a shared name from the words that all its rows' titles
// end in, so the drawing is what every one of them says.

struct ArtGroup {
    std::vector<std::size_t> members;  // row indexes, in table order
    std::size_t seed = 0;              // the row that names the art
    bool owned = true;                 // the art takes the seed's own name; else the seed's name and "_set"
};

// Words that set one row of a group apart when it has no pack, decal or
// month of its own: edition names that no art generator reads as a shape,
// a pattern or a colour.
const std::vector<std::string> kEditionWords = {"Daily", "Club", "Studio", "Campus", "Weekend", "Metro", "Uptown",
                                                "Select", "Prime", "Heritage", "Original", "Signature", "Tour"};

std::string constructionOf(const Draft& d) {
    std::vector<std::string> options = d.row.options;
    std::sort(options.begin(), options.end());
    std::string key = d.row.type + "|" + d.vocab->stem;
    for (const std::string& o : options) key += "|" + o;
    return key;
}

bool freeForGroup(const Draft& d) { return d.tinting && !d.named && d.group < 0; }

// Up to `count` free rows built like `like`, of packs not yet in `packs`,
// in a fixed shuffled order.
std::vector<std::size_t> siblingsOf(const Drafts& rows, Rng& rng, const Draft& like, int count,
                                    std::set<std::string>& packs) {
    std::vector<std::size_t> out;
    for (std::size_t i : candidates(rows, rng, [&](const Draft& d) {
             return freeForGroup(d) && &d != &like && constructionOf(d) == constructionOf(like);
         })) {
        if (static_cast<int>(out.size()) == count) break;
        const std::string& pack = rows[i].row.customerPack;
        if (!pack.empty() && !packs.insert(pack).second) continue;
        out.push_back(i);
    }
    return out;
}

// How many rows a group built like `like` could take, one per pack.
int roomFor(const Drafts& rows, const Draft& like) {
    std::set<std::string> packs;
    int room = 0;
    for (const Draft& d : rows) {
        if (!freeForGroup(d) || constructionOf(d) != constructionOf(like)) continue;
        if (d.row.customerPack.empty() || packs.insert(d.row.customerPack).second) ++room;
    }
    return room;
}

std::vector<ArtGroup> groupArt(Drafts& rows, Rng& rng) {
    struct GroupSpec { int size; const char* type; };
    std::vector<GroupSpec> specs = {{11, "TYPE_SHIRT"}, {7, "TYPE_HAT"}, {6, "TYPE_JACKET"},
                                    {6, "TYPE_PANTS"}, {4, "TYPE_ACC_BODY"}, {4, "TYPE_HAT"},
                                    {4, "TYPE_SHOES"}};
    const std::vector<const char*> cycle = {"TYPE_SHIRT", "TYPE_HAT", "TYPE_JACKET", "TYPE_PANTS",
                                            "TYPE_ACC_BODY", "TYPE_ACC_FACE", "TYPE_SHOES", "TYPE_ACC_BELT",
                                            "TYPE_ACC_ARMS", "TYPE_SHIRT", "TYPE_HAT"};
    for (int i = 0; i < 9; ++i) specs.push_back({3, cycle[static_cast<std::size_t>(i) % cycle.size()]});
    for (int i = 0; i < 27; ++i) specs.push_back({2, cycle[static_cast<std::size_t>(i) % cycle.size()]});

    std::vector<ArtGroup> groups;
    auto add = [&](std::size_t seed, std::vector<std::size_t> members) {
        ArtGroup g;
        g.seed = seed;
        members.push_back(seed);
        std::sort(members.begin(), members.end());
        g.members = members;
        g.owned = groups.size() < 31;
        for (std::size_t i : members) rows[i].group = static_cast<int>(groups.size());
        groups.push_back(g);
    };

    // The basic tee's art serves 13 tees, the default two-tone one among them.
    {
        std::size_t owner = 0, twotone = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].row.tag == "tint_tshirt_1") owner = i;
            if (rows[i].row.tag == "tint_tshirt_twotone") twotone = i;
        }
        std::set<std::string> packs;
        auto members = siblingsOf(rows, rng, rows[owner], 11, packs);
        if (members.size() != 11) fail("too few tees for the two-tone tee's art");
        members.push_back(twotone);
        add(owner, members);
    }
    for (const GroupSpec& spec : specs) {
        const auto seeds = pick(rows, rng, 1, [&](const Draft& d) {
            return freeForGroup(d) && d.row.type == spec.type && roomFor(rows, d) >= spec.size;
        }, std::string("art group seed ") + spec.type);
        std::set<std::string> packs;
        if (!rows[seeds[0]].row.customerPack.empty()) packs.insert(rows[seeds[0]].row.customerPack);
        auto members = siblingsOf(rows, rng, rows[seeds[0]], spec.size - 1, packs);
        if (static_cast<int>(members.size()) != spec.size - 1) fail("too few art group members");
        add(seeds[0], members);
    }
    return groups;
}

// The word that sets a row apart from its siblings, in order of preference.
std::vector<std::string> ownWordsOf(const Draft& d, bool mayBeBare) {
    std::vector<std::string> words;
    if (!d.row.customerPack.empty()) {
        for (const PackInfo& p : kPacks)
            if (d.row.customerPack == p.constant) {
                words.push_back(p.title);
                for (const std::string& e : kEditionWords) words.push_back(std::string(p.title) + " " + e);
            }
        return words;
    }
    if (mayBeBare) words.push_back("");
    if (!d.motif.empty()) words.push_back(d.motif);
    if (d.row.tintHolidayBonus > 0)
        for (const std::string& theme : monthThemes().at(d.row.tintHolidayBonus)) words.push_back(theme);
    words.insert(words.end(), kEditionWords.begin(), kEditionWords.end());
    return words;
}

std::string withLook(const std::string& own, const std::string& look) { return own.empty() ? look : own + " " + look; }

// A row of the group that says nothing of its own (no pack, decal or month).
bool saysNothingOwn(const Draft& d) {
    return d.row.customerPack.empty() && d.motif.empty() && d.row.tintHolidayBonus == 0;
}

// Titles of a group's rows (their tags stay), on the first look of the garment's
// words that fits them all: the seed bears the bare look when it has no word
// of its own, every other row its own word before the look. With
// `duplicate`, one more row that says nothing of its own repeats the bare
// look (the table has 8 such repeated titles); returns whether it did.
// `fixedLook` names the look instead ({adjective, noun}).
bool nameGroup(Drafts& rows, const ArtGroup& g, std::size_t index, Namer& namer, bool duplicate,
               const std::pair<std::string, std::string>* fixedLook = nullptr) {
    const Draft& seed = rows[g.seed];
    const Vocab& vocab = *seed.vocab;
    const std::vector<std::string>& adjectives = fixedLook ? std::vector<std::string>{fixedLook->first} : wordsFor(vocab);
    const std::vector<std::string>& nouns = fixedLook ? std::vector<std::string>{fixedLook->second} : vocab.nouns;
    std::uint32_t h = 2166136261u;
    for (char c : vocab.stem) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const std::size_t start = (h + index * 7) % adjectives.size();
    const std::size_t total = adjectives.size() * nouns.size();
    for (std::size_t i : g.members)
        if (!rows[i].named) namer.releaseTitle(rows[i].row.title);
    for (std::size_t k = 0; k < total; ++k) {
        const std::string& adjective = adjectives[(start + k) % adjectives.size()];
        const std::string& noun = nouns[((start + k) / adjectives.size()) % nouns.size()];
        const std::string look = adjective + " " + noun;
        std::map<std::size_t, std::string> own;
        std::set<std::string> titles;
        for (std::size_t i : g.members)
            if (rows[i].named) titles.insert(rows[i].row.title);
        bool fits = true;
        for (std::size_t i : g.members) {
            if (rows[i].named) continue;
            bool found = false;
            for (const std::string& word : ownWordsOf(rows[i], i == g.seed)) {
                const std::string title = withLook(word, look);
                if (title.size() > 24 || titles.count(title) != 0 || !namer.claimable(title)) continue;
                own[i] = word;
                titles.insert(title);
                found = true;
                break;
            }
            if (!(fits = found)) break;
        }
        if (!fits) continue;
        bool repeated = false;
        if (duplicate && titles.count(look) != 0) {
            for (std::size_t i : g.members) {
                if (rows[i].named || i == g.seed || !saysNothingOwn(rows[i]) || own[i].empty()) continue;
                own[i] = "";
                repeated = true;
                break;
            }
        }
        for (const auto& [i, word] : own) {
            rows[i].row.title = withLook(word, look);
            namer.claimTitle(rows[i].row.title);
        }
        return repeated;
    }
    fail("no look fits the art group of " + seed.row.type + " " + vocab.stem);
}

// Art names: each group's seed names its art (or its name and "_set"),
// and 48 other rows draw art of their own under another name.
void nameArt(Drafts& rows, const std::vector<ArtGroup>& groups, Rng& rng) {
    std::set<std::string> defaults;
    for (const Draft& d : rows)
        if (d.tinting) defaults.insert("tintclothes_" + d.row.tag.substr(5));
    for (const ArtGroup& g : groups) {
        std::string art = "tintclothes_" + rows[g.seed].row.tag.substr(5);
        if (!g.owned) {
            art += "_set";
            if (defaults.count(art) != 0) fail("shared art name clashes with " + art);
        }
        for (std::size_t i : g.members) rows[i].row.tintSKU = art;
    }
    for (std::size_t i : pick(rows, rng, 48, freeForGroup, "own art")) {
        Draft& d = rows[i];
        d.row.tintSKU += "_alt";
        if (defaults.count(d.row.tintSKU) != 0) fail("own art name clashes with " + d.row.tintSKU);
        d.group = -2;
    }
}

// A poncho drapes over the shoulders and upper arms, so its art needs the
// jacket's upper-arm pieces, while the plan's cape rows have none. Each
// poncho trades its option bits with a short-sleeved jacket, which keeps
// every flag's count; the jackets left without sleeves are retitled as the
// sleeveless garments they now draw.
void drapePonchos(Drafts& rows, Namer& namer) {
    const struct {
        const char* poncho;
        const char* jacket;
        const char* jacketTitle;
    } TRADES[] = {
        {"tint_poncho_noble", "tint_shortjacket_athletic", "Athletic Bomber Vest"},
        {"tint_poncho_surfboard_classi", "tint_shortjacket_headphones", "Headphones Bomber Vest"},
        {"tint_poncho_tolvane_urban", "tint_shortjacket_wrap", "Sleeveless Wrap"},
        {"tint_poncho_rovalind_classic", "tint_shortjacket_slim", "Slim Gilet"},
    };
    auto find = [&rows](const std::string& tag) -> Draft& {
        for (Draft& d : rows)
            if (d.row.tag == tag) return d;
        fail("no row " + tag);
    };
    for (const auto& t : TRADES) {
        Draft& poncho = find(t.poncho);
        Draft& jacket = find(t.jacket);
        std::swap(poncho.row.options, jacket.row.options);
        if (!namer.claimTitle(t.jacketTitle)) fail(std::string("duplicate title ") + t.jacketTitle);
        jacket.row.title = t.jacketTitle;
    }
}

std::string literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string colorLiteral(const std::string& entry) {
    if (entry.rfind("TINT_", 0) == 0) return "C::" + entry;
    return entry;
}

std::string colorList(const ColorListSpec& list) {
    switch (list.kind) {
        case ColorListSpec::Kind::None: return "nullptr";
        case ColorListSpec::Kind::Metal: return "metal";
        case ColorListSpec::Kind::Denim: return "denim";
        case ColorListSpec::Kind::Own: break;
    }
    std::string out = "{";
    for (std::size_t i = 0; i < list.colors.size(); ++i) out += (i ? ", " : "") + colorLiteral(list.colors[i]);
    return out + "}";
}

const char* monthName(int month) {
    static const char* names[] = {"", "MONTH_JANUARY", "MONTH_FEBRUARY", "MONTH_MARCH", "MONTH_APRIL",
                                  "MONTH_MAY", "MONTH_JUNE", "MONTH_JULY", "MONTH_AUGUST", "MONTH_SEPTEMBER",
                                  "MONTH_OCTOBER", "MONTH_NOVEMBER", "MONTH_DECEMBER"};
    return names[month];
}

std::string monthLiteral(int month) { return month == 0 ? "0" : std::string("G::") + monthName(month); }

std::vector<std::string> renderArguments(const RowSpec& r) {
    std::vector<std::string> a;
    a.push_back(literal(r.tag));
    a.push_back(literal(r.title));
    switch (r.filterForm) {
        case FilterForm::EmptyText: a.push_back("\"\""); break;
        case FilterForm::None: a.push_back("nullptr"); break;
        case FilterForm::Constant: a.push_back("C::" + r.filterConstant); break;
        case FilterForm::List: {
            std::string f = "{";
            for (std::size_t i = 0; i < r.filters.size(); ++i) f += (i ? ", C::" : "C::") + r.filters[i];
            a.push_back(f + "}");
            break;
        }
    }
    a.push_back("C::" + r.type);
    a.push_back(std::to_string(r.price));
    a.push_back("C::" + r.gender);
    if (r.options.empty()) {
        a.push_back("0");
    } else {
        std::string o;
        for (std::size_t i = 0; i < r.options.size(); ++i) o += (i ? " | C::" : "C::") + r.options[i];
        a.push_back(o);
    }
    a.push_back(r.inStore ? "true" : "false");
    a.push_back(r.addToDefaultInventory ? "true" : "false");
    a.push_back(monthLiteral(r.holidayBonus));
    a.push_back(r.tintSKU.empty() ? "std::nullopt" : literal(r.tintSKU));
    a.push_back(r.tint1 ? "true" : "false");
    a.push_back(r.tint2 ? "true" : "false");
    a.push_back(r.tint3 ? "true" : "false");
    a.push_back(r.tintDecal.empty() ? "std::nullopt" : literal(r.tintDecal));
    a.push_back(r.tint4 ? "true" : "false");
    for (const ColorListSpec& l : r.limits) a.push_back(colorList(l));
    if (r.decalSwap.empty()) {
        a.push_back("nullptr");
    } else {
        std::string s = "{";
        for (std::size_t i = 0; i < r.decalSwap.size(); ++i) {
            const SwapSpec& w = r.decalSwap[i];
            s += i ? ", {{" : "{{";
            for (int slot = 1; slot <= 4; ++slot)
                s += (slot > 1 ? ", " : "") + (slot == w.slot ? colorLiteral(w.color) : std::string("-1"));
            s += "}, " + literal(w.decal) + "}";
        }
        a.push_back(s + "}");
    }
    a.push_back(std::to_string(r.decalMatchColor));
    a.push_back(monthLiteral(r.tintHolidayBonus));
    if (r.forceDenimStitch) {
        a.push_back("stitch");
    } else if (r.colorForceMatch.empty()) {
        a.push_back("nullptr");
    } else {
        std::string f = "{";
        for (std::size_t i = 0; i < r.colorForceMatch.size(); ++i) {
            const ForceSpec& x = r.colorForceMatch[i];
            f += std::string(i ? ", " : "") + "{" + std::to_string(x.sourceSlot) + ", " + colorLiteral(x.sourceColor) +
                 ", " + std::to_string(x.targetSlot) + ", " + colorLiteral(x.forcedColor) + "}";
        }
        a.push_back(f + "}");
    }
    if (r.minorColors.empty()) {
        a.push_back("std::nullopt");
    } else {
        std::string m = "{";
        for (std::size_t i = 0; i < r.minorColors.size(); ++i) m += (i ? ", " : "") + std::to_string(r.minorColors[i]);
        a.push_back(m + "}");
    }
    a.push_back(r.customerPack.empty() ? "std::nullopt" : "P::" + r.customerPack);
    if (r.previewColors.empty()) {
        a.push_back("std::nullopt");
    } else {
        std::string p = "{";
        for (std::size_t i = 0; i < r.previewColors.size(); ++i) p += (i ? ", " : "") + colorLiteral(r.previewColors[i]);
        a.push_back(p + "}");
    }
    return a;
}

}  // namespace

int argumentCount(const RowSpec& r) {
    if (r.hairFamily) return 9;
    if (!r.previewColors.empty() || r.writePreviewExplicitly) return 27;
    const bool given[27] = {
        true, true, true, true, true, true, !r.options.empty(), !r.inStore, r.addToDefaultInventory,
        r.holidayBonus != 0, !r.tintSKU.empty(), r.tint1, r.tint2, r.tint3, !r.tintDecal.empty(), r.tint4,
        r.limits[0].kind != ColorListSpec::Kind::None, r.limits[1].kind != ColorListSpec::Kind::None,
        r.limits[2].kind != ColorListSpec::Kind::None, r.limits[3].kind != ColorListSpec::Kind::None,
        !r.decalSwap.empty(), r.decalMatchColor != -1, r.tintHolidayBonus != 0,
        r.forceDenimStitch || !r.colorForceMatch.empty(), !r.minorColors.empty(), !r.customerPack.empty(),
        false};
    int last = 0;
    for (int i = 0; i < 27; ++i)
        if (given[i]) last = i + 1;
    return last;
}

// Make-up is painted on the skin under the eyes, so a made-up "eye patch"
// is a pup's painted patch and muzzle: it is named for what it draws. Tags
// stay, so saved outfits keep their items.
void namePaintedRows(Drafts& rows, Namer& namer) {
    const std::string patch = " Eye Patch";
    for (Draft& d : rows) {
        const auto& o = d.row.options;
        const std::string& title = d.row.title;
        if (std::find(o.begin(), o.end(), "OPTIONS_GLASSES_IS_MAKEUP") == o.end() || title.size() <= patch.size() ||
            title.compare(title.size() - patch.size(), patch.size(), patch) != 0)
            continue;
        const std::string painted = title.substr(0, title.size() - patch.size()) + " Pup Face Paint";
        if (!namer.claimTitle(painted)) fail("duplicate title " + painted);
        namer.releaseTitle(title);
        d.row.title = painted;
    }
}

std::vector<RowSpec> buildRows() {
    Rng rng(0x4D69727468ull);
    Namer namer;
    std::vector<RowSpec> out = hairRows(namer, rng);
    for (const RowSpec& r : bangsRows(namer)) out.push_back(r);
    for (const RowSpec& r : facialHairRows(namer, rng)) out.push_back(r);

    Drafts shirtRows = shirts(namer, rng);
    Drafts jacketRows = jackets(namer, rng);
    Drafts pantsRows = pants(namer, rng);
    auto [hatBlock, hatTail] = hats(namer, rng);
    auto [bodyBlock, bodyTail] = bodyAccessories(namer, rng);
    auto [armBlock, armTail] = armAccessories(namer, rng);
    auto [beltBlock, beltTail] = belts(namer, rng);
    Drafts shoeRows = shoes(namer, rng);
    auto [faceBlock, faceTail] = faceAccessories(namer, rng);

    Drafts rows;
    for (Drafts* part : {&shirtRows, &jacketRows, &pantsRows, &hatBlock, &bodyBlock, &armBlock, &beltBlock,
                         &shoeRows, &faceBlock, &hatTail, &faceTail, &bodyTail, &beltTail, &armTail})
        rows.insert(rows.end(), part->begin(), part->end());

    assignPlainRowDetails(rows, rng);
    assignMonthsAndPreviews(rows, rng);
    assignMinorColors(rows, rng);
    nameDecals(rows);
    for (Draft& d : rows) d.row.price = priceFor(d, rng);
    nameRows(rows, namer, rng);
    const std::vector<ArtGroup> groups = groupArt(rows, rng);
    // The tee group shares the default shirt's looks; 8 groups repeat a title.
    const std::pair<std::string, std::string> twoTone{"Two-Tone", "Tee"};
    int repeatedTitles = 0;
    for (std::size_t g = 0; g < groups.size(); ++g)
        repeatedTitles += nameGroup(rows, groups[g], g, namer, repeatedTitles < 8, g == 0 ? &twoTone : nullptr);
    if (repeatedTitles != 8) fail("repeated titles: " + std::to_string(repeatedTitles));
    nameArt(rows, groups, rng);
    drapePonchos(rows, namer);
    namePaintedRows(rows, namer);
    for (const Draft& d : rows) out.push_back(d.row);
    return out;
}

std::string renderTableSource(const std::vector<RowSpec>& rows) {
    std::ostringstream s;
    s << "// The clothing catalogue's item table, in display order.\n"
         "// Written by tools/clothinggen; change the generator and run it again rather\n"
         "// than editing this file.\n\n"
         "#include \"customerGame/data/ClothingTable.h\"\n\n"
         "#include <optional>\n#include <utility>\n\n"
         "#include \"customerGame/data/CustomerPack.h\"\n#include \"customerGame/data/GameData.h\"\n\n"
         "namespace customerGame::data {\n\nnamespace {\n\n"
         "using C = ClothingItem;\nusing G = GameData;\nusing P = CustomerPack;\n"
         "using Rows = std::vector<std::shared_ptr<const ClothingItem>>;\n\n";
    const std::size_t chunk = 50;
    std::size_t parts = 0;
    for (std::size_t start = 0; start < rows.size(); start += chunk, ++parts) {
        s << "void rows" << parts << "(Rows& rows, const ClothingTable::SharedLists& lists) {\n"
          << "    [[maybe_unused]] const auto& metal = lists.metalPalette;\n"
          << "    [[maybe_unused]] const auto& denim = lists.denimPalette;\n"
          << "    [[maybe_unused]] const auto& stitch = lists.denimStitchSwitchColors;\n"
          << "    auto add = [&rows](ClothingItem&& item) {\n"
          << "        rows.push_back(std::make_shared<const ClothingItem>(std::move(item)));\n    };\n";
        for (std::size_t i = start; i < std::min(rows.size(), start + chunk); ++i) {
            const auto args = renderArguments(rows[i]);
            const int n = argumentCount(rows[i]);
            s << "    add(ClothingItem(";
            for (int k = 0; k < n; ++k) s << (k ? ", " : "") << args[static_cast<std::size_t>(k)];
            s << "));\n";
        }
        s << "}\n\n";
    }
    s << "}  // namespace\n\n"
         "std::vector<std::shared_ptr<const ClothingItem>> ClothingTable::build(const SharedLists& lists) {\n"
         "    Rows rows;\n    rows.reserve(" << rows.size() << ");\n";
    for (std::size_t p = 0; p < parts; ++p) s << "    rows" << p << "(rows, lists);\n";
    s << "    return rows;\n}\n\n}  // namespace customerGame::data\n";
    return s.str();
}

}  // namespace clothinggen
