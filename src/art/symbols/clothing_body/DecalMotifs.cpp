/*
 * Turns a decal's name into a drawing by finding the first motif whose key stands in the name as
 * whole underscore-separated words. The table of motifs is built on first use, and the facing, the
 * layout and the picture are read from the same entry, so the three agree for a given name. A name
 * that also holds a finish word gets a medallion with the motif drawn smaller on top, and a name
 * without a motif gets a badge computed from its hash.
 */
#include "art/symbols/clothing_body/DecalMotifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/symbols/clothing_body/MotifTable.h"

namespace art::symbols::clothing_body {

namespace {

using namespace motif;
using Points = MotifPen::Points;
constexpr double PI = std::numbers::pi;

// Every motif, the entries with more words first, so "shooting_star" wins
// over "star" and "palm_tree" over any shorter key.
const std::vector<MotifEntry>& table() {
    static const std::vector<MotifEntry> entries = [] {
        std::vector<MotifEntry> t;
        addCreatureMotifs(t);
        addFoodMotifs(t);
        addSkyMotifs(t);
        addObjectMotifs(t);
        addSportMotifs(t);
        // The sort is stable, so keys with equally many underscores keep the order of the add
        // calls above, and that order settles a name that holds two of them.
        std::stable_sort(t.begin(), t.end(), [](const MotifEntry& a, const MotifEntry& b) {
            return std::count(a.key.begin(), a.key.end(), '_') > std::count(b.key.begin(), b.key.end(), '_');
        });
        return t;
    }();
    return entries;
}

// Underscores put around both sides make the match whole-word: "star" is found in "gold_star" but
// not in "starfish", and a key of two words needs them side by side.
bool holds(std::string_view name, std::string_view words) {
    const std::string padded = "_" + std::string(name) + "_";
    return padded.find("_" + std::string(words) + "_") != std::string::npos;
}

// The pointer stays valid after the call, as the table is static and is not changed once built.
const MotifEntry* entryOf(std::string_view decal) {
    for (const MotifEntry& e : table())
        if (holds(decal, e.key)) return &e;
    return nullptr;
}

// A finish is a metal or pearl medallion behind the motif. The rims differ
// in shape as well as in colour, so finishes stay apart on a tinted decal.
struct Finish {
    std::string_view word;
    std::uint32_t face, rim;
    enum class Rim { Scallops, Plain, Octagon, Teeth, Pearls } shape;
};
constexpr Finish FINISHES[] = {
    {"gold", 0xF2C94C, 0xC99A2E, Finish::Rim::Scallops}, {"silver", 0xD5DBE2, 0x9AA3AE, Finish::Rim::Plain},
    {"bronze", 0xD08F55, 0x9A5F2F, Finish::Rim::Octagon}, {"brass", 0xDDBB62, 0xA8863A, Finish::Rim::Teeth},
    {"pearl", 0xF6F1EA, 0xCFC6BA, Finish::Rim::Pearls},
};

const Finish* finishOf(std::string_view decal) {
    for (const Finish& f : FINISHES)
        if (holds(decal, f.word)) return &f;
    return nullptr;
}

// Even points lie at r0 and odd ones at r1, so 36 points make 18 teeth. The turn is a fraction of
// one step: 0.5 turns the octagon by 22.5 degrees, which lays a flat side on top.
Points around(int count, double r0, double r1, double turn = 0) {
    Points pts;
    for (int i = 0; i < count; ++i) {
        const double t = 2 * PI * (i + turn) / count;
        const double r = i % 2 ? r1 : r0;
        pts.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return pts;
}

void medallion(MotifPen& p, const Finish& f) {
    switch (f.shape) {
        case Finish::Rim::Scallops: {
            p.fill(f.rim);
            for (int i = 0; i < 12; ++i) {
                const double t = 2 * PI * i / 12;
                p.circle(8.2 * std::cos(t), 8.2 * std::sin(t), 2);
            }
            // Covers the inner parts of the bumps, leaving a scalloped edge that reaches 10.2 from
            // the centre.
            p.flat(f.rim).circle(0, 0, 8.6);
            break;
        }
        case Finish::Rim::Plain: p.fill(f.rim).circle(0, 0, 9.8); break;
        case Finish::Rim::Octagon: p.fill(f.rim).poly(around(8, 10, 10, 0.5)); break;
        case Finish::Rim::Teeth: p.fill(f.rim).poly(around(36, 10, 8.6)); break;
        case Finish::Rim::Pearls:
            p.fill(f.rim).circle(0, 0, 8.8);
            for (int i = 0; i < 14; ++i) {
                const double t = 2 * PI * i / 14;
                p.fill(f.face, MotifPen::THIN).circle(8.8 * std::cos(t), 8.8 * std::sin(t), 1.4);
            }
            break;
    }
    p.fill(f.face, MotifPen::THIN).circle(0, 0, 7.6);
    if (f.shape == Finish::Rim::Plain) p.stroke(0.7, f.rim).circle(0, 0, 6.6);
    p.glint().ellipse(-3.4, -5.2, 2.4, 0.9);
}

// A name of no known word: a round badge whose pattern comes from the name,
// so two unknown names still differ.
void unknownBadge(MotifPen& p, std::string_view decal) {
    std::uint32_t h = 2166136261u;
    // Going through unsigned char gives a name with bytes above 127 the same badge whether plain
    // char is signed or not.
    for (const char c : decal) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const std::uint32_t colours[] = {RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, TEAL};
    p.fill(colours[h % 8]).circle(0, 0, 9.6);
    // Later bits of the hash choose the star's colour and shape, so two names with the same disc
    // can still differ here.
    p.fill(colours[(h >> 3) % 8], MotifPen::THIN).star(0, 0, 7, 3 + (h >> 6) % 3, 4 + static_cast<int>((h >> 8) % 5));
    p.fill(WHITE, MotifPen::THIN).circle(0, 0, 1.6 + (h >> 11) % 3 * 0.6);
}

}  // namespace

bool DecalMotifs::knows(std::string_view decal) { return entryOf(decal) != nullptr; }

bool DecalMotifs::directional(std::string_view decal) {
    const MotifEntry* e = entryOf(decal);
    return e && e->directional;
}

DecalMotifs::Layout DecalMotifs::layout(std::string_view decal) {
    const MotifEntry* e = entryOf(decal);
    if (!e) return Layout::Picture;
    if (e->key == "chest_stripe") return Layout::Across;
    // A prefix test on the entry's key, so keys that add words after "racing_stripe" run down the
    // garment too.
    if (e->key.rfind("racing_stripe", 0) == 0) return Layout::Down;
    return Layout::Picture;
}

void DecalMotifs::draw(ShapeArt& art, std::string_view decal, bool tinted) { draw(art, decal, tinted, 0, 0, BOX); }

void DecalMotifs::draw(ShapeArt& art, std::string_view decal, bool tinted, double x, double y, double size) {
    MotifPen pen(art, tinted, size / BOX, x, y);
    const MotifEntry* e = entryOf(decal);
    if (!e) return unknownBadge(pen, decal);
    // Reached only with a known motif, so a finish word in an unknown name merely feeds the
    // badge's hash.
    if (const Finish* f = finishOf(decal)) {
        medallion(pen, *f);
        MotifPen inner = pen.inset(0, 0.2, 12.4);
        e->draw(inner);
        return;
    }
    e->draw(pen);
}

}  // namespace art::symbols::clothing_body
