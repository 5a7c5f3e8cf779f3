/*
 * Draws a hat decal by finding the anchor of the hat that carries it and scaling the shared motif
 * to fit there.
 */
#include "art/symbols/clothing_head/DecalArt.h"

#include "art/symbols/clothing_body/DecalMotifs.h"
#include "art/symbols/clothing_head/HatArt.h"

namespace art::symbols::clothing_head {

using art::symbols::clothing_body::DecalMotifs;

bool DecalArt::mirrorable(const HeadwearRow& row) { return DecalMotifs::directional(row.base); }

void DecalArt::draw(const HeadwearRow& row, SymbolBuilder& s) {
    HeadwearRow host;
    host.base = row.hostBase;
    host.title = row.hostTitle;
    double size = 9;  // half the motif's width
    const Point at = HatArt::decalAnchor(HatArt::lookOf(host), &size);
    // The motif is BOX units wide, so this factor makes it 2 * size wide on the hat.
    const double k = 2 * size / DecalMotifs::BOX;
    const bool tinted = row.tintSlots[3];
    const int frames = mirrorable(row) ? 4 : 1;
    s.frames(frames).stopOnEveryFrame();
    for (int f = 1; f <= frames; ++f) {
        // Frames 3 and 4 get a negative x scale, which flips the motif about its anchor.
        auto shape = s.shape().at(at.x, at.y).scale(f > 2 ? -k : k, k);
        if (frames > 1) shape.only(f);
        shape.art([&](ShapeArt& a) { DecalMotifs::draw(a, row.base, tinted); });
    }
}

}  // namespace art::symbols::clothing_head
