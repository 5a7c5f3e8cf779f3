/*
 * Derives a garment's look from its catalogue row, cuts cloth outlines from the body template and
 * assembles the finished pieces into a symbol. The style comes first, from the title's words, the
 * pack and a hash of the tag; the geometry helpers then return closed outlines, with y growing
 * downward, for the pattern code to draw on. A PieceArt stores its layers as deferred drawing
 * functions, and emit runs them at the end, because their tones depend on whether the row tints
 * the layer's slot. Nothing is random, so equal rows give equal art.
 */
#include "art/symbols/clothing_body/GarmentKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"
#include "runtime/display/Clip.h"

namespace art::symbols::clothing_body {

using rig::BodyTemplate;

namespace {

// Scales the three 8-bit channels one by one and rounds: 0xC8 at 0.85 becomes 170, or 0xAA. The
// factor must stay between 0 and 1, as a larger one could carry a channel into its neighbour.
std::uint32_t shadeOf(std::uint32_t c, double k) {
    auto ch = [&](int shift) { return static_cast<std::uint32_t>(std::lround(((c >> shift) & 0xFF) * k)) << shift; };
    return ch(16) | ch(8) | ch(0);
}

// Fixed colours for items that do not tint, named by their title words.
struct WordColor {
    const char* word;
    std::uint32_t color;
};
// The order of this table matters: the first entry found in the title wins, wherever it stands in
// the title. "Black Denim" takes the denim blue, because denim comes before black here. Words are
// lower case, as the title is lowered before the search.
constexpr WordColor WORD_COLORS[] = {
    {"denim", 0x3E6C9A},   {"velvet", 0x7A2E5C},  {"gold", 0xE8B83A},     {"glitter", 0xD98AE0}, {"glam", 0xE070B0},
    {"camo", 0x6E7F45},    {"neon", 0x7CF03A},    {"leather", 0x6B4029},  {"suede", 0xB07A4E},   {"satin", 0xE9D7F0},
    {"silk", 0xF2D9E4},    {"pastel", 0xB9E3F2},  {"royal", 0x3C46B0},    {"punk", 0x2F2A33},    {"gothic", 0x3A2540},
    {"khaki", 0xBE9E72},   {"safari", 0xC7A96E},  {"army", 0x70803B},     {"metallic", 0xB8C2CC}, {"chunky", 0xD36B4A},
    {"jazz", 0x6A3FA0},    {"festival", 0xF08A24}, {"tropical", 0x22B59A}, {"island", 0x2BB8C9}, {"rider", 0x4A4A52},
    {"woven", 0xC4A06A},   {"studded", 0x3B3440}, {"oversized", 0x8C9BAA}, {"athletic", 0xE04848}, {"racer", 0xD8332F},
    {"canyon", 0xC0673A},  {"desert", 0xD6B07A},  {"snowman", 0xEAF4FA},  {"valentine", 0xE0466A}, {"spooky", 0xF07A1E},
    {"witchy", 0x4B2C6B},  {"cupid", 0xF27EA6},   {"garden", 0x6DBE55},   {"spring", 0x9CDB6E},  {"summer", 0xFFC94A},
    {"alpine", 0x2F7D6B},  {"tundra", 0x8FB8C8},  {"midsummer", 0xF4B23E}, {"harvest", 0xC8702E}, {"maple", 0xC8402E},
    {"lace", 0xF6EEE8},    {"linen", 0xEFE4CF},   {"tie-dye", 0xC45BD1},  {"pizza", 0xE8A43A},   {"taco", 0xE9C24A},
    {"ice cream", 0xF7B7D2}, {"party", 0xFF6FA8}, {"disco", 0xB18CF0},    {"black", 0x2A2A2E},   {"white", 0xF4F4F4},
    {"red", 0xD8332F},     {"blue", 0x2E6CC8},    {"green", 0x3EA04A},    {"pink", 0xF48FB8},    {"brown", 0x8A5634},
    {"formal", 0x2E3140},  {"office", 0x51607A},  {"captain", 0x223A66},  {"navy", 0x223A66},   {"nautical", 0x24447A},
    {"pilot", 0x7A5A3A},   {"hiker", 0x7D8A3C},   {"explorer", 0xA8864E}, {"traveler", 0x8E6F4E}, {"scout", 0x6E8A3E},
    {"skater", 0x5E6C78},  {"grunge", 0x5B5247},  {"rustic", 0x9A6A42},   {"retro", 0xE08A3A},   {"padded", 0x5C6C8A},
    {"slim", 0x4D4F5C},    {"glossy", 0xCF3A8A},  {"beaded", 0x9A4FCF},   {"shamrock", 0x2E9E4A}, {"new year", 0xD4AF37},
    {"lightweight", 0xA6D4E8}, {"sleek", 0x2C2C34}, {"street", 0x8A2E3A},  {"mini", 0xF2A2B8},    {"weekend", 0x6FA8DC},
    {"everyday", 0x4A78B8}, {"summit", 0x2E8A6A}, {"preppy", 0x2A4F8A},   {"dapper", 0x3A3040},  {"urban", 0x5A6470},
};

// A palette per customer pack, for items the title words do not colour.
std::uint32_t packColor(const std::string& pack, int which) {
    // Three colours to a pack. The index wraps at three, so a caller may ask for the colour after
    // the last one. No palette holds pure black (0), which leaves 0 free to mean that the pack is
    // unknown.
    static const std::pair<const char*, std::array<std::uint32_t, 3>> PACKS[] = {
        {"haddrum", {0xE8833A, 0x3A8ACB, 0xFFD25A}},  {"wombrel", {0x7A5C9E, 0xE9C46A, 0x2A9D8F}},
        {"tolvane", {0x2A6F97, 0xF4A261, 0xE9F5F2}},  {"quistor", {0xB23A48, 0x2B2D42, 0xEDF2F4}},
        {"marloft", {0x6A994E, 0xF2E8CF, 0xBC4749}},  {"ostrevel", {0xE76F51, 0x264653, 0xF4E285}},
        {"drubbin", {0x4D5F8C, 0xD9A441, 0xEDE7DC}},  {"skellan", {0x3D3B40, 0xC9C1B4, 0x9B2D3A}},
        {"yarrowin", {0x9C6644, 0xDDB892, 0x7F5539}}, {"belmorr", {0x1D4E89, 0xF2B134, 0xFFFFFF}},
        {"grendle", {0x4C956C, 0xFEFEE3, 0xD68C45}},  {"lumpkit", {0xF28482, 0x84A59D, 0xF6BD60}},
        {"nestovar", {0x5E548E, 0x9F86C0, 0xE0B1CB}}, {"kavrel", {0x0081A7, 0xFDFCDC, 0xF07167}},
        {"thimbrook", {0x8A9A5B, 0xE6CCB2, 0x7F4F24}}, {"fenwold", {0x355070, 0xB56576, 0xEAAC8B}},
        {"rovalind", {0x9E2A2B, 0xE09F3E, 0x335C67}},
    };
    for (const auto& [key, colors] : PACKS)
        if (pack == key) return colors[static_cast<size_t>(which % 3)];
    return 0;
}

// Title words that name a picture printed on the item.
constexpr std::string_view MOTIF_WORDS[] = {
    "star", "anchor", "flame", "skull", "crown", "moon", "sun", "heart", "music note", "paw print", "robot", "shark",
    "cherry", "strawberry", "bunny", "bee", "acorn", "planet", "rocket", "cloud", "lucky seven", "smiley", "peace",
    "target", "checkmark", "arrow", "number", "whale", "octopus", "dinosaur", "dragon", "eagle", "falcon", "tiger",
    "panda", "fox", "wolf", "bear", "ladybug", "donut", "toast", "cactus", "egg hunt", "crest", "guitar", "headphones",
    "controller", "joystick", "drum", "surfboard", "pizza", "taco", "ice cream", "maple leaf", "countdown", "snowflake"};

// The last resort for a colour, indexed by the hash modulo the table's length. Adding or removing
// an entry recolours the items that get their colour from here.
constexpr std::uint32_t HASH_COLORS[] = {0xD8473F, 0x3F7FD8, 0x4FA85A, 0xE8A23A, 0x8A5AC8, 0x2FA8A0,
                                         0xE06A9A, 0x5A6A80, 0xB8704A, 0x3A4A7A, 0x9AB83A, 0xC83A6A};

}  // namespace

// The tones for a layer whose colour is put on later by a tint; a layer with a colour of its own
// takes its tones from `of` instead.
Tone Tone::neutral() { return {Palette::TINT_BASE, Palette::TINT_SHADE, Palette::TINT_DEEP_SHADE}; }
// The shade is 85% and the deep shade 70% of the base colour.
Tone Tone::of(std::uint32_t color) { return {color, shadeOf(color, 0.85), shadeOf(color, 0.7)}; }

// An FNV-1a hash. The last step folds high bits into the low ones, which the small remainders
// taken from it depend on. Any change here gives new patterns and colours to the items whose
// titles do not settle them.
std::uint32_t GarmentStyle::hashOf(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h ^ (h >> 13);
}

// The words are kept with a space at both ends, so this matches whole words: "star" is not found
// in "starry". A key may hold a space, and a hyphenated word counts as one, so "dot" is not found
// in "polka-dot".
bool GarmentStyle::says(std::string_view word) const {
    return words.find(" " + std::string(word) + " ") != std::string::npos;
}

bool GarmentStyle::saysAny(std::initializer_list<std::string_view> list) const {
    for (std::string_view w : list)
        if (says(w)) return true;
    return false;
}

// Reads the look number as digits of mixed bases, the first radix being the fastest. With radices
// {3, 4}, look 7 gives 7 % 3 = 1 for k = 0, then 7 / 3 = 2 and 2 % 4 = 2 for k = 1. Looks 0 to 11
// thus give twelve different pairs before they repeat. A k past the list gives 0, and a radix must
// not be 0.
int GarmentStyle::detail(std::initializer_list<int> radices, std::size_t k) const {
    int n = look;
    std::size_t i = 0;
    for (const int radix : radices) {
        if (i++ == k) return n % radix;
        n /= radix;
    }
    return 0;
}

// Later choices build on earlier ones: the words must be ready before the pattern, and the main
// colour before the second, which is checked against it. The result depends on the row alone.
GarmentStyle GarmentStyle::of(const ClothingBodyRow& row) {
    GarmentStyle st;
    st.look = row.look;
    st.words = " ";
    for (char c : row.title) {
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A hyphen stays unless it opens the title, so "Tie-Dye" can match "tie-dye"; other
        // punctuation becomes a space. A comma followed by a space leaves two spaces, which keeps
        // a two-word key from matching across it.
        st.words += l == '-' && st.words.size() > 1 ? '-' : (std::isalnum(static_cast<unsigned char>(l)) ? l : ' ');
    }
    st.words += " ";
    // Taken from the tag rather than the title, so two items with the same title can still come
    // out different.
    st.hash = hashOf(row.tag);

    using P = Pattern;
    // Tested before the pattern words, so "Everyday Striped Tee" stays plain. Among the patterns
    // the first matching test wins too: a title with both "striped" and "plaid" gets stripes.
    const bool plain = st.saysAny({"solid", "simple", "basic", "plain", "everyday"});
    if (plain)
        st.pattern = P::Plain;
    else if (st.saysAny({"striped", "stripe", "racing stripe", "nautical", "track", "rainbow", "chevron", "sailor", "varsity"}))
        st.pattern = P::Stripes;
    else if (st.saysAny({"pinstripe"}))
        st.pattern = P::Pinstripes;
    else if (st.says("argyle"))
        st.pattern = P::Argyle;
    else if (st.says("tie-dye"))
        st.pattern = P::TieDye;
    else if (st.saysAny({"checkered", "plaid", "gingham", "houndstooth", "flannel", "quilted", "waffle"}))
        st.pattern = P::Checks;
    else if (st.saysAny({"polka dot", "dot", "paisley", "floral", "bloom", "glitter", "studded"}))
        st.pattern = P::Dots;
    else if (st.saysAny({"two-tone", "color block", "colorblock", "block"}))
        st.pattern = P::Block;
    // The order of the list decides here as well: with both "star" and "moon" in the title, the
    // motif is the star.
    for (const std::string_view word : MOTIF_WORDS)
        if (st.says(word)) {
            st.motif = word;
            break;
        }
    // A picture word asks for an emblem when the title names no pattern and does not call the item
    // plain. A striped shirt with a star keeps its stripes, and the star stays in `motif`.
    if (st.pattern == P::Plain && !plain && !st.motif.empty()) st.pattern = P::Emblem;
    st.fromWords = plain || st.pattern != P::Plain;
    if (!st.fromWords) {
        // Plain fills four of the ten places and stripes two, which makes those outcomes the
        // likelier ones for a title that says nothing of a pattern.
        static constexpr P BY_HASH[] = {P::Plain, P::Plain, P::Stripes, P::Checks, P::Dots, P::Emblem, P::Plain, P::Plain,
                                        P::Block, P::Stripes};
        st.pattern = BY_HASH[(st.hash >> 3) % std::size(BY_HASH)];
    }
    // The range 0 to 11 matches the cases of GarmentKit::emblem, and so do the numbers below.
    // Those tests run one after the other without an else, so the last match wins: a title with
    // "star" and "skull" ends at 9, the skull.
    st.emblem = static_cast<int>((st.hash >> 7) % 12);
    if (st.saysAny({"star", "planet", "countdown"})) st.emblem = 0;
    if (st.saysAny({"heart", "valentine", "cupid", "cherry", "strawberry"})) st.emblem = 1;
    if (st.saysAny({"flame", "rocket", "guitar", "headphones", "drum"})) st.emblem = 2;
    if (st.saysAny({"floral", "bloom", "bee", "ladybug", "maple leaf", "acorn"})) st.emblem = 3;
    if (st.saysAny({"target", "crest", "smiley", "peace", "donut", "controller", "joystick"})) st.emblem = 4;
    if (st.saysAny({"crown", "lucky seven", "number", "checkmark", "arrow"})) st.emblem = 5;
    if (st.saysAny({"anchor", "shark", "whale", "octopus", "surfboard"})) st.emblem = 6;
    if (st.saysAny({"moon", "sun", "cloud"})) st.emblem = 7;
    if (st.saysAny({"bear", "panda", "cat", "dog", "fox", "wolf", "tiger", "bunny", "bunny face"})) st.emblem = 8;
    if (st.saysAny({"skull", "spooky", "gothic"})) st.emblem = 9;
    if (st.saysAny({"music note", "music", "jazz", "disco"})) st.emblem = 10;
    if (st.saysAny({"paw print", "paw"})) st.emblem = 11;

    // Fixed colours: the first colour word of the title, else the pack's
    // palette, else the hash; the second colour contrasts with the first.
    st.main = 0;
    for (const auto& wc : WORD_COLORS)
        if (st.says(wc.word)) {
            st.main = wc.color;
            break;
        }
    // Zero means no colour so far, so the pack is asked only after the words, and the hash table
    // only after the pack.
    if (st.main == 0) st.main = packColor(row.pack, static_cast<int>(st.hash % 3));
    if (st.main == 0) st.main = HASH_COLORS[st.hash % std::size(HASH_COLORS)];
    // The pack's next colour after the one the hash picks: when the remainder is 2, the index 3
    // wraps round to the pack's first colour.
    st.second = packColor(row.pack, static_cast<int>(st.hash % 3) + 1);
    // They can be equal when a title word gave the main colour and the pack holds that same
    // colour.
    if (st.second == 0 || st.second == st.main) st.second = HASH_COLORS[(st.hash / 7 + 5) % std::size(HASH_COLORS)];
    // Both can land on the same entry of the hash colours. This cream is not among them, so the
    // two colours differ from here on.
    if (st.second == st.main) st.second = 0xF4F1E8;
    st.accent = (st.hash & 1) ? 0xF4F1E8 : 0xFFD25A;
    return st;
}

// --- geometry -------------------------------------------------------------------

bool GarmentKit::span(const Outline& o, double y, double& left, double& right) {
    // Intersects the outline's edges with the horizontal line at y and keeps the outermost hits:
    // the edge from (0, 0) to (10, 20) is met at x = 2.5 for y = 5. Gaps in between, such as the
    // space between two legs, are not reported. When nothing is hit, the result is false and left
    // and right keep their old values.
    bool found = false;
    const auto& p = o.points;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        // Skips edges wholly on one side, and level edges, which would divide by zero; the ends of
        // a level edge are found through its neighbours.
        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        if (!found) left = right = x;
        left = std::min(left, x), right = std::max(right, x);
        found = true;
    }
    return found;
}

// Art shared by both genders takes the middle of the two waists.
double GarmentKit::waistY(char gender) {
    if (gender == 'M') return -11;
    if (gender == 'F') return -13;
    return -12;
}

namespace {

// For art shared by both genders the male outline comes first, and the torso takes its shoulder
// line from the first one.
std::vector<const Outline*> silhouettesOf(char gender) {
    using G = BodyTemplate::Gender;
    if (gender == 'M') return {&BodyTemplate::silhouette(G::Male)};
    if (gender == 'F') return {&BodyTemplate::silhouette(G::Female)};
    return {&BodyTemplate::silhouette(G::Male), &BodyTemplate::silhouette(G::Female)};
}


// Checked clothes are told apart by their title: gingham (the
// plain checks), a checkerboard, a tartan of crossing bands and fine lines,
// or houndstooth's broken checks joined corner to corner.
enum class Checks { Gingham, Checkerboard, Tartan, Houndstooth };

// The first match wins, so a "Houndstooth Plaid" is houndstooth. Checks that come from the hash,
// or from words such as "flannel" or "quilted", fall through to gingham.
Checks checksOf(const GarmentStyle& st) {
    if (st.says("houndstooth")) return Checks::Houndstooth;
    if (st.saysAny({"plaid", "tartan"})) return Checks::Tartan;
    if (st.saysAny({"checkered", "checkerboard"})) return Checks::Checkerboard;
    return Checks::Gingham;
}

// Fills the cells of a square grid of `pitch` that `dark(column, row)` names,
// clipped to the region (runs along a row in one piece).
template <typename Dark>
void gridCells(ShapeArt& a, const Outline& region, double pitch, Dark dark) {
    // Cells are counted from the origin, not from the region's edge, so pieces drawn in the same
    // coordinates share one grid. With a pitch of 4 and x from -9 to 10, the columns run from -3
    // to 2 and cover -12 to 12.
    const int i0 = static_cast<int>(std::floor(region.minX() / pitch)), i1 = static_cast<int>(std::ceil(region.maxX() / pitch));
    const int j0 = static_cast<int>(std::floor(region.minY() / pitch)), j1 = static_cast<int>(std::ceil(region.maxY() / pitch));
    for (int j = j0; j < j1; ++j) {
        const Outline band = GarmentKit::slice(region, j * pitch, (j + 1) * pitch);
        if (band.points.size() < 3) continue;
        for (int i = i0; i < i1; ++i) {
            if (!dark(i, j)) continue;
            int k = i;
            while (k + 1 < i1 && dark(k + 1, j)) ++k;
            // Neighbouring dark cells become one path, which avoids hairline seams between them.
            const Outline cell = GarmentKit::sliceX(band, i * pitch, (k + 1) * pitch);
            if (cell.points.size() >= 3) a.path(cell.svgPath());
            // The loop's own step then moves on to the cell after the run.
            i = k;
        }
    }
}

void drawChecks(ShapeArt& a, const Outline& region, Checks kind, std::uint32_t ink, double scale) {
    // Columns and rows are negative left of and above the origin, where the built-in remainder
    // would be negative as well: mod(-1, 4) is 3, a valid index into the tile.
    const auto mod = [](int v, int m) { return ((v % m) + m) % m; };
    a.noOutline();
    switch (kind) {
        case Checks::Checkerboard:
            a.fill(ink, 0.9);
            gridCells(a, region, 4.0 * scale, [&](int i, int j) { return mod(i + j, 2) == 0; });
            break;
        case Checks::Houndstooth: {
            // A check with a diagonal point off two corners, on a 4 by 4 tile.
            static const char* const tile[4] = {"XX.X", "XXX.", ".X..", "X..."};
            a.fill(ink, 0.95);
            gridCells(a, region, 1.5 * scale, [&](int i, int j) { return tile[mod(j, 4)][mod(i, 4)] == 'X'; });
            break;
        }
        case Checks::Tartan:
            // Broad see-through bands both ways, and a fine line between them.
            a.fill(ink, 0.4);
            // Two of five columns 2 units wide make a band of 4 in a repeat of 10. The fine line
            // below is one of twenty columns of 0.5, at 6.5 to 7, so it falls in the gap. Both
            // pairs repeat every 10 units at scale 1 and must be changed together.
            gridCells(a, region, 2.0 * scale, [&](int i, int) { return mod(i, 5) < 2; });
            gridCells(a, region, 2.0 * scale, [&](int, int j) { return mod(j, 5) < 2; });
            a.fill(ink, 0.9);
            gridCells(a, region, 0.5 * scale, [&](int i, int) { return mod(i, 20) == 13; });
            gridCells(a, region, 0.5 * scale, [&](int, int j) { return mod(j, 20) == 13; });
            break;
        // Drawn by GarmentKit::pattern itself, which calls this function for the other kinds only.
        case Checks::Gingham: break;
    }
}

}  // namespace

// Builds one clockwise outline in four runs: the shoulder line with the neck cut into it, the
// right side downward, the hem from right to left, and the left side upward. The sides are
// measured on the body, grown by the cut's offset, and for shared art they take the wider of the
// two bodies at each height.
Outline GarmentKit::torso(char gender, const TorsoCut& cut) {
    std::vector<Outline> offs;
    for (const Outline* s : silhouettesOf(gender)) offs.push_back(BodyTemplate::offset(*s, cut.offset));
    // Shoulder cap: the top arc of the widest-shouldered silhouette.
    const Outline& capOf = offs.front();
    const double capY = -34;
    double top = capOf.minY();
    std::vector<Point> capPts;
    {
        const auto& p = capOf.points;
        size_t start = 0;
        // Finds where the outline climbs above capY. The stored points may begin in the middle of
        // the shoulder arc, so the walk below starts here and wraps round to collect the arc in
        // one run.
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i].y >= capY && p[(i + 1) % p.size()].y < capY) start = (i + 1) % p.size();
        for (size_t k = 0; k < p.size(); ++k) {
            const Point& q = p[(start + k) % p.size()];
            if (q.y >= capY) break;
            capPts.push_back(q);
        }
    }
    // Clockwise on screen the top arc runs left to right.
    if (!capPts.empty() && capPts.front().x > capPts.back().x) std::reverse(capPts.begin(), capPts.end());
    // Neckline.
    for (Point& q : capPts) {
        const double ax = std::abs(q.x);
        if (ax < cut.neckHalfWidth) {
            const double t = ax / cut.neckHalfWidth;
            // The dip is deepest at the centre and zero at the neck's half width. With a depth of
            // 4 and halfway out, a V neck dips 2 and a round one 4 * (1 - 0.25) = 3.
            const double dip = cut.vNeck ? cut.neckDepth * (1 - t) : cut.neckDepth * (1 - t * t);
            // The maximum lets a point move down but not up, so the neckline cannot rise above the
            // shoulder it is cut from.
            q.y = std::max(q.y, top + 0.6 + dip);
        }
    }
    if (cut.strapHalfWidth > 0) {
        // Sleeveless: the straps keep only the middle of the shoulder line;
        // the sides start at the strap width (see edge below).
        std::erase_if(capPts, [&](const Point& q) { return std::abs(q.x) > cut.strapHalfWidth; });
    }

    // Gives the garment's left and right x at a height. The armholes are applied before the flare,
    // and a height that misses the body gives a width of zero.
    auto edge = [&](double y, double& l, double& r) {
        bool any = false;
        for (const Outline& o : offs) {
            double a, b;
            if (!span(o, y, a, b)) continue;
            if (!any) l = a, r = b;
            l = std::min(l, a), r = std::max(r, b);
            any = true;
        }
        if (!any) l = r = 0;
        if (cut.strapHalfWidth > 0 && y < capY + 8) {
            // Arm holes: the straps narrow the top down to the chest.
            const double t = std::clamp((capY + 8 - y) / 8, 0.0, 1.0);
            // The limit grows from the strap's half width at capY to the full width 8 units lower.
            // With straps of 6 on a body 12 wide to each side, it is 9 at the halfway height.
            const double lim = cut.strapHalfWidth + (1 - t) * (std::max(std::abs(l), r) - cut.strapHalfWidth);
            l = std::max(l, -lim), r = std::min(r, lim);
        }
        if (cut.flare > 0 && y > cut.flareFrom) {
            // Runs from 0 at flareFrom to 1 at the hem, adding the flare to both sides. The floor
            // of 1 avoids dividing by zero when the two heights meet.
            const double t = (y - cut.flareFrom) / std::max(1.0, cut.hemY - cut.flareFrom);
            l -= cut.flare * t, r += cut.flare * t;
        }
    };
    Outline out;
    for (const Point& q : capPts) out.points.push_back(q);
    // Stops short of the hem, since the hem's own run begins with that right-hand point and ends
    // with the left-hand one.
    for (double y = capY; y < cut.hemY; y += 1.5) {
        double l, r;
        edge(y, l, r);
        out.points.push_back({r, y});
    }
    double l, r;
    edge(cut.hemY, l, r);
    const int hemSteps = 10;
    for (int i = 0; i <= hemSteps; ++i) {
        const double t = static_cast<double>(i) / hemSteps;
        const double x = r + (l - r) * t;
        // The sine is zero at both ends, so the curved hem meets the sides without a step and sags
        // by hemCurve in the middle.
        out.points.push_back({x, cut.hemY + cut.hemCurve * std::sin(std::numbers::pi * t)});
    }
    // Gathered from the top down like the right side, then appended in reverse to keep the outline
    // clockwise.
    std::vector<Point> leftSide;
    for (double y = capY; y < cut.hemY; y += 1.5) {
        double a, b;
        edge(y, a, b);
        leftSide.push_back({a, y});
    }
    for (auto it = leftSide.rbegin(); it != leftSide.rend(); ++it) out.points.push_back(*it);
    return out;
}

// Samples the body every 1.5 units from the waist down and keeps four edges: two outer ones for
// the whole height and two inner ones below the crotch. They are joined into a single outline at
// the end, so trousers and short shorts come from the same code.
Outline GarmentKit::legs(char gender, double offset, double topY, double hemY, double flare) {
    // Each leg follows the union of the genders' legs; above the crotch the
    // cover is one piece the width of the hips.
    using G = BodyTemplate::Gender;
    using S = BodyTemplate::Side;
    std::vector<G> gs;
    if (gender != 'F') gs.push_back(G::Male);
    if (gender != 'M') gs.push_back(G::Female);
    std::vector<Outline> sil, front, back;
    for (G g : gs) {
        sil.push_back(BodyTemplate::offset(BodyTemplate::silhouette(g), offset));
        front.push_back(BodyTemplate::offset(BodyTemplate::leg(g, S::Front), offset));
        back.push_back(BodyTemplate::offset(BodyTemplate::leg(g, S::Back), offset));
    }
    // The widest extent over the given outlines at one height. It leaves l and r alone when none
    // is hit, which is why the callers below start them at 0.
    auto unionSpan = [](const std::vector<Outline>& os, double y, double& l, double& r) {
        bool any = false;
        for (const Outline& o : os) {
            double a, b;
            if (!span(o, y, a, b)) continue;
            if (!any) l = a, r = b;
            l = std::min(l, a), r = std::max(r, b);
            any = true;
        }
        return any;
    };
    // A hem above y = 6 ends the garment before the legs part, so no inner edges are gathered and
    // the outline stays one piece.
    const double crotchY = std::min(hemY, 6.0);
    // The flare starts below y = 20 and grows evenly to its full size at the hem: with a flare of
    // 3 and a hem at 40, the outer edge moves out by 1.5 at y = 30.
    auto flareAt = [&](double y) { return hemY > crotchY ? flare * std::max(0.0, (y - 20) / std::max(1.0, hemY - 20)) : 0; };
    Outline out;
    std::vector<Point> right, left, inFront, inBack;
    // The tiny tolerance keeps the hem's row when rounding puts y just past it.
    for (double y = topY; y <= hemY + 1e-9; y += 1.5) {
        double l = 0, r = 0;
        if (y <= crotchY || !unionSpan(front, y, l, r)) {
            unionSpan(sil, y, l, r);
            right.push_back({r, y});
            left.push_back({l, y});
        } else {
            // The front leg gives the right edge and the back leg the left one. The inner edges
            // flare by 0.4 of the outer amount, towards each other, so the gap between the hems
            // narrows less than the legs widen.
            double fl = 0, fr = 0, bl = 0, br = 0;
            unionSpan(front, y, fl, fr);
            unionSpan(back, y, bl, br);
            const double f = flareAt(y);
            right.push_back({fr + f, y});
            left.push_back({bl - f, y});
            inFront.push_back({fl - f * 0.4, y});
            inBack.push_back({br + f * 0.4, y});
        }
    }
    // Happens when the top lies below the hem; callers get an outline without points.
    if (right.empty()) return out;
    // Clockwise: down the right side (the front leg's outer edge), across its
    // hem, up its inner edge to the crotch, down the back leg's inner edge,
    // across its hem and up the left side.
    for (const Point& p : right) out.points.push_back(p);
    if (!inFront.empty()) {
        for (auto it = inFront.rbegin(); it != inFront.rend(); ++it) out.points.push_back(*it);
        for (const Point& p : inBack) out.points.push_back(p);
    }
    for (auto it = left.rbegin(); it != left.rend(); ++it) out.points.push_back(*it);
    return out;
}

// A four-sided band that follows the outline's width at its own top and bottom, widened by `extra`
// at both sides. Where the top or bottom lies off the outline, the width at y is used instead, so
// y itself must cross the outline.
Outline GarmentKit::bandAcross(const Outline& o, double y, double halfHeight, double extra) {
    double l0, r0, l1, r1;
    if (!span(o, y - halfHeight, l0, r0)) span(o, y, l0, r0);
    if (!span(o, y + halfHeight, l1, r1)) span(o, y, l1, r1);
    return poly({{l0 - extra, y - halfHeight}, {r0 + extra, y - halfHeight}, {r1 + extra, y + halfHeight},
                 {l1 - extra, y + halfHeight}});
}

// Cuts the limb to the stretch between the two heights, then widens it by scaling x about zero, so
// the limb should be centred there for an even flare.
Outline GarmentKit::sleeve(const Outline& limb, double offset, double fromY, double toY, double flare) {
    Outline o = BodyTemplate::below(BodyTemplate::above(BodyTemplate::offset(limb, offset), toY), fromY);
    if (flare != 0) {
        const double span = std::max(1.0, toY - fromY);
        for (Point& p : o.points) {
            // Squaring t keeps the upper sleeve close to the arm and opens it near the cuff: a
            // flare of 0.5 gives a factor of 1.125 halfway down and 1.5 at the end.
            const double t = std::clamp((p.y - fromY) / span, 0.0, 1.0);
            p.x *= 1 + flare * t * t;
        }
    }
    return o;
}

// Keeps the part between the two heights. A slice that misses the outline can have fewer than
// three points, so callers test the count before drawing it.
Outline GarmentKit::slice(const Outline& o, double y0, double y1) {
    return BodyTemplate::below(BodyTemplate::above(o, y1), y0);
}

Outline GarmentKit::sliceX(const Outline& o, double x0, double x1) {
    // A quarter turn makes the x of the outline its y.
    return slice(o.rotated(90), x0, x1).rotated(-90);
}

// Counts the edges to the right of the point; an odd count means inside. An outline without points
// gives false.
bool GarmentKit::inside(const Outline& o, const Point& q) {
    bool in = false;
    const auto& p = o.points;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // A strict comparison at both ends counts a shared corner once and passes over level
        // edges, so the division below cannot be by zero.
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

// The counterpart of span for a vertical line: the largest y, lowest on screen, at which the
// outline is met. A result of -1e9 means that x lies beside the outline, so callers should check
// for it.
double GarmentKit::lowestAt(const Outline& o, double x) {
    double y = -1e9;
    const auto& p = o.points;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
        y = std::max(y, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    return y;
}

void GarmentKit::buttonRow(ShapeArt& a, double x, double y0, double y1, int n) {
    a.fill(Palette::WHITE).outline(1.0);
    // The first and last buttons sit exactly on y0 and y1: five buttons from -30 to -10 stand 5
    // apart. A single button goes at y0, which also avoids dividing by n - 1 = 0.
    for (int i = 0; i < n; ++i) a.circle(x, y0 + (y1 - y0) * (n == 1 ? 0 : static_cast<double>(i) / (n - 1)), 0.9);
}

Outline GarmentKit::poly(std::initializer_list<Point> points) { return Outline{std::vector<Point>(points)}; }

Outline GarmentKit::smooth(std::initializer_list<Point> points, double step) {
    return BodyTemplate::smooth(std::vector<Point>(points), step);
}

// A polygon rather than a true curve, so it can be sliced and tested like the other outlines.
Outline GarmentKit::ellipse(double cx, double cy, double rx, double ry, int steps) {
    Outline o;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        o.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return o;
}

// Turns about the origin first and then moves, so dx and dy are not turned along with the shape.
Outline GarmentKit::transformed(const Outline& o, double degrees, double dx, double dy) {
    return o.rotated(degrees).translated(dx, dy);
}

// --- surface ---------------------------------------------------------------------

void GarmentKit::pattern(ShapeArt& art, const Outline& region, const GarmentStyle& style, const Tone& tone,
                         double scale) {
    using P = GarmentStyle::Pattern;
    // Fewer than three points enclose no cloth, so nothing is drawn.
    if (region.points.size() < 3) return;
    const double x0 = region.minX(), x1 = region.maxX(), y0 = region.minY(), y1 = region.maxY();
    art.noOutline();
    switch (style.pattern) {
        case P::Stripes:
        case P::Pinstripes: {
            const bool pin = style.pattern == P::Pinstripes;
            const double pitch = (pin ? 3.2 : 5.0) * scale, width = (pin ? 0.7 : 2.4) * scale;
            art.fill(pin ? tone.deep : tone.shade);
            if (pin) {
                // Pinstripes run down the garment.
                const Outline turned = region.rotated(90);
                // Turning the region by 90 degrees lets the horizontal slicer cut vertical lines;
                // the bands are turned back before drawing.
                for (double x = std::floor(turned.minY() / pitch) * pitch; x < turned.maxY(); x += pitch) {
                    const Outline band = slice(turned, x, x + width).rotated(-90);
                    if (band.points.size() >= 3) art.path(band.svgPath());
                }
            } else {
                // Stripes sit on multiples of the pitch plus half of it, whatever the region's
                // top: with a top at -39 and a pitch of 5 the first starts at -37.5. Outlines that
                // share coordinates therefore have stripes that meet.
                for (double y = std::floor(y0 / pitch) * pitch + pitch / 2; y < y1; y += pitch) {
                    const Outline band = slice(region, y, y + width);
                    if (band.points.size() >= 3) art.path(band.svgPath());
                }
            }
            break;
        }
        case P::Checks: {
            if (const Checks kind = checksOf(style); kind != Checks::Gingham) {
                drawChecks(art, region, kind, tone.deep, scale);
                break;
            }
            const double pitch = 5.0 * scale, width = 2.5 * scale;
            // The see-through ink is laid in both directions, so crossings come out darker: two
            // coats of 0.45 cover 1 - 0.55 * 0.55, about 0.7. A solid ink would lose the woven
            // look.
            art.fill(tone.deep, 0.45);
            for (double y = std::floor(y0 / pitch) * pitch; y < y1; y += pitch) {
                const Outline band = slice(region, y, y + width);
                if (band.points.size() >= 3) art.path(band.svgPath());
            }
            const Outline turned = region.rotated(90);
            for (double x = std::floor(turned.minY() / pitch) * pitch; x < turned.maxY(); x += pitch) {
                const Outline band = slice(turned, x, x + width).rotated(-90);
                if (band.points.size() >= 3) art.path(band.svgPath());
            }
            break;
        }
        case P::Argyle: {
            // Diamonds point to point, the ground showing as the diamonds
            // between them, like a knitted argyle.
            const double w = 3.4 * scale, h = 4.8 * scale;
            art.fill(tone.shade);
            for (double y = y0 + h; y < y1; y += 2 * h)
                for (double x = x0 + w; x < x1; x += 2 * w) {
                    const Outline d = poly({{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}});
                    // A diamond with a corner off the cloth is left out instead of being clipped,
                    // so no cut tips show along the edge.
                    if (std::all_of(d.points.begin(), d.points.end(), [&region](const Point& q) { return inside(region, q); }))
                        art.path(d.svgPath());
                }
            break;
        }
        case P::TieDye: {
            // A spiral of soft blots wound out from the middle of the cloth,
            // its arms in the two shades by turns.
            const Point c{(x0 + x1) / 2, y0 + (y1 - y0) * 0.42};
            // Half the diagonal bounds the spiral; blots that fall outside the cloth on the way
            // are dropped one by one.
            const double reach = std::hypot(x1 - x0, y1 - y0) / 2, r = 2.1 * scale;
            // About one blot every 1.8 units along the spiral.
            for (double t = 0.6, d = 3.4 * scale * t; d <= reach; t += 1.8 * scale / std::max(d, 1.0), d = 3.4 * scale * t) {
                const Point q{c.x + d * std::cos(t), c.y + d * std::sin(t)};
                bool ok = inside(region, q);
                // Tests four points one radius from the centre, so a blot near the edge is dropped
                // before it can spill over.
                for (const Point& e : {Point{r, 0}, Point{-r, 0}, Point{0, r}, Point{0, -r}}) ok = ok && inside(region, q + e);
                if (!ok) continue;
                // The whole number of half turns chooses the shade: at t = 4, 4 / pi rounds down
                // to 1, which gives the deep tone.
                art.fill(static_cast<int>(t / std::numbers::pi) % 2 ? tone.deep : tone.shade, 0.85);
                art.circle(q.x, q.y, r * (0.8 + 0.25 * std::sin(3 * t)));
            }
            break;
        }
        case P::Dots: {
            const double pitch = 5.0 * scale, r = 1.1 * scale;
            art.fill(tone.deep);
            int row = 0;
            // Rows are 0.8 of the pitch apart and every other one is shifted by half a pitch,
            // which staggers the dots.
            for (double y = y0 + pitch / 2; y < y1; y += pitch * 0.8, ++row)
                for (double x = x0 + (row % 2 ? pitch / 2 : 0); x < x1; x += pitch) {
                    const Point c{x, y};
                    bool ok = inside(region, c);
                    // The margin of 0.6 beyond the radius keeps whole dots a little clear of the
                    // garment's edge.
                    for (const Point& d : {Point{r + 0.6, 0}, Point{-r - 0.6, 0}, Point{0, r + 0.6}, Point{0, -r - 0.6}})
                        ok = ok && inside(region, c + d);
                    if (ok) art.circle(x, y, r);
                }
            break;
        }
        case P::Block: {
            // The lower part in the deeper tone: a colour-blocked garment.
            const double cutY = y0 + (y1 - y0) * 0.55;
            art.fill(tone.deep);
            // Starts 55% of the way down the region's own height, so a short piece and a long one
            // split in the same proportion.
            const Outline lower = BodyTemplate::below(region, cutY);
            if (lower.points.size() >= 3) art.path(lower.svgPath());
            break;
        }
        // These two draw nothing here. The check for unused tint slots in emit relies on that to
        // notice a pattern layer without marks.
        case P::Plain:
        case P::Emblem:
            break;
    }
}

// Draws within about half of `size` around (x, y), using a coordinate s for that half. The case
// numbers are the ones GarmentStyle::of assigns, so reordering them changes the picture an item
// gets.
void GarmentKit::emblem(ShapeArt& art, int kind, double x, double y, double size, std::uint32_t color, double line) {
    const double s = size / 2;
    art.fill(color).outline(line);
    switch (kind % 12) {
        case 0: {  // star
            Outline st;
            for (int i = 0; i < 10; ++i) {
                // Starts straight up, as y grows downward, and steps by 36 degrees, alternating
                // tips at s with notches at 0.45 of it.
                const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
                const double rr = i % 2 ? s * 0.45 : s;
                st.points.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
            }
            art.path(st.svgPath());
            break;
        }
        case 1:  // heart
            art.path("M" + std::to_string(x) + " " + std::to_string(y + s * 0.9) + " C" + std::to_string(x - s * 1.4) +
                     " " + std::to_string(y - s * 0.1) + " " + std::to_string(x - s * 0.6) + " " +
                     std::to_string(y - s * 1.1) + " " + std::to_string(x) + " " + std::to_string(y - s * 0.35) +
                     " C" + std::to_string(x + s * 0.6) + " " + std::to_string(y - s * 1.1) + " " +
                     std::to_string(x + s * 1.4) + " " + std::to_string(y - s * 0.1) + " " + std::to_string(x) + " " +
                     std::to_string(y + s * 0.9) + " Z");
            break;
        case 2:  // bolt
            art.polygon({{x + s * 0.2, y - s}, {x - s * 0.7, y + s * 0.15}, {x - s * 0.05, y + s * 0.15},
                         {x - s * 0.3, y + s}, {x + s * 0.7, y - s * 0.2}, {x + s * 0.05, y - s * 0.2}});
            break;
        case 3:  // flower
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * std::numbers::pi / 5;
                art.circle(x + s * 0.55 * std::cos(a), y + s * 0.55 * std::sin(a), s * 0.42);
            }
            // Comes after the petals so that it hides where they meet.
            art.fill(0xFFD25A).circle(x, y, s * 0.35);
            break;
        case 4:  // round badge
            art.circle(x, y, s);
            art.fill(0xFFFFFF).noOutline().circle(x, y, s * 0.5);
            art.fill(color).circle(x, y, s * 0.22);
            break;
        case 5:  // diamond
            art.polygon({{x, y - s}, {x + s * 0.75, y}, {x, y + s}, {x - s * 0.75, y}});
            break;
        case 6:  // anchor-ish drop
            art.path("M" + std::to_string(x) + " " + std::to_string(y - s) + " Q" + std::to_string(x + s) + " " +
                     std::to_string(y + s * 0.2) + " " + std::to_string(x) + " " + std::to_string(y + s) + " Q" +
                     std::to_string(x - s) + " " + std::to_string(y + s * 0.2) + " " + std::to_string(x) + " " +
                     std::to_string(y - s) + " Z");
            break;
        case 7:  // crescent
            art.evenOdd(false);
            art.path("M" + std::to_string(x + s * 0.3) + " " + std::to_string(y - s) + " A" + std::to_string(s) + " " +
                     std::to_string(s) + " 0 1 0 " + std::to_string(x + s * 0.3) + " " + std::to_string(y + s) +
                     " A" + std::to_string(s * 0.75) + " " + std::to_string(s * 0.75) + " 0 1 1 " +
                     std::to_string(x + s * 0.3) + " " + std::to_string(y - s) + " Z");
            break;
        case 8:  // animal face: round head, ears, eyes and nose
            art.circle(x - s * 0.62, y - s * 0.62, s * 0.36).circle(x + s * 0.62, y - s * 0.62, s * 0.36);
            // The head goes over the ears, leaving just their outer parts visible.
            art.circle(x, y + s * 0.05, s * 0.82);
            art.fill(Palette::INK).noOutline().circle(x - s * 0.3, y - s * 0.05, s * 0.12).circle(x + s * 0.3, y - s * 0.05, s * 0.12);
            art.ellipse(x, y + s * 0.32, s * 0.16, s * 0.11);
            break;
        case 9:  // skull
            art.path("M" + std::to_string(x - s * 0.85) + " " + std::to_string(y) + " A" + std::to_string(s * 0.85) + " " +
                     std::to_string(s * 0.85) + " 0 1 1 " + std::to_string(x + s * 0.85) + " " + std::to_string(y) +
                     " L" + std::to_string(x + s * 0.45) + " " + std::to_string(y + s * 0.9) + " L" +
                     std::to_string(x - s * 0.45) + " " + std::to_string(y + s * 0.9) + " Z");
            art.fill(Palette::INK).noOutline().circle(x - s * 0.34, y - s * 0.05, s * 0.22).circle(x + s * 0.34, y - s * 0.05, s * 0.22);
            break;
        case 10:  // music note
            art.ellipse(x - s * 0.35, y + s * 0.6, s * 0.38, s * 0.28);
            art.noFill().outline(1.2).polyline({{x, y + s * 0.6}, {x, y - s * 0.9}, {x + s * 0.6, y - s * 0.5}});
            break;
        case 11:  // paw print
            art.ellipse(x, y + s * 0.3, s * 0.5, s * 0.42);
            for (int i = 0; i < 4; ++i) {
                // The angles run from 1.15 to 1.84 times pi, where the sine is negative, so the
                // toes fan out above the pad.
                const double a = std::numbers::pi * (1.15 + 0.23 * i);
                art.circle(x + s * 0.72 * std::cos(a), y + s * 0.1 + s * 0.72 * std::sin(a), s * 0.2);
            }
            break;
    }
}

// Adds the outline to the silhouettes as well as to the layers, so this cloth gets an ink edge in
// emit. The first outline added also serves as the region for tint slots the drawing left out, so
// the main cloth should come first.
void PieceArt::fillLayer(int slot, std::uint32_t color, const Outline& outline, bool shaded) {
    silhouettes.push_back(outline);
    // The outline is captured by value because the function runs later, in emit, when the caller's
    // own outline may be gone.
    layers.push_back({slot, color, [outline, shaded](ShapeArt& a, const Tone& t) {
                          a.noOutline().fill(t.base).path(outline.svgPath());
                          if (shaded && outline.points.size() >= 3) {
                              // Shadow side: the right-hand third, a shade darker.
                              const double x0 = outline.minX(), x1 = outline.maxX();
                              const Outline side = outline.rotated(90);
                              const Outline band =
                                  GarmentKit::slice(side, x0 + (x1 - x0) * 0.8, x1 + 1).rotated(-90);
                              if (band.points.size() >= 3) a.fill(t.shade).path(band.svgPath());
                          }
                      }});
}

// Leaves the silhouettes alone, so the region gets no ink edge of its own. It suits marks lying on
// cloth that a fillLayer has already laid down.
void PieceArt::solidLayer(int slot, std::uint32_t color, const Outline& region) {
    layers.push_back({slot, color, [region](ShapeArt& a, const Tone& t) {
                          if (region.points.size() >= 3) a.noOutline().fill(t.base).path(region.svgPath());
                      }});
}

// --- emission ----------------------------------------------------------------------

void GarmentKit::emit(SymbolBuilder& s, const ClothingBodyRow& row, const GarmentStyle& style, int frames,
                      const std::function<PieceArt(int frame)>& frameArt) {
    // The frames are built up front because tint slots, layers and groups are worked out from the
    // first one and then applied to the rest. There must be at least one frame, and the frames
    // should list their layers in the same order, as fixed-colour layers are matched by position.
    std::vector<PieceArt> arts;
    for (int f = 1; f <= frames; ++f) arts.push_back(frameArt(f));
    s.frames(frames);
    if (frames > 1) {
        s.stopOnEveryFrame();
        // The child clips follow the part: going to a frame of the part
        // sends its layers there too (the rig may also move them itself).
        for (int f = 1; f <= frames; ++f)
            s.script(f, [f](runtime::display::Clip& part) {
                // A child with fewer frames than f is left where it is.
                for (const auto& child : part.children())
                    if (auto* clip = child->asClip(); clip && clip->totalFrames() >= f) clip->gotoAndStop(f);
            });
    }

    // Slots the drawing paints, and tinted slots it left out (a layer that
    // draws nothing, such as a plain item's pattern, does not count). The
    // main colour may be missing from a piece: a contrast sleeve is all in
    // the second colour.
    std::vector<int> missing;
    for (int slot = 2; slot <= 4; ++slot) {
        if (!row.tints(slot)) continue;
        const auto& away = arts.front().elsewhere;
        bool used = std::find(away.begin(), away.end(), slot) != away.end();
        for (const auto& l : arts.front().layers) {
            if (l.slot != slot || used) continue;
            // Runs the layer on a scratch drawing to see whether it leaves a mark, since having a
            // layer for the slot does not prove that its colour shows.
            ShapeArt probe;
            l.draw(probe, Tone::neutral());
            used = !probe.empty();
        }
        if (!used) missing.push_back(slot);
    }
    for (int slot : missing) {
        for (PieceArt& art : arts) {
            if (art.silhouettes.empty()) {
                // Nothing to pattern (a tattoo's ink): the slot's child is still there for the tint.
                art.layers.push_back({slot, style.second, [](ShapeArt&, const Tone&) {}});
                continue;
            }
            const Outline region = art.silhouettes.front();
            GarmentStyle st = style;
            // Plain and emblem styles would leave no marks for the second colour to show on, so
            // the lower block takes it.
            if (slot == 2 && (st.pattern == GarmentStyle::Pattern::Plain || st.pattern == GarmentStyle::Pattern::Emblem))
                st.pattern = GarmentStyle::Pattern::Block;
            art.layers.push_back({slot, style.second, [region, st, slot](ShapeArt& a, const Tone& t) {
                                      if (slot == 3 || slot == 4) {
                                          // A trim band along the lower edge (slot 3), or a stripe
                                          // across the middle that matches the decal (slot 4).
                                          const double y0 = region.minY(), y1 = region.maxY();
                                          // For cloth from y = 0 to 40, the slot 3 trim starts at
                                          // 37.8 and its slice runs past the edge to 41, so it
                                          // reaches the hem. The slot 4 stripe starts at 18 and is
                                          // 2.6 high.
                                          const double at = slot == 3 ? y1 - 2.2 : y0 + (y1 - y0) * 0.45;
                                          const Outline trim = GarmentKit::slice(region, at, at + (slot == 3 ? 3.2 : 2.6));
                                          if (trim.points.size() >= 3) a.noOutline().fill(t.base).path(trim.svgPath());
                                          return;
                                      }
                                      // Only the pattern marks take this colour.
                                      GarmentKit::pattern(a, region, st, {t.base, t.base, t.base});
                                  }});
        }
    }

    auto drawInk = [](ShapeArt& a, const PieceArt& art) {
        // Twice the line width under the fills: the fills cover the inner
        // half, so only the outer edge of the whole piece shows, without seams.
        a.noFill().outline(art.line * 2);
        for (const Outline& o : art.silhouettes)
            if (o.points.size() >= 3) a.path(o.svgPath());
    };
    // One child per tinted slot (its layers in drawing order), one per
    // fixed-colour layer, in the order the drawing first uses them.
    struct Group {
        int slot = 0;  // > 0: a tinted slot
        std::size_t layer = 0;  // for a fixed-colour layer
    };
    // Tinted layers of one slot are merged at the place of the first. With layers in slots 1, 2, 1
    // and both slots tinted, the second slot 1 layer is drawn before slot 2 and lies under it. A
    // fixed-colour layer keeps its own place.
    std::vector<Group> groups;
    const auto& firstLayers = arts.front().layers;
    for (std::size_t i = 0; i < firstLayers.size(); ++i) {
        const int slot = firstLayers[i].slot;
        // Slots are numbered from 1, as the test shifts by the slot less one.
        if (row.tints(slot)) {
            bool seen = false;
            for (const Group& g : groups) seen = seen || g.slot == slot;
            if (!seen) groups.push_back({slot, 0});
        } else {
            groups.push_back({0, i});
        }
    }
    // Every tinted slot keeps its colour child, empty where the piece has no
    // part in that colour (a contrast sleeve has none of the first).
    for (int slot = 1; slot <= 4; ++slot) {
        if (!row.tints(slot)) continue;
        bool seen = false;
        for (const Group& g : groups) seen = seen || g.slot == slot;
        if (!seen) groups.push_back({slot, 0});
    }
    // Draws a group's layers of one frame.
    auto drawGroup = [&](ShapeArt& a, const Group& g, const PieceArt& art) {
        // A tinted slot is drawn in neutral tones for the tint to colour; a fixed layer uses its
        // own colour and the shades made from it.
        if (g.slot > 0) {
            for (const auto& l : art.layers)
                if (l.slot == g.slot) l.draw(a, Tone::neutral());
        } else if (g.layer < art.layers.size()) {
            const auto& l = art.layers[g.layer];
            l.draw(a, Tone::of(l.color));
        }
    };

    // A single frame needs no nested clips for its ink and details. The stacking order is the same
    // as below: ink underneath, colours in their order, details on top.
    if (frames == 1) {
        const PieceArt& art = arts.front();
        s.shape("").art([&](ShapeArt& a) { drawInk(a, art); });
        for (const Group& g : groups) {
            if (g.slot > 0) s.colorLayer(g.slot, [&](ShapeArt& a) { drawGroup(a, g, art); });
            else s.shape("").art([&](ShapeArt& a) { drawGroup(a, g, art); });
        }
        if (art.details) s.shape("").art(art.details);
        return;
    }
    // Several frames: every child is a clip with the part's frames, so
    // the code that moves a part's children to a frame moves all of them.
    s.clip("lines_under", [&](SymbolBuilder& c) {
        // The ink must come before the colour groups, because their fills hide the inner half of
        // its double-width line.
        c.frames(frames).stopOnEveryFrame();
        for (int f = 1; f <= frames; ++f)
            c.shape("").art([&](ShapeArt& a) { drawInk(a, arts[static_cast<size_t>(f - 1)]); }).only(f);
    });
    for (const Group& g : groups) {
        // Makes one shape for each frame and shows it on that frame alone. It does not set the
        // frame count, so the fixed-colour clip below sets it first.
        auto build = [&](SymbolBuilder& c) {
            for (int f = 1; f <= frames; ++f)
                c.shape("").art([&](ShapeArt& a) { drawGroup(a, g, arts[static_cast<size_t>(f - 1)]); }).only(f);
        };
        if (g.slot > 0) {
            s.colorLayerFrames(g.slot, build);
        } else {
            s.clip("", [&](SymbolBuilder& c) {
                c.frames(frames).stopOnEveryFrame();
                build(c);
            });
        }
    }
    // Added last to lie over the colours. A frame without details leaves its place in this clip
    // empty, while the clip keeps the full number of frames and stays in step with the others.
    s.clip("lines", [&](SymbolBuilder& c) {
        c.frames(frames).stopOnEveryFrame();
        for (int f = 1; f <= frames; ++f) {
            const auto& art = arts[static_cast<size_t>(f - 1)];
            if (art.details) c.shape("").art(art.details).only(f);
        }
    });
}

}  // namespace art::symbols::clothing_body
