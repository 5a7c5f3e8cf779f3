#include "art/symbols/clothing_body/DecalArt.h"

#include <cmath>

#include "art/Palette.h"
#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_body/LowerArt.h"

namespace art::symbols::clothing_body {

namespace {

bool mentions(const std::string& name, std::string_view word) {
    const std::string padded = "_" + name + "_";
    return padded.find("_" + std::string(word) + "_") != std::string::npos;
}

constexpr std::string_view DIRECTIONAL[] = {"arrow",  "checkmark", "dinosaur", "eagle",   "falcon", "dragon",
                                            "fox",    "shark",     "whale",    "guitar",  "flame",  "rocket",
                                            "number", "music",     "dog",      "camera",  "coffee", "seven",
                                            "lightning", "wave",   "surfboard", "skateboard", "dolphin", "bird"};

struct Metal {
    const char* word;
    std::uint32_t color;
};
constexpr Metal METALS[] = {{"gold", 0xE8C04A}, {"silver", 0xC9D1D9}, {"bronze", 0xC0824A},
                            {"brass", 0xD4B060}, {"pearl", 0xF2EEE6}, {"bright", 0xFF8FC0},
                            {"dark", 0x6B4A3A}, {"light", 0xF5D6A8}};

}  // namespace

bool DecalArt::isMirrorable(const std::string& decal) {
    for (std::string_view w : DIRECTIONAL)
        if (mentions(decal, w)) return true;
    return false;
}

Point DecalArt::centre(const ClothingBodyRow& row) {
    const std::string& part = row.suffix;
    if (part == "upperarm") return {0, 7};
    if (part == "upperarm_alternate") return {0, 4};
    if (row.slot == "accb") {
        const std::string sx = part == "body_high" ? "_high" : (part == "body_mid" ? "_mid" : "");
        return {1, LowerArt::beltY(row.gender, sx)};
    }
    if (row.slot == "acca") return {0, -30};
    return {-6, -29};
}

void DecalArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const bool mirror = isMirrorable(row.decal);
    const Point c = centre(row);
    const bool small = row.suffix.rfind("upperarm", 0) == 0 || row.slot == "accb";
    const double size = small ? 5.5 : 9;
    const GarmentStyle st = [&] {
        ClothingBodyRow named = row;
        named.title = row.decal;
        for (char& ch : named.title)
            if (ch == '_') ch = ' ';
        named.tag = row.decal;
        return GarmentStyle::of(named);
    }();
    std::uint32_t color = st.main;
    for (const Metal& m : METALS)
        if (mentions(row.decal, m.word)) color = m.color;
    // A tinted decal is drawn in the tint base so the decal colour shows exactly.
    const Tone tone = row.tints(4) ? Tone::neutral() : Tone::of(color);
    const int kind = st.emblem;

    auto motif = [=](ShapeArt& a) {
        // A patch with the motif; directional motifs carry a pointer and
        // sit off-centre, so their mirrored frames really differ.
        a.fill(tone.base).outline(1.1).circle(c.x, c.y, size / 2);
        GarmentKit::emblem(a, kind, c.x, c.y, size * 0.62, tone.deep);
        if (mirror) {
            a.fill(tone.deep).outline(0.9).polygon(
                {{c.x - size * 0.5, c.y - size * 0.22}, {c.x - size * 0.86, c.y}, {c.x - size * 0.5, c.y + size * 0.22}});
        }
    };
    if (!mirror) {
        s.shape("").art(motif);
        return;
    }
    s.frames(4).stopOnEveryFrame();
    for (int f = 1; f <= 4; ++f) {
        auto child = s.shape("").art(motif).only(f);
        if (f >= 3) {
            // Mirrored about the decal's own centre line.
            child.on(f).matrix(runtime::geom::Matrix(-1, 0, 0, 1, 2 * c.x, 0));
        }
    }
}

}  // namespace art::symbols::clothing_body
