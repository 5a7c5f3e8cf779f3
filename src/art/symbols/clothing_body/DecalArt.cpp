#include "art/symbols/clothing_body/DecalArt.h"

#include <algorithm>
#include <cctype>

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_body/AccessoryArt.h"
#include "art/symbols/clothing_body/DecalMotifs.h"
#include "art/symbols/clothing_body/LowerArt.h"
#include "art/symbols/clothing_body/TopArt.h"

namespace art::symbols::clothing_body {

namespace {

using K = GarmentKit;
using Layout = DecalMotifs::Layout;

// The item's words, lower case, each between underscores ("_tint_polo_robot_").
std::string wordsOf(const ClothingBodyRow& row) {
    std::string w = "_" + row.tag + "_" + row.title + "_";
    for (char& c : w) c = std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
    return w;
}

bool says(const std::string& words, std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(),
                       [&](std::string_view w) { return words.find("_" + std::string(w) + "_") != std::string::npos; });
}

// Shirts whose front is split by a placket or buttons wear the motif on the
// left breast, clear of the opening.
bool splitFront(const std::string& words) {
    return says(words, {"buttondown", "shortshirt", "oxford", "flannel", "camp", "dress_shirt", "polo", "knitpolo",
                        "henley", "longtee", "cardigan", "blouse"});
}

}  // namespace

bool DecalArt::isMirrorable(const std::string& decal) { return DecalMotifs::directional(decal); }

DecalArt::Placement DecalArt::placement(const ClothingBodyRow& row) {
    const std::string& part = row.suffix;
    if (part == "upperarm") return {{0.4, 8}, 8.5};
    if (part == "upperarm_alternate") return {{0.4, 5}, 8};
    if (row.slot == "accb") {
        const std::string sx = part == "body_high" ? "_high" : (part == "body_mid" ? "_mid" : "");
        return {{-1.5, LowerArt::beltY(row.gender, sx)}, 7};
    }
    const std::string words = wordsOf(row);
    if (row.slot == "acca") {
        // On the piece that shows it: a bag, a scarf's end (cut to carry
        // it), a tie's blade, a pendant.
        if (Placement on; AccessoryArt::motifPlace(row, on.centre, on.size)) return on;
        if (says(words, {"tie"})) return {{-1.5, -24}, 7.5};
        // A kerchief's point hangs down the chest below the chin: the motif
        // goes there, as large as the cloth is wide.
        if (says(words, {"neckerchief"})) return {{-1, -23.5}, 9};
        return {{-1.5, -25}, 8};
    }
    if (row.slot == "jacket") {
        // A poncho or cape is one piece, printed whole.
        if (says(words, {"poncho", "cape", "cloak"})) return {{-3, -17.5}, 18};
        // The rest: on the breast of the jacket's front panel, inside the
        // panel where it crosses that line, so the motif never spills over
        // the opening onto the shirt. A cropped jacket's panel is short:
        // the motif goes on the part below the chin, beside the opening.
        const bool cropped = row.has(ClothingBodyRow::CROPPED_JACKET) || says(words, {"bolero", "shrug"});
        const Placement wanted = cropped ? Placement{{-15.5, -27}, 9.5} : Placement{{-10.5, -21.5}, 11};
        // Near the wanted line, a little smaller where the panel is narrow.
        for (const double k : {1.0, 0.85, 0.7})
            for (const double dy : {0.0, 1.5, -1.5, 3.0, -3.0, 4.5, 6.0}) {
                const double size = wanted.size * k, y = wanted.centre.y + dy;
                // The panel's width at the motif's top, middle and bottom.
                double left = -1e9, right = 1e9;
                bool fits = true;
                for (const double at : {y - size / 2, y, y + size / 2}) {
                    double l = 0, r = 0;
                    fits = fits && TopArt::frontSpan(row, at, l, r);
                    left = std::max(left, l + 1.2), right = std::min(right, r - 1.2);
                }
                if (!fits) continue;
                if (right - left < size) continue;
                // Close to the opening: the arm hangs over the panel's outer edge.
                return {{std::min(wanted.centre.x + (cropped ? 0 : 2), right - size / 2), y}, size};
            }
        return wanted;
    }
    if (splitFront(words)) return {{-8.8, -20.5}, 14.5};
    return {{-3, -17.5}, 20};
}

void DecalArt::draw(const ClothingBodyRow& row, SymbolBuilder& s) {
    const bool tinted = row.tints(4);
    const Layout layout = DecalMotifs::layout(row.decal);
    const auto motif = [&](ShapeArt& a) { DecalMotifs::draw(a, row.decal, tinted); };
    const double unit = 1 / DecalMotifs::BOX;
    if (layout != Layout::Picture && (row.slot == "shirt" || row.slot == "jacket") && row.suffix == "body") {
        // A band across the chest, or stripes down it, as wide or as long
        // as the garment is there.
        const Outline torso = K::torso(row.gender, K::TorsoCut{});
        double left = 0, right = 0;
        if (layout == Layout::Across) {
            const double y = -21;
            K::span(torso, y, left, right);
            s.shape("").art(motif).at((left + right) / 2, y).scale((right - left - 1.2) * unit, 6 * unit);
        } else {
            const double top = -39, bottom = 1;
            s.shape("").art(motif).at(-2.5, (top + bottom) / 2).scale(15 * unit, (bottom - top) * unit);
        }
        return;
    }
    const Placement at = placement(row);
    const double k = at.size * unit;
    if (!isMirrorable(row.decal)) {
        s.shape("").art(motif).at(at.centre.x, at.centre.y).scale(k);
        return;
    }
    s.frames(4).stopOnEveryFrame();
    for (int f = 1; f <= 4; ++f) {
        // Frames 3 and 4 mirrored about the motif's own centre line.
        s.shape("").art(motif).at(at.centre.x, at.centre.y).scale(f >= 3 ? -k : k, k).only(f);
    }
}

}  // namespace art::symbols::clothing_body
