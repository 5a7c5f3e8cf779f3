#pragma once

#include <vector>

#include "art/SymbolBuilder.h"
#include "art/symbols/clothing_head/HeadKit.h"
#include "art/symbols/clothing_head/HeadwearRow.h"

namespace art::symbols::clothing_head {

// Hats, in head coordinates: the main piece, the back piece ("_back": a
// knot's tails, a hood's drape, a cowl's back) and a cowl's neck piece
// ("_neck", in neck-holder coordinates). The look comes from the art name's
// words, then the title's (a cowboy hat has a wide curled brim, a beanie is
// knitted), then a hash for the details; the option
// bits decide what it must leave open (face holes in masks and cowls).
class HatArt {
public:
    enum class Look {
        Cap, Snapback, Visor, Beanie, HardHat, BikeHelmet, Helmet, Fedora, Cowboy, Boater, SunHat, Bucket, Sombrero,
        TopHat, Beret, Bowler, Pith, Shako, Headband, Sweatband, Bow, HairClip, Barrette, Turban, Bandana,
        HeadWrap, Crown, Tiara, Halo, PartyHat, Hood, PartialHood, Cowl, FaceMask
    };

    HatArt() = delete;
    static Look lookOf(const HeadwearRow& row);
    static void draw(const HeadwearRow& row, SymbolBuilder& s);
    // Numbers each hat among the hats of its look, in the rows' order (the
    // `sibling` of every piece of the hat).
    static void numberSiblings(std::vector<HeadwearRow>& rows);
    // Where a decal sits on a hat of this look, and how big it is.
    static Point decalAnchor(Look look, double* size);
};

}  // namespace art::symbols::clothing_head
