/*
 * Works out what the painters need to know about a prop from its art row: the key is cut into
 * words, and a main and an accent colour pair are chosen. PropLook::of copies the plain fields,
 * splits and hashes the key, and only then picks colours, because that step reads the words. The
 * accent comes from the pack, or from the first filter when the pack has no tones; the main pair
 * can be replaced by a colour word. has and any only ask about the finished words and change
 * nothing.
 */
#include "art/symbols/props/PropLook.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "art/Palette.h"
#include "art/symbols/props/PropColors.h"

namespace art::symbols::props {

namespace {

using P = Palette;
using C = PropColors;

struct Pair {
    std::uint32_t face, deep;
};

// Each pack's own two colours: its props share them as a set does.
const std::map<std::string, std::pair<Pair, Pair>>& packTones() {
    // Built on the first call and kept, so every caller gets a reference to the same map.
    // PropLook::of relies on that when it compares an iterator from one call with end() from
    // another. In each entry the first pair is the main colour and the second the accent.
    static const std::map<std::string, std::pair<Pair, Pair>> tones = {
        {"haddrum", {{P::CORAL, P::CORAL_DEEP}, {P::SKY, P::SKY_DEEP}}},
        {"wombrel", {{C::WOOD_LIGHT, C::WOOD}, {P::CORAL, P::CORAL_DEEP}}},
        {"nestovar", {{P::SKY, P::SKY_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"drubbin", {{P::GRASS, P::GRASS_DEEP}, {C::STONE, C::STONE_DEEP}}},
        {"tolvane", {{P::TEAL, P::TEAL_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"grendle", {{P::GRAPE, P::GRAPE_DEEP}, {P::GRASS, P::GRASS_DEEP}}},
        {"lumpkit", {{P::BUBBLEGUM, P::BUBBLEGUM_DEEP}, {P::SKY, P::SKY_DEEP}}},
        {"quistor", {{P::GRAPE, P::GRAPE_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"kavrel", {{P::GRASS, P::GRASS_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"belmorr", {{C::WOOD_LIGHT, C::WOOD}, {P::SUN, P::SUN_DEEP}}},
        {"rovalind", {{P::SKY, P::SKY_DEEP}, {P::GRAPE, P::GRAPE_DEEP}}},
        {"yarrowin", {{P::GRAPE, P::GRAPE_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"skellan", {{P::SKY, P::SKY_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"ostrevel", {{P::CORAL, P::CORAL_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"marloft", {{P::SUN, P::SUN_DEEP}, {P::GRAPE, P::GRAPE_DEEP}}},
        {"thimbrook", {{P::GRASS, P::GRASS_DEEP}, {P::BUBBLEGUM, P::BUBBLEGUM_DEEP}}},
        {"fenwold", {{P::SUN, P::SUN_DEEP}, {P::GRASS, P::GRASS_DEEP}}},
    };
    return tones;
}

// Base props take their colours from their first filter.
std::pair<Pair, Pair> filterTone(const std::string& filter) {
    // Only the listed filters have tones of their own; any other falls through to the teal and sun
    // pair at the end.
    static const std::map<std::string, std::pair<Pair, Pair>> tones = {
        {"drinks", {{P::SKY, P::SKY_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"food", {{P::CORAL, P::CORAL_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"phones", {{P::GRAPE, P::GRAPE_DEEP}, {P::SKY, P::SKY_DEEP}}},
        {"papers", {{P::SKY, P::SKY_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"sports", {{P::CORAL, P::CORAL_DEEP}, {P::SKY, P::SKY_DEEP}}},
        {"music", {{P::GRAPE, P::GRAPE_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"games", {{P::TEAL, P::TEAL_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"art", {{P::SUN, P::SUN_DEEP}, {P::GRAPE, P::GRAPE_DEEP}}},
        {"tools", {{P::CORAL, P::CORAL_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"feet", {{P::CORAL, P::CORAL_DEEP}, {P::SKY, P::SKY_DEEP}}},
        {"mobility", {{P::SKY, P::SKY_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"bags", {{P::TEAL, P::TEAL_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"toys", {{P::SUN, P::SUN_DEEP}, {P::CORAL, P::CORAL_DEEP}}},
        {"boxes", {{P::CORAL, P::CORAL_DEEP}, {P::SUN, P::SUN_DEEP}}},
        {"holiday", {{P::CORAL, P::CORAL_DEEP}, {P::GRASS, P::GRASS_DEEP}}},
    };
    auto it = tones.find(filter);
    if (it != tones.end()) return it->second;
    return {{P::TEAL, P::TEAL_DEEP}, {P::SUN, P::SUN_DEEP}};
}

// Words in a key that name a colour outright.
bool colourWord(const std::string& w, Pair& out) {
    // Matching is on the exact word, so a plural needs its own entry, as berry and berries have.
    static const std::map<std::string, Pair> words = {
        {"red", {P::CORAL, P::CORAL_DEEP}},         {"orange", {C::ORANGE, C::ORANGE_DEEP}},
        {"lemonade", {P::SUN, P::SUN_DEEP}},        {"mango", {C::ORANGE, C::ORANGE_DEEP}},
        {"galaxy", {P::GRAPE, P::GRAPE_DEEP}},      {"kelp", {P::TEAL, P::TEAL_DEEP}},
        {"cactus", {P::GRASS, P::GRASS_DEEP}},      {"milk", {P::WHITE, P::PAPER_SHADE}},
        {"cocoa", {C::CHOCOLATE, C::CHOCOLATE_DEEP}}, {"chocolate", {C::CHOCOLATE, C::CHOCOLATE_DEEP}},
        {"coffee", {C::WOOD_LIGHT, C::WOOD}},       {"gold", {C::GOLD, C::GOLD_DEEP}},
        {"iron", {C::METAL, C::METAL_DEEP}},        {"stone", {C::STONE, C::STONE_DEEP}},
        {"pumpkin", {C::ORANGE, C::ORANGE_DEEP}},   {"ghost", {P::WHITE, P::PAPER_SHADE}},
        {"slime", {P::GRASS, P::GRASS_DEEP}},       {"energy", {P::GRASS, P::GRASS_DEEP}},
        {"berry", {P::GRAPE, P::GRAPE_DEEP}},       {"berries", {P::GRAPE, P::GRAPE_DEEP}},
        {"royal", {P::GRAPE, P::GRAPE_DEEP}},       {"dragon", {P::GRASS, P::GRASS_DEEP}},
        {"amber", {C::ORANGE, C::ORANGE_DEEP}},     {"honey", {P::SUN, P::SUN_DEEP}},
        {"bamboo", {P::GRASS, P::GRASS_DEEP}},      {"sunflower", {P::SUN, P::SUN_DEEP}},
        {"snow", {P::WHITE, P::SKY}},               {"ice", {P::SKY, P::SKY_DEEP}},
        {"valentine", {P::CORAL, P::CORAL_DEEP}},   {"love", {P::BUBBLEGUM, P::BUBBLEGUM_DEEP}},
        {"bone", {C::CREAM, P::PAPER_SHADE}},       {"skull", {C::CREAM, P::PAPER_SHADE}},
        {"spooky", {P::GRAPE, P::GRAPE_DEEP}},      {"witch", {P::GRAPE, P::GRAPE_DEEP}},
        {"teddy", {C::WOOD_LIGHT, C::WOOD}},        {"rose", {P::CORAL, P::CORAL_DEEP}},
        {"glow", {P::GRASS, P::GRASS_DEEP}},        {"lava", {P::CORAL, P::CORAL_DEEP}},
        {"fairy", {P::BUBBLEGUM, P::BUBBLEGUM_DEEP}}, {"magic", {P::GRAPE, P::GRAPE_DEEP}},
        {"wizard", {P::GRAPE, P::GRAPE_DEEP}},      {"sports", {P::SKY, P::SKY_DEEP}},
        {"water", {P::SKY, P::SKY_DEEP}},           {"tea", {P::GRASS, P::GRASS_DEEP}},
    };
    auto it = words.find(w);
    // A miss leaves out untouched, so the caller may only use it after a true result.
    if (it == words.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

PropLook PropLook::of(const PropArtRow& row) {
    PropLook look;
    look.sku = row.sku;
    look.gripType = row.gripType;
    look.pack = row.pack;
    look.filters = row.filters;
    std::stringstream in(row.sku);
    // Doubled or leading underscores yield empty pieces, which are dropped: a__b gives the two
    // words a and b.
    for (std::string w; std::getline(in, w, '_');) {
        if (!w.empty()) look.words.push_back(w);
    }
    // An FNV-1a hash of the key, so the same key gives the same variant on each run. The unsigned
    // char keeps bytes above 127 from being widened with a sign, and unsigned overflow wraps,
    // which the hash needs.
    unsigned h = 2166136261u;
    for (unsigned char c : row.sku) h = (h ^ c) * 16777619u;
    look.variant = h;

    std::pair<Pair, Pair> tone;
    auto pack = packTones().find(row.pack);
    if (pack != packTones().end()) {
        tone = pack->second;
    } else {
        // Only the first filter counts. The empty test must come first, since front() on an empty
        // vector is undefined.
        tone = filterTone(row.filters.empty() ? "" : row.filters.front());
    }
    // A colour named in the key wins over the pack's for the main colour.
    for (const auto& w : look.words) {
        Pair named;
        // The first colour word in key order decides, so cocoa_berry is chocolate and not grape.
        // Face and deep change together to stay a matching pair, while the accent keeps the colour
        // found above.
        if (colourWord(w, named)) {
            tone.first = named;
            break;
        }
    }
    look.face = tone.first.face;
    look.deep = tone.first.deep;
    look.accent = tone.second.face;
    look.accentDeep = tone.second.deep;
    return look;
}

// Compares whole words: a key with lollipop does not have pop. The painters depend on this to tell
// such words apart.
bool PropLook::has(const std::string& word) const { return std::find(words.begin(), words.end(), word) != words.end(); }

bool PropLook::any(std::initializer_list<const char*> list) const {
    for (const char* w : list) {
        if (has(w)) return true;
    }
    return false;
}

}  // namespace art::symbols::props
