/*
 * Turns one customer row into a complete look: skin, hair, face, and one outfit per style. Nothing
 * is stored as art data. A hash of the id drives a fixed sequence of draws from the pack's theme,
 * so the same row gives the same look on each run. CustomerLook::of works in layers, with later
 * ones overwriting earlier ones: drawn traits, drawn outfits, words found in the name, looks for
 * particular ids, then values derived from the result. The order of the draws is part of the
 * result, since an added or removed draw changes those after it.
 */
#include "art/symbols/customers/CustomerLook.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace art::symbols::customers {

namespace {

using L = CustomerLook;
using G = L::Garment;
using B = L::Bottom;
using P = L::Pattern;
using H = L::Hat;
using X = L::Extra;
using Hr = L::Hair;

// A small stable hash of the id, split into independent choices.
struct Dice {
    // The whole state of the generator. Each pick changes it, so two Dice made from the same
    // string give the same results only if they are asked the same questions in the same order.
    std::uint32_t h;
    // Seeds with the 32-bit FNV-1a hash, whose offset basis and prime are the two constants here.
    // Overflow of the unsigned product wraps, as the hash needs.
    explicit Dice(const std::string& s) : h(2166136261u) {
        // Reading the bytes as unsigned char keeps those above 127 from being sign-extended, which
        // would make the hash depend on whether the platform's char is signed.
        for (unsigned char c : s) h = (h ^ c) * 16777619u;
    }
    // The next choice among n.
    std::size_t pick(std::size_t n) {
        // The state is mixed before n is looked at, so even pick(0) uses up a draw. The result
        // lies in 0 to n-1, and pick(1) is 0.
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return n == 0 ? 0 : h % n;
    }
    template <class T, std::size_t N>
    T from(const std::array<T, N>& a) { return a[pick(N)]; }
    // The list must not be empty: pick(0) returns 0, and v[0] would then read past the end. Every
    // list in the theme table therefore needs at least one entry.
    template <class T>
    T from(const std::vector<T>& v) { return v[pick(v.size())]; }
    // One draw from 0 to 99, compared with the percentage: chance(45) holds for 0 to 44, chance(0)
    // fails and chance(100) holds.
    bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }
};

// Ordered from light to dark. The last three entries, indices 4 to 6, count as dark when the mouth
// class is chosen, so reordering or inserting tones also means updating those indices.
constexpr std::array<std::uint32_t, 7> HUMAN_SKINS = {0xFFE3C8, 0xF7D2AE, 0xEDBD93, 0xDDA372,
                                                     0xBF8155, 0x9A6040, 0x704430};
constexpr std::array<std::uint32_t, 9> NATURAL_HAIR = {0x2A2326, 0x4A3020, 0x6E4526, 0x8E5A30, 0xA8492A,
                                                      0xD9A94E, 0xEBCB7A, 0x3A2A22, 0x1E1A22};
constexpr std::array<std::uint32_t, 6> FUN_HAIR = {0xFF8CC6, 0x3FC7B3, 0x9D7FE2, 0x5AA8F0, 0xFFB347, 0x9EE6C6};
constexpr std::array<std::uint32_t, 6> IRISES = {0x6B4226, 0x3E7CC4, 0x4C9A3B, 0x8A6A3A, 0x2E2E3E, 0x6EA8A0};

// What a pack's people wear and how they look.
struct Theme {
    // The table below fills these fields by position, so their order must match its entries. A
    // repeated list entry raises its odds: {Cowboy, Cowboy, Bandana, None} gives the cowboy hat
    // two slots in four. The palette also needs two different colours, because outfits draw a trim
    // until it differs from the top.
    std::vector<std::uint32_t> palette;  // outfit colours
    std::vector<std::uint32_t> bottoms;  // trouser and skirt colours
    std::vector<G> garments;
    std::vector<H> hats;                 // everyday hats (None often listed)
    std::vector<X> extras;
    std::vector<P> patterns;
    std::uint32_t shoe = 0x5A3A22;
    // Replaces the drawn hat in style 3, whatever the everyday hats are.
    H holidayHat = H::SantaHat;
    // Opens a 45 percent chance of a colour from FUN_HAIR. It also decides whether that extra draw
    // happens at all, so flipping it changes the later traits of everyone in the pack.
    bool funHair = false;
};

// The returned reference points into function statics that are built on the first call, so it
// stays valid for the rest of the program and may be kept by the caller.
const Theme& themeOf(const std::string& pack) {
    static const std::map<std::string, Theme> themes = {
        // The diner of the mascot: soda-fountain uniforms, bowling shirts.
        {"haddrum", {{0xE04848, 0xFFFFFF, 0x3FC7B3, 0xFF9CC6, 0xFFC83D, 0x2F3E73}, {0x2F3E73, 0x4F6FA8, 0x2A2326},
                     {G::Shirt, G::Tee, G::Dress, G::Shirt}, {H::PaperHat, H::None, H::Bow, H::Cap},
                     {X::Apron, X::BowTie, X::None, X::Apron}, {P::Plain, P::Stripes, P::Checks}, 0x2A2326,
                     H::SantaHat, false}},
        // The wild west.
        {"wombrel", {{0xB83A3A, 0xD2A86E, 0x8B5A2B, 0xF2E6C9, 0x4F6FA8, 0x6E7B3A}, {0x4F6FA8, 0x6E4526, 0x3E4A6A},
                     {G::Shirt, G::Vest, G::Shirt, G::Dress}, {H::Cowboy, H::Cowboy, H::Bandana, H::None},
                     {X::Scarf, X::Badge, X::Belt, X::None}, {P::Plain, P::Checks, P::Plain}, 0x6E4526,
                     H::SantaHat, false}},
        // The sea.
        {"tolvane", {{0x3FC7B3, 0xFF7B6B, 0x6EC3F0, 0xF2DCA0, 0x9D7FE2, 0x2E8FA8}, {0x2E8FA8, 0xF2DCA0, 0x3FC7B3},
                     {G::Tee, G::Shirt, G::Dress, G::Vest}, {H::None, H::Flower, H::Bandana, H::Cap},
                     {X::Necklace, X::None, X::Sash}, {P::Plain, P::Stripes, P::Dots}, 0xF2DCA0, H::PartyHat,
                     true}},
        // The wizards' school.
        {"quistor", {{0x6B50B6, 0x2F3E73, 0x23917F, 0xB83A5A, 0x4A3A7A, 0xE99F17}, {0x2A2238, 0x4A3A7A},
                     {G::Robe, G::Robe, G::Coat, G::Gown}, {H::Wizard, H::Wizard, H::Witch, H::None},
                     {X::Cape, X::Sash, X::Necklace, X::None}, {P::Stars, P::Plain, P::Plain}, 0x4A3A2A,
                     H::PartyHat, false}},
        // The castle.
        {"marloft", {{0x3A5AB8, 0xB83A3A, 0x4C9A3B, 0xE99F17, 0x7E3AA8, 0xC3CED8}, {0x5A4A3A, 0x2F3E73, 0x6E4526},
                     {G::Armour, G::Tunic, G::Gown, G::Tunic}, {H::Crown, H::None, H::KnightHelm, H::None},
                     {X::Cape, X::Belt, X::Sash, X::None}, {P::Plain, P::Checks}, 0x5A3A22, H::Crown, false}},
        // The circus.
        {"ostrevel", {{0xE04848, 0xFFC83D, 0x3A8ACB, 0x9D7FE2, 0x7BCB5B, 0xFF9CC6}, {0x2F3E73, 0xE04848, 0xFFFFFF},
                      {G::Jacket, G::Tee, G::Dress, G::Suit}, {H::TopHat, H::None, H::PartyHat, H::Bow},
                      {X::BowTie, X::Sash, X::None}, {P::Stripes, P::Dots, P::Checks, P::Plain}, 0xE04848,
                      H::PartyHat, true}},
        // The stone age.
        {"drubbin", {{0xD9A456, 0x8E6A3E, 0x9A9A8E, 0x6E7B3A, 0xC98A4A}, {0x8E6A3E, 0x6E5A3A},
                     {G::Tunic, G::Tunic, G::Tunic}, {H::None, H::Bandana, H::Horns, H::None},
                     {X::Necklace, X::Belt, X::None}, {P::Spots, P::Plain, P::Spots}, 0x8E6A3E, H::PartyHat,
                     false}},
        // The sports ground.
        {"skellan", {{0xE04848, 0x3A8ACB, 0x7BCB5B, 0xFFC83D, 0x9D7FE2, 0xFF7B3D}, {0xFFFFFF, 0x2F3E73, 0x2A2326},
                     {G::Jersey, G::Jersey, G::Tee}, {H::Cap, H::Headband, H::None, H::Cap},
                     {X::None, X::Whistle, X::None}, {P::Plain, P::Stripes}, 0xFFFFFF, H::SantaHat, false}},
        // The music stage.
        {"yarrowin", {{0x2A2326, 0xFF4FA0, 0x3A8ACB, 0x9D7FE2, 0xC3CED8, 0xFFC83D}, {0x2A2326, 0x3E4A6A, 0x6B50B6},
                      {G::Jacket, G::Tee, G::Vest, G::Jacket}, {H::None, H::Headphones, H::Bandana, H::None},
                      {X::Necklace, X::Scarf, X::None}, {P::Plain, P::Stars, P::Stripes}, 0x2A2326, H::PartyHat,
                      true}},
        // The pirates.
        {"belmorr", {{0xB83A3A, 0xF2E6C9, 0x2F3E73, 0x2A2326, 0xE99F17, 0x6E4526}, {0x3E4A6A, 0x6E4526, 0x2A2326},
                     {G::Shirt, G::Vest, G::Jacket, G::Tee}, {H::Tricorn, H::Bandana, H::Bandana, H::None},
                     {X::Sash, X::Belt, X::None}, {P::Stripes, P::Plain, P::Stripes}, 0x2A2326, H::SantaHat,
                     false}},
        // The spooky house.
        {"grendle", {{0x4A3A6A, 0x2A2326, 0x6B8E3A, 0x7E2A3A, 0xE0782A, 0x5A5068}, {0x2A2326, 0x4A3A6A},
                     {G::Suit, G::Robe, G::Dress, G::Coat}, {H::None, H::Witch, H::None, H::TopHat},
                     {X::Cape, X::None, X::Necklace}, {P::Plain, P::Stripes}, 0x2A2326, H::PartyHat, false}},
        // The candy land.
        {"lumpkit", {{0xFF9CC6, 0x9EE6C6, 0xFFE27A, 0xC6A8F0, 0x8A5A3A, 0xFFB347}, {0xFF9CC6, 0x9EE6C6, 0x8A5A3A},
                     {G::Tee, G::Dress, G::Overalls, G::Jacket}, {H::Bow, H::None, H::PartyHat, H::Flower},
                     {X::None, X::Apron, X::BowTie}, {P::Dots, P::Stripes, P::Plain, P::Dots}, 0xFF7B9C,
                     H::SantaHat, true}},
        // The snow country.
        {"nestovar", {{0x6EC3F0, 0xE04848, 0x3E8A5A, 0xFFFFFF, 0x5A6A8E, 0xC6A8F0}, {0x3E4A6A, 0x5A6A8E, 0x2A2326},
                      {G::Coat, G::Coat, G::Jacket}, {H::Beanie, H::Beanie, H::FurHood, H::None},
                      {X::Scarf, X::Scarf, X::None}, {P::Plain, P::Stripes, P::Checks}, 0x6E4526, H::SantaHat,
                      false}},
        // The jungle.
        {"kavrel", {{0xC9B37A, 0x6E7B3A, 0xFF7B3D, 0x4C9A3B, 0x8E6A3E, 0xFFC83D}, {0x8E6A3E, 0xC9B37A, 0x6E7B3A},
                    {G::Shirt, G::Vest, G::Tee}, {H::PithHelmet, H::Bandana, H::None, H::Flower},
                    {X::Belt, X::Necklace, X::Scarf}, {P::Plain, P::Spots, P::Plain}, 0x6E4526, H::PartyHat,
                    false}},
        // The woodland folk.
        {"thimbrook", {{0x6E9A3A, 0xFF9CC6, 0x6E8AE0, 0x8E6A3E, 0xFFE27A, 0xB83A3A}, {0x6E5A3A, 0x4C7A3B},
                       {G::Tunic, G::Dress, G::Vest}, {H::GnomeHat, H::Flower, H::None, H::Flower, H::Bow},
                       {X::Wings, X::Belt, X::None, X::Wings}, {P::Plain, P::Dots}, 0x6E4526, H::SantaHat,
                       false}},
        // The farm.
        {"fenwold", {{0xB83A3A, 0x4F6FA8, 0xE9C25A, 0x4C9A3B, 0xF2E6C9}, {0x4F6FA8, 0x6E4526},
                     {G::Overalls, G::Shirt, G::Overalls, G::Dress}, {H::StrawHat, H::None, H::Bandana, H::StrawHat},
                     {X::None, X::Scarf, X::None}, {P::Checks, P::Plain, P::Checks}, 0x6E4526, H::SantaHat,
                     false}},
        // The space port.
        {"rovalind", {{0xF2F2F6, 0xFF7B3D, 0x3FC7B3, 0x9D7FE2, 0x3E4A6A, 0x6EC3F0}, {0x3E4A6A, 0xC3CED8, 0x2A2238},
                      {G::Spacesuit, G::Spacesuit, G::Jacket, G::Tee}, {H::None, H::Antennae, H::Headphones, H::None},
                      {X::Badge, X::Belt, X::None}, {P::Plain, P::Stars, P::Stripes}, 0xC3CED8, H::PartyHat,
                      true}},
    };
    // An unknown pack gets a copy of this entry instead of an error. The at() call runs on the
    // first use of any pack, so renaming the "haddrum" key would make it throw std::out_of_range
    // even for packs that are listed.
    static const Theme fallback = themes.at("haddrum");
    auto it = themes.find(pack);
    return it == themes.end() ? fallback : it->second;
}

// A case-sensitive substring test, not a whole-word one: "Old" is found in "OldBramblewick" but
// not in "Golden". A short word such as "Dr" also matches inside longer names.
bool hasWord(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

// As in the themes, repeats are weights: Short holds two of the seven slots.
constexpr std::array<Hr, 7> MALE_HAIR = {Hr::Short, Hr::Spiky, Hr::Curly, Hr::Short, Hr::Mohawk, Hr::Afro, Hr::Bald};
constexpr std::array<Hr, 8> FEMALE_HAIR = {Hr::Bob, Hr::Long, Hr::Ponytail, Hr::Pigtails, Hr::Bun, Hr::Wavy,
                                           Hr::Curly, Hr::Afro};

// Names that read as a girl's or a woman's.
bool looksFemale(const std::string& id, Dice& d) {
    static const std::set<std::string> female = {
        "Dotty", "AuntMabel", "Pattie", "Rosie", "Jazzlyn", "Echo", "Melody", "Maddie", "Tilly", "Bluebell",
        "Fern", "Clover", "Poppy", "Wren", "Marvella", "MmeFlora", "Poppet", "Tarra", "Oona", "Mossa", "Marina",
        "Coralie", "Shelby", "Pearl", "Bubbles", "Grendolyn", "Hexa", "Callie", "MarshalMae", "Sage", "Juniper",
        "Taffy", "Sprinkles", "Lolly", "Caramel", "Jellybean", "Mintie", "Praline", "Elowen", "Nyx", "Sparkle",
        "Tansy", "Nika", "Yuki", "Borea", "Ingrid", "Snowdrop", "Amara", "Kiko", "Zuri", "Mango", "Nell",
        "Mariel", "Daisy", "Hattie", "Nutmeg", "Nova", "Astra", "Luna", "Gwendolyn", "LadyMirra", "Rowena",
        "Wispy", "DrVega", "Tidewell", "Mittens", "Gumdrop", "Truffle"};
    (void)d;
    return female.count(id) > 0;
}

// Scales each colour channel by k, clamps it to 0..255 and drops the fraction. For example,
// shade(0xC3CED8, 0.75) turns 195, 206, 216 into 146, 154, 162, which is 0x929AA2. Bits above the
// low 24 are discarded.
std::uint32_t shade(std::uint32_t c, double k) {
    auto ch = [&](int s) { return static_cast<std::uint32_t>(std::clamp(((c >> s) & 0xFF) * k, 0.0, 255.0)); };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace

std::string styleSuffix(int style) {
    static const char* const LETTERS[] = {"", "", "_alt", "_holiday", "_worker", "_x", "_y", "_z"};
    // Styles 0 and 1 are the plain look and get no suffix. Numbered suffixes begin at style 8: 8
    // gives "_extra1" and 23 gives "_extra16". Anything outside 2 to 23, negatives included, gives
    // an empty string.
    if (style >= 2 && style <= 7) return LETTERS[style];
    if (style >= 8 && style <= 23) return "_extra" + std::to_string(style - 7);
    return "";
}

// Looks at all outfits rather than one style, because a hat in any of them is enough to need the
// part. A bald customer with beard 1 needs it too, while beard 2 does not count. The answer is
// only meaningful once the outfits have been filled in.
bool CustomerLook::hasHairPart() const {
    if (hair != Hair::Bald || beard == 1) return true;
    for (const auto& o : outfits) {
        if (o.hat != Hat::None) return true;
    }
    return false;
}

bool CustomerLook::hasBackHair(int style) const {
    // A mummy has a back part although its hair is Bald, so this test has to come before the hair
    // styles are considered.
    if (kind == Kind::Mummy) return true;
    const bool longHair = hair == Hair::Long || hair == Hair::Ponytail || hair == Hair::Pigtails ||
                          hair == Hair::Bun || hair == Hair::Wavy;
    (void)style;
    return longHair;
}

// Asking about style 1 is enough, because the answer is the same for every style.
bool CustomerLook::hasBackHairPart() const { return hasBackHair(1); }

CustomerLook CustomerLook::of(const CustomerSymbols::Row& row) {
    CustomerLook l;
    l.id = row.id;
    // Seeded by the id alone, so renaming an id redraws the whole customer. This generator serves
    // the traits shared by all styles; outfits have their own, apart from the hat of style 1.
    Dice d(row.id);
    const Theme& t = themeOf(row.pack);
    const std::string& id = row.id;
    // Name and id are searched together, so a word in either one counts. The space keeps a word
    // from being formed across the join.
    const std::string words = row.name + " " + row.id;

    l.female = looksFemale(id, d);
    // Five steps from 0.92 to 1.24. The eye size below works the same way, from 0.9 to 1.1.
    l.width = 0.92 + 0.08 * static_cast<double>(d.pick(5));
    l.skin = d.from(HUMAN_SKINS);
    const bool dark = l.skin == HUMAN_SKINS[4] || l.skin == HUMAN_SKINS[5] || l.skin == HUMAN_SKINS[6];
    // Follows the drawn skin: for men, tones 4 and 5 give "dark", 6 gives "verydark" and the rest
    // "light"; women have only two classes. Of the special looks further down that replace the
    // skin, only the ghosts set this again.
    l.mouthClass = l.female ? (dark ? "darkerfemale" : "female") : (dark ? (l.skin == HUMAN_SKINS[6] ? "verydark" : "dark") : "light");
    l.hair = l.female ? d.from(FEMALE_HAIR) : d.from(MALE_HAIR);
    // The && skips the chance draw for packs without fun hair, so those customers use one draw
    // fewer here than the others.
    l.hairColor = (t.funHair && d.chance(45)) ? d.from(FUN_HAIR) : d.from(NATURAL_HAIR);
    l.iris = d.from(IRISES);
    l.eyeSize = 0.9 + 0.05 * static_cast<double>(d.pick(5));
    l.lashes = l.female;
    l.eyeAspect = std::array<double, 4>{0.82, 0.92, 1.0, 1.06}[d.pick(4)];
    l.brow = 1.8 + 0.5 * static_cast<double>(d.pick(4));
    l.pupil = static_cast<int>(d.pick(3));
    l.nose = static_cast<int>(d.pick(3));
    l.blush = l.female ? d.chance(70) : d.chance(20);
    l.freckles = d.chance(25);
    // Women use no draw here. For men, a 22 percent chance leads to a second draw that gives 1 or
    // 2.
    l.beard = (!l.female && d.chance(22)) ? static_cast<int>(1 + d.pick(2)) : 0;

    // At least one outfit is always built, even for a row with zero styles. Much of the code below
    // uses outfits[0] without a check and relies on this.
    const int styles = std::max(1, row.styles);
    auto outfitFor = [&](int style) {
        Outfit o;
        // Each style gets its own generator, seeded for example with "Boo#2". Raising the number
        // of styles therefore adds outfits without changing the existing ones.
        Dice sd(id + "#" + std::to_string(style));
        o.garment = sd.from(t.garments);
        o.top = sd.from(t.palette);
        // Draws again until the trim differs from the top. The size test stops a one-colour
        // palette from looping forever; a longer palette holding a single repeated colour would
        // still do so.
        do {
            o.trim = sd.from(t.palette);
        } while (o.trim == o.top && t.palette.size() > 1);
        o.bottomColor = sd.from(t.bottoms);
        o.pattern = sd.from(t.patterns);
        o.shoe = sd.chance(60) ? t.shoe : shade(o.bottomColor, 0.8);
        o.longSleeves = sd.chance(45);
        // Style 1 takes its hat from the customer's generator, not the outfit's. This moves both
        // sequences: the hair and ear draws further down come after it, and style 1's hat colour
        // uses the draw that other styles spend on the hat.
        o.hat = style == 1 ? d.from(t.hats) : sd.from(t.hats);
        o.hatColor = sd.from(t.palette);
        o.extra = sd.from(t.extras);
        o.extraColor = o.trim;
        // A jersey brings shorts without a draw; other garments have a 20 percent chance of them.
        o.bottom = (o.garment == Garment::Jersey || sd.chance(20)) ? Bottom::Shorts : Bottom::Pants;
        // Styles 3 and 4 are the ones styleSuffix calls "_holiday" and "_worker". They overwrite a
        // fully drawn outfit, so whatever is not named here, such as the shoes, stays as drawn.
        if (style == 3) {
            // The holiday look: festive colours and a festive hat.
            o.hat = t.holidayHat;
            o.hatColor = 0xE04848;
            o.top = sd.chance(50) ? 0xD9383A : 0x3E8A5A;
            o.trim = 0xFFFFFF;
            o.pattern = sd.chance(50) ? Pattern::Stripes : Pattern::Dots;
            o.extra = Extra::Scarf;
            // The scarf takes whichever of the two festive colours the top did not: a 0xD9383A top
            // gets a 0x3E8A5A scarf, and the reverse.
            o.extraColor = o.top == 0xD9383A ? 0x3E8A5A : 0xD9383A;
        } else if (style == 4) {
            // At work: an apron over a plain shirt.
            o.garment = Garment::Shirt;
            o.pattern = Pattern::Plain;
            o.extra = Extra::Apron;
            o.extraColor = sd.chance(50) ? 0xFFFFFF : 0xF2DCA0;
            o.longSleeves = false;
        }
        // Runs after the style overrides so that it sees the final garment. Half of the women's
        // suits and armours become dresses, while a man's dress or gown always becomes a tunic.
        if (l.female && (o.garment == Garment::Suit || o.garment == Garment::Armour) && sd.chance(50)) {
            o.garment = Garment::Dress;
        }
        if (!l.female && (o.garment == Garment::Dress || o.garment == Garment::Gown)) o.garment = Garment::Tunic;
        return o;
    };
    // Styles count from 1 and the vector from 0, so style s is outfits[s - 1] from here on.
    for (int s = 1; s <= styles; ++s) l.outfits.push_back(outfitFor(s));
    auto everyStyle = [&](auto change) {
        for (auto& o : l.outfits) change(o);
    };
    auto firstStyle = [&](auto change) { change(l.outfits[0]); };

    // Name words.
    if (hasWord(words, "Capt")) {
        firstStyle([&](Outfit& o) {
            o.hat = row.pack == "belmorr" ? Hat::Tricorn : Hat::Captain;
            o.hatColor = row.pack == "belmorr" ? 0x2A2326 : 0x2F3E73;
            o.garment = Garment::Jacket;
            o.top = 0x2F3E73;
            o.trim = 0xE9C25A;
        });
        if (!l.female) l.beard = 2;
    }
    if (hasWord(words, "Dr") || hasWord(words, "Prof")) {
        l.glasses = true;
        firstStyle([](Outfit& o) {
            o.garment = Garment::Coat;
            o.top = 0xF4F4F8;
            o.trim = 0x6EC3F0;
            o.hat = Hat::None;
        });
    }
    if (hasWord(words, "Grandpa") || hasWord(words, "Old") || hasWord(words, "Aunt") || hasWord(words, "Farmer")) {
        // The two greys matter later: 0xE8E8EE marks those who may stay bald with a full beard,
        // and the farmer's 0x8E8E96 does not.
        l.hairColor = hasWord(words, "Farmer") ? 0x8E8E96 : 0xE8E8EE;
        l.glasses = !hasWord(words, "Farmer");
        if (!l.female) l.beard = 2;
        if (l.female) l.hair = Hair::Bun;
    }
    if (hasWord(words, "Farmer")) firstStyle([](Outfit& o) { o.hat = Hat::StrawHat, o.garment = Garment::Overalls; });
    if (hasWord(words, "Sir")) firstStyle([](Outfit& o) { o.garment = Garment::Armour, o.hat = Hat::None; });
    if (hasWord(words, "Lady")) {
        firstStyle([](Outfit& o) { o.garment = Garment::Gown, o.hat = Hat::Tiara, o.top = 0x7E3AA8; });
    }
    if (hasWord(words, "Coach")) firstStyle([](Outfit& o) { o.hat = Hat::Cap, o.extra = Extra::Whistle; });
    if (hasWord(words, "Marshal")) firstStyle([](Outfit& o) { o.hat = Hat::Cowboy, o.extra = Extra::Badge; });
    if (hasWord(words, "DJ")) firstStyle([](Outfit& o) { o.hat = Hat::Headphones; });
    if (hasWord(words, "Mme")) firstStyle([](Outfit& o) { o.hat = Hat::Turban, o.garment = Garment::Gown; });
    if (hasWord(words, "Big")) l.width = 1.3;
    if (row.pack == "skellan") {
        l.logo = true;
        // Changes every style, so the holiday and work outfits in this pack are jerseys too. The
        // bottoms were drawn earlier and are kept.
        everyStyle([](Outfit& o) {
            if (o.garment != Garment::Jersey) o.garment = Garment::Jersey;
        });
    }
    if (row.pack == "ostrevel" && (hasWord(id, "Pogo") || hasWord(id, "Tumbles") || hasWord(id, "Juggles"))) {
        l.nose = 3;
        l.hairColor = d.from(FUN_HAIR);
        l.hair = Hair::Afro;
    }
    // Only these two packs use this draw. Elsewhere the ear keeps its default unless a special
    // look sets it.
    if (row.pack == "thimbrook" || row.pack == "quistor") l.ear = d.chance(50) ? Ear::Pointy : Ear::Round;

    // Characters with a look of their own.
    if (id.rfind("Gearmund", 0) == 0) {
        l.kind = Kind::Robot;
        l.robotFace = true;
        l.chestScreen = true;
        l.ear = Ear::None;
        l.hair = Hair::Bald;
        l.beard = 0;
        l.blush = l.freckles = l.glasses = false;
        l.skin = id == "Gearmund" ? 0xC3CED8 : (id == "GearmundMk2" ? 0xD9A456 : 0x8FB8D8);
        l.iris = id == "GearmundMk3" ? 0xFF7B3D : 0x6EF0E0;
        l.width = id == "GearmundMk2" ? 1.2 : 1.05;
        everyStyle([&](Outfit& o) {
            o.garment = Garment::Sheet;  // no cloth: a metal chest plate
            o.top = l.skin;
            o.trim = shade(l.skin, 0.75);
            o.bottomColor = shade(l.skin, 0.85);
            o.shoe = shade(l.skin, 0.6);
            o.hat = Hat::Bolt;
            o.hatColor = 0xFF7B6B;
            o.pattern = Pattern::Plain;
            o.extra = Extra::None;
            o.gloves = false;
        });
        // These come after the sweep because it has just put the bolt on every style and removed
        // the extras. The size checks are needed since a row may have fewer styles.
        if (styles >= 3) l.outfits[2].hat = Hat::SantaHat, l.outfits[2].extra = Extra::Scarf;
        if (styles >= 2) l.outfits[1].trim = 0xFFC83D, l.outfits[1].extra = Extra::BowTie;
    } else if (id == "Duovalle") {
        // Two heads, one arm: the second head grows where the back arm would be.
        l.secondHead = true;
        l.skin = 0xB79AE0;
        l.hair = Hair::Spiky;
        l.hairColor = 0x3FC7B3;
        l.iris = 0xFFC83D;
        l.ear = Ear::Pointy;
        l.fangs = true;
        l.beard = 0;
        l.width = 1.2;
        // Lists the styles with eye and mouth symbols of their own, here only style 3.
        l.eyeStyles = {3};
        l.mouthStyles = {3};
    } else if (id == "Boo" || id == "Wispy") {
        l.kind = Kind::Ghost;
        l.skin = id == "Boo" ? 0xF2F6FF : 0xE6F0FF;
        l.hair = id == "Boo" ? Hair::Bald : Hair::Long;
        l.hairColor = 0xD8E4FA;
        l.iris = 0x2A2238;
        l.pupil = 1;
        l.ear = Ear::None;
        l.beard = 0;
        l.blush = true;
        l.mouthClass = "light";
        everyStyle([&](Outfit& o) {
            o.garment = Garment::Sheet;
            o.top = l.skin;
            o.trim = 0xC6D4F0;
            o.bottomColor = l.skin;
            o.shoe = 0xC6D4F0;
            o.pattern = Pattern::Plain;
            // Only the Santa and party hats survive, and below only the scarf, so a ghost's
            // holiday outfit keeps its festive pieces while everyday hats and extras go.
            if (o.hat != Hat::SantaHat && o.hat != Hat::PartyHat) o.hat = Hat::None;
            o.extra = o.extra == Extra::Scarf ? Extra::Scarf : Extra::None;
        });
        // Has to follow the sweep, which would have taken the bow away again.
        if (id == "Wispy") l.outfits[0].hat = Hat::Bow, l.outfits[0].hatColor = 0x9D7FE2;
    } else if (id == "Mummo") {
        l.kind = Kind::Mummy;
        l.skin = 0xEDE3C8;
        l.hair = Hair::Bald;
        l.beard = 0;
        l.iris = 0x3FC7B3;
        l.ear = Ear::None;
        // Clears the holiday and work pieces as well. With no hair, hat or beard left, hasHairPart
        // is false for this customer, while hasBackHair is true because of the kind.
        everyStyle([&](Outfit& o) {
            o.garment = Garment::Sheet;
            o.top = 0xEDE3C8;
            o.trim = 0xC9BC98;
            o.bottomColor = 0xEDE3C8;
            o.shoe = 0xC9BC98;
            o.hat = Hat::None;
            o.pattern = Pattern::Stripes;
            o.extra = Extra::None;
        });
    } else if (id == "Fang") {
        l.skin = 0xE6E1EE;
        l.hair = Hair::Short;
        l.hairColor = 0x1E1A22;
        l.iris = 0xB83A3A;
        l.fangs = true;
        l.ear = Ear::Pointy;
        l.outfits[0].garment = Garment::Suit;
        l.outfits[0].extra = Extra::Cape;
        l.outfits[0].extraColor = 0x7E2A3A;
        l.outfits[0].hat = Hat::None;
    } else if (id == "Hexa" || id == "Grendolyn") {
        if (id == "Grendolyn") l.skin = 0xA8D38A;
        l.nose = 1;
        l.hair = Hair::Long;
        l.hairColor = id == "Hexa" ? 0x9D7FE2 : 0x2A2326;
        l.outfits[0].hat = Hat::Witch;
        l.outfits[0].hatColor = 0x2A2238;
        l.outfits[0].garment = Garment::Robe;
    } else if (id == "DrFright") {
        l.skin = 0xB8D89A;
        l.hair = Hair::Spiky;
        l.hairColor = 0x2A2326;
    } else if (id == "Gloomsby") {
        l.skin = 0xDCDCE6;
        l.hair = Hair::Short;
        l.hairColor = 0x3A3A44;
        l.width = 0.92;
        l.outfits[0].garment = Garment::Suit;
        l.outfits[0].extra = Extra::BowTie;
        l.outfits[0].hat = Hat::None;
    } else if (id == "Marina" || id == "Coralie" || id == "Pearl") {
        l.kind = Kind::Mermaid;
        l.hair = Hair::Wavy;
        if (id == "Coralie") l.hairColor = 0xFF7B6B;
        // Every style gets the tail, and dresses and gowns become tees above it. The shoe colour
        // is derived from the tail colour, which is the same in all styles, so no style ends up in
        // footStyles.
        for (auto& o : l.outfits) {
            o.bottom = Bottom::Tail;
            o.bottomColor = id == "Marina" ? 0x3FC7B3 : (id == "Coralie" ? 0xFF7B9C : 0x9D7FE2);
            o.shoe = shade(o.bottomColor, 0.8);
            if (o.garment == Garment::Dress || o.garment == Garment::Gown) o.garment = Garment::Tee;
        }
        l.outfits[0].hat = Hat::Flower;
        l.outfits[0].hatColor = 0xFF9CC6;
    } else if (id == "Squidge") {
        l.skin = 0xC6A8F0;
        l.hair = Hair::Curly;
        l.hairColor = 0x9D7FE2;
        l.ear = Ear::Fin;
    } else if (id == "Finn") {
        l.ear = Ear::Fin;
        l.skin = 0x9EDCE6;
        l.hair = Hair::Mohawk;
        l.hairColor = 0x2E8FA8;
    } else if (id == "Shelby") {
        l.outfits[0].extra = Extra::Shell;
        l.outfits[0].extraColor = 0x6E9A3A;
    } else if (id == "Zorbo" || id == "Quasar") {
        l.skin = id == "Zorbo" ? 0x9BE07A : 0x8FC9F5;
        l.hair = Hair::Bald;
        l.ear = Ear::Pointy;
        l.iris = 0x2A2238;
        l.eyeSize = 1.2;
        l.beard = 0;
        // Fills in only the bare heads, so drawn and holiday hats stay. Afterwards every outfit
        // has some hat, which makes hasHairPart true despite the bald head.
        for (auto& o : l.outfits) {
            if (o.hat == Hat::None) o.hat = Hat::Antennae;
        }
        l.outfits[0].hatColor = id == "Zorbo" ? 0x9BE07A : 0x8FC9F5;
    } else if (id == "Rexy") {
        l.outfits[0].hat = Hat::DinoHood;
        l.outfits[0].hatColor = 0x7BCB5B;
        l.outfits[0].top = 0x7BCB5B;
        l.outfits[0].garment = Garment::Tee;
    } else if (id == "BigTusker") {
        l.outfits[0].hat = Hat::FurHood;
        l.outfits[0].hatColor = 0x8E6A3E;
        l.beard = 2;
    } else if (id == "Pipkin" || id == "OldBramblewick") {
        l.outfits[0].hat = Hat::GnomeHat;
        l.outfits[0].hatColor = 0xB83A3A;
        l.beard = 2;
        l.nose = 2;
    } else if (id == "Haddrum") {
        // The mascot: the diner's cook with his paper hat and moustache.
        l.beard = 1;
        l.hairColor = 0x4A3020;
        l.width = 1.15;
        l.nose = 2;
        l.outfits[0].hat = Hat::Toque;
        l.outfits[0].hatColor = 0xFFFFFF;
        l.outfits[0].garment = Garment::Shirt;
        l.outfits[0].top = 0xFFFFFF;
        l.outfits[0].extra = Extra::Apron;
        l.outfits[0].extraColor = 0xE04848;
    } else if (id == "Hookley") {
        l.eyePatch = true;
    } else if (id == "Dulvar") {
        // A stone bracer on the back arm.
        l.backForearm = true;
        l.beard = 2;
    }
    // Comes before the next line, which would otherwise give hair to a bald figure that still had
    // a beard.
    if (l.kind == Kind::Ghost || l.kind == Kind::Mummy || l.kind == Kind::Robot) l.beard = 0;
    // A full beard on a bald head gets short hair unless the hair is the old people's 0xE8E8EE. A
    // bald Grandpa therefore stays bald, while a bald Farmer with 0x8E8E96 gets Short.
    if (l.beard == 2 && l.hairColor != 0xE8E8EE && l.hair == Hair::Bald) l.hair = Hair::Short;
    // Derived last so that it follows every hair colour change above. Haddrum's 0x4A3020 gives
    // 0x3B2619.
    l.browColor = shade(l.hairColor, 0.8);

    // A few customers dress their hands, feet and faces per style, so those
    // parts have their own symbols and the rest fall back on the plain ones.
    for (int s = 2; s <= styles; ++s) {
        const Outfit& o = l.outfits[static_cast<std::size_t>(s - 1)];
        // Compared with style 1, the plain look, so a style is listed only when its shoes really
        // differ in the finished outfits.
        if (o.shoe != l.outfits[0].shoe) l.footStyles.push_back(s);
        if (s == 3 && row.pack == "nestovar") {
            l.outfits[2].gloves = true;
            l.outfits[2].gloveColor = 0xD9383A;
            l.handStyles.push_back(s);
        }
        // Tests the garment as it stands after all overrides, so only a style 2 that is still
        // armour gets gauntlets in 0xC3CED8. The style must be listed in handStyles as well as
        // having its gloves set.
        if (s == 2 && row.pack == "marloft" && o.garment == Garment::Armour) {
            l.outfits[1].gloves = true;
            l.outfits[1].gloveColor = 0xC3CED8;
            l.handStyles.push_back(s);
        }
    }
    // Appends to the list instead of replacing it, so styles set by a special look are kept. Robot
    // faces are left out.
    if (row.pack == "yarrowin" && styles >= 2 && !l.robotFace) l.eyeStyles.push_back(2);  // star shades
    return l;
}

}  // namespace art::symbols::customers
