#pragma once

#include "art/symbols/clothing_body/GarmentKit.h"

namespace art::symbols::clothing_body {

// Arm accessories: wristbands, watches, bracelets, arm warmers, gloves and
// mittens (with the hand frames), rings (with the palm side), elbow pads
// and tattoos.
class ArmArt {
public:
    ArmArt() = delete;
    static void draw(const ClothingBodyRow& row, SymbolBuilder& s);
    // Frames of a "_hand" or "_hand2" piece: the 11 hand shapes, and the palm side for a ring.
    static int handFrames(const ClothingBodyRow& row);
    // The kind of piece the row draws (a wristband, a watch...), for numbering art names apart.
    static std::string kindOf(const ClothingBodyRow& row);
};

}  // namespace art::symbols::clothing_body
